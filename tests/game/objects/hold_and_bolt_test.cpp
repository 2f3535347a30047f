// Rooms 4 and 5, where the stored current room decides what an item does: room 4's pad is held
// for over a second, room 5's bolt slides to its right end along a band of the screen. Both
// rooms' templates belong to the play-scene tests, so the pad and the bolt are placed into them.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/objects/items.h"
#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

constexpr rt::Color kGreen{0, 1, 0, 1};

TEST(HoldPad, DraggingNeverMovesItAndThePressAndReleaseFeedTheHoldTimer) {
    RoomPlay r(4);
    rt::Node& pad = r.place("Rooms/HoldPad");
    const rt::Vec3 home = pad.localPosition;
    r.pointerDownOn("HoldPad");
    EXPECT_EQ(r.room().number, 1);
    r.moveTo({-300, -700}, 0.5);
    EXPECT_EQ(pad.localPosition, home);
    r.release();
    EXPECT_EQ(r.room().number, 2);
    EXPECT_FALSE(r.gm().gameOver);
}

TEST(HoldPad, AHoldOfMoreThanASecondSolvesTheRoom) {
    RoomPlay r(4);
    r.place("Rooms/HoldPad");
    r.pointerDownOn("HoldPad");
    r.runFor(1.1);
    EXPECT_TRUE(r.gm().gameOver);
    EXPECT_EQ(r.room().panelAnswer1->image->color, kGreen);
    r.release();
}

class BoltRoom : public ::testing::Test {
  protected:
    BoltRoom() : r(5), bolt(r.place("Rooms/Bolt").childNamed("Bolt")) {}
    RoomPlay r;
    rt::Node* bolt;
    // The band the finger must stay in: world y −1.3 … −0.3, canvas −249.6 … −57.6.
    static constexpr float kInBand = -150;
    static constexpr float kBelowBand = -400;
};

TEST_F(BoltRoom, OutsideTheBandTheBoltStaysButItsLimitsHold) {
    ASSERT_EQ(bolt->localPosition.x, -200) << "the bolt starts past its left limit";
    r.pointerDownOn("Bolt");
    r.moveTo({-200, kBelowBand});
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{-154, 0, 0}));
    r.moveTo({400, kBelowBand});
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{-154, 0, 0}));
    r.release();
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{-200, 0, 0})) << "and snaps back when let go";
}

TEST_F(BoltRoom, LettingGoBeforeTheEndSnapsItBack) {
    r.pointerDownOn("Bolt");
    r.moveTo({100, kInBand});
    EXPECT_FLOAT_EQ(bolt->localPosition.x, 100);
    r.release();
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{-200, 0, 0}));
    EXPECT_FALSE(r.gm().gameOver);
}

TEST_F(BoltRoom, TheFirstFramePast154SolvesOnceAndTheBoltStaysThere) {
    r.pointerDownOn("Bolt");
    r.moveTo({150, kInBand});
    EXPECT_FLOAT_EQ(bolt->localPosition.x, 150);
    EXPECT_FALSE(r.gm().gameOver);
    r.moveTo({160, kInBand}, 0);
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{154, 0, 0}));
    EXPECT_TRUE(r.gm().gameOver);
    EXPECT_EQ(r.room().panelAnswer1->image->color, kGreen);
    EXPECT_TRUE(bolt->get<game::Items>()->start);
    r.moveTo({-300, kInBand});
    r.release();
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{154, 0, 0}));
    r.drag("Bolt", {{-300, kInBand}});
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{154, 0, 0})) << "it no longer moves";
    EXPECT_EQ(bolt->get<game::Items>()->number, 1);
    r.runFor(0.1);
    const std::vector<int> heard = r.sounds();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), 2), 1) << "one win";
}

// Room 5's oil can: a free item there is dragged like anywhere else; oiling the rusty catch
// (away from the bolt, whose own target flag must stay clear) uncovers the bolt's knob.
TEST_F(BoltRoom, TheOilCanIsCarriedToTheRustAndThenTheBoltSlides) {
    r.place("Rooms/OilCan");
    r.drag("Bolt", {{160, kInBand}});
    EXPECT_EQ(bolt->localPosition.x, -200) << "the rust's cover takes the finger";
    EXPECT_FALSE(r.gm().gameOver);

    const rt::Vec2 rust = r.node("Rust").canvasPosition().xy();
    r.pointerDownOn("Can");
    r.moveTo({rust.x, rust.y - 384});
    EXPECT_NEAR(r.anyNode("Can").canvasPosition().y, rust.y, 1) << "it hangs above the finger";
    r.sounds();
    r.release();
    EXPECT_EQ(r.sounds(), std::vector<int>{8});
    EXPECT_FALSE(r.anyNode("Can").activeSelf()) << "the can is used up";
    EXPECT_FALSE(r.anyNode("Stuck").activeSelf());

    r.drag("Bolt", {{160, kInBand}});
    EXPECT_EQ(bolt->localPosition, (rt::Vec3{154, 0, 0}));
    EXPECT_TRUE(r.gm().gameOver);
}

}  // namespace
}  // namespace room_test
