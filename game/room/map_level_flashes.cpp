// Flash-count buttons: a clue. Button "k" (1 … 4) flashes as many times as digit k of the
// room's number answer, half a second lit ("int" 1) and 0.4 seconds dark each, with the flash
// sound as it lights: slow enough for a player to count along. A press while the button is still
// counting is heard (the press sound) and changes nothing, so the count is never cut short or
// doubled; the other buttons flash independently. The mechanism never finishes the room and
// keeps working after the win.
//
// A button whose digit is missing from the answer, or negative, gives no flash; the missing or
// negative digit is logged.

#include <string>
#include <vector>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/current_room.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr int kFlashRoom = 16;  // the room whose markers start unlit
constexpr int kFlashButtons = 4;
constexpr int kFlashSound = 10;
constexpr const char* kHandler = "MapLevel.btnLv12";
constexpr double kLit = 0.5;
constexpr double kDark = 0.4;

void setLit(rt::Node& button, bool lit) {
    if (button.animator) button.animator->setInteger("int", lit ? 1 : 0);
}

}  // namespace

void MapLevel::showlv12() {
    if (currentRoom(engine().prefs()) != kFlashRoom) return;
    for (auto& marker : level9)
        if (marker) setLit(*marker, false);
}

void MapLevel::btnLv12() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    if (!pressed || !numberAfter(pressed->name, "", 1, kFlashButtons)) return;
    for (const auto& counting : flashing)
        if (counting.get() == pressed) return;
    startSequence(animationLv12(pressed, 0));
}

void MapLevel::stopFlashing(const rt::Node& button) {
    std::erase_if(flashing, [&](const rt::Ref<rt::Node>& n) { return !n || n.get() == &button; });
}

rt::TimedSequence MapLevel::animationLv12(rt::Ref<rt::Node> job, int flashesShown) {
    if (!job || !gameManager) co_return;
    const int k = numberAfter(job->name, "", 1, kFlashButtons).value_or(0);
    const size_t slot = static_cast<size_t>(k - 1);
    if (k == 0 || slot >= gameManager->answerTrue.size() ||
        gameManager->answerTrue[slot] == GameManager::kUnreachableAnswer) {
        logRoomMistake(engine(), kHandler, job->name, "has no digit in the room's answer");
        co_return;
    }
    const int digit = gameManager->answerTrue[slot];
    if (digit < 0)
        logRoomMistake(engine(), kHandler, job->name,
                       "has digit " + std::to_string(digit) + ", which is no count of flashes");
    if (flashesShown >= digit) {
        stopFlashing(*job);
        co_return;
    }
    if (flashesShown == 0) flashing.push_back(job);
    ++flashesShown;
    setLit(*job, true);
    SoundManager::play(engine(), kFlashSound);
    co_await rt::seconds(kLit);
    if (!job) co_return;
    setLit(*job, false);
    co_await rt::seconds(kDark);
    if (job) startSequence(animationLv12(job, flashesShown));
}

}  // namespace game
