#pragma once
// Level9: a toggle tile of the tile rooms. It holds the tile's state and swaps the tile's
// picture; the room controller's tile handler (MapLevel::maplevel9) decides which tiles flip.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"

namespace game {

class Level9 : public rt::Behaviour {
  public:
    /// The tile's state: 0 unlit, 1 lit; any other value is a tile that never flips.
    int count = 0;
    /// [0] the unlit picture, [1] the lit picture.
    std::vector<rt::SpriteRef> sprite;

    /// Shows the picture of the state the tile is about to take: the lit one when `count` is 0,
    /// the unlit one when it is 1, nothing for any other `count`. `count` itself is left to the
    /// caller, which flips it right after. A missing picture is logged and leaves the tile's
    /// picture as it is.
    void changeColor();

    static void describe(rt::ClassBuilder<Level9>& c);
};

}  // namespace game
