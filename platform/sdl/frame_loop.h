#pragma once
// FrameLoop: the desktop game's main loop. Each frame handles the events that arrived, steps the
// world, turns the node tree into a draw list and draws it when the picture changed. The list is
// built only when something may have changed (frame_picture.h); every event polled counts as a
// change, since the frontend's own keys and the back key act on the game outside its frame.
//
// Resting: when a frame leaves nothing moving (no timed sequence running, no pointer down, no
// animator motion, no paged view easing, no sharper texture on its way, no advertisement card
// on show) and draws nothing new, the loop stops pacing frames and sleeps in SDL's event wait.
// It still wakes every kHeartbeatMs milliseconds and steps the world by the time that passed, so
// timers that do not draw (an advertisement loading, a behaviour counting in its update) keep
// real time; when a step changes the picture, the loop is back at full rate at once. A minimised
// window rests the same way whatever moves, and draws nothing until it is shown again.
//
// Pacing: the display's refresh on a renderer that presents with vsync, the loop's own schedule
// otherwise (frame_pacer.h).

#include <SDL.h>

#include <cstdint>
#include <functional>

#include "platform/sdl/draw_list.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/frame_picture.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/pointer_input.h"
#include "platform/sdl/scene_renderer.h"

namespace rt {
class Engine;
class LocalAdService;
}  // namespace rt

namespace rt::sdl {

struct FrameLoopParts {
    GameWindow& window;
    SceneRenderer& renderer;
    Engine& engine;
    /// One frame of the world, `dt` unscaled seconds (services, then the engine).
    std::function<void(float dt)> step;
    /// The house-ad service whose banner and card are drawn over the game; may be null.
    LocalAdService* ads = nullptr;
    /// What Escape and the back key do (the screen's back control); may be empty.
    std::function<void()> back;
    /// Sees every event before the loop handles it (the frontend's own keys, the mouse wheel,
    /// the window's place); may be empty.
    std::function<void(const SDL_Event&)> onEvent = {};
};

class FrameLoop {
  public:
    static constexpr int kHeartbeatMs = 250;
    /// A frame counts as still only after this many still frames in a row.
    static constexpr int kStillFramesToRest = 2;

    explicit FrameLoop(FrameLoopParts parts);

    /// Runs paced frames until the window is closed.
    void run();
    /// One frame of `dt` seconds: the waiting events, a world step, and a drawing when the
    /// picture changed. True when the frame left nothing moving.
    bool frame(float dt);
    /// The same frame without the drawing: the world steps and the animations move just as they
    /// do on screen (a screenshot's script runs its frames so).
    void advance(float dt);

    /// Ends run() after the frame in progress.
    void stop() { quit_ = true; }
    bool quitting() const { return quit_; }
    std::uint64_t framesDrawn() const { return drawn_; }
    /// How many frames built their draw list (a still frame keeps the one it has).
    std::uint64_t listsBuilt() const { return picture_.builds(); }
    /// What the last frame drew (valid until the next frame).
    const DrawList& drawList() const { return picture_.list(); }
    /// Called after each presented frame (the benchmarks time the first one).
    std::function<void()> onPresent;
    /// Called after each frame of run() with the seconds it took, sleep not counted.
    std::function<void(double seconds)> onFrame;

  private:
    void handle(const SDL_Event& e);
    /// Events, a world step and the draw list of this frame. Nothing is built when the window
    /// is minimised.
    struct Built {
        bool showing = false;  // the window is on screen
        bool changed = false;  // the list differs from the one before
    };
    Built stepAndBuild(float dt);

    FrameLoopParts p_;
    PointerInput input_;
    FramePicture picture_{p_.engine, p_.ads};
    FramePacer pacer_;
    enum class Owner { None, Engine, Overlay } pointerOwner_ = Owner::None;
    Letterbox lastBox_{0, 0, 0, 0};
    bool dirty_ = true;
    bool quit_ = false;
    std::uint64_t drawn_ = 0;
};

}  // namespace rt::sdl
