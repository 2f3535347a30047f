#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers every behaviour class of the game (and the runtime's own) with the registry.
void registerClasses(rt::Registry& registry);

}  // namespace game
