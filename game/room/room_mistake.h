#pragma once
// Content mistakes met in play. The room's handlers and objects trust their template, which the
// content checker verifies before a room ships; when one slips through anyway (a control that
// addresses an entry the room does not have, a label that should hold a number), the step that
// met it writes one line naming the room and the control to the debug log and does nothing
// more, so the room stays playable and the mistake can be found.

#include <string>

namespace rt {
class Engine;
}

namespace game {

/// Writes "WHO, room N, control "CONTROL": PROBLEM" to the debug log; N is the current room.
void logRoomMistake(const rt::Engine& engine, const std::string& who, const std::string& control,
                    const std::string& problem);

}  // namespace game
