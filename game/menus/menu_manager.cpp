/*
 * Builds the room grid from stored progress and starts the room whose button is pressed. The two
 * halves meet in the button's name: buildButton writes the room number there, and play reads it
 * back through roomOf. LevelLock, read and clamped once in awake, decides both the picture a
 * button shows and whether its press is accepted. Faults in the scene's wiring are logged and
 * skipped, so the remaining buttons still work.
 */
#include "game/menus/menu_manager.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

namespace {

// Positions in listSpirte; they must match the order in which the scene wires its pictures.
constexpr size_t kLocked = 0, kPassed = 1, kOpen = 2;
constexpr int kRoomsOnFirstPage = 21;

/// Two digits for rooms 1 to 9 ("01"), the plain number from 10 on.
std::string roomCaption(int room) {
    return room < 10 ? "0" + std::to_string(room) : std::to_string(room);
}

/// The room number a button's name holds: all decimal digits, 1 … 42; 0 for anything else.
int roomOf(const std::string& name) {
    int room = 0;
    const char* end = name.data() + name.size();
    auto [at, error] = std::from_chars(name.data(), end, room);
    // "12a" stops before its end, while an empty name or a number too large for int sets an error;
    // each gives 0.
    if (error != std::errc() || at != end) return 0;
    return room >= 1 && room <= LevelHandler::kRoomCount ? room : 0;
}

/// What the room select needs of its scene: one button per room, each with a picture and a
/// number label, on a paged view; three pictures; a skip flag per button.
void checkGrid(const MenuManager& m, const std::function<void(std::string)>& report) {
    if (m.listLevel.size() != static_cast<size_t>(LevelHandler::kRoomCount))
        report("listLevel has " + std::to_string(m.listLevel.size()) + " room buttons, not " +
               std::to_string(LevelHandler::kRoomCount));
    // Surplus entries are accepted; only a shortage is reported.
    if (m.listInt.size() < m.listLevel.size())
        report("listInt needs an entry for each of the " + std::to_string(m.listLevel.size()) +
               " room buttons");
    if (m.listSpirte.size() != 3) report("listSpirte needs three pictures: locked, passed, open");
    for (size_t i = 0; i < m.listLevel.size(); ++i) {
        const rt::Node* b = m.listLevel[i].get();
        const std::string which = "room button " + std::to_string(i + 1);
        if (!b) {
            report(which + " is not wired");
            continue;
        }
        if (!b->image) report(which + " (" + b->path() + ") has no picture");
        if (!b->child(0) || !b->child(0)->label)
            report(which + " (" + b->path() + ") has no number label on its child 0");
    }
    // Climbs from the first button only, the same search openPage makes at run time.
    const rt::Node* view = m.listLevel.empty() ? nullptr : m.listLevel.front().get();
    while (view && !view->pages) view = view->parent();
    if (!m.listLevel.empty() && m.listLevel.front() && !view)
        report("the room buttons must lie on a paged view");
}

}  // namespace

void MenuManager::describe(rt::ClassBuilder<MenuManager>& c) {
    c.field("listLevel", &MenuManager::listLevel)
        .field("listInt", &MenuManager::listInt)
        .field("listSpirte", &MenuManager::listSpirte)
        .field("levelUnLock", &MenuManager::levelUnLock)
        .field("LevelLock", &MenuManager::LevelLock)
        .handler("play", &MenuManager::play)
        .handler("back", &MenuManager::back)
        .check(checkGrid);
}

void MenuManager::awake() {
    const int stored = engine().prefs().getInt(Contants::LevelLock, 1);
    // The upper bound is one past the last room: at 43 all 42 rooms count as passed. A stored 0
    // becomes 1, which leaves room 1 open. The stored value itself is not corrected.
    LevelLock = std::clamp(stored, 1, LevelHandler::kRoomCount + 1);
    if (LevelLock != stored)
        log("stored \"" + Contants::LevelLock + "\" " + std::to_string(stored) +
            " is outside 1 … 43; the room select uses " + std::to_string(LevelLock));
    levelUnLock = engine().prefs().getInt(Contants::Levels, 1);

    // Has to come before the loop, since buildButton writes listInt[index] without a check.
    // Entries added here start at 0.
    if (listInt.size() < listLevel.size()) {
        log("listInt has " + std::to_string(listInt.size()) + " entries for " +
            std::to_string(listLevel.size()) + " room buttons; the missing ones are added");
        listInt.resize(listLevel.size());
    }
    if (listSpirte.size() < 3) log("listSpirte needs three pictures: locked, passed, open");
    for (size_t i = 0; i < listLevel.size(); ++i) buildButton(i);
    openPage();
}

void MenuManager::buildButton(size_t index) {
    rt::Node* button = listLevel[index].get();
    if (!button) {
        log("room button " + std::to_string(index + 1) + " is missing");
        return;
    }
    const int room = static_cast<int>(index) + 1;
    // Set before roomOf reads it below, and kept for play, which knows the pressed room by this
    // name alone.
    button->name = std::to_string(room);
    rt::Node* caption = button->child(0);
    // Null when the child or its label is missing; the button then still gets its picture and skip
    // flag.
    rt::TextLabel* label = caption && caption->label ? &*caption->label : nullptr;
    if (label) {
        label->fontSize = 70;
        label->text = roomCaption(room);
        label->color = {1, 1, 1, 1};
    } else {
        log("room button " + button->name + " has no number label on its child 0");
    }

    // With LevelLock 5, rooms 1 to 4 show passed, 5 open and 6 onwards locked.
    const int n = roomOf(button->name);
    if (n < LevelLock) {
        showPicture(*button, kPassed);
        // A label implies a caption node, so the caption needs no check of its own.
        if (label) {
            label->fontSize = 65;
            caption->localPosition = {-10, 36, 0};
        }
    } else if (n > LevelLock) {
        showPicture(*button, kLocked);
    } else {
        showPicture(*button, kOpen);
    }

    // The key counts from 0: room 7 reads the flag with suffix 6. This must follow the choice
    // above, because a flag of 1 replaces the picture chosen there; a passed room's smaller,
    // shifted number stays.
    listInt[index] = engine().prefs().getInt(Contants::listInt + std::to_string(index), 0);
    if (listInt[index] == 1) showPicture(*button, kOpen);  // a skipped room stays open
}

void MenuManager::showPicture(rt::Node& button, size_t entry) {
    if (entry >= listSpirte.size()) return;  // reported once when the screen came alive
    if (!button.image) {
        log("room button " + button.name + " has no picture");
        return;
    }
    button.image->sprite = listSpirte[entry];
}

// Needs at least one wired button, the first, to find the view; without a view the page is left as
// it stands.
void MenuManager::openPage() {
    // The view is the nearest ancestor of the room buttons that pages.
    rt::Node* view = listLevel.empty() ? nullptr : listLevel.front().get();
    while (view && !view->pages) view = view->parent();
    if (!view) {
        log("the room buttons lie on no paged view; no opening page chosen");
        return;
    }
    // Read afresh, without the clamp and with 0 as default, which still leads to the first page.
    // Pages count from 0: a stored 21 opens page 0, 22 opens page 1.
    const int unlocked = engine().prefs().getInt(Contants::LevelLock, 0);
    view->pages->jumpTo(unlocked > kRoomsOnFirstPage ? 1 : 0);
}

void MenuManager::play() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    const std::string name = pressed ? pressed->name : std::string();
    const int room = roomOf(name);
    // Must come before the lock check, which 0 would pass because it is never above LevelLock.
    if (room == 0) {
        log("button \"" + name + "\" is not a room 1 … 42; nothing played");
        return;
    }
    // The room equal to LevelLock is playable: at 5, room 5 starts and room 6 is refused.
    if (room > LevelLock) {
        // Refused with the press sound and the "No" line only, as the room select has always done.
        engine().services().log().write("No");
        return;
    }
    // Stored before the scene is loaded, so the new current room is already in place when "Play"
    // comes up. A failed write is logged and the scene loads all the same.
    if (!engine().prefs().setInt(Contants::Levels, room))
        log("\"" + Contants::Levels + "\" could not be written to disk");
    engine().loadScene("Play");
}

void MenuManager::back() {
    SoundManager::play(engine(), 0);
    engine().loadScene("Menu");
}

void MenuManager::log(const std::string& line) const {
    engine().services().log().write("MenuManager: " + line);
}

}  // namespace game
