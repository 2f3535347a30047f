/*
 * Keeps the clue card and its tab in opposite states, driven by two kinds of stored value: a seen
 * mark per room and one folded flag shared by all rooms.
 */
#include "game/chrome/clue_card.h"

#include <functional>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/progress/contants.h"
#include "game/progress/current_room.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/store/pref_store.h"

namespace game {

void ClueCard::describe(rt::ClassBuilder<ClueCard>& c) {
    c.field("card", &ClueCard::card)
        .field("tab", &ClueCard::tab)
        .handler("toggle", &ClueCard::toggle)
        .check([](const ClueCard& clue, const std::function<void(std::string)>& report) {
            if (!clue.card || !clue.card->button) report("card must be wired to a button");
            if (!clue.tab || !clue.tab->button) report("tab must be wired to a button");
        });
}

void ClueCard::awake() {
    rt::PrefStore& prefs = engine().prefs();
    // The key ends in the room number less one: room 3 uses suffix 2.
    const std::string seen = Contants::clueSeen + std::to_string(currentRoom(prefs) - 1);
    // A first visit leaves the folded flag alone, so a fold made in another room applies again
    // from the second visit on.
    if (prefs.getInt(seen, 0) != 1) {
        prefs.setInt(seen, 1);
        show(true);
        return;
    }
    show(prefs.getInt(Contants::clueFolded, 0) != 1);
}

void ClueCard::toggle() {
    SoundManager::play(engine(), 0);
    // Taken from the node itself, not from the stored flag; an unwired card counts as folded.
    const bool open = !(card && card->activeSelf());
    engine().prefs().setInt(Contants::clueFolded, open ? 0 : 1);
    show(open);
}

void ClueCard::show(bool open) {
    if (card) card->setActive(open);
    if (tab) tab->setActive(!open);
}

}  // namespace game
