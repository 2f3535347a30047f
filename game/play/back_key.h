#pragma once
// The back key: Escape on the desktop, the back button or gesture on a phone. Every front end
// calls backKey() when the player presses it, so the key does the same everywhere.
//
// It acts on what the player sees, by pressing a control on show exactly as a tap would: the
// top-most dismissing control of an open panel first (the pause panel's "resume", a hint or
// skip panel's "Cancel" or "CancelSkip", the hint pages' "Close", the rating prompt's
// "CloseRate", a room's open answer panel's "Cancel"); else the screen's "back" (the win panel
// and the room select go back to the room select and the menu); else its "home" (the ending
// over the last room's win panel); else the room's "Pause". On the
// main menu there is none of them, and the key does nothing; while the play scene is changing
// (the loading cover is up) it does nothing either, so it cannot pause a game that is leaving.

namespace rt {
class Engine;
class Node;
}  // namespace rt

namespace game {

/// Presses the back control of what is on screen; false when the key does nothing.
bool backKey(rt::Engine& engine);

/// Whether the player can see and tap `control` now: it can be pressed, it is not fully
/// transparent, and a tap at its centre reaches it (nothing covers it, and neither it nor its
/// panel is collapsed to scale 0).
bool onShow(const rt::Engine& engine, const rt::Node& control);

}  // namespace game
