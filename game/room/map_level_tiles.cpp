// Toggle tiles: tiles (each with a Level9) that switch between an unlit and a lit picture.
// Two puzzles share the handler, told apart by the names of their controls:
// - row and column: a control named "btn" flips every tile of `level9` in its row and in its
//   column (tiles and controls share one parent, and "same row" means the same stored local y,
//   compared exactly); the room is won on the press that lights the ninth tile;
// - switches: "button1" … "button9" are tiles themselves and flip only themselves; each is the
//   answer slot of its number, won through GameManager::checkTrue2 once every slot is right.
//   A press records every switch of the box as it stands, so that a switch that starts the
//   right way round counts as right without being touched.
// Tiles keep flipping after the win, but the win is reported only once.

#include <string>

#include "game/menus/sound_manager.h"
#include "game/objects/level9.h"
#include "game/play/game_manager.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr int kSwitchCount = 9;
constexpr int kTilesToWin = 9;
constexpr const char* kHandler = "MapLevel.maplevel9";

// Flips a tile between unlit (0) and lit (1); a tile in any other state stays as it is.
void flip(Level9& tile) {
    if (tile.count != 0 && tile.count != 1) return;
    tile.changeColor();
    tile.count = 1 - tile.count;
}

// The slots of the pressed switch's neighbours (the switches of its parent) take the states
// their switches show; switches whose slot the answer lacks are left out.
void recordNeighbours(GameManager& game, const rt::Node& pressed) {
    const rt::Node* box = pressed.parent();
    if (!box) return;
    for (int c = 0; c < box->childCount(); ++c) {
        const rt::Node* other = box->child(c);
        if (!other || other == &pressed) continue;
        const auto k = numberAfter(other->name, "button", 1, kSwitchCount);
        const Level9* tile = other->get<Level9>();
        const size_t i = k ? static_cast<size_t>(*k - 1) : 0;
        if (!k || !tile || i >= game.num.size() || i >= game.answerTrue.size() ||
            i >= game.listNumberTrue.size())
            continue;
        game.num[i] = tile->count;
        game.listNumberTrue[i] = tile->count == game.answerTrue[i] ? 1 : 0;
    }
}

}  // namespace

void MapLevel::maplevel9() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    if (!pressed || !gameManager) return;

    if (pressed->name == "Cancel") {
        gameManager->isPanelAnswer = 2;
    } else if (pressed->name == "btn") {
        const rt::Vec3 at = pressed->localPosition;
        number = 0;
        for (auto& node : level9) {
            Level9* tile = node ? node->get<Level9>() : nullptr;
            if (!tile) {
                logRoomMistake(engine(), kHandler, pressed->name,
                               "flips level9, whose entries are not all tiles with a Level9");
                continue;
            }
            if (node->localPosition.x == at.x || node->localPosition.y == at.y) flip(*tile);
        }
        for (auto& node : level9)
            if (Level9* tile = node ? node->get<Level9>() : nullptr; tile && tile->count == 1)
                ++number;
        if (number == kTilesToWin && !gameManager->gameOver) gameManager->checklv9();
    } else if (const auto k = numberAfter(pressed->name, "button", 1, kSwitchCount)) {
        Level9* tile = pressed->get<Level9>();
        if (!tile) {
            logRoomMistake(engine(), kHandler, pressed->name, "has no Level9 to hold its state");
            return;
        }
        if (!hasSlot(*k, kHandler, *pressed)) return;
        int& slot = gameManager->num[static_cast<size_t>(*k - 1)];
        if (tile->count == 0 || tile->count == 1) {
            flip(*tile);
            slot = tile->count;
        }
        recordNeighbours(*gameManager, *pressed);
        recordSlot(*k, slot);
    }
}

}  // namespace game
