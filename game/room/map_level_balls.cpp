// The balloons: a draggable item that touches a ball (an object tagged "ball" and named by its
// number k) pops it. The ball's entry k − 1 of listGameobj hides, a copy of `effect` plays where
// it stood with the pop sound, and child k of every element fades. `number` counts the balls
// reached; the fifth shows the code (child k − 1 of level9's second slot node, and a copy of
// panelAnswer1 under child k of every element) and stops the item that did it. Later balls still
// pop and fade but do not finish again.

#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr int kBallsToFinish = 5;
constexpr rt::Color kTransparentWhite{1, 1, 1, 0};
constexpr rt::Vec3 kCodeScale{2, 2, 2};
constexpr int kPopSound = 7;

}  // namespace

void MapLevel::closeAni8(rt::Node& job, rt::Node& job2) {
    auto mistake = [&](const std::string& problem) {
        logRoomMistake(engine(), "MapLevel.closeAni8", job.name, problem);
    };
    const int balls = static_cast<int>(listGameobj.size());
    const auto k = numberAfter(job.name, "", 1, balls);
    if (!k) {
        mistake("a ball is named by its number, 1 to " + std::to_string(balls) +
                " (the entries of listGameobj)");
        return;
    }
    const size_t index = static_cast<size_t>(*k - 1);
    for (auto& element : listElement)
        if (element && !(element->child(*k) && element->child(*k)->image)) {
            mistake("element " + element->name + " needs a picture on its child " +
                    std::to_string(*k));
            return;
        }
    const bool finishing = number + 1 == kBallsToFinish;
    rt::Node* codeSlot = level9.size() > 1 && level9[1] ? level9[1].get() : nullptr;
    if (finishing && (!codeSlot || !codeSlot->child(*k - 1) || !panelAnswer1)) {
        mistake("the fifth ball needs child " + std::to_string(*k - 1) +
                " of level9's second entry and a wired panelAnswer1");
        return;
    }

    number += 1;
    SoundManager::play(engine(), kPopSound);
    if (effect) {
        rt::Node* parent = gameManager ? gameManager->canvas.get() : nullptr;
        rt::Node* puff = engine().instantiate(*effect, parent);
        if (puff && listGameobj[index]) puff->localPosition = listGameobj[index]->localPosition;
    }
    if (listGameobj[index]) listGameobj[index]->setActive(false);
    for (auto& element : listElement)
        if (element) element->child(*k)->image->color = kTransparentWhite;

    if (number != kBallsToFinish) return;
    codeSlot->child(*k - 1)->setActive(true);
    for (auto& element : listElement) {
        if (!element) continue;
        rt::Node* code = engine().instantiate(*panelAnswer1, element->child(*k));
        if (!code) continue;
        code->localPosition = {0, 0, 0};
        code->localScale = kCodeScale;
    }
    if (job2.animator) job2.animator->enabled = false;
    if (job2.trigger) job2.trigger->enabled = false;
}

}  // namespace game
