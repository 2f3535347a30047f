// Answer checking: the three ways into a win, the unlock rule, and the wrong-answer path.
#include <algorithm>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/play/record_text.h"
#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

namespace {

const std::string kCursorMark = "_";  // the slot that takes the next character
// A wrong answer: its notice shows 0.5 s after it and stays 1.5 s, long enough to read, before
// the slots empty.
constexpr float kWrongNoticeEnds = 2.0f;

// The text typed into a slot, or no text when the slot node is gone or has no label.
std::string slotText(const rt::Ref<rt::Node>& slot) {
    return slot && slot->label ? slot->label->text : std::string{};
}

}  // namespace

void GameManager::checkTrue() {
    MapLevel* room = MapLevel::instance.get();
    if (!room) {
        log("an answer was checked with no room controller on show; it is ignored");
        return;
    }
    const std::vector<rt::Ref<rt::Node>>& slots = room->level9;
    const size_t answers = std::max(answerTrue.size(), answerTrueString.size());
    // More right values than slots is a broken room: it can never be typed right.
    const bool typable = answers <= slots.size();
    if (!typable)
        log("room " + std::to_string(level) + " has " + std::to_string(answers) +
            " right values but only " + std::to_string(slots.size()) +
            " answer slots; its answer can never match");
    if (_getNumber >= 1)
        for (size_t i = 0; i < answerTrue.size() && i < slots.size(); ++i) {
            // A slot that does not hold an integer ("_", a letter) simply does not match.
            auto typed = parseDecimal(slotText(slots[i]));
            if (typed && answerTrue[i] != kUnreachableAnswer && *typed == answerTrue[i])
                ++numberTrue;
        }
    if (_gettWord >= 1)
        for (size_t i = 0; i < answerTrueString.size() && i < slots.size(); ++i)
            if (slotText(slots[i]) == answerTrueString[i]) ++numberTrue;

    if (!typable || numberTrue != static_cast<int>(slots.size())) {
        SoundManager::play(engine(), 3);
        numberTrue = 0;
        startSequence(showfail());
        startSequence(failGame(kWrongNoticeEnds));
        return;
    }
    applyUnlockRule();
    gameOver = true;
    startSequence(showEffect());
    numberTrue = 0;
}

void GameManager::checkTrue2() {
    _numberTrue = 0;
    for (int right : listNumberTrue) _numberTrue += right;
    if (_numberTrue < static_cast<int>(listNumberTrue.size())) return;
    gameOver = true;
    applyUnlockRule();
    startSequence(showEffect());
    numberTrue = 0;
}

void GameManager::checklv9() {
    gameOver = true;
    applyUnlockRule();
    startSequence(showEffect());
    numberTrue = 0;
}

void GameManager::applyUnlockRule() {
    if (levelLock > LevelHandler::kRoomCount || level != levelLock) return;
    levelLock = levelLock + 1;
    store(Contants::LevelLock, levelLock);
}

void GameManager::store(const std::string& key, int value) {
    if (!engine().prefs().setInt(key, value))
        log("\"" + key + "\" = " + std::to_string(value) +
            " could not be written to the store; it holds only until the game ends");
}

// The failure steps stand down when the room is won during their wait (the player fixed the
// code in time): a won room shows no "wrong" notice and keeps its typed answer.
rt::TimedSequence GameManager::showfail() {
    co_await rt::seconds(0.5);
    if (gameOver) co_return;
    MapLevel* room = MapLevel::instance.get();
    rt::Node* notice = room ? room->panelAnswer1.get() : nullptr;
    if (!notice) co_return;
    if (rt::Node* text = notice->child(0); text && text->label) text->label->color = {1, 0, 0, 1};
    notice->setActive(true);
}

rt::TimedSequence GameManager::failGame(float time) {
    co_await rt::seconds(time);
    MapLevel* room = MapLevel::instance.get();
    if (!room || gameOver) co_return;
    if (room->panelAnswer1) room->panelAnswer1->setActive(false);
    for (auto& slot : room->level9) {
        if (slot && slot->label) slot->label->text.clear();
        if (room->number > 0) --room->number;
    }
    for (size_t i = 0; i < room->level9.size(); ++i) {
        rt::Node* slot = room->level9[i].get();
        if (!slot) continue;
        const bool cursor = static_cast<int>(i) == room->number;
        if (cursor && slot->label) slot->label->text = kCursorMark;
        if (slot->animator) slot->animator->setInteger("int", cursor ? 1 : 0);
    }
}

}  // namespace game
