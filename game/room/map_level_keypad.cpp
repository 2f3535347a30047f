// The answer keypad and the guess history. The answer slots (`level9`) fill from left to right;
// `number` is the cursor, the index of the slot that takes the next character, and the slot under
// it shows "_" with its animator's "int" at 1. Keys named "Answer" check the answer as soon as the
// last slot is filled; in guess-history mode keys named "Answer1" only type, and "button8"
// submits seven typed digits as a guess: a new row of the history marks each digit green (right
// place) or yellow (a digit of the answer, elsewhere), and the guess is then checked. The mark's
// shape tells the two apart as well as its colour: a disc in place, a ring elsewhere.

#include <algorithm>
#include <array>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/current_room.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace game {

namespace {

// Rooms whose keypad shows its cursor from the start.
constexpr std::array kCursorAtStart{14, 32, 33, 34, 38, 39, 40, 41};
constexpr int kGuessLength = 7;
constexpr int kRowSpacing = 100;     // countlv7 falls by this much per guess
constexpr int kRowBase = 50;         // a new row sits this far below countlv7
constexpr float kHistoryRise = 60;   // every row moves up this much per guess after the first
constexpr int kHistoryGrowth = 120;  // the container's height grows by this much per guess
constexpr rt::Color kRightPlace{0, 1, 0, 1};
constexpr rt::Color kElsewhere{1, 235.0f / 255, 4.0f / 255, 1};
constexpr const char* kRightPlaceMark = "\u25cf";  // ● a filled disc
constexpr const char* kElsewhereMark = "\u25cb";   // ○ a ring

void setCursor(rt::Node& slot, bool on) {
    if (slot.animator) slot.animator->setInteger("int", on ? 1 : 0);
}

void setText(rt::Node& slot, const std::string& text) {
    if (slot.label) slot.label->text = text;
}

std::string textOf(const rt::Node& slot) {
    return slot.label ? slot.label->text : std::string{};
}

rt::TextLabel* labelOf(rt::Node* n) {
    return n && n->label ? &*n->label : nullptr;
}

}  // namespace

void MapLevel::maplv10() {
    const int room = currentRoom(engine().prefs());
    if (std::find(kCursorAtStart.begin(), kCursorAtStart.end(), room) == kCursorAtStart.end())
        return;
    for (size_t i = 0; i < level9.size(); ++i)
        if (level9[i]) setCursor(*level9[i], static_cast<int>(i) == number);
}

void MapLevel::btnLv10() {
    SoundManager::play(engine(), 0);
    rt::Node* key = engine().pressedLast();
    // Once the room is won the keypad types and checks nothing: the answer stands as typed, and
    // the win is not played (and counted) again.
    if (!key || won()) return;
    const std::string& name = key->name;
    const int slots = static_cast<int>(level9.size());

    if (name == "Answer" || name == "Answer1") {
        if (number >= slots) return;
        // Keys type only into a slot on show: a room may keep its slots hidden until the player
        // has earned them (room 38's screen lights up with the battery).
        rt::Node* target = level9[static_cast<size_t>(number)].get();
        if (target && !target->activeInHierarchy()) return;
        if (target) {
            rt::TextLabel* caption = labelOf(key->child(0));
            setText(*target, caption ? caption->text : "");
        }
        ++number;
        for (int i = 0; i < slots; ++i) {
            rt::Node* slot = level9[static_cast<size_t>(i)].get();
            if (!slot) continue;
            setCursor(*slot, i == number);
            if (i == number) setText(*slot, "_");
        }
        if (name == "Answer" && number == slots && gameManager) gameManager->checkTrue();
    } else if (name == "button9") {
        if (number > 0) --number;
        for (int i = 0; i < slots; ++i) {
            rt::Node* slot = level9[static_cast<size_t>(i)].get();
            if (!slot) continue;
            setCursor(*slot, i == number);
            if (i == number) setText(*slot, "_");
            if (i > number) setText(*slot, "");
        }
    } else if (name == "button7") {
        if (gameManager) startSequence(gameManager->failGame(0));
    } else if (name == "button8") {
        if (number == kGuessLength) submitGuess();
    }
}

void MapLevel::submitGuess() {
    if (!lip || !dark || !gameManager) {
        engine().services().log().write(
            "MapLevel: a guess needs the row template lip and the history dark; not submitted");
        return;
    }
    rt::Node* row = engine().instantiate(*lip, dark.get());
    dark1 = row;
    row->localPosition = {0, static_cast<float>(countlv7 - kRowBase), 0};
    row->localScale = {1, 1, 1};
    listGameobj.emplace_back(row);

    const std::vector<int>& answer = gameManager->answerTrue;
    const auto answerDigits = answer.begin() + std::min<size_t>(answer.size(), kGuessLength);
    for (size_t i = 0; i < level9.size(); ++i) {
        const std::string typed = level9[i] ? textOf(*level9[i]) : std::string{};
        rt::Node* cell = row->child(static_cast<int>(i));
        if (!cell) {
            engine().services().log().write("MapLevel: the guess row has no cell " +
                                            std::to_string(i));
            continue;
        }
        if (rt::TextLabel* marker = labelOf(cell->child(0))) {
            const auto matches = [&](int digit) { return typed == std::to_string(digit); };
            if (i < answer.size() && matches(answer[i])) {
                marker->color = kRightPlace;
                marker->text = kRightPlaceMark;
            } else if (std::any_of(answer.begin(), answerDigits, matches)) {
                marker->color = kElsewhere;
                marker->text = kElsewhereMark;
            }
        }
        setText(*cell, typed);
    }

    dark->size = {0, static_cast<float>(numberlv41)};
    const float rise = listGameobj.size() == 1 ? 0 : kHistoryRise;
    for (auto& r : listGameobj)
        if (r) r->localPosition = {0, r->localPosition.y + rise, 0};
    countlv7 -= kRowSpacing;
    numberlv41 += kHistoryGrowth;
    gameManager->checkTrue();
}

}  // namespace game
