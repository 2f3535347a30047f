/*
 * Binds the dial's fields to their template names and, on waking, puts the animator of a level 4
 * dial on state 0.
 */
#include "game/objects/level4.h"

#include "platform/core/class_builder.h"
#include "platform/core/node.h"

namespace game {

void Level4::describe(rt::ClassBuilder<Level4>& c) {
    c.field("numberLevel4", &Level4::numberLevel4)
        .field("count", &Level4::count)
        .field("level", &Level4::level)
        .field("start", &Level4::start)
        .check([](const Level4& d, const std::function<void(std::string)>& report) {
            // Only reports the gap: awake() tests the animator again and skips the reset.
            if (d.level == 4 && !d.node().animator)
                report("a dial of level 4 needs an animator to reset");
        });
}

void Level4::awake() {
    if (level == 4 && node().animator) node().animator->setInteger("int", 0);
}

}  // namespace game
