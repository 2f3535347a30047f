// Content mistakes met in play (room 25): controls and objects that address entries the room
// does not have. Each press is logged with the room and the control and changes nothing else.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/objects/items.h"
#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

/// Everything in room 25 that a press could wrongly change.
struct RoomState {
    std::vector<int> num, right;
    int number, count, nextHelp;
    // `wheels` holds whether Crack1 and Crack2 are active. The wheels in btnNum are compared
    // through `wheelTexts` instead.
    std::vector<bool> elements, wheels;
    std::vector<std::string> wheelTexts;
    bool dark;
    std::string switchPicture;
    friend bool operator==(const RoomState&, const RoomState&) = default;
};

RoomState stateOf(RoomPlay& r) {
    game::MapLevel& m = r.room();
    // The values are matched to the members by position. The three empty braces stand for
    // `elements`, `wheels` and `wheelTexts`, which the loops below fill, so a new member must be
    // added at the same place in both lists.
    RoomState s{r.gm().num,
                r.gm().listNumberTrue,
                m.number,
                m.count,
                m.nextHelp,
                {},
                {},
                {},
                m.dark->activeSelf(),
                r.node("Off").image->sprite.name};
    for (auto& e : m.listElement) s.elements.push_back(e->activeSelf());
    for (auto& w : m.btnNum) s.wheelTexts.push_back(w.node()->child(0)->label->text);
    for (const char* c : {"Crack1", "Crack2"}) s.wheels.push_back(r.anyNode(c).activeSelf());
    return s;
}

struct MistakeCase {
    const char* control;
    int pressesBefore;  // presses that still act, before the one that addresses too far
    const char* logged;
};

class ControlMistake : public ::testing::TestWithParam<MistakeCase> {};

// The harmless presses come first, then the log and the sounds are read to drop their traces, and
// only then is the state captured. For level5, two presses act normally and the third is the one
// logged, as "tap 3 needs a child 2".
TEST_P(ControlMistake, IsLoggedWithTheRoomAndTheControlAndChangesNothing) {
    const MistakeCase& c = GetParam();
    RoomPlay r(25);
    r.pressTimes(c.control, c.pressesBefore);
    r.log();
    r.sounds();
    const RoomState before = stateOf(r);
    // The press itself must be accepted, as the control is on show and usable; the mistake is met
    // afterwards, in its handler.
    ASSERT_TRUE(r.press(c.control));
    const auto lines = r.log();
    // Stops the test on any other count, which also protects the lines[0] used in the message
    // below.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_TRUE(anyLineHas(lines, {"room 25", std::string("\"") + c.control + "\"", c.logged}))
        << lines[0];
    EXPECT_EQ(stateOf(r), before);
    EXPECT_EQ(r.sounds(), std::vector<int>{0}) << "only the press sound";
    EXPECT_FALSE(r.gm().gameOver);
}

INSTANTIATE_TEST_SUITE_P(
    Room25, ControlMistake,
    ::testing::Values(MistakeCase{"Num4", 0, "no wheel 4 (3 in btnNum)"},
                      MistakeCase{"Num3", 0, "the answer has no slot 3"},
                      MistakeCase{"Num374", 0, "rolling wheel 4"},
                      MistakeCase{"6", 0, "no element 6 (2 in listElement)"},
                      MistakeCase{"back5", 0, "no element 5"},
                      MistakeCase{"screws2", 0, "element 1 needs a picture on its child 3"},
                      MistakeCase{"level5", 2, "tap 3 needs a child 2"},
                      MistakeCase{"Off", 0, "needs 4 pictures in level7"},
                      MistakeCase{"Right", 0, "the hint pages have no page 2"}));

// Removing the screw would disable its button or change its picture's colour. The element's
// missing parts must be noticed before either happens, or the screw would be half removed.
TEST(ControlMistake, AScrewThatCannotBeRemovedStaysInPlay) {
    RoomPlay r(25);
    r.press("screws2");
    EXPECT_TRUE(r.node("screws2").button->enabled);
    EXPECT_EQ(r.node("screws2").image->color, (rt::Color{1, 1, 1, 1}));
}

TEST(ObjectMistake, ABallWhoseNumberTheRoomLacksIsLoggedAndStays) {
    RoomPlay r(25);
    // With the finger at y 66 the pin is at 66 + 384 = 450.
    r.drag("Pin", {{-400, 66}});  // the pin hangs 384 above the finger: on the ball
    const auto lines = r.log();
    EXPECT_TRUE(anyLineHas(lines, {"room 25", "\"7\"", "1 to 5"}))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(r.node("7").activeSelf());
    // Neither the ball count nor the gifts may move: number 7 lies outside 1 to 5 and has no gift
    // to act on.
    EXPECT_EQ(r.room().number, 0);
    for (auto& gift : r.room().listGameobj) EXPECT_TRUE(gift->activeSelf());
}

// The amount shown to the player, from the label on the jug's fourth child. It is checked beside
// countpail because the two are separate values.
std::string amount(RoomPlay& r, const std::string& jug) {
    return r.node(jug).child(3)->label->text;
}

// The capacity "five" does not parse and counts as 0, so the jug is full while empty. It takes
// nothing from the tap, and nothing from another jug either.
TEST(ObjectMistake, AJugWhoseCapacityIsNoNumberHoldsNothing) {
    RoomPlay r(25);
    r.drag("pail3", {{0, 66}});  // under the tap
    EXPECT_EQ(r.node("pail3").get<game::Items>()->countpail, 0);
    EXPECT_EQ(amount(r, "pail3"), "0");
    EXPECT_TRUE(anyLineHas(r.log(), {"room 25", "\"pail3\"", "\"five\"", "capacity 0"}));

    r.drag("pail2", {{400, 66}, {0, 66}});  // fill the 5 at the tap
    // Must hold before the pour is tried: with an empty pail2, an unchanged amount would prove
    // nothing.
    ASSERT_EQ(r.node("pail2").get<game::Items>()->countpail, 5);
    r.drag("pail2", {{400, -884}, {0, -884}});  // and pour it into the broken jug
    // The refused pour loses no water: pail2 keeps its 5 and pail3 stays at 0.
    EXPECT_EQ(r.node("pail2").get<game::Items>()->countpail, 5);
    EXPECT_EQ(r.node("pail3").get<game::Items>()->countpail, 0);
    EXPECT_TRUE(anyLineHas(r.log(), {"room 25", "\"pail3\"", "capacity 0"}));
}

}  // namespace
}  // namespace room_test
