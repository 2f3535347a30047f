#pragma once
// What Escape and the phone's back key do in this game: what the screen's own back control
// does. The top-most open panel's dismissing control is pressed first (the pause panel's
// "resume", a hint or skip panel's "Cancel", the hint pages' "Close", the rating prompt's
// "CloseRate"); else the screen's "back" (the room select); else the room's "Pause". On the
// main menu there is none, and the key does nothing.

namespace rt {
class Engine;
}

namespace app {

/// Presses the back control of what is on screen, exactly as a tap would; false when there is
/// none.
bool pressBack(rt::Engine& engine);

}  // namespace app
