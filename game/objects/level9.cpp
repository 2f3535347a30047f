/*
 * Picks a tile's next picture from its state before the flip, so the call must come ahead of the
 * change to `count`. The template check reports missing pictures early.
 */
#include "game/objects/level9.h"

#include <string>

#include "game/room/room_mistake.h"
#include "platform/core/class_builder.h"
#include "platform/core/node.h"

namespace game {

void Level9::describe(rt::ClassBuilder<Level9>& c) {
    c.field("count", &Level9::count)
        .field("sprite", &Level9::sprite)
        .check([](const Level9& tile, const std::function<void(std::string)>& report) {
            if (!tile.node().image) report("a tile needs a picture to show its state");
            if (tile.sprite.size() < 2)
                report("sprite needs the unlit and the lit picture, has " +
                       std::to_string(tile.sprite.size()));
        });
}

void Level9::changeColor() {
    if (count != 0 && count != 1) return;
    // The index is the opposite of `count`: 0 shows sprite[1]. With one picture wired, 1 >= 1 logs
    // instead of reading past the end.
    const size_t shown = count == 0 ? 1 : 0;
    if (shown >= sprite.size() || !node().image) {
        logRoomMistake(engine(), "Level9.changeColor", node().name,
                       "has no picture " + std::to_string(shown) + " to show");
        return;
    }
    node().image->sprite = sprite[shown];
}

}  // namespace game
