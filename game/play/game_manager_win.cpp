// The win sequence: win sounds, the answer panel closing, the door opening with effects and
// fireworks, then the rating counter, the rating prompt when due and the win panel.
#include <climits>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/ending.h"
#include "game/play/game_manager.h"
#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"

namespace game {

rt::TimedSequence GameManager::showEffect() {
    SoundManager::play(engine(), 2);
    co_await rt::seconds(0.5);

    isPanelAnswer = 2;
    SoundManager::play(engine(), 5);
    co_await rt::seconds(0.5);

    if (MapLevel* room = MapLevel::instance.get(); room && room->door && room->door->animator)
        room->door->animator->setInteger("int", 2);
    SoundManager::play(engine(), 13);
    startSequence(showfirework());
    const rt::Ref<rt::Node>* effects[] = {&effect1, &effect2, &effect3, &effect4, &effect5};
    for (int i = 0; i < 5; ++i) {
        rt::Node* effect = effects[i]->get();
        if (!effect) {
            log("win effect " + std::to_string(i + 1) + " is not wired; it is left out");
            continue;
        }
        rt::Node* copy = engine().instantiate(*effect, canvas.get());
        copy->localPosition = {0, 0, 0};
    }
    co_await rt::seconds(2);

    // A negative counter means the player has rated (or stopped the counting): it stays.
    if (countRate >= 0 && countRate < INT_MAX) {
        countRate = countRate + 1;
        store(Contants::rate, countRate);
    }
    if (countRate % numberToRate == 0 && panelRate) panelRate->setActive(true);
    if (panelWin) panelWin->setActive(true);
    // The last room's win ends the game: the closing scene comes over the win panel.
    if (level == LevelHandler::kRoomCount) Ending::showOver(engine(), panelWin.get());
}

rt::TimedSequence GameManager::showfirework() {
    co_await rt::seconds(0.6);
    SoundManager::play(engine(), 11);
    SoundManager::play(engine(), 12);
}

}  // namespace game
