#pragma once
// The keyboard and the mouse wheel on the desktop, for what a player expects of any desktop
// game. Each key presses a control on show, exactly as a tap would:
//   digits (main row and keypad)  the room's keypad key with that caption ("Answer", "Answer1")
//   Backspace                     the keypad's delete key ("button9")
//   Enter                         the room's submit key ("button8") where it has one, else the
//                                 screen's default: "Play" on the menu, "next" on the win panel
//   Left / Right, the wheel       the room select's previous / next page
// Escape is the back key (game/play/back_key.h), handled by the frame loop.

#include <SDL.h>

namespace rt {
class Engine;
}

namespace app {

/// Acts on a key press or a wheel turn; true when it pressed or turned something.
bool handleDesktopInput(rt::Engine& engine, const SDL_Event& event);

}  // namespace app
