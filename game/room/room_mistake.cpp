/*
 * Joins the caller's texts with the room number read from the engine's preferences into one line
 * and hands it to the log service.
 */
#include "game/room/room_mistake.h"

#include "game/progress/current_room.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace game {

void logRoomMistake(const rt::Engine& engine, const std::string& who, const std::string& control,
                    const std::string& problem) {
    engine.services().log().write(who + ", room " + std::to_string(currentRoom(engine.prefs())) +
                                  ", control \"" + control + "\": " + problem);
}

}  // namespace game
