#pragma once
// A whole frontend on SDL's offscreen driver for tests: a hidden 540 x 960 window with the
// software renderer, an engine on the fixture content of tests/fixtures/sdl, the renderer and
// the frame loop. Pixels are read back where the canvas puts them.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/text_raster.h"
#include "platform/services/local_ad_service.h"

namespace sdltest {

/// Counts presses of its handlers; the fixture scenes bind their buttons to it.
class TapCounter : public rt::Behaviour {
  public:
    int taps = 0;
    int backs = 0;
    int resumes = 0;
    void tapped() { ++taps; }
    void backPressed() { ++backs; }
    void resumed() { ++resumes; }
    /// Starts a sequence that waits `seconds` (tests of the loop's rest).
    void waitFor(double seconds) { startSequence(wait(seconds)); }
    static void describe(rt::ClassBuilder<TapCounter>& c) {
        c.handler("tapped", &TapCounter::tapped)
            .handler("backPressed", &TapCounter::backPressed)
            .handler("resumed", &TapCounter::resumed);
    }

  private:
    rt::TimedSequence wait(double seconds) { co_await rt::seconds(seconds); }
};

/// Changes the picture in the ways the game does: a handler repaints `box` blue, a sequence moves
/// it off the canvas after a wait, a language switch paints it green, `show` shows `later`.
class Painter : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> box;
    rt::Ref<rt::Node> later;
    void paint() { box->image->color = {0, 0, 1, 1}; }
    void show() { later->setActive(true); }
    void moveAfter(double seconds) { startSequence(move(seconds)); }
    void onLanguageChanged() override { box->image->color = {0, 1, 0, 1}; }
    static void describe(rt::ClassBuilder<Painter>& c) {
        c.field("box", &Painter::box)
            .field("later", &Painter::later)
            .handler("paint", &Painter::paint);
    }

  private:
    rt::TimedSequence move(double seconds) {
        co_await rt::seconds(seconds);
        box->localPosition.x = 2000;
    }
};

struct Rgb {
    int r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c);
/// Whether two colours differ by at most `tolerance` in every channel.
bool near(Rgb a, Rgb b, int tolerance = 6);

class SdlWorld {
  public:
    /// The fixture content of tests/fixtures/sdl.
    static inline const std::string kFixtures = DOORS_SOURCE_DIR "/tests/fixtures/sdl";

    /// A world on the content (scenes, templates, sprites/) under `contentRoot`.
    explicit SdlWorld(int windowW = 540, int windowH = 960,
                      const std::string& contentRoot = kFixtures);
    ~SdlWorld();

    bool ok() const { return window_ != nullptr; }
    bool load(const std::string& scene);
    rt::Engine& engine() { return *engine_; }
    rt::sdl::GameWindow& window() { return *window_; }
    rt::sdl::FrameLoop& loop() { return *loop_; }
    rt::sdl::SceneRenderer& renderer() { return *renderer_; }
    TapCounter* counter() { return engine_->find<TapCounter>(); }
    /// Runs one frame of the loop (events, step, drawing when changed).
    bool frame(float dt = 1.0f / 60) { return loop_->frame(dt); }
    /// The colour drawn at canvas point (x, y), read from the last frame drawn.
    Rgb at(float x, float y);
    /// The last frame drawn, read once for many samples.
    class Picture {
      public:
        Picture(SDL_Surface* s, rt::sdl::Letterbox box) : s_(s), box_(box) {}
        ~Picture() { SDL_FreeSurface(s_); }
        Picture(const Picture&) = delete;
        Picture& operator=(const Picture&) = delete;
        Rgb at(float x, float y) const;

      private:
        SDL_Surface* s_;
        rt::sdl::Letterbox box_;
    };
    Picture picture() { return Picture(window_->readPixels(), window_->letterbox()); }
    /// Every line the engine, content and renderer logged.
    std::vector<std::string> log;
    /// The house-ad service whose banner and card the loop draws.
    rt::LocalAdService ads;
    /// What the loop's back request does.
    std::function<void()> onBack;
    /// Sees every event the loop polls, before the loop handles it (the frontend's own keys).
    std::function<void(const SDL_Event&)> onEvent;

  private:
    rt::sdl::SdlRuntime sdl_{true};
    rt::Registry registry_;
    std::unique_ptr<rt::ContentStore> content_;
    std::unique_ptr<rt::Engine> engine_;
    std::unique_ptr<rt::sdl::GameWindow> window_;
    std::unique_ptr<rt::sdl::SpriteFiles> sprites_;
    std::unique_ptr<rt::sdl::TextRaster> text_;
    std::unique_ptr<rt::sdl::SceneRenderer> renderer_;
    std::unique_ptr<rt::sdl::FrameLoop> loop_;
};

/// Sends an SDL event as the window system would.
void push(const SDL_Event& e);
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0);
SDL_Event fingerEvent(Uint32 type, float x, float y);
SDL_Event keyDown(SDL_Keycode key);

}  // namespace sdltest
