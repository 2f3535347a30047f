/*
 * Fills three labels once, on awake, from the preference store; later changes to the store do not
 * reach them.
 */
#include "game/menus/progress_summary.h"

#include <algorithm>
#include <string>

#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/store/pref_store.h"

namespace game {

void ProgressSummary::describe(rt::ClassBuilder<ProgressSummary>& c) {
    c.field("txtDoors", &ProgressSummary::txtDoors)
        .field("txtHints", &ProgressSummary::txtHints)
        .field("txtSkips", &ProgressSummary::txtSkips);
}

void ProgressSummary::awake() {
    const rt::PrefStore& prefs = engine().prefs();
    const int rooms = LevelHandler::kRoomCount;
    // A stored level of 1, also the default, means no room passed; 5 means four. The clamp keeps
    // the loop below within the room count for stored values that are too low or too high.
    const int passed = std::clamp(prefs.getInt(Contants::LevelLock, 1) - 1, 0, rooms);
    int opened = 0;
    // A missing entry reads 0 and counts as opened: with four passed and one entry at 1, three are
    // shown.
    for (int i = 0; i < passed; ++i)
        if (prefs.getInt(Contants::listInt + std::to_string(i), 0) != 1) ++opened;
    if (txtDoors) txtDoors->text = std::to_string(opened) + " / " + std::to_string(rooms);
    if (txtHints) txtHints->text = std::to_string(std::max(0, prefs.getInt(Contants::hint, 0)));
    if (txtSkips) txtSkips->text = std::to_string(std::max(0, prefs.getInt(Contants::skip, 0)));
}

}  // namespace game
