#pragma once
// PointerInput: SDL's events as the game's input. Mouse and touch become the runtime's one
// pointer through one path only: SDL's mouse events, which SDL also makes from the first finger
// on a touch screen (marked SDL_TOUCH_MOUSEID). Finger events themselves are ignored, and the
// mouse is told not to make touch events (sdl_runtime.cpp), so every tap counts once.
//
// The pointer moves only while it is down: a touch game has no hover, and a mouse passing over
// a resting window should not wake it. Losing the window's focus while down lifts the pointer
// where it was, so nothing stays held. Escape and the phone's back key ask for "back"; F11 for
// full screen.

#include <SDL.h>

#include "platform/core/math.h"
#include "platform/sdl/letterbox.h"

namespace rt::sdl {

struct InputAction {
    enum Kind {
        None,
        PointerDown,
        PointerMove,
        PointerUp,
        Back,
        ToggleFullscreen,
        Redraw,        // the window was uncovered or resized
        TexturesLost,  // the renderer lost its textures: make them again
        TargetsLost,   // what was drawn into target textures is gone: draw it again
        Quit,
    };
    Kind kind = None;
    Vec2 canvas;  // for the pointer kinds
};

class PointerInput {
  public:
    /// What `e` asks of the game, with the canvas placed in the window as `box` says.
    InputAction translate(const SDL_Event& e, const Letterbox& box);
    bool down() const { return down_; }

  private:
    bool down_ = false;
    Vec2 last_;
};

}  // namespace rt::sdl
