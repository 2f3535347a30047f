/*
 * Reads the stored number anew on each call and keeps no copy, so a later change shows at once.
 */
#include "game/progress/current_room.h"

#include <algorithm>

#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "platform/store/pref_store.h"

namespace game {

int currentRoom(const rt::PrefStore& prefs) {
    return std::clamp(prefs.getInt(Contants::Levels, 1), 1, LevelHandler::kRoomCount);
}

}  // namespace game
