// The content check of a draggable item: what its mode and its level need from the template.

#include <charconv>
#include <string>

#include "game/objects/items.h"
#include "game/room/node_tree.h"
#include "platform/core/node.h"

namespace game {

namespace {

constexpr int kJugRoom = 36;

bool readsDecimal(const rt::Node* n, int& value) {
    if (!n || !n->label) return false;
    const std::string& t = n->label->text;
    const char* end = t.data() + t.size();
    const auto [stop, error] = std::from_chars(t.data(), end, value);
    return !t.empty() && error == std::errc{} && stop == end && value >= 0;
}

}  // namespace

void Items::checkItem(const Items& item, const std::function<void(std::string)>& report) {
    const rt::Node& self = item.node();
    if (!self.trigger)
        report("needs a trigger area: it takes the finger and touches targets through it");
    if (item.count >= 2 && item.level == 1 && item.lv2.empty())
        report("a room-1 item needs lv2, the picture its drop puts on the lock");
    if (item.level != kJugRoom || !self.child(1)) return;

    // A jug: capacity on child 1, amount on child 3.
    int capacity = 0;
    if (!readsDecimal(self.child(1), capacity)) {
        report("a jug needs its capacity as a decimal number on the label of its child 1");
        return;
    }
    if (!self.child(3) || !self.child(3)->label)
        report("a jug needs a label on its child 3 to show what it holds");
    if (item.countpail < 0 || item.countpail > capacity)
        report("a jug holds 0 to its capacity " + std::to_string(capacity) + ", not " +
               std::to_string(item.countpail));
    // The jugs to pour into are checked once, by the room's first jug.
    const Items* firstJug = nullptr;
    eachNode(topOf(self), [&](const rt::Node& n) {
        const Items* jug = n.get<Items>();
        if (!firstJug && jug && jug->level == kJugRoom && n.child(1)) firstJug = jug;
    });
    if (firstJug != &item) return;
    eachNode(topOf(self), [&](const rt::Node& n) {
        if ((n.name == "pail2" || n.name == "pail3" || n.name == "pail4") && !n.get<Items>())
            report("the jug " + n.path() + " takes pours and needs an Items of its own");
    });
}

}  // namespace game
