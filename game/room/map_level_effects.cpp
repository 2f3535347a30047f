// The room's per-frame effects, on scaled time (all three stand still while the game is paused):
// the flight of "ani8" to the darkness overlay, the sweep of the `lip` picture's fill, and
// room 4's hold timer, which solves the room once a draggable item is held for over a second.

#include <cmath>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/current_room.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"

namespace game {

namespace {

constexpr float kFlightSpeed = 20;  // world units per second
constexpr float kHoldToSolve = 1;   // seconds; the timer fires once it is strictly above
constexpr rt::Color kGreen{0, 1, 0, 1};
constexpr int kRevealSound = 6;  // what a full sweep uncovers

/// A step from `from` towards `to` of at most `maxStep`, landing exactly on `to` when it is
/// that close.
rt::Vec3 moveTowards(rt::Vec3 from, rt::Vec3 to, float maxStep) {
    const rt::Vec3 d = to - from;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (dist <= maxStep || dist == 0) return to;
    return from + d * (maxStep / dist);
}

bool samePlace(rt::Vec3 a, rt::Vec3 b) {
    const rt::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f;
}

}  // namespace

bool MapLevel::idle() const {
    if (count == 1 || count == 3) return false;
    const bool won = gameManager && gameManager->gameOver;
    return currentRoom(engine().prefs()) != 4 || won || (number != 1 && number != 2);
}

void MapLevel::update(float dt) {
    if (count == 1) {
        rt::Node* ani8 = engine().find("ani8");
        if (!ani8 || !dark) {
            engine().services().log().write(
                "MapLevel: the ani8 flight needs an active \"ani8\" and a wired dark; stopped");
            count = 0;
        } else {
            ani8->setWorldPosition(
                moveTowards(ani8->worldPosition(), dark->worldPosition(), dt * kFlightSpeed));
            if (samePlace(ani8->worldPosition(), dark->worldPosition())) {
                if (rt::Node* revealed = dark->child(0)) revealed->setActive(true);
                ani8->setActive(false);
                count = 0;
            }
        }
    }

    if (count == 3) {
        rt::ImageView* picture = lip && lip->image ? &*lip->image : nullptr;
        if (!picture) {
            engine().services().log().write(
                "MapLevel: the lip sweep needs lip wired to a picture; stopped");
            count = 0;
        } else if (start) {
            picture->fill -= dt;
            if (picture->fill <= 0) {
                picture->fill = 0;
                start = false;
                count = 0;
            }
        } else {
            picture->fill += dt;
            if (picture->fill >= 1) {
                picture->fill = 1;
                if (startlv34)
                    if (rt::Node* revealed = lip->child(0)) {
                        revealed->setActive(true);
                        SoundManager::play(engine(), kRevealSound);
                    }
                start = true;
                count = 0;
            }
        }
    }

    // A won room stays won: a second hold would replay the win and count the rating twice.
    const bool won = gameManager && gameManager->gameOver;
    if (currentRoom(engine().prefs()) == 4 && !won) {
        if (number == 2) {
            time = 0;
        } else if (number == 1) {
            time += dt;
            if (time > kHoldToSolve) {
                if (panelAnswer1 && panelAnswer1->image) panelAnswer1->image->color = kGreen;
                if (gameManager) gameManager->checklv9();
                number = 0;
            }
        }
    }
}

}  // namespace game
