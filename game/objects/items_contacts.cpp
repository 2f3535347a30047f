// Items: what the item does when other objects' trigger areas touch its own, and the two timed
// sequences. Contacts arrive after the physics step with the other object's node; its tag
// decides. A "bonsai" or "ball" carries a contact marker (ElementItems) whose counter the item
// raises, so that only the first touch acts.

#include <set>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/objects/element_items.h"
#include "game/objects/items.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr double kSlotInterval = 0.1;  // seconds between two slot nodes removed by openAni8
constexpr double kReturnDelay = 0.5;   // seconds before closeAni8 puts the item back
constexpr rt::Color kTransparentWhite{1, 1, 1, 0};
// openAni8 fades child `number` + 2 of the first element after each removal: 3, 4, … in turn.
constexpr int kMarkOffset = 2;
constexpr int kLeafFallsSound = 7;  // the pop, once for every leaf cut
constexpr int kMagnifierLevel = 22;
constexpr int kMapGlassLevel = 23;

bool isTarget(const std::string& tag) {
    static const std::set<std::string> targets{"calendar", "input", "output", "pail1", "pail2",
                                               "pail3",    "pail4", "pass",   "image"};
    return targets.count(tag) > 0;
}

}  // namespace

void Items::onTriggerEnter(rt::Node& other) {
    if (other.tag == "bonsai" || other.tag == "ball") {
        // A magnifying glass only looks: it neither cuts the leaves nor pops a balloon.
        if (level == kMagnifierLevel || level == kMapGlassLevel) return;
        ElementItems* marker = other.get<ElementItems>();
        if (!marker) {
            logRoomMistake(engine(), "Items", other.name,
                           "a \"" + other.tag + "\" object needs an ElementItems marker");
            return;
        }
        marker->count += 1;
        if (marker->count != 1) return;
        if (node().animator) node().animator->enabled = true;
        if (other.tag == "bonsai")
            startSequence(openAni8());
        else if (MapLevel* room = gameManager.get())
            room->closeAni8(other, node());
        return;
    }
    if (isTarget(other.tag)) {
        start = true;
        ball = &other;
    }
}

void Items::onTriggerLeave(rt::Node& other) {
    if (other.tag == "bonsai" || isTarget(other.tag)) start = false;
}

rt::TimedSequence Items::openAni8() {
    MapLevel* room = gameManager.get();
    if (room && number >= 0 && static_cast<size_t>(number) < room->level9.size()) {
        co_await rt::seconds(kSlotInterval);
        room = gameManager.get();
        if (!room) co_return;
        if (rt::Node* slot = room->level9[static_cast<size_t>(number)].get()) {
            engine().destroy(*slot);
            SoundManager::play(engine(), kLeafFallsSound);
        }
        number += 1;
        rt::Node* first = room->listElement.empty() ? nullptr : room->listElement[0].get();
        rt::Node* mark = first ? first->child(number + kMarkOffset) : nullptr;
        if (mark && mark->image)
            mark->image->color = kTransparentWhite;
        else
            logRoomMistake(engine(), "Items.openAni8", node().name,
                           "the first element needs a picture on its child " +
                               std::to_string(number + kMarkOffset));
        startSequence(openAni8());
        co_return;
    }
    if (node().animator) node().animator->enabled = false;
    if (node().trigger) node().trigger->enabled = false;
    node().rotation = 0;
}

rt::TimedSequence Items::closeAni8() {
    co_await rt::seconds(kReturnDelay);
    if (node().animator) node().animator->enabled = false;
    node().localPosition = pos;
}

}  // namespace game
