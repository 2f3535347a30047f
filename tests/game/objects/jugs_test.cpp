// Room 36's jugs, poured as the player drags them: the 5 ("pail2") and the 3 ("pail3"), the tap
// ("input"), the drain ("output") and the goal jug ("pail1"), which takes exactly 3.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/objects/items.h"
#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

// A held jug hangs this far above the finger, so pour() takes it off the target's height.
constexpr float kLift = 384;

// Each value names one drag, from a jug to what it is let go over. Five is "pail2", Three is
// "pail3" and the goal is "pail1".
enum class Pour {
    Fill5,
    Fill3,
    Empty5,
    Empty3,
    FiveIntoThree,
    ThreeIntoFive,
    FiveToGoal,
    ThreeToGoal
};

/// Lets jug `jug` go over `target`: the finger stops 384 canvas units below the target.
void pour(RoomPlay& r, const std::string& jug, const std::string& target) {
    // A target may itself be a jug. Its position is read anew for each pour, which works because
    // both jugs are back in their places by then.
    const rt::Vec2 at = r.node(target).canvasPosition().xy();
    r.drag(jug, {{at.x, at.y - kLift}});
}

// Turns a step into its drag. A new Pour value needs its own case here: without one the switch
// falls through to the end and the step silently does nothing.
void act(RoomPlay& r, Pour p) {
    switch (p) {
        case Pour::Fill5:
            return pour(r, "pail2", "input");
        case Pour::Fill3:
            return pour(r, "pail3", "input");
        case Pour::Empty5:
            return pour(r, "pail2", "output");
        case Pour::Empty3:
            return pour(r, "pail3", "output");
        case Pour::FiveIntoThree:
            return pour(r, "pail2", "pail3");
        case Pour::ThreeIntoFive:
            return pour(r, "pail3", "pail2");
        case Pour::FiveToGoal:
            return pour(r, "pail2", "pail1");
        case Pour::ThreeToGoal:
            return pour(r, "pail3", "pail1");
    }
}

// The litres the room logic counts for a jug, as opposed to shows(), which reads the text the
// player sees. The tests compare the two.
int holds(RoomPlay& r, const std::string& jug) {
    return r.node(jug).get<game::Items>()->countpail;
}

// The amount label is the jug's fourth child, so the order of children in the room's template
// matters.
std::string shows(RoomPlay& r, const std::string& jug) {
    return r.node(jug).child(3)->label->text;
}

// A list of pours from empty jugs and the litres expected at the end in the 5 and in the 3. `what`
// is printed when the final amounts are wrong.
struct PourCase {
    const char* what;
    std::vector<Pour> pours;
    int five, three;
};

class Jugs : public ::testing::TestWithParam<PourCase> {};

// A pour moves the smaller of what the source holds and the room left in the target. With 5 in the
// five and 1 in the three there is room for 2, so both end at 3.
TEST_P(Jugs, PourAsMuchAsTheOtherJugHasRoomFor) {
    const PourCase& c = GetParam();
    RoomPlay r(36);
    for (Pour p : c.pours) {
        act(r, p);
        // Every jug stays within 0 … its capacity and shows what it holds, after every pour.
        EXPECT_GE(holds(r, "pail2"), 0);
        EXPECT_LE(holds(r, "pail2"), 5);
        EXPECT_GE(holds(r, "pail3"), 0);
        EXPECT_LE(holds(r, "pail3"), 3);
        EXPECT_EQ(shows(r, "pail2"), std::to_string(holds(r, "pail2")));
        EXPECT_EQ(shows(r, "pail3"), std::to_string(holds(r, "pail3")));
    }
    EXPECT_EQ(holds(r, "pail2"), c.five) << c.what;
    EXPECT_EQ(holds(r, "pail3"), c.three) << c.what;
    EXPECT_EQ(r.node("pail2").localPosition, (rt::Vec3{-150, -500, 0})) << "jugs go back";
    EXPECT_EQ(r.node("pail3").localPosition, (rt::Vec3{150, -500, 0}));
}

using P = Pour;
// Amounts are written as (five, three). The third case runs (0,3), (3,0), (3,3), (5,1), (3,3): the
// fourth step moves only 2, because the five has room for no more. The last case runs (5,0),
// (2,3), (2,0), (0,2), (5,2), (4,3).
INSTANTIATE_TEST_SUITE_P(
    Orders, Jugs,
    ::testing::Values(
        PourCase{"the tap fills", {P::Fill5}, 5, 0},
        PourCase{"five into an empty three", {P::Fill5, P::FiveIntoThree}, 2, 3},
        PourCase{"five holding 5 into three holding 1 gives 3 and 3",
                 {P::Fill3, P::ThreeIntoFive, P::Fill3, P::ThreeIntoFive, P::FiveIntoThree},
                 3,
                 3},
        PourCase{"into a full jug nothing moves", {P::Fill3, P::Fill5, P::FiveIntoThree}, 5, 3},
        PourCase{"an empty jug pours nothing", {P::FiveIntoThree, P::ThreeIntoFive}, 0, 0},
        PourCase{"the drain empties", {P::Fill5, P::FiveIntoThree, P::Empty3, P::Empty5}, 0, 0},
        PourCase{
            "four in the five",
            {P::Fill5, P::FiveIntoThree, P::Empty3, P::FiveIntoThree, P::Fill5, P::FiveIntoThree},
            4,
            3}));

// The goal jug is offered 2, then 4, then 3, so amounts on both sides of the right one are refused
// before the right one is taken.
TEST(GoalJug, TakesExactlyThreeAndShowsTheWayOut) {
    RoomPlay r(36);
    rt::Node& goal = r.node("pail1");
    act(r, P::Fill5);
    act(r, P::FiveIntoThree);  // the five holds 2
    act(r, P::FiveToGoal);
    EXPECT_EQ(shows(r, "pail1"), "0") << "2 is not the goal";
    // From (2,3) the steps go (5,3), (5,0), (2,3), (2,0), (0,2), (5,2) and (4,3), written as
    // (five, three). The three is full again at the end, ready for the goal.
    act(r, P::Fill5);
    act(r, P::Empty3);
    act(r, P::FiveIntoThree);  // the five holds 2 again, the three 3: make the five hold 4
    act(r, P::Empty3);
    act(r, P::FiveIntoThree);
    act(r, P::Fill5);
    act(r, P::FiveIntoThree);
    // Stops here if the five holds another amount, because the refusal below would then say
    // nothing about 4.
    ASSERT_EQ(holds(r, "pail2"), 4);
    act(r, P::FiveToGoal);
    EXPECT_EQ(shows(r, "pail1"), "0") << "4 is not the goal";
    EXPECT_FALSE(goal.child(4)->activeSelf());

    // Drops the sounds of the earlier pours, so a chime found below can only come from the pour
    // into the goal.
    r.sounds();
    act(r, P::ThreeToGoal);
    const std::vector<int> heard = r.sounds();
    // Looks for the chime anywhere in the list, since the drag may play other sounds around it.
    EXPECT_NE(std::find(heard.begin(), heard.end(), 6), heard.end()) << "the reveal chime";
    EXPECT_EQ(shows(r, "pail1"), "3");
    EXPECT_TRUE(goal.child(4)->activeSelf());
    EXPECT_EQ(holds(r, "pail3"), 0) << "the 3 litres moved into the goal jug";
    EXPECT_EQ(shows(r, "pail3"), "0");
    EXPECT_TRUE(r.press("open"));
    EXPECT_TRUE(r.gm().gameOver);
}

}  // namespace
}  // namespace room_test
