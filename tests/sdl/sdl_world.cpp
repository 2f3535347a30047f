/*
 * Builds a working frontend for tests, feeds it input and reads colours back. The constructor
 * makes the engine side first, then the window, the drawing parts and the frame loop that refers
 * to them all; if SDL or the window fails it logs a line and stops, leaving ok() false. A test
 * then loads a scene, queues events with push() and runs frames, after which at() samples the
 * window's pixels.
 */
#include "tests/sdl/sdl_world.h"
#include "platform/core/class_builder.h"
#include "tests/support/shipped_font.h"

#include <cstdlib>
#include <ostream>

namespace sdltest {

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

bool near(Rgb a, Rgb b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

SdlWorld::SdlWorld(int windowW, int windowH, const std::string& contentRoot) {
    auto logLine = [this](const std::string& l) { log.push_back(l); };
    registry_.add<TapCounter>("TapCounter");
    registry_.add<Painter>("Painter");
    content_ = std::make_unique<rt::ContentStore>(contentRoot, registry_, logLine);
    engine_ = std::make_unique<rt::Engine>(registry_, *content_, logLine);
    // Both early returns leave loop_ null, so ok() must be checked before frame() is called.
    if (!sdl_.ok()) {
        log.push_back("SDL: " + sdl_.error());
        return;
    }
    std::string error;
    window_ =
        rt::sdl::GameWindow::open({.width = windowW, .height = windowH, .offscreen = true}, error);
    if (!window_) {
        log.push_back("window: " + error);
        return;
    }
    sprites_ = std::make_unique<rt::sdl::SpriteFiles>(contentRoot + "/sprites", logLine);
    text_ = std::make_unique<rt::sdl::TextRaster>(kShippedFont, logLine);
    renderer_ =
        std::make_unique<rt::sdl::SceneRenderer>(window_->renderer(), *sprites_, *text_, logLine);
    loop_ = std::make_unique<rt::sdl::FrameLoop>(rt::sdl::FrameLoopParts{
        .window = *window_,
        .renderer = *renderer_,
        .engine = *engine_,
        .step = [this](float dt) { engine_->step(dt); },
        .ads = &ads,
        .back =
            [this] {
                // Looked up at each call, so a test may set onBack after construction; calling an
                // empty std::function would throw.
                if (onBack) onBack();
            },
        .onEvent =
            [this](const SDL_Event& e) {
                if (onEvent) onEvent(e);
            },
    });
    // Opening a window can queue events of its own; dropping them keeps them out of the first
    // frame.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

SdlWorld::~SdlWorld() {
    // The loop refers to the engine and the renderer, so it goes first. Member order alone would
    // destroy the renderer before the engine.
    loop_.reset();
    engine_.reset();
    renderer_.reset();
}

bool SdlWorld::load(const std::string& scene) {
    return engine_->loadScene(scene);
}

Rgb SdlWorld::at(float x, float y) {
    return picture().at(x, y);
}

Rgb SdlWorld::Picture::at(float x, float y) const {
    // No drawn channel can be -1, so a failed read never equals a real colour.
    if (!s_) return {-1, -1, -1};
    rt::Vec2 p = box_.toPixels({x, y});
    const int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
    if (px < 0 || py < 0 || px >= s_->w || py >= s_->h) return {-1, -1, -1};
    // The pitch is in bytes: at 2160 a row is 540 pixels, and pixel (10, 2) is index 2 * 540 + 10
    // = 1090.
    const Uint32 v = static_cast<const Uint32*>(s_->pixels)[py * (s_->pitch / 4) + px];
    return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
            static_cast<int>(v & 0xff)};
}

void push(const SDL_Event& e) {
    SDL_Event copy = e;
    SDL_PushEvent(&copy);
}

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.clicks = 1;
    return e;
}

SDL_Event fingerEvent(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    // Fixed ids make a press, a move and a release belong to one finger.
    e.tfinger.fingerId = 1;
    e.tfinger.touchId = 1;
    return e;
}

SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    return e;
}

}  // namespace sdltest
