#pragma once
// AppLifecycle: what the game does when the system takes it away from the player and gives it
// back. SDL reports a phone's application events (will enter background, did enter foreground,
// low memory, terminating) and a desktop window's focus and minimising; this turns them into the
// game's own actions:
//
// - Going to the background pauses the game as the player's pause control would, and holds
//   every sound. Coming back lets the sound go on; the game stays paused until the player
//   resumes it on the pause panel.
// - Losing the window's focus does the same only when the player asked for it.
// - A minimised window holds the sound (the game goes on, drawn again when it is shown).
// - Low memory drops what can be made again (the drawn textures).
// - Terminating ends the game after the frame in progress. Every write to the store is one
//   committed transaction, so nothing is left half written.
//
// Sound is held while any of these reasons holds, and goes on when the last one ends.

#include <SDL.h>

#include <functional>

namespace rt::sdl {

class AppLifecycle {
  public:
    struct Actions {
        std::function<void()> pauseGame = {};
        std::function<void(bool held)> holdSound = {};
        std::function<void()> lowMemory = {};
        std::function<void()> terminate = {};
        /// Whether losing the window's focus pauses the game and holds the sound.
        bool pauseWhenUnfocused = false;
    };

    explicit AppLifecycle(Actions actions) : a_(std::move(actions)) {}

    /// Acts on the event when it is one of the lifecycle's; any other is left alone.
    void handle(const SDL_Event& e);
    bool soundHeld() const { return reasons_ != 0; }

  private:
    enum Reason : unsigned { Background = 1, Unfocused = 2, Minimised = 4 };
    void away(Reason why, bool pause);
    void back(Reason why);

    Actions a_;
    unsigned reasons_ = 0;
};

}  // namespace rt::sdl
