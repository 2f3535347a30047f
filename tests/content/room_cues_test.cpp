// Cues that must not rest on colour alone, and actions whose outcome the player must see, played
// on the real rooms as a player would: keys pressed, items dragged.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "app/host/host.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

// Room 41's answer is 8 1 6 3 9 2 5: the guess 8 1 6 3 9 0 2 has five digits in place, a 0 the
// code lacks and a 2 that belongs elsewhere.
TEST(RoomCues, TheGuessHistoryTellsInPlaceFromElsewhereByShape) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(41));
    for (char digit : std::string("8163902"))
        ASSERT_EQ(game.ask(std::string("press Answer1 ") + digit), "ok");
    ASSERT_EQ(game.ask("press button8"), "ok");
    game.ask("wait 1.5");

    game::MapLevel* room = game::MapLevel::instance.get();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->listGameobj.size(), 1u);
    const rt::Node& row = *room->listGameobj.front();
    const auto mark = [&](int cell) -> const rt::TextLabel& {
        return *row.child(cell)->child(0)->label;
    };
    const std::string inPlace = mark(0).text;
    const std::string elsewhere = mark(6).text;
    EXPECT_FALSE(inPlace.empty());
    EXPECT_FALSE(elsewhere.empty());
    EXPECT_NE(inPlace, elsewhere);
    for (int cell = 1; cell < 5; ++cell) EXPECT_EQ(mark(cell).text, inPlace) << "cell " << cell;
    EXPECT_EQ(mark(5).text, "") << "a digit the code lacks has no mark";
    EXPECT_GE(mark(0).fontSize, 50) << "the marks must be readable on a phone";
}

// Room 36: a jug hangs 384 canvas units above the finger, so each drag lets go that far below
// the tap (-400, 420), the 5-litre jug (-390, 60), the 4-litre jug (390, 20) or the glass jug
// (390, 380).
class JugRoom : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.enterRoom(36));
    }
    void drag(const std::string& jug, int x, int y) {
        ASSERT_EQ(
            game.ask("drag " + jug + " " + std::to_string(x) + " " + std::to_string(y) + " 0.8"),
            "ok");
    }
    float water(const std::string& jug) {
        const rt::Node* node = game.host().engine().find(jug);
        const rt::Node* inside = node ? node->childNamed("Water") : nullptr;
        return inside && inside->image ? inside->image->fill : -1;
    }
    float tilt(const std::string& jug) { return game.host().engine().find(jug)->rotation; }

    Game game;
};

TEST_F(JugRoom, EachJugShowsItsWaterAsAFillLevel) {
    EXPECT_EQ(water("pail2"), 0);
    EXPECT_EQ(water("pail3"), 0);
    drag("pail3", -400, 36);  // the 4-litre jug filled at the tap
    EXPECT_FLOAT_EQ(water("pail3"), 1);
    drag("pail3", -390, -324);  // and poured into the 5-litre jug
    EXPECT_FLOAT_EQ(water("pail3"), 0);
    EXPECT_FLOAT_EQ(water("pail2"), 4.0f / 5);
    drag("pail3", -400, 36);
    drag("pail3", -390, -324);  // one litre tops up the 5, three are left in the 4
    EXPECT_FLOAT_EQ(water("pail2"), 1);
    EXPECT_FLOAT_EQ(water("pail3"), 3.0f / 4);
    drag("pail3", 390, -4);  // the glass jug takes them
    EXPECT_FLOAT_EQ(water("pail1"), 1);
}

struct RefusedPour {
    const char* what;
    bool fillFirst;  // the 5-litre jug filled at the tap before the pour
    int x, y;        // where the finger lets the 5-litre jug go
};

std::string refusedPourName(const ::testing::TestParamInfo<RefusedPour>& info) {
    static const char* const names[] = {"EmptyJug", "IntoAFullJug", "NotThreeForTheGlassJug"};
    return names[info.index];
}

class RefusedPours : public JugRoom, public ::testing::WithParamInterface<RefusedPour> {};

TEST_P(RefusedPours, PlayTheWrongSoundAndShakeTheJug) {
    const RefusedPour c = GetParam();
    if (c.fillFirst) drag("pail2", -400, 36);
    if (c.fillFirst) drag("pail3", -400, 36);
    game.ask("wait 0.5");
    game.ask("sounds");
    drag("pail2", c.x, c.y);
    EXPECT_EQ(game.ask("sounds"), "[14,3]") << c.what << ": picked up, then refused";
    float widest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        widest = std::max(widest, std::abs(tilt("pail2")));
        game.ask("frames 1");
    }
    EXPECT_GT(widest, 3) << c.what << ": the jug shakes";
    game.ask("wait 0.5");
    EXPECT_EQ(tilt("pail2"), 0) << c.what << ": and comes to rest upright";
    EXPECT_FLOAT_EQ(water("pail2"), c.fillFirst ? 1 : 0) << c.what << ": nothing was poured";
}

INSTANTIATE_TEST_SUITE_P(
    RoomCues, RefusedPours,
    ::testing::Values(RefusedPour{"an empty jug poured into another", false, 390, -364},
                      RefusedPour{"a jug poured into a full one", true, 390, -364},
                      RefusedPour{"five litres offered to the glass jug", true, 390, -4}),
    refusedPourName);

// A dragged item that a drop uses up (room 1's key in the padlock, room 38's card in the reader,
// room 34's key in the cabinet's padlock) does not come back to where it was picked up: it is not
// drawn there, and no longer takes drags.
// Room 1's key hangs on the chain of the padlock, a button: an item under a button takes drags.
struct UsedItem {
    int room;
    const char* before;  // what the player does first ("" for nothing)
    const char* drag;    // the drop that uses the item
    const char* item;
    const char* path;  // the item among the room's nodes (a picture of it may stand elsewhere)
};

class UsedItems : public ::testing::TestWithParam<UsedItem> {};

TEST_P(UsedItems, StayUsedAfterTheDrop) {
    const UsedItem c = GetParam();
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(c.room));
    if (*c.before) {
        ASSERT_EQ(game.ask(c.before), "ok");
    }
    const std::string quoted = std::string("\"") + c.item + "\"";
    ASSERT_NE(game.ask("objects").find(quoted), std::string::npos) << "the item is there to drag";
    ASSERT_EQ(game.ask(c.drag), "ok");
    game.ask("wait 0.5");
    EXPECT_EQ(game.ask(std::string("count ") + c.path), "0") << "room " << c.room;
    EXPECT_EQ(game.ask("objects").find(quoted), std::string::npos) << "room " << c.room;
}

INSTANTIATE_TEST_SUITE_P(RoomCues, UsedItems,
                         ::testing::Values(UsedItem{1, "", "drag Key 140 -589 0.8", "Key", "Key"},
                                           UsedItem{38, "press 1", "drag KeyCard -390 -214 0.8",
                                                    "KeyCard", "CabinetOpen/KeyCard"},
                                           UsedItem{34, "press 2", "drag Key 372 -388 0.8", "Key",
                                                    "BasketOpen/Key"}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

// A held tool rides 384 canvas units above the finger. In the rooms that teach dragging, a
// player who puts the finger itself on the target (the tool far above it) is not refused.
struct FingerDrop {
    int room;
    const char* drag;  // the finger let go on the target's centre
    const char* target;
    const char* opened;  // the target's picture once the tool worked
};

class FingerOnTarget : public ::testing::TestWithParam<FingerDrop> {};

TEST_P(FingerOnTarget, TheToolStillWorks) {
    const FingerDrop c = GetParam();
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(c.room));
    ASSERT_EQ(game.ask(c.drag), "ok");
    EXPECT_EQ(nlohmann::json::parse(game.ask(std::string("node ") + c.target))["sprite"], c.opened);
}

INSTANTIATE_TEST_SUITE_P(
    RoomCues, FingerOnTarget,
    ::testing::Values(FingerDrop{1, "drag Key 205 -205 0.8", "open", "objects/r1_lock_open_key"},
                      FingerDrop{5, "drag OilCan -330 -150 0.8", "Catch", "objects/r5_catch_oiled"},
                      FingerDrop{9, "drag Crank 392 380 0.8", "Winder", "objects/r9_winder_on"}),
    [](const auto& info) { return "Room" + std::to_string(info.param.room); });

// Room 5: a tug at the bolt before the catch is oiled shows strain marks round the rusty catch,
// so the player sees where it is held; the oil takes them away with the rust.
TEST(RoomCues, RoomFivesStuckBoltShowsWhereItIsHeld) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(5));
    const auto alpha = [&] { return nlohmann::json::parse(game.ask("node Strain"))["color"][3]; };
    EXPECT_EQ(alpha(), 0.0) << "no marks before a tug";
    ASSERT_EQ(game.ask("drag Bolt 280 -150 0.8"), "ok");
    EXPECT_EQ(alpha(), 1.0) << "the marks stay after the tug";
    ASSERT_EQ(game.ask("drag OilCan -330 -534 0.8"), "ok");
    EXPECT_EQ(game.ask("count Strain"), "0") << "oiled, the catch holds nothing";
}

TEST(RoomCues, RoomThirtyEightsReaderShowsTheCardOnceItIsIn) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(38));
    ASSERT_EQ(game.ask("press 1"), "ok");
    EXPECT_EQ(game.ask("count CardIn"), "0");
    ASSERT_EQ(game.ask("drag KeyCard -390 -214 0.8"), "ok");
    EXPECT_EQ(game.ask("count CardIn"), "1");
}

// Room 28: with the light out the doorway takes the night's blue like the rest of the room (a
// shade over the door), and the door still takes the tap through it.
TEST(RoomCues, RoomTwentyEightsDoorDarkensWithTheRoom) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(28));
    const auto shade = [&] { return nlohmann::json::parse(game.ask("node DoorLight"))["sprite"]; };
    EXPECT_EQ(shade(), "objects/r28_doorway_lit");
    ASSERT_EQ(game.ask("press Off"), "ok");
    EXPECT_EQ(shade(), "objects/r28_doorway_dark");
    ASSERT_EQ(game.ask("tap 0 -160"), "ok");
    EXPECT_EQ(nlohmann::json::parse(game.ask("node Door"))["int"], 1) << "the door rattles";
    ASSERT_EQ(game.ask("press Off"), "ok");
    EXPECT_EQ(shade(), "objects/r28_doorway_lit") << "light on again";
}

}  // namespace
}  // namespace contenttest
