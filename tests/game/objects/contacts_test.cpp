// Contacts with marked objects: the bonsai (room 35), whose first touch clears the leaves one
// each 0.1 seconds, and the balloons (room 29), whose fifth pop shows the code. Contacts come
// from the trigger areas after each physics step.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/objects/element_items.h"
#include "game/objects/items.h"
#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

constexpr float kLift = 384;
constexpr rt::Color kTransparentWhite{1, 1, 1, 0};
constexpr int kPop = 7;  // sound slot

int touches(RoomPlay& r, const std::string& marked) {
    return r.anyNode(marked).get<game::ElementItems>()->count;
}

/// Holds the shears over the bonsai; returns once the first contact has been delivered.
void reachBonsai(RoomPlay& r) {
    r.pointerDownOn("Shears");
    r.engine().pointerMove({0, 450 - kLift});
    for (int i = 0; i < 10 && touches(r, "Bonsai") == 0; ++i) r.frame();
    ASSERT_EQ(touches(r, "Bonsai"), 1);
}

TEST(Bonsai, TheFirstTouchClearsOneLeafEveryTenthOfASecondThenStopsTheShears) {
    RoomPlay r(35);
    std::vector<rt::Ref<rt::Node>> leaves(r.room().level9.begin(), r.room().level9.end());
    rt::Node& pot = *r.room().listElement[0];
    rt::Node& shears = r.node("Shears");
    reachBonsai(r);
    EXPECT_TRUE(shears.animator->enabled);
    for (int leaf = 0; leaf < 3; ++leaf) {
        r.runFor(0.1 - kFrame);
        EXPECT_TRUE(leaves[leaf]) << "leaf " << leaf + 1 << " just before its tenth";
        EXPECT_EQ(pot.child(leaf + 3)->image->color, (rt::Color{1, 1, 1, 1}));
        r.frame();
        EXPECT_FALSE(leaves[leaf]) << "leaf " << leaf + 1;
        EXPECT_EQ(pot.child(leaf + 3)->image->color, kTransparentWhite);
    }
    EXPECT_EQ(r.sounds(), (std::vector<int>{14, 7, 7, 7})) << "the drag, then a pop per leaf";
    EXPECT_FALSE(shears.animator->enabled) << "stopped with the last leaf";
    EXPECT_FALSE(shears.trigger->enabled);
    EXPECT_EQ(shears.rotation, 0);
    EXPECT_EQ(shears.get<game::Items>()->number, 3);
    for (int mark = 0; mark < 3; ++mark)
        EXPECT_EQ(pot.child(mark)->image->color, (rt::Color{1, 1, 1, 1}));
    r.release();
}

TEST(Bonsai, ASecondTouchStartsNothingMore) {
    RoomPlay r(35);
    std::vector<rt::Ref<rt::Node>> leaves(r.room().level9.begin(), r.room().level9.end());
    reachBonsai(r);
    r.moveTo({0, -100}, 2 * kFrame);  // off the bonsai and back in four frames
    r.moveTo({0, 450 - kLift}, 2 * kFrame);
    EXPECT_EQ(touches(r, "Bonsai"), 2);
    r.runFor(2 * kFrame);  // the tenth of a second since the first touch
    EXPECT_FALSE(leaves[0]);
    EXPECT_TRUE(leaves[1]) << "still one leaf per tenth";
    r.runFor(0.2);
    EXPECT_FALSE(leaves[2]);
}

TEST(Bonsai, AMagnifyingGlassOverItCutsNothing) {
    RoomPlay r(35);
    std::vector<rt::Ref<rt::Node>> leaves(r.room().level9.begin(), r.room().level9.end());
    r.drag("Glass", {{0, 450 - kLift}});
    r.runFor(0.5);
    for (auto& leaf : leaves) EXPECT_TRUE(leaf) << "every leaf still hangs";
    EXPECT_EQ(touches(r, "Bonsai"), 0);
    reachBonsai(r);  // the shears still cut on their first touch
    r.runFor(0.5);
    EXPECT_FALSE(leaves[0]);
    r.release();
}

/// Brings pin `pin` up to balloon k from below and lets go.
void pop(RoomPlay& r, const std::string& pin, int k) {
    const float x = -450.0f + 180.0f * static_cast<float>(k - 1);
    const float pinY = r.node(pin).canvasPosition().y;
    r.drag(pin, {{x, pinY - kLift}, {x, 450 - kLift}});
}

TEST(Balloons, EachPopHidesItsBalloonFadesItsMarkAndTheFifthShowsTheCode) {
    RoomPlay r(29);
    game::MapLevel& m = r.room();
    rt::Node& card = *m.listElement[0];
    rt::Node& codeSlot = *m.level9[1];
    rt::Node& pin = r.node("Pin");
    for (int k = 1; k <= 5; ++k) {
        pop(r, "Pin", k);
        EXPECT_EQ(m.number, k);
        EXPECT_FALSE(m.listGameobj[k - 1]->activeSelf()) << "balloon " << k;
        EXPECT_EQ(card.child(k)->image->color, kTransparentWhite) << "mark " << k;
        EXPECT_EQ(codeSlot.child(k - 1)->activeSelf(), k == 5) << "digit " << k;
        EXPECT_EQ(pin.trigger->enabled, k < 5);
    }
    EXPECT_FALSE(pin.animator->enabled);
    ASSERT_EQ(card.child(5)->childCount(), 1) << "a copy of panelAnswer1 under the fifth mark";
    rt::Node& code = *card.child(5)->child(0);
    EXPECT_EQ(code.name, "panelAnswer1");
    EXPECT_EQ(code.localScale, (rt::Vec3{2, 2, 2}));
    EXPECT_EQ(code.localPosition, (rt::Vec3{0, 0, 0}));
    EXPECT_TRUE(m.listGameobj[5]->activeSelf());

    pop(r, "Pin2", 6);  // a sixth balloon pops but does not finish again
    EXPECT_EQ(m.number, 6);
    EXPECT_FALSE(m.listGameobj[5]->activeSelf());
    EXPECT_EQ(card.child(6)->image->color, kTransparentWhite);
    EXPECT_FALSE(codeSlot.child(5)->activeSelf());
    EXPECT_EQ(card.child(6)->childCount(), 0);
    EXPECT_TRUE(r.node("Pin2").trigger->enabled);
}

bool heard(const std::vector<int>& sounds, int slot) {
    return std::find(sounds.begin(), sounds.end(), slot) != sounds.end();
}

TEST(Balloons, APopIsHeardAndLeavesAShortPuffWhereTheBalloonWas) {
    RoomPlay r(29);
    r.sounds();
    pop(r, "Pin", 3);
    EXPECT_TRUE(heard(r.sounds(), kPop));
    rt::Node* puff = r.engine().find("Puff");
    ASSERT_NE(puff, nullptr);
    EXPECT_EQ(puff->parent(), r.gm().canvas.get());
    EXPECT_EQ(puff->localPosition, r.room().listGameobj[2]->localPosition);
    r.runFor(0.5);
    EXPECT_EQ(r.engine().find("Puff"), nullptr);
}

TEST(Balloons, TouchingAPoppedBalloonAgainDoesNothing) {
    RoomPlay r(29);
    pop(r, "Pin", 2);
    r.sounds();
    pop(r, "Pin", 2);
    EXPECT_FALSE(heard(r.sounds(), kPop)) << "no second pop";
    EXPECT_EQ(touches(r, "2"), 2);
    EXPECT_EQ(r.room().number, 1);
    EXPECT_TRUE(r.node("Pin").animator->enabled);
}

// A finger on the marked object itself, not an item brought to it: the press sound tells the
// touch was felt, and nothing is counted as a contact.
TEST(Contacts, AFingerOnAMarkedObjectIsHeardAndCountsNoContact) {
    for (const auto& [room, marked] : {std::pair{35, "Bonsai"}, std::pair{29, "1"}}) {
        RoomPlay r(room);
        r.sounds();
        r.pointerDownOn(marked);
        EXPECT_EQ(r.sounds(), std::vector<int>{0}) << marked;
        r.release();
        r.runFor(0.3);
        EXPECT_EQ(touches(r, marked), 0) << marked;
        EXPECT_EQ(r.room().number, 0) << marked << ": nothing cleared, nothing popped";
    }
}

}  // namespace
}  // namespace room_test
