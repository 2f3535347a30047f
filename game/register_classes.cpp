#include "game/register_classes.h"

#include "platform/core/registry.h"

namespace game {

void registerClasses(rt::Registry& registry) {
    rt::registerRuntimeClasses(registry);
    // One line per game class, in subsystem order.
}

}  // namespace game
