// Items: press, drag and release (see items.h for the drag modes and the room-4 and room-5
// behaviour). Positions set while held are world positions, from the pointer's world position;
// the limits of the slider and the bolt are local positions in canvas units.

#include "game/objects/items.h"

#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/current_room.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"

namespace game {

rt::Ref<Items> Items::instance;

namespace {

constexpr int kHoldRoom = 4;
constexpr int kBoltRoom = 5;
constexpr float kLift = 2;           // world units between the finger and a free item
constexpr float kSliderLimit = 140;  // canvas units either side of the parent
constexpr float kBoltLimit = 154;
constexpr float kBandLow = -1.3f;  // world y of the band the bolt's finger must stay in
constexpr float kBandHigh = -0.3f;
constexpr int kDragSound = 14;
constexpr int kRefusedSound = 3;  // the wrong-answer sound
constexpr int kUnlockSound = 8;
constexpr int kSetDownSound = 9;  // room 30's glass set under the tap
constexpr rt::Color kWhite{1, 1, 1, 1};
constexpr rt::Color kDim{0.65f, 0.65f, 0.65f, 1};
constexpr rt::Color kGreen{0, 1, 0, 1};
constexpr rt::Color kOut{1, 1, 1, 0};
constexpr float kTurnOnPress = -80;  // degrees, room 22's magnifier
constexpr rt::Vec3 kFullSize{1, 1, 1};
constexpr rt::Vec3 kMagnifierSize{0.3f, 0.3f, 1};
constexpr rt::Vec3 kMapGlassSize{0.65f, 0.65f, 1};

// Room 5's bolt is its slider-mode item; a free item there (count 2 or more, the oil can) is
// dragged and dropped as in any other room.
bool slidesAsBolt(int room, int count) {
    return room == kBoltRoom && count < 2;
}

void tintDark(MapLevel* room, rt::Color c) {
    if (room && room->dark && room->dark->image) room->dark->image->color = c;
}

}  // namespace

void Items::describe(rt::ClassBuilder<Items>& c) {
    c.field("start", &Items::start)
        .field("level", &Items::level)
        .field("count", &Items::count)
        .field("number", &Items::number)
        .field("numberMove", &Items::numberMove)
        .field("lv2", &Items::lv2)
        .field("countpail", &Items::countpail)
        .field("ball", &Items::ball)
        .check(checkItem);
}

void Items::awake() {
    instance = this;
    gameManager = engine().find<MapLevel>();
}

void Items::onPointerDown() {
    rt::Node& self = node();
    if (self.body) {
        self.body->mass = 0;
        self.body->gravityScale = 0;
    }
    if (count >= 2) {
        tintDark(gameManager.get(), kWhite);
        if (count == 2 && level == 23) {
            self.localScale = kFullSize;
        } else if (count == 2 && level == 22) {
            self.rotation += kTurnOnPress;
            self.localScale = kFullSize;
        }
    }
    if (currentRoom(engine().prefs()) == kHoldRoom && gameManager) gameManager->number = 1;
    pos = self.localPosition;
}

void Items::onPointerHeld() {
    // The finger is answered on the first frame it holds the item, in every mode, also before
    // anything moves: a slider at its end or an item that only lifts is felt as well.
    if (numberMove++ == 0) SoundManager::play(engine(), kDragSound);
    const rt::Vec3 pointer = engine().pointerWorld();
    const int room = currentRoom(engine().prefs());
    const bool bolt = slidesAsBolt(room, count);
    if (room != kHoldRoom && !bolt) dragByMode(pointer);
    if (bolt && !start) slideBolt(pointer);
}

void Items::dragByMode(rt::Vec3 pointer) {
    rt::Node& self = node();
    if (count >= 2) {
        self.setWorldPosition({pointer.x, pointer.y + kLift, 0});
        return;
    }
    if (count == 1) {
        self.setWorldPosition({pointer.x, self.worldPosition().y, 0});
        if (self.localPosition.x < -kSliderLimit)
            self.localPosition = {-kSliderLimit, 0, 0};
        else if (self.localPosition.x > kSliderLimit)
            self.localPosition = {kSliderLimit, 0, 0};
        return;
    }
    self.setWorldPosition({pointer.x, self.worldPosition().y, 0});
}

void Items::slideBolt(rt::Vec3 pointer) {
    rt::Node& self = node();
    if (pointer.y >= kBandLow && pointer.y <= kBandHigh)
        self.setWorldPosition({pointer.x, self.worldPosition().y, 0});
    if (self.localPosition.x < -kBoltLimit) {
        self.localPosition = {-kBoltLimit, 0, 0};
        return;
    }
    if (self.localPosition.x <= kBoltLimit) return;
    self.localPosition = {kBoltLimit, 0, 0};
    if (number++ == 0) {
        MapLevel* room = gameManager.get();
        if (room && room->panelAnswer1 && room->panelAnswer1->image)
            room->panelAnswer1->image->color = kGreen;
        if (GameManager* game = GameManager::instanceGame.get()) game->checklv9();
    }
    start = true;
}

void Items::onPointerUp() {
    rt::Node& self = node();
    // A quick tap lets go before any frame has held the item: it is felt all the same.
    if (numberMove == 0) SoundManager::play(engine(), kDragSound);
    numberMove = 0;
    if (count >= 2) {
        // Room 20's `dark` is the torch's light: it goes out with the torch back on the tray.
        tintDark(gameManager.get(), level == 20 ? kOut : kDim);
        if (level == 20) {
            if (self.animator) self.animator->enabled = false;
            self.rotation = 0;
        } else if (level == 23) {
            self.localScale = kMapGlassSize;
        } else if (level == 22) {
            self.rotation = 0;
            self.localScale = kMagnifierSize;
        }
        const bool used = start && ball && dropOn(*ball);
        // An item with no job of its own (level 0, a decoy such as the wrong key card) let go
        // on a target is refused out loud, so the player hears that it was the wrong thing.
        if (start && ball && !used && level == 0) SoundManager::play(engine(), kRefusedSound);
        self.localPosition = pos;
        // What is used stays used: a key that opened its lock, a card that went into its
        // reader is not back where it was picked up.
        if (used) self.setActive(false);
    }
    const int room = currentRoom(engine().prefs());
    if (room == kHoldRoom && gameManager) gameManager->number = 2;
    if (slidesAsBolt(room, count) && !start) self.localPosition = pos;
}

bool Items::dropOn(rt::Node& target) {
    MapLevel* room = gameManager.get();
    switch (level) {
        case 1:
            SoundManager::play(engine(), kUnlockSound);
            if (target.image) target.image->sprite = lv2;
            if (rt::Node* cover = target.child(0)) cover->setActive(false);
            if (target.button) target.button->enabled = true;
            return true;
        case 30:
            if (room && !room->start) {
                SoundManager::play(engine(), kSetDownSound);
                if (rt::Node* glass = target.child(0)) glass->setActive(true);
                room->startlv34 = true;
            }
            break;
        case 36:
            pour(target);
            break;
        case 38:
            if (room)
                for (auto& slot : room->level9)
                    if (slot) slot->setActive(true);
            return true;
        default:
            break;
    }
    return false;
}

}  // namespace game
