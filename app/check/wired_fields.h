#pragma once
// Fields that every placed behaviour of a class must have wired in the game's own rooms, beyond
// what the class's own content check asks: the room controller's answer panel, which the play
// scene opens and closes in every room. A room template that lost it is reported, not found out
// in play. (Small test rooms may leave it out: the checker applies this to the game's content.)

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
