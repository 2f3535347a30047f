// Dials, knobs, picture buttons and press sequences: rooms whose answer is set with controls
// instead of typed. Each control addresses an answer slot by its name (slot k at index k − 1 of
// the play scene's answer model) and the room is won through GameManager::checkTrue2 once every
// slot is right.
//
// A dial turns two steps per press: the first inside the press, the second 0.4 seconds later,
// and the value it records is read from the first step, so a dial rests on even steps and reads
// odd ones. Its step counter lives in the dial's Level4 and wraps to 0 after the turn that
// reaches 12 (the animator keeps showing 12 until the next press).
//
// A control whose slot the answer model lacks (a template with more controls than its level
// record has slots) is logged and changes nothing, so a content mistake cannot index past the
// model.

#include <string>

#include "game/menus/sound_manager.h"
#include "game/objects/level4.h"
#include "game/play/game_manager.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr int kDialCount = 6;
constexpr int kDialWrap = 12;      // a turn that reaches this step ends on step 0
constexpr double kDialTurn = 0.4;  // seconds between a dial's two steps
constexpr int kKnobPositions = 8;  // values 0 … 7, one eighth of a turn each
constexpr float kKnobTurn = -45;   // degrees, clockwise as the player sees it
constexpr int kPictureValues = 7;  // values 0 … 6, one picture each
constexpr int kKnobCount = 4;
constexpr int kSequenceLast = 5;  // the sequence position never passes this
constexpr double kSequenceReset = 0.3;
constexpr int kWrongSound = 3;  // a wrong press is heard as refused, not as one more press
constexpr size_t kUnlit = 0;
constexpr size_t kLit = 1;
constexpr const char* kKnobHandler = "MapLevel.maplevel8";
constexpr const char* kSequenceHandler = "MapLevel.maplevel7";

// The value a dial shows on step n. Both tables rest on 0 at step 0; steps past 11 read 0, and
// so does a step below 0 (a dial authored with a negative counter reads as if it were at 0).
int tableA(int n) {
    if (n <= 0 || n >= 7) return 0;
    return n <= 2 ? 1 : n <= 4 ? 2 : 1;
}

int tableB(int n) {
    if (n <= 0 || n >= 11) return 0;
    if (n <= 2 || n >= 9) return 1;
    if (n <= 4 || n >= 7) return 2;
    return 3;
}

void setStep(rt::Node& dial, int step) {
    if (dial.animator) dial.animator->setInteger("int", step);
}

}  // namespace

bool MapLevel::hasSlot(int k, const std::string& who, const rt::Node& control) const {
    const size_t i = static_cast<size_t>(k - 1);
    if (k >= 1 && gameManager && i < gameManager->answerTrue.size() &&
        i < gameManager->num.size() && i < gameManager->listNumberTrue.size())
        return true;
    const size_t slots = gameManager ? gameManager->listNumberTrue.size() : 0;
    logRoomMistake(engine(), who, control.name,
                   "addresses answer slot " + std::to_string(k) + ", but the answer has " +
                       std::to_string(slots) + (slots == 1 ? " slot" : " slots"));
    return false;
}

void MapLevel::recordSlot(int k, int value) {
    const size_t i = static_cast<size_t>(k - 1);
    gameManager->num[i] = value;
    if (gameManager->num[i] == gameManager->answerTrue[i]) {
        gameManager->listNumberTrue[i] = 1;
        // A room that is won already (switches keep flipping after the win) reports nothing
        // more: a second report would replay the win sequence and count the win twice.
        if (!gameManager->gameOver) gameManager->checkTrue2();
    } else {
        gameManager->listNumberTrue[i] = 0;
    }
}

void MapLevel::maplevel4() {
    pressDial("MapLevel.maplevel4", tableA);
}

void MapLevel::maplevel5() {
    pressDial("MapLevel.maplevel5", tableB);
}

void MapLevel::pressDial(const char* who, int (*table)(int step)) {
    SoundManager::play(engine(), 0);
    rt::Node* dialNode = engine().pressedLast();
    if (!dialNode || !gameManager) return;
    Level4* dial = dialNode->get<Level4>();
    if (!dial) {
        logRoomMistake(engine(), who, dialNode->name, "has no Level4 to hold its step");
        return;
    }
    if (gameManager->gameOver || dial->start) return;
    const auto k = numberAfter(dialNode->name, "", 1, kDialCount);
    if (!k || gameManager->_getNumber <= 0) return;
    if (!hasSlot(*k, who, *dialNode)) return;

    dial->start = true;
    startSequence(showanimatorlv4(dialNode));
    recordSlot(*k, table(dial->numberLevel4));
}

rt::TimedSequence MapLevel::showanimatorlv4(rt::Ref<rt::Node> job) {
    if (!job || !job->get<Level4>()) co_return;
    Level4* dial = job->get<Level4>();
    ++dial->numberLevel4;
    setStep(*job, dial->numberLevel4);
    co_await rt::seconds(kDialTurn);
    if (!job || !job->get<Level4>()) co_return;
    dial = job->get<Level4>();
    ++dial->numberLevel4;
    setStep(*job, dial->numberLevel4);
    if (dial->numberLevel4 >= kDialWrap) dial->numberLevel4 = 0;
    dial->start = false;
}

void MapLevel::maplevel8() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    if (!pressed || !gameManager || gameManager->gameOver) return;
    if (pressed->name == "Cancel") {
        gameManager->isPanelAnswer = 2;
        return;
    }
    if (gameManager->_getNumber <= 0) return;
    const auto knob = numberAfter(pressed->name, "Num", 1, kKnobCount);
    const auto picture = numberAfter(pressed->name, "button", 1, kKnobCount);
    if (!knob && !picture) return;
    const int k = knob ? *knob : *picture;
    if (!hasSlot(k, kKnobHandler, *pressed)) return;
    const size_t entry = static_cast<size_t>(k - 1);
    rt::Node* control = entry < btnNum.size() ? btnNum[entry].node() : nullptr;
    if (!control) {
        logRoomMistake(engine(), kKnobHandler, pressed->name,
                       "turns btnNum entry " + std::to_string(entry) + ", which is not there");
        return;
    }

    int v = gameManager->num[static_cast<size_t>(k - 1)] + 1;
    if (knob) {
        if (v >= kKnobPositions) v = 0;
        control->rotation += kKnobTurn;
    } else {
        if (v >= kPictureValues) v = 0;
        if (static_cast<size_t>(v) < level7.size() && control->image)
            control->image->sprite = level7[static_cast<size_t>(v)];
        else
            logRoomMistake(engine(), kKnobHandler, pressed->name,
                           "has no picture for value " + std::to_string(v) + " in level7");
    }
    recordSlot(k, v);
}

namespace {

// Shows picture `which` of the sequence buttons' pair on `button`; a missing one is logged.
void showSequencePicture(rt::Engine& engine, rt::Node& button,
                         const std::vector<rt::SpriteRef>& pictures, size_t which) {
    if (which < pictures.size() && button.image) {
        button.image->sprite = pictures[which];
        return;
    }
    logRoomMistake(engine, kSequenceHandler, button.name,
                   "has no picture " + std::to_string(which) + " in level7");
}

}  // namespace

void MapLevel::maplevel7() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    if (!pressed || !gameManager || gameManager->gameOver) return;
    const auto d = numberAfter(pressed->name, "", 1, kDialCount);
    if (!d || gameManager->_getNumber <= 0) return;
    // The position in the sequence is the slot that this press must match.
    if (!hasSlot(countlv7 + 1, kSequenceHandler, *pressed)) return;

    const size_t at = static_cast<size_t>(countlv7);
    if (*d == gameManager->answerTrue[at]) {
        gameManager->listNumberTrue[at] = 1;
        gameManager->checkTrue2();
        if (countlv7 < kSequenceLast) ++countlv7;
        showSequencePicture(engine(), *pressed, level7, kLit);
    } else {
        SoundManager::play(engine(), kWrongSound);
        showSequencePicture(engine(), *pressed, level7, kUnlit);
        startSequence(showlv7());
    }
}

rt::TimedSequence MapLevel::showlv7() {
    co_await rt::seconds(kSequenceReset);
    for (auto& button : btnNum)
        if (button) showSequencePicture(engine(), *button.node(), level7, kUnlit);
    countlv7 = 0;
}

}  // namespace game
