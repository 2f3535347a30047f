// A frame that changes only a few items draws the still ones from a layer kept drawn
// (platform/sdl/still_layer.h, layer_plan.h). Whatever changes, and wherever, each frame is the
// same picture as that frame drawn whole, pixel for pixel, and a change to an item the layer
// shows is seen on the next frame.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "tests/sdl/sdl_world.h"

namespace sdltest {
namespace {

/// Every pixel of the frame last drawn.
std::vector<Uint32> pixels(SdlWorld& world) {
    SDL_Surface* s = world.window().readPixels();
    std::vector<Uint32> out;
    if (!s) return out;
    out.resize(static_cast<std::size_t>(s->w) * s->h);
    for (int y = 0; y < s->h; ++y)
        std::memcpy(
            &out[static_cast<std::size_t>(y) * s->w],
            static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch,
            static_cast<std::size_t>(s->w) * 4);
    SDL_FreeSurface(s);
    return out;
}

/// The same frame drawn whole: the renderer loses its textures (the layer with them), as when
/// the system takes them away, and the frame is drawn again without time moving.
std::vector<Uint32> drawnWhole(SdlWorld& world) {
    SDL_Event e{};
    e.type = SDL_RENDER_DEVICE_RESET;
    push(e);
    world.frame(0);
    return pixels(world);
}

long differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
    if (a.size() != b.size()) return -1;
    long n = 0;
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

/// The "Layered" scene, run until the layer is in use: panels, a picture, a box, a text and a
/// paged view, with a pulsing panel among them that nothing after it overlaps, and a pulsing
/// square on top. The layer shows all but the two that pulse.
class Layered {
  public:
    Layered() {
        if (!world.ok() || !world.load("Layered")) return;
        for (int i = 0; i < 3; ++i) world.frame();
        ready = true;
    }
    rt::Node& node(const char* name) { return *world.engine().find(name); }
    /// Runs `change` as the game's own code runs.
    void invoke(const std::function<void()>& change) { world.engine().invoke(change); }

    SdlWorld world;
    bool ready = false;
};

TEST(StillLayerTest, EachFrameIsThatFrameDrawnWholeAndChangesBelowShowAtOnce) {
    struct Case {
        const char* what;
        std::function<void(Layered&)> change;
        std::optional<Rgb> seen = std::nullopt;  // at `at`, in the first frame after the change
        rt::Vec2 at = {300, 0};                  // the box
        // Pictures drawn at a new size stand in scaled for a few frames (sized_textures.h),
        // where a picture drawn whole is made sharp at once: compared once they are sharp.
        bool newSizes = false;
    };
    const Rgb ground{32, 48, 64};
    const Case cases[] = {
        {"nothing but the pulse", [](Layered&) {}, Rgb{255, 0, 0}},
        {"the box below recoloured",
         [](Layered& l) { l.invoke([&] {
                              l.node("Box").image->color = {0, 0, 1, 1};
                          }); },
         Rgb{0, 0, 255}},
        {"the box below hidden", [](Layered& l) { l.node("Box").setActive(false); }, ground},
        {"the box below moved",
         [](Layered& l) { l.invoke([&] { l.node("Box").localPosition.x = -300; }); }, ground},
        {"the label below rewritten",
         [](Layered& l) { l.invoke([&] { l.node("Label").label->text = "Cửa đã mở"; }); }},
        {"the panel below made see-through",
         [](Layered& l) { l.invoke([&] { l.node("Panel").image->color.a = 0.3f; }); }},
        {"a page turned below the pulse",
         [](Layered& l) { l.invoke([&] { l.node("Pages").pages->goTo(1); }); }},
        {"a node placed below the pulse",
         [](Layered& l) {
             rt::Node& n = l.node("Canvas").addChild("Late");
             n.localPosition = {300, 0, 0};
             n.size = {100, 100};
             n.image = rt::ImageView{};
             n.image->color = {0, 1, 0, 1};
             l.world.engine().markChanged();
         },
         Rgb{0, 255, 0}},
        {"a still panel shown over the pulsing one",
         [](Layered& l) { l.node("Canvas").childNamed("Cover")->setActive(true); },
         Rgb{0, 255, 0},
         {0, 850}},
        {"the pulsing panel moved under the label",
         [](Layered& l) { l.invoke([&] {
                              l.node("Pulse").localPosition = {0, -300, 0};
                          }); }},
        {"the window resized",
         [](Layered& l) { SDL_SetWindowSize(l.world.window().window(), 700, 900); },
         std::nullopt,
         {},
         true},
    };
    // The frame right after the change draws the layer anew; the one after keeps it or adds to it.
    for (int framesAfter : {1, 2}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.what) + ", frame " + std::to_string(framesAfter));
            Layered l;
            ASSERT_TRUE(l.ready) << l.world.log.back();
            ASSERT_EQ(l.world.renderer().layerItems(), l.world.loop().drawList().items.size() - 2)
                << "all but the pulsing two are in the layer";
            k.change(l);
            l.world.frame();
            for (int i = 0; k.newSizes && i < 30 && l.world.renderer().settling(); ++i)
                l.world.frame();
            for (int i = 1; i < framesAfter; ++i) l.world.frame();
            if (k.seen && framesAfter == 1) {
                EXPECT_EQ(l.world.at(k.at.x, k.at.y), *k.seen) << "shown at once";
            }
            const std::vector<Uint32> shown = pixels(l.world);
            EXPECT_EQ(differing(shown, drawnWhole(l.world)), 0) << "pixels not as drawn whole";
        }
    }
}

TEST(StillLayerTest, ATextureTheLayerShowsIsKeptAsIfItWereDrawn) {
    // The same picture at two sizes, one still in the layer and one pulsing above it: the still
    // size is in use all along, so it is not let go as unused, and when the layer is drawn anew
    // it is drawn sharp at once, not from a stand-in.
    Layered l;
    ASSERT_TRUE(l.ready) << l.world.log.back();
    l.invoke([&] {
        rt::Node& big = l.node("Pulse").addChild("BigCard");
        big.size = {300, 300};
        big.image = rt::ImageView{};
        big.image->sprite = {"two_tone"};
    });
    for (int i = 0;
         i < static_cast<int>(rt::sdl::SizedTextures::kStaleFrames) + 10 && !l.world.frame(); ++i) {
    }
    l.invoke([&] { l.node("Box").image->color = {0, 0, 1, 1}; });
    l.world.frame();
    EXPECT_FALSE(l.world.renderer().settling()) << "the still card was let go and stands in";
}

}  // namespace
}  // namespace sdltest
