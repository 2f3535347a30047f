#pragma once
// Fields that every placed behaviour of a class must have wired, beyond what the class's own
// content check asks: the room controller's answer panel, clue label and language groups, which
// the play scene and the room reach without testing them. A room template that lost one is
// reported, not found out in play.

#include <functional>
#include <string>

namespace rt {
class Behaviour;
struct ClassInfo;
}  // namespace rt

namespace app {

/// Reports each required field of `behaviour` (of the class `info`) that is not wired.
void checkWiredFields(const rt::ClassInfo& info, const rt::Behaviour& behaviour,
                      const std::function<void(const std::string& message)>& report);

}  // namespace app
