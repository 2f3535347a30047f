// Every finished room as the desktop game draws it, in both languages: entered from the main
// menu with the rooms before it passed, the picture is not blank, the closed door is drawn where
// the room's "Door" node stands (its own colours there, and a different picture once the leaf
// is hidden), the title reads "Room N" and every text has its glyphs.
//
// All rooms share one offscreen window and one renderer, so the pictures and texts that rooms
// have in common are rasterised once for the whole suite.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/driver/driver_session.h"
#include "app/host/host.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/text_raster.h"
#include "tests/content/content_game.h"
#include "tests/support/shipped_font.h"

namespace contenttest {
namespace {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The fills and the ink of content/sprites/door/door_closed.svg: leaf, panels, outline, handle.
const std::vector<Rgb> kDoorColours = {{0xee, 0x8b, 0x6a},
                                       {0xc9, 0x6a, 0x4d},
                                       {0x4a, 0x33, 0x28},
                                       {0xd9, 0x9f, 0x3a},
                                       {0xf4, 0xc2, 0x5b}};

bool isDoorColour(Rgb c) {
    for (Rgb d : kDoorColours)
        if (near(c, d, 12)) return true;
    return false;
}

/// One drawn frame read back, addressed in canvas units (origin at the centre, y up).
class Picture {
  public:
    explicit Picture(SDL_Surface* s) : s_(s) {}
    ~Picture() {
        if (s_) SDL_FreeSurface(s_);
    }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    bool ok() const { return s_ && s_->w == 1080 && s_->h == 1920; }
    Rgb at(float x, float y) const {
        const int px = static_cast<int>(x + 540), py = static_cast<int>(960 - y);
        const Uint32 v = static_cast<const Uint32*>(s_->pixels)[py * (s_->pitch / 4) + px];
        return {static_cast<int>(v >> 16 & 0xff), static_cast<int>(v >> 8 & 0xff),
                static_cast<int>(v & 0xff)};
    }
    /// How many different colours a grid over the rectangle holds (a blank one holds one).
    size_t coloursIn(float left, float top, float right, float bottom) const {
        std::set<int> seen;
        for (float y = top; y > bottom; y -= 4)
            for (float x = left; x < right; x += 4) {
                const Rgb c = at(x, y);
                seen.insert(c.r << 16 | c.g << 8 | c.b);
            }
        return seen.size();
    }

  private:
    SDL_Surface* s_;
};

/// A rectangle in canvas units.
struct Rect {
    float left, top, right, bottom;
};

/// The window, the renderer and the log lines the renderer wrote, shared by all rooms.
struct Screen {
    rt::sdl::SdlRuntime sdl{true};
    std::unique_ptr<rt::sdl::GameWindow> window;
    std::vector<std::string> log;
    std::unique_ptr<rt::sdl::SpriteFiles> sprites;
    std::unique_ptr<rt::sdl::TextRaster> text;
    std::unique_ptr<rt::sdl::SceneRenderer> renderer;
    std::string error;

    Screen() {
        if (!sdl.ok()) {
            error = sdl.error();
            return;
        }
        window = rt::sdl::GameWindow::open({.width = 1080,
                                            .height = 1920,
                                            .offscreen = true,
                                            .renderer = rt::sdl::RendererWish::Software},
                                           error);
        if (!window) return;
        auto sink = [this](const std::string& line) { log.push_back(line); };
        sprites = std::make_unique<rt::sdl::SpriteFiles>(kContent / "sprites", sink);
        text = std::make_unique<rt::sdl::TextRaster>(kShippedFont, sink);
        renderer =
            std::make_unique<rt::sdl::SceneRenderer>(window->renderer(), *sprites, *text, sink);
    }
};

class RoomScreens : public ::testing::TestWithParam<std::tuple<int, const char*>> {
  protected:
    static void SetUpTestSuite() { screen_ = new Screen; }
    static void TearDownTestSuite() {
        delete screen_;
        screen_ = nullptr;
    }
    static inline Screen* screen_ = nullptr;
};

TEST_P(RoomScreens, ShowTheClosedDoorAndTheTitle) {
    const auto [room, language] = GetParam();
    ASSERT_TRUE(screen_->renderer) << screen_->error;
    screen_->log.clear();
    Game game(language);
    ASSERT_TRUE(game.started());
    game.unlockUpTo(room);
    const std::string n = std::to_string(room);
    for (const std::string& line :
         std::vector<std::string>{"press Play", "wait 1.2", "press " + n, "wait 0.5"})
        ASSERT_EQ(game.ask(line), "ok") << line;
    ASSERT_EQ(game.ask("get GameManager.level"), n);

    app::Host& host = game.host();
    rt::sdl::FrameLoop loop({.window = *screen_->window,
                             .renderer = *screen_->renderer,
                             .engine = host.engine(),
                             .step =
                                 [&host](float dt) {
                                     if (dt > 0) host.step(dt);
                                 },
                             .ads = host.services().houseAds(),
                             .back = {}});
    // A few frames let sharper textures replace their stand-ins, as the screenshot does.
    constexpr float kStep = 1.0f / 60;
    for (int i = 0; i < 30 && (i < 2 || screen_->renderer->settling()); ++i) loop.frame(kStep);
    loop.frame(0);
    const Picture shot(screen_->window->readPixels());
    ASSERT_TRUE(shot.ok());

    EXPECT_GT(shot.coloursIn(-530, 950, 530, -950), 40u) << "the room is drawn";
    EXPECT_GT(shot.coloursIn(-300, 920, 120, 820), 4u) << "the title is drawn";
    const auto title = nlohmann::json::parse(game.ask("get MapLevel.txtLevel"), nullptr, false);
    EXPECT_EQ(title.is_object() ? title.value("text", "") : "", "Room " + n);

    rt::Node* door = host.engine().find("Door");
    ASSERT_NE(door, nullptr) << "the room has a live door";
    const rt::Vec3 centre = door->canvasPosition();
    const rt::Vec2 size = door->rectSize(), scale = door->worldScale();
    const float halfW = size.x * std::abs(scale.x) / 2, halfH = size.y * std::abs(scale.y) / 2;
    // The leaf lies within the picture's margins; sample well inside them.
    const Rect leaf{centre.x - halfW * 0.7f, centre.y + halfH * 0.75f, centre.x + halfW * 0.6f,
                    centre.y - halfH * 0.85f};

    // The same frame without the leaf: what lies behind it, the background and the frame.
    door->setActive(false);
    loop.frame(0);
    const Picture behind(screen_->window->readPixels());
    ASSERT_TRUE(behind.ok());
    int samples = 0, doorColoured = 0, differing = 0;
    for (float y = leaf.top; y > leaf.bottom; y -= 8)
        for (float x = leaf.left; x < leaf.right; x += 8) {
            ++samples;
            const Rgb c = shot.at(x, y);
            if (!isDoorColour(c)) continue;
            ++doorColoured;
            if (!near(c, behind.at(x, y), 12)) ++differing;
        }
    ASSERT_GT(samples, 100) << "the door is " << 2 * halfW << " x " << 2 * halfH;
    EXPECT_GT(doorColoured * 2, samples) << "most of the leaf shows the door's colours";
    EXPECT_GT(differing * 2, samples) << "the door stands out from what lies behind it";

    for (const std::string& line : screen_->log) {
        EXPECT_EQ(line.find("no glyph"), std::string::npos) << line;
        EXPECT_EQ(line.find("precomposed"), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, RoomScreens,
                         ::testing::Combine(::testing::ValuesIn(finishedRooms()),
                                            ::testing::Values("en", "vi")),
                         [](const auto& info) {
                             return "Room" + std::to_string(std::get<0>(info.param)) + "_" +
                                    std::get<1>(info.param);
                         });

}  // namespace
}  // namespace contenttest
