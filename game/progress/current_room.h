#pragma once
// The current room as the room's own code reads it: the stored "Level" (default 1), clamped to
// the rooms that exist, 1 … 42, so that a value written from outside the game cannot send a
// per-room branch or a per-room key to a room that is not there. The play scene builds the same
// clamped room and logs the bad value; the stored value itself is left alone.

namespace rt {
class PrefStore;
}

namespace game {

/// The current room N, 1 … 42.
int currentRoom(const rt::PrefStore& prefs);

}  // namespace game
