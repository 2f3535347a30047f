// Dials (room 8: "1" and "3" read table A, "2" table B, answer 2 3 0; dial "4" has no slot),
// knobs and picture buttons (room 12: "Num1", "Num2", "button3", answer 5 0 6; "Num4" has no
// slot) and the press sequence (room 13: buttons "1" … "6", answer 3 1 4).

#include <gtest/gtest.h>

#include <algorithm>

#include "game/objects/level4.h"
#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;
using Ints = std::vector<int>;

// Plays the answer controls of rooms 8, 12 and 13 and checks recorded values, right-or-wrong
// flags, sounds and pictures. A press on a dial, knob or picture button writes to its slot in
// play().num and updates the same slot of listNumberTrue, while the sequence counts its progress
// in the room's countlv7. A dial goes on turning for this many seconds after a press and ignores
// presses meanwhile, so the tests wait between them; knobs need no wait. Reading sounds() also
// empties it, so each check hears only what came since the last one.
constexpr double kDialTurn = 0.4;

// The step the player sees. It can differ from numberLevel4: after a full round it shows 12 while
// the counter is back at 0.
int step(RoomSession& s, const std::string& dial) {
    return s.node(dial).animator->getInteger("int");
}

game::Level4& counter(RoomSession& s, const std::string& dial) {
    return *s.node(dial).get<game::Level4>();
}

// Slots met in these tests: 0 is the press, 2 the win and 3 the refusal of a wrong sequence press.
int count(const Ints& sounds, int slot) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), slot));
}

bool mentions(const std::vector<std::string>& log, const std::string& what) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

// `values` holds what the slot must contain after each press of one full round.
struct DialCase {
    const char* dial;
    int slot;  // from 0
    Ints values;
};

class DialTurns : public ::testing::TestWithParam<DialCase> {};

// A press turns the dial two steps, so six presses make the 12 steps of a round. The value belongs
// to the first step of each pair, that is steps 1, 3, 5, 7, 9 and 11, and is already recorded when
// the press returns.
TEST_P(DialTurns, EachPressRecordsTheValueOfItsFirstStep) {
    const DialCase c = GetParam();
    RoomSession s(8);
    Ints recorded;
    for (size_t i = 0; i < c.values.size(); ++i) {
        s.press(c.dial);
        recorded.push_back(s.play().num[c.slot]);
        // Without this wait the next press would fall into the turn and be ignored.
        s.wait(kDialTurn);
    }
    EXPECT_EQ(recorded, c.values);
    EXPECT_EQ(counter(s, c.dial).numberLevel4, 0) << "the counter wraps after a full round";
    EXPECT_EQ(step(s, c.dial), 12) << "the animator keeps showing the step that wrapped";
}

INSTANTIATE_TEST_SUITE_P(Mechanisms, DialTurns,
                         ::testing::Values(DialCase{"1", 0, {1, 2, 1, 0, 0, 0}},
                                           DialCase{"2", 1, {1, 2, 3, 2, 1, 0}}));

TEST(Dials, TurnOneStepInThePressAndTheSecond04SecondsLater) {
    RoomSession s(8);
    s.press("1");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(step(s, "1"), 1);
    EXPECT_TRUE(counter(s, "1").start);
    // 0.35 s after the press the dial still shows step 1; the remaining 0.05 s bring the second
    // step.
    s.wait(kDialTurn - 0.05);
    EXPECT_EQ(step(s, "1"), 1);
    s.wait(0.05);
    EXPECT_EQ(step(s, "1"), 2);
    EXPECT_FALSE(counter(s, "1").start);
}

TEST(Dials, APressWhileTheDialTurnsOnlyPlaysThePressSound) {
    RoomSession s(8);
    s.press("1");
    s.wait(0.2);
    s.press("1");
    EXPECT_EQ(s.sounds(), (Ints{0, 0}));
    EXPECT_EQ(s.play().num[0], 1);
    // Now 0.5 s after the first press. A counter of 2 shows that the second press neither added
    // steps nor restarted the 0.4 s.
    s.wait(0.3);
    EXPECT_EQ(step(s, "1"), 2);
    EXPECT_EQ(counter(s, "1").numberLevel4, 2);
}

TEST(Dials, ASlotWithTarget0IsRightAgainOnlyWhenItsDialComesRoundTo0) {
    RoomSession s(8);
    ASSERT_EQ(s.play().listNumberTrue[2], 1) << "0 is the target and the start";
    Ints right;
    for (int i = 0; i < 4; ++i) {
        s.press("3");
        right.push_back(s.play().listNumberTrue[2]);
        s.wait(kDialTurn);
    }
    EXPECT_EQ(right, (Ints{0, 0, 0, 1}));  // values 1, 2, 1, 0
}

// The answer is 2 3 0. Two presses bring dial "1" to 2, and dial "2" passes 1 and 2 before its
// third press gives 3. Slot 3 starts right at 0 and is left alone. The win comes within the press,
// before the dial's second step.
TEST(Dials, TheRoomIsWonWhenTheLastSlotComesRightAndThenDialsOnlyPlayThePressSound) {
    RoomSession s(8);
    for (int i = 0; i < 2; ++i) {
        s.press("1");
        s.wait(kDialTurn);
    }
    for (int i = 0; i < 2; ++i) {
        s.press("2");
        s.wait(kDialTurn);
    }
    EXPECT_FALSE(s.play().gameOver);
    s.press("2");
    EXPECT_TRUE(s.play().gameOver);
    EXPECT_EQ(count(s.sounds(), 2), 1) << "the win sound";
    s.wait(kDialTurn);
    s.press("1");
    // Only the press sound, as the win sound was already taken above. Dial "1" stays at step 4,
    // where its two presses left it.
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(step(s, "1"), 4);
    EXPECT_EQ(s.play().num[0], 2);
}

// The press is heard, but neither the counter nor the animator moves. The message counts slots
// from 1.
TEST(Dials, ADialWhoseSlotTheAnswerLacksIsLoggedAndDoesNotTurn) {
    RoomSession s(8);
    s.press("4");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(step(s, "4"), 0);
    EXPECT_EQ(counter(s, "4").numberLevel4, 0);
    EXPECT_FALSE(counter(s, "4").start);
    EXPECT_TRUE(mentions(s.log(), "control \"4\": addresses answer slot 4, but the answer has 3"));
}

TEST(Knobs, EightPressesRunThroughTheValuesAndTurnTheKnobAFullCircleClockwise) {
    RoomSession s(12);
    Ints values;
    for (int i = 0; i < 8; ++i) {
        s.press("Num2");
        values.push_back(s.play().num[1]);
        // The angle adds up and is not wrapped: the eighth press leaves -360, while the value goes
        // back to 0.
        EXPECT_FLOAT_EQ(s.node("Num2").rotation, -45.0f * (i + 1));
    }
    EXPECT_EQ(values, (Ints{1, 2, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(s.play().listNumberTrue[1], 1) << "target 0, reached again";
    EXPECT_EQ(s.sounds(), Ints(8, 0));
}

// The picture number equals the slot's value, which runs from 0 to 6. Only the sixth press meets
// the target 6, and the seventh returns to pic0.
TEST(Knobs, APictureButtonShowsThePictureOfItsValueAndComesBackAfterSevenPresses) {
    RoomSession s(12);
    std::vector<std::string> pictures;
    Ints right;
    for (int i = 0; i < 7; ++i) {
        s.press("button3");
        pictures.push_back(s.node("button3").image->sprite.name);
        right.push_back(s.play().listNumberTrue[2]);
    }
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"pic1", "pic2", "pic3", "pic4", "pic5", "pic6", "pic0"}));
    EXPECT_EQ(right, (Ints{0, 0, 0, 0, 0, 1, 0}));  // target 6
}

TEST(Knobs, CancelClosesTheAnswerPanelUntilTheRoomIsWon) {
    RoomSession s(12);
    s.press("Cancel");
    EXPECT_EQ(s.play().isPanelAnswer, 2);
    s.wait(0.3);  // the panel has closed
    ASSERT_EQ(s.play().isPanelAnswer, 0);

    // Slot 2 is already right at 0, so five presses for 5 and six for 6 complete the answer 5 0 6.
    for (int i = 0; i < 5; ++i) s.press("Num1");
    for (int i = 0; i < 6; ++i) s.press("button3");
    ASSERT_TRUE(s.play().gameOver);
    s.sounds();
    s.press("Cancel");
    s.press("Num1");
    EXPECT_EQ(s.sounds(), (Ints{0, 0}));
    EXPECT_EQ(s.play().isPanelAnswer, 0);
    EXPECT_EQ(s.play().num[0], 5);
    // Still five turns of -45 degrees: the press after the win was heard but did not turn the
    // knob.
    EXPECT_FLOAT_EQ(s.node("Num1").rotation, -225.0f);
}

TEST(Knobs, AKnobWhoseSlotTheAnswerLacksIsLoggedAndDoesNotTurn) {
    RoomSession s(12);
    s.press("Num4");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_FLOAT_EQ(s.node("Num4").rotation, 0.0f);
    EXPECT_TRUE(mentions(s.log(), "control \"Num4\": addresses answer slot 4"));
}

// Listed in the order of the button names, so index 0 belongs to button "1".
std::vector<std::string> sequencePictures(RoomSession& s) {
    std::vector<std::string> out;
    for (int i = 1; i <= 6; ++i) out.push_back(s.node(std::to_string(i)).image->sprite.name);
    return out;
}

TEST(Sequence, TheRightSequenceLightsEachButtonAndWinsOnItsLastPress) {
    RoomSession s(13);
    s.press("3");
    s.press("1");
    EXPECT_EQ(count(s.sounds(), 3), 0) << "a right press is never refused";
    EXPECT_FALSE(s.play().gameOver);
    // countlv7 is the number of right presses so far, and so also the index of the answer digit
    // expected next.
    EXPECT_EQ(s.room().countlv7, 2);
    s.press("4");
    EXPECT_TRUE(s.play().gameOver);
    EXPECT_EQ(sequencePictures(s), (std::vector<std::string>{"seq_on", "seq_off", "seq_on",
                                                             "seq_on", "seq_off", "seq_off"}));
}

TEST(Sequence, AWrongPressUnlightsEverything03SecondsLaterAndTheSequenceStartsAgain) {
    RoomSession s(13);
    s.press("3");
    s.sounds();
    s.press("2");
    EXPECT_EQ(s.sounds(), (Ints{0, 3})) << "the press, then the refusal";
    // The wrong button does not light up, and those already lit stay lit until the 0.3 s are over.
    EXPECT_EQ(s.node("2").image->sprite.name, "seq_off");
    EXPECT_EQ(s.node("3").image->sprite.name, "seq_on");
    s.wait(0.25);
    EXPECT_EQ(s.node("3").image->sprite.name, "seq_on");
    s.wait(0.05);
    EXPECT_EQ(sequencePictures(s), std::vector<std::string>(6, "seq_off"));
    EXPECT_EQ(s.room().countlv7, 0);

    s.press("1");  // the second of the answer, but the sequence starts with 3 again
    EXPECT_EQ(s.node("1").image->sprite.name, "seq_off");
    // Lets the second refusal finish its reset, so that the right sequence starts from a clear
    // row.
    s.wait(0.3);
    for (const char* d : {"3", "1", "4"}) s.press(d);
    EXPECT_TRUE(s.play().gameOver);
}

TEST(Sequence, APositionBeyondTheAnswerIsLoggedAndChangesNothing) {
    RoomSession s(13);
    // Positions count from 0, so 3 is the fourth press, reported as slot 4. The press is heard,
    // but it lights nothing and leaves the position where it was.
    s.room().countlv7 = 3;  // as a template could author it: past the three-press answer
    s.press("3");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(s.node("3").image->sprite.name, "seq_off");
    EXPECT_EQ(s.room().countlv7, 3);
    EXPECT_TRUE(mentions(s.log(), "control \"3\": addresses answer slot 4, but the answer has 3"));
}

}  // namespace
