// Taps arrive as a player makes them: window points through the letterbox to the canvas, one
// pointer for mouse and touch, the advertisement card in front of the game.

#include <gtest/gtest.h>

#include "tests/sdl/sdl_world.h"

namespace sdltest {
namespace {

// A 700 x 960 window: the canvas is 540 pixels wide, with 80-pixel bars left and right.
class InputTest : public ::testing::Test {
  protected:
    InputTest() : world(700, 960) {}
    void SetUp() override {
        ASSERT_TRUE(world.ok()) << world.log.back();
        ASSERT_TRUE(world.load("Tap"));
        world.frame();
        ASSERT_NE(world.counter(), nullptr);
    }
    /// A mouse click at a window point, handled by the next frame.
    void click(int x, int y, Uint32 which = 0) {
        push(mouseButton(SDL_MOUSEBUTTONDOWN, x, y, which));
        push(mouseButton(SDL_MOUSEBUTTONUP, x, y, which));
        world.frame();
    }
    SdlWorld world;
    // "Go" sits at canvas (200, -400): window point (80 + 740 / 2, 1360 / 2).
    const int goX = 450, goY = 680;
};

TEST_F(InputTest, ClickOnAButtonsPlaceRunsItsHandler) {
    click(goX, goY);
    EXPECT_EQ(world.counter()->taps, 1);
    click(goX + 100, goY);  // right of the button's 300-unit width
    click(40, goY);         // in the bar
    EXPECT_EQ(world.counter()->taps, 1);
}

TEST_F(InputTest, TouchCountsOnceThoughSdlAlsoSendsItAsMouse) {
    // A finger on a touch screen: SDL reports the touch and the mouse events it makes of it.
    push(fingerEvent(SDL_FINGERDOWN, goX / 700.0f, goY / 960.0f));
    push(mouseButton(SDL_MOUSEBUTTONDOWN, goX, goY, SDL_TOUCH_MOUSEID));
    push(fingerEvent(SDL_FINGERUP, goX / 700.0f, goY / 960.0f));
    push(mouseButton(SDL_MOUSEBUTTONUP, goX, goY, SDL_TOUCH_MOUSEID));
    world.frame();
    EXPECT_EQ(world.counter()->taps, 1);
}

TEST_F(InputTest, PointerIsHeldFromDownToUpAndLiftedWhenFocusIsLost) {
    push(mouseButton(SDL_MOUSEBUTTONDOWN, goX, goY));
    world.frame();
    EXPECT_TRUE(world.engine().pointerIsDown());
    SDL_Event lost{};
    lost.type = SDL_WINDOWEVENT;
    lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    push(lost);
    world.frame();
    EXPECT_FALSE(world.engine().pointerIsDown());
    EXPECT_EQ(world.counter()->taps, 1);  // lifted where it went down: a tap
}

TEST_F(InputTest, EscapeAndTheBackKeyAskForBack) {
    int backs = 0;
    world.onBack = [&] { ++backs; };
    push(keyDown(SDLK_ESCAPE));
    push(keyDown(SDLK_AC_BACK));
    push(keyDown(SDLK_a));
    world.frame();
    EXPECT_EQ(backs, 2);
}

TEST_F(InputTest, AdvertisementCardTakesTapsAndItsCloseControlEndsIt) {
    world.ads.loadInterstitial("", {});
    ASSERT_TRUE(world.ads.showInterstitial());
    world.frame();
    EXPECT_TRUE(near(world.at(-400, 850), {0, 51, 0})) << "the shade over the game";
    EXPECT_TRUE(near(world.at(0, 0), {255, 245, 230})) << "the card";

    click(goX, goY);
    EXPECT_EQ(world.counter()->taps, 0);
    EXPECT_TRUE(world.ads.showing());

    // The fixtures have no card template: the plain card's close control, where the card
    // template puts its own.
    const rt::Vec2 p = world.window().letterbox().toPixels({360, 560});
    click(static_cast<int>(p.x), static_cast<int>(p.y));
    EXPECT_FALSE(world.ads.showing());
    click(goX, goY);
    EXPECT_EQ(world.counter()->taps, 1);
}

TEST_F(InputTest, BackClosesTheAdvertisementCardFirst) {
    int backs = 0;
    world.onBack = [&] { ++backs; };
    world.ads.loadRewarded("", {});
    ASSERT_TRUE(world.ads.showRewarded());
    push(keyDown(SDLK_ESCAPE));
    world.frame();
    EXPECT_FALSE(world.ads.showing());
    EXPECT_EQ(backs, 0);
}

TEST_F(InputTest, BannerIsDrawnAtTheBottom) {
    world.ads.loadBanner("", {});
    world.ads.showBanner();
    world.frame();
    const rt::sdl::CanvasRect banner = rt::sdl::AdOverlay::bannerArea();
    EXPECT_NEAR(banner.size.y, 1080.0f * 50 / 320, 0.01f);
    EXPECT_TRUE(near(world.at(-500, banner.centre.y - banner.size.y / 2 + 4), {41, 41, 46}));
    EXPECT_TRUE(near(world.at(-500, banner.centre.y + banner.size.y / 2 + 8), {0, 0, 0}));
}

}  // namespace
}  // namespace sdltest
