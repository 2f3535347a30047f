/*
 * Resizes the label of an "image" object as it enters and leaves this marker's trigger area, and
 * can sound a chime on first contact. Both directions go through setFontSize, which logs a room
 * mistake if the label is missing. The count field is not changed here: Items raises it when it
 * touches the marked object. A content check registered in describe compares markers on "ball"
 * nodes with the room's lists.
 */
#include "game/objects/element_items.h"

#include <functional>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/node_tree.h"
#include "game/room/room_mistake.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"

namespace game {

namespace {

constexpr int kRevealChime = 6;

void setFontSize(ElementItems& marker, rt::Node& image, float size) {
    // The label sits on the touched object's first child, so an object with a label only on itself
    // is reported and left unchanged.
    rt::Node* text = image.child(0);
    if (!text || !text->label) {
        logRoomMistake(marker.engine(), "ElementItems", image.name,
                       "an \"image\" object needs a label on its child 0");
        return;
    }
    text->label->fontSize = size;
}

/// A ball is named by its number k: entry k − 1 of the room's listGameobj and child k (with a
/// picture) of every element are its own.
void checkBall(const rt::Node& ball, const std::function<void(std::string)>& report) {
    const MapLevel* room = topOf(ball).get<MapLevel>();
    if (!room) {
        report("a ball needs the room controller MapLevel on the room's root");
        return;
    }
    const int balls = static_cast<int>(room->listGameobj.size());
    // With three entries in listGameobj, the names "1" to "3" are accepted; the upper bound
    // follows the list, so adding a ball means extending it.
    const auto k = numberAfter(ball.name, "", 1, balls);
    if (!k) {
        report("a ball is named by its number, 1 to " + std::to_string(balls) +
               " (the room's listGameobj)");
        return;
    }
    // Empty list entries are skipped. For ball 2, each remaining element needs a child 2 with an
    // image, and each one lacking it gets its own report.
    for (auto& element : room->listElement)
        if (element && !(element->child(*k) && element->child(*k)->image))
            report("ball " + std::to_string(*k) + ": element " + element->path() +
                   " needs a picture on its child " + std::to_string(*k));
}

}  // namespace

void ElementItems::onPointerDown() {
    SoundManager::play(engine(), 0);
}

void ElementItems::describe(rt::ClassBuilder<ElementItems>& c) {
    c.field("count", &ElementItems::count)
        .field("ball", &ElementItems::ball)
        .field("litSize", &ElementItems::litSize)
        .field("restSize", &ElementItems::restSize)
        .field("chime", &ElementItems::chime)
        .check([](const ElementItems& marker, const std::function<void(std::string)>& report) {
            if (marker.node().tag == "ball") checkBall(marker.node(), report);
        });
}

void ElementItems::onTriggerEnter(rt::Node& other) {
    if (other.tag != "image") return;
    // The size is set before the chime checks, so an object seen earlier is still enlarged on a
    // later visit, only silently.
    setFontSize(*this, other, litSize);
    if (!chime) return;
    // Objects are compared by address, so two nodes with the same name each get their own chime.
    for (const auto& seen : lit)
        if (seen.get() == &other) return;
    lit.emplace_back(&other);
    SoundManager::play(engine(), kRevealChime);
}

void ElementItems::onTriggerLeave(rt::Node& other) {
    if (other.tag == "image") setFontSize(*this, other, restSize);
}

}  // namespace game
