#pragma once
// The picture of an on/off switch (the music and sound switches of the menu and of the play
// scene): picture 0 shows it on, picture 1 muted.

#include <vector>

#include "platform/core/part_ref.h"
#include "platform/core/parts.h"

namespace game {

/// Puts picture `count` on the switch's image; false (nothing changed) when the switch, its
/// image or that picture is missing.
bool showSwitch(const rt::PartRef<rt::ButtonControl>& button,
                const std::vector<rt::SpriteRef>& pictures, int count);

}  // namespace game
