/*
 * Swaps the sprite of a switch's button and reports whether it could.
 */
#include "game/menus/switch_picture.h"

#include <cstddef>

#include "platform/core/node.h"

namespace game {

bool showSwitch(const rt::PartRef<rt::ButtonControl>& button,
                const std::vector<rt::SpriteRef>& pictures, int count) {
    rt::Node* node = button.node();
    // The negative test comes before the cast, since -1 as size_t would be huge.
    if (!node || !node->image || count < 0 || static_cast<std::size_t>(count) >= pictures.size())
        return false;
    node->image->sprite = pictures[static_cast<std::size_t>(count)];
    return true;
}

}  // namespace game
