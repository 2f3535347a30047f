// Items: the jugs of the pouring room (36). A jug is an item whose child 1 label reads its
// capacity and whose child 3 label shows what it holds (`countpail`). Let go over the tap
// ("input") it fills, over the drain ("output") it empties, over another jug ("pail2" … "pail4",
// each an item of its own) it pours as much as that jug has room for, and over the goal jug
// ("pail1") it counts only when it holds exactly 3, which moves into the goal jug; the goal jug
// then shows its child 4. Every jug stays within 0 … its capacity whatever the order of pours.
//
// A jug's water is drawn too: its node named "Water" is filled from the bottom by what the jug
// holds over its capacity (the goal jug's, up to its 3-litre line, once it takes its 3). A pour
// that is refused (the goal jug offered anything but 3, an empty jug poured, a full jug poured
// into) plays the wrong-answer sound and shakes the jug, so the player sees it was felt.
//
// A capacity label that is not a decimal number (a content mistake) is logged and the jug is
// treated as an empty jug of capacity 0.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/objects/items.h"
#include "game/room/room_mistake.h"
#include "platform/core/node.h"

namespace game {

namespace {

constexpr int kGoal = 3;
constexpr int kRefusedSound = 3;  // the wrong-answer sound
constexpr int kRevealSound = 6;   // the reveal chime
constexpr float kShakeAngle = 8;  // degrees either way
constexpr int kShakeSwings = 6;
constexpr double kShakeSwing = 0.05;  // seconds per swing

std::optional<int> decimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end || value < 0) return {};
    return value;
}

}  // namespace

int Items::capacity() {
    rt::Node* label = node().child(1);
    const std::string text = label && label->label ? label->label->text : std::string();
    if (auto value = decimal(text)) return *value;
    logRoomMistake(engine(), "Items", node().name,
                   "the jug's capacity label (child 1) reads \"" + text +
                       "\", not a decimal number; the jug counts as empty with capacity 0");
    countpail = 0;
    showAmount(node(), 0, 0);
    return 0;
}

void Items::showAmount(rt::Node& jug, int amount, int full) {
    if (rt::Node* water = jug.childNamed("Water"); water && water->image)
        water->image->fill = full > 0 ? static_cast<float>(amount) / static_cast<float>(full) : 0;
    rt::Node* label = jug.child(3);
    if (!label || !label->label) {
        logRoomMistake(engine(), "Items", jug.name, "a jug needs its amount label on child 3");
        return;
    }
    label->label->text = std::to_string(amount);
}

void Items::refusePour() {
    SoundManager::play(engine(), kRefusedSound);
    startSequence(shake());
}

rt::TimedSequence Items::shake() {
    for (int swing = 0; swing < kShakeSwings; ++swing) {
        node().rotation = swing % 2 == 0 ? kShakeAngle : -kShakeAngle;
        co_await rt::seconds(kShakeSwing);
    }
    node().rotation = 0;
}

void Items::pour(rt::Node& target) {
    const std::string& into = target.name;
    if (into == "input") {
        countpail = capacity();
        showAmount(node(), countpail, countpail);
    } else if (into == "output") {
        countpail = 0;
        showAmount(node(), 0, capacity());
    } else if (into == "pail1") {
        if (countpail != kGoal) return refusePour();
        // The water moves: the pouring jug is left empty, and the way out shows with a chime.
        countpail = 0;
        showAmount(node(), 0, capacity());
        showAmount(target, kGoal, kGoal);
        if (rt::Node* reward = target.child(4)) reward->setActive(true);
        SoundManager::play(engine(), kRevealSound);
    } else if (into == "pail2" || into == "pail3" || into == "pail4") {
        if (countpail < 1) return refusePour();
        Items* other = target.get<Items>();
        if (!other) {
            logRoomMistake(engine(), "Items", into, "a jug to pour into needs its own Items");
            return;
        }
        const int room = other->capacity();
        if (other->countpail >= room) return refusePour();
        const int poured = std::min(countpail, room - other->countpail);
        other->countpail += poured;
        countpail -= poured;
        showAmount(node(), countpail, capacity());
        showAmount(target, other->countpail, room);
    }
}

}  // namespace game
