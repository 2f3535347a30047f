// A still scene builds and draws nothing, frame after frame; every kind of change the game makes
// is drawn on the next frame: a tap whose handler repaints, a key the frontend handles outside
// the frame, a page turned by a key, a language switch, an advertising event, a scene load, a
// window that asks to be drawn again, and a sequence's step after its wait.

#include <gtest/gtest.h>

#include <functional>

#include "tests/sdl/sdl_world.h"

namespace sdltest {
namespace {

const Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 255, 0}, kWhite{255, 255, 255};

/// The "Changes" scene, run until it rests.
class Changes {
  public:
    Changes() {
        if (!world.ok() || !world.load("Changes")) return;
        for (int i = 0; i < 10 && !world.frame(); ++i) {
        }
        ready = true;
    }
    Painter& painter() { return *world.engine().find<Painter>(); }
    /// The colour in the middle of the box.
    Rgb box() { return world.at(0, 400); }

    SdlWorld world;
    bool ready = false;
};

TEST(ChangesTest, AStillSceneBuildsAndDrawsNothing) {
    Changes c;
    ASSERT_TRUE(c.ready) << c.world.log.back();
    const auto built = c.world.loop().listsBuilt();
    const auto drawn = c.world.loop().framesDrawn();
    for (int i = 0; i < 120; ++i) EXPECT_TRUE(c.world.frame()) << "frame " << i << " rests";
    EXPECT_EQ(c.world.loop().listsBuilt(), built);
    EXPECT_EQ(c.world.loop().framesDrawn(), drawn);
    EXPECT_EQ(c.box(), kRed);
}

TEST(ChangesTest, EveryKindOfChangeIsDrawnOnTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(Changes&)> make;
        Rgb seen;                // the colour at `at` once the change has settled
        rt::Vec2 at = {0, 400};  // the middle of the box, unless the change is elsewhere
    };
    const Case cases[] = {
        {"a tap on a button whose handler repaints",
         [](Changes&) {
             push(mouseButton(SDL_MOUSEBUTTONDOWN, 270, 680));
             push(mouseButton(SDL_MOUSEBUTTONUP, 270, 680));
         },
         kBlue},
        {"a key the frontend handles by writing to a node",
         [](Changes& c) {
             c.world.onEvent = [&c](const SDL_Event& e) {
                 if (e.type == SDL_KEYDOWN) c.painter().box->image->color = {1, 1, 1, 1};
             };
             push(keyDown(SDLK_c));
         },
         kWhite},
        {"a page turned by a key, as the room select's arrows are",
         [](Changes& c) {
             c.world.onEvent = [&c](const SDL_Event& e) {
                 if (e.type != SDL_KEYDOWN) return;
                 rt::PagedScrollView& pages = *c.world.engine().find("Pages")->pages;
                 pages.goTo(pages.page + 1);
             };
             push(keyDown(SDLK_RIGHT));
         },
         kGreen,
         {0, -750}},
        {"a language switch", [](Changes& c) { c.world.engine().setLanguage("vi"); }, kGreen},
        {"an advertising event the game handles",
         [](Changes& c) {
             rt::Engine& engine = c.world.engine();
             Painter& painter = c.painter();
             c.world.ads.events.rewardedFailedToLoad = [&](const std::string&) {
                 engine.invoke([&] { painter.show(); });
             };
             c.world.ads.setMode(rt::AdMode::Fail);
             c.world.ads.loadRewarded("", {});
             c.world.ads.update(0);
         },
         kWhite},
        {"a scene load", [](Changes& c) { c.world.load("Plain"); }, {32, 48, 64}},
        {"a window that asks to be drawn again",
         [](Changes&) {
             SDL_Event e{};
             e.type = SDL_WINDOWEVENT;
             e.window.event = SDL_WINDOWEVENT_SHOWN;
             push(e);
         },
         kRed},
    };
    for (const Case& k : cases) {
        Changes c;
        ASSERT_TRUE(c.ready) << k.what << ": " << c.world.log.back();
        const auto drawn = c.world.loop().framesDrawn();
        k.make(c);
        c.world.frame();
        EXPECT_EQ(c.world.loop().framesDrawn(), drawn + 1) << k.what;
        for (int i = 0; i < 60 && !c.world.frame(); ++i) {
        }
        EXPECT_TRUE(near(c.world.at(k.at.x, k.at.y), k.seen))
            << k.what << ": " << c.world.at(k.at.x, k.at.y);
    }
}

TEST(ChangesTest, ASequenceStepIsDrawnInTheFrameItRuns) {
    Changes c;
    ASSERT_TRUE(c.ready) << c.world.log.back();
    const auto drawn = c.world.loop().framesDrawn();
    c.painter().moveAfter(0.5);
    int frames = 0;
    while (frames < 60 && c.box() == kRed) {
        c.world.frame();
        ++frames;
    }
    EXPECT_GE(frames, 30);
    EXPECT_LE(frames, 31);
    EXPECT_EQ(c.box(), (Rgb{0, 0, 0})) << "the box has gone off the canvas";
    EXPECT_EQ(c.world.loop().framesDrawn(), drawn + 1) << "the wait itself draws nothing";
}

}  // namespace
}  // namespace sdltest
