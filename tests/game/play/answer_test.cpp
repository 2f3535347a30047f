// Typed answers as the player types them on the keypad: the win sequence with its timeline and
// sounds, the wrong-answer notice and reset, the unlock rule, the rating counter, and rooms
// whose record or slots hold something other than integers.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "tests/game/play/play_session.h"

namespace play_test {
namespace {

// A timed step can only happen on a frame, so it may come up to one frame late. The extra 1e-6
// absorbs rounding in the summed times.
constexpr double kTolerance = kFrame + 1e-6;

// Counts the direct children of the canvas with that name; each comparison adds 0 or 1.
int effectCopies(PlaySession& s) {
    int n = 0;
    for (auto& child : s.gm().canvas->children()) n += child->name == "WinEffect";
    return n;
}

// A null reference counts as not shown, so the tests can ask about a panel without checking first
// that it exists.
bool shown(const rt::Ref<rt::Node>& n) {
    return n && n->activeInHierarchy();
}

// Follows a win from the last key press: the unlock at once, the panel closing at 0.5 s, the door
// and the effects at 1 s, the win panel at 3 s. The waits stop one frame before or after such a
// moment, so a step that comes early or late fails.
TEST(TypedAnswer, RightInEverySlotPlaysTheWinSequenceOnItsTimeline) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    // A value of 1 asks the panel to open, 2 asks it to close, and it goes back to 0 when the
    // movement is done. Opening takes about 0.2 s, so 0.3 s leaves it open and at rest.
    s.gm().isPanelAnswer = 1;
    s.runFor(0.3);  // the answer panel is open
    // Clears the sounds so far, so that the list checked at the end starts with the first key.
    s.heard();

    s.type("1234");
    // Read right after the last key, whose press decides the win. The sound times below are
    // measured from here.
    const double won = s.engine().unscaledTime();
    EXPECT_TRUE(s.gm().gameOver);
    EXPECT_EQ(s.stored("LevelLock"), 11);

    s.runFor(0.5 - kFrame);
    EXPECT_EQ(s.gm().isPanelAnswer, 0) << "the panel rests open until 0.5 s";
    s.runFor(2 * kFrame);
    EXPECT_EQ(s.gm().isPanelAnswer, 2) << "the panel closes at 0.5 s";
    EXPECT_EQ(s.room().door->animator->getInteger("int"), 0);
    EXPECT_EQ(effectCopies(s), 0);

    // The clock stands at 0.5 s plus one frame, so this ends one frame past 1 s.
    s.runFor(0.5);
    EXPECT_EQ(s.room().door->animator->getInteger("int"), 2) << "the door opens at 1 s";
    EXPECT_EQ(effectCopies(s), 5);
    for (auto& child : s.gm().canvas->children())
        if (child->name == "WinEffect") {
            EXPECT_EQ(child->localPosition, (rt::Vec3{0, 0, 0}));
        }

    // Brings the total from 1 s plus one frame to 3 s less one frame. The two frames after it
    // cross the 3 s mark.
    s.runFor(3 - 1 - 2 * kFrame);
    EXPECT_FALSE(shown(s.gm().panelWin));
    s.runFor(2 * kFrame);
    EXPECT_TRUE(shown(s.gm().panelWin)) << "the win panel shows at 3 s";
    // The counter starts at 1 and this win makes it 2, which is not a multiple of 5.
    EXPECT_FALSE(shown(s.gm().panelRate)) << "counter 2 of period 5: no prompt";
    EXPECT_EQ(s.stored("Rate"), 2);

    // Each pair is a sound slot and its seconds after the win, in the order the sounds are heard.
    const std::vector<std::pair<int, double>> expected{
        {0, 0}, {0, 0},   {0, 0},    {0, 0},  // the four key presses
        {2, 0}, {5, 0.5}, {13, 1.0}, {11, 1.6}, {12, 1.6}};
    const auto sounds = s.heard();
    // Must stop the test on a mismatch, because the loop below uses the index of one list in the
    // other.
    ASSERT_EQ(sounds.size(), expected.size());
    for (size_t i = 0; i < sounds.size(); ++i) {
        EXPECT_EQ(sounds[i].clip, clipOfSlot(expected[i].first)) << "sound " << i;
        EXPECT_NEAR(sounds[i].time - won, expected[i].second, kTolerance) << "sound " << i;
    }
}

// The notice shows from 0.5 s to 2 s after the last key. The typed digits stay until it hides and
// are then cleared, so the player can try again in the same room.
TEST(TypedAnswer, OneWrongSlotShowsTheRedNoticeForOneAndAHalfSecondsThenEmptiesTheSlots) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    s.heard();
    s.type("1235");
    const double failed = s.engine().unscaledTime();
    EXPECT_FALSE(s.gm().gameOver);
    // Three of the four digits match, yet the count already reads 0 after the check, so nothing
    // carries over into the next try.
    EXPECT_EQ(s.gm().numberTrue, 0);
    rt::Node& notice = *s.room().panelAnswer1;

    s.runFor(0.5 - kFrame);
    EXPECT_FALSE(notice.activeSelf()) << "no notice before 0.5 s";
    s.runFor(2 * kFrame);
    EXPECT_TRUE(notice.activeSelf()) << "the notice shows at 0.5 s";
    EXPECT_EQ(notice.child(0)->label->color, (rt::Color{1, 0, 0, 1}));
    EXPECT_EQ(s.slotText(0), "1") << "the slots stand until the reset";

    // Ends one frame before 2 s: half a second plus one frame has gone by, and this adds 1.5 s
    // less two frames.
    s.runFor(1.5 - 2 * kFrame);
    EXPECT_TRUE(notice.activeSelf()) << "long enough to read";
    EXPECT_EQ(s.slotText(0), "1");
    s.runFor(2 * kFrame);
    EXPECT_FALSE(notice.activeSelf()) << "the notice hides at 2 s";
    // The reset puts typing back at the first slot. That slot alone shows the cursor mark "_" and
    // has its cursor value at 1; the others are empty at 0.
    EXPECT_EQ(s.room().number, 0);
    EXPECT_EQ(s.slotText(0), "_");
    EXPECT_EQ(s.slotCursor(0), 1);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(s.slotText(i), "") << "slot " << i;
        EXPECT_EQ(s.slotCursor(i), 0) << "slot " << i;
    }

    const auto sounds = s.heard();
    ASSERT_EQ(sounds.size(), 5u);  // four key presses, then the wrong-answer sound
    EXPECT_EQ(sounds[4].clip, clipOfSlot(3));
    // The sound comes with the last key, not with the notice half a second later, hence the tight
    // tolerance.
    EXPECT_NEAR(sounds[4].time, failed, 1e-9);
    EXPECT_FALSE(s.gm().gameOver);
    EXPECT_EQ(s.stored("LevelLock"), 10);
    // A win would have shown its panel 3 s after the last key; by now about 5 s have gone by.
    s.runFor(3);
    EXPECT_FALSE(shown(s.gm().panelWin));

    // The player types again and gets it right.
    s.type("1234");
    EXPECT_TRUE(s.gm().gameOver);
}

// "DORR" differs from "DOOR" only in the third slot, and that is enough to fail. The wait of 2.1 s
// lets the reset at 2 s finish before the next word is typed.
TEST(TypedAnswer, AWordRoomComparesTheSlotTextsExactly) {
    PlaySession s({{"Level", 2}, {"LevelLock", 2}});
    s.type("DORR");
    EXPECT_FALSE(s.gm().gameOver);
    s.runFor(2.1);
    s.type("DOOR");
    EXPECT_TRUE(s.gm().gameOver);
    EXPECT_EQ(s.stored("LevelLock"), 3);
}

// The room's record is replaced to put a letter among the keys, since the player can only type
// what the keypad offers. The letter must end in the ordinary wrong-answer path, and the room must
// still be winnable afterwards.
TEST(TypedAnswer, ALetterTypedIntoANumberRoomCountsAsNotMatching) {
    PlaySession s({{"Level", 1}}, {{1, R"({"number": 1, "Target": 4,
        "targetCurrentNumber": [1, 2, 3, 4], "key": ["1", "2", "3", "A", "4"]})"}});
    s.heard();
    s.type("123A");
    EXPECT_FALSE(s.gm().gameOver);
    const auto sounds = s.heard();
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back().clip, clipOfSlot(3));
    s.runFor(2.1);
    s.type("1234");
    EXPECT_TRUE(s.gm().gameOver);
}

TEST(TypedAnswer, TheCursorMarkInASlotCountsAsNotMatching) {
    // A number room whose right value is typed in three slots of four: the fourth still shows
    // the cursor "_" when the check runs.
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    s.type("123");
    EXPECT_EQ(s.slotText(3), "_");
    // The check runs by itself only when the last slot is filled, so with three digits typed the
    // test has to call it.
    s.gm().checkTrue();
    EXPECT_FALSE(s.gm().gameOver);
    EXPECT_EQ(s.gm().numberTrue, 0);
}

// The room that is won and the highest unlocked room before and after the win.
struct UnlockCase {
    int room, lockBefore, lockAfter;
};

class UnlockRule : public ::testing::TestWithParam<UnlockCase> {};

// The lock goes up by one only when the room won is the highest one unlocked: 10 with lock 10
// gives 11, while 5 with lock 10 leaves 10. The value in memory and the stored one must agree.
TEST_P(UnlockRule, OnlyAWinInTheHighestUnlockedRoomUnlocksOneMore) {
    const UnlockCase c = GetParam();
    PlaySession s({{"Level", c.room}, {"LevelLock", c.lockBefore}});
    s.type("1234");
    // Without a win an unchanged lock would pass for the wrong reason.
    ASSERT_TRUE(s.gm().gameOver);
    EXPECT_EQ(s.gm().levelLock, c.lockAfter);
    EXPECT_EQ(s.stored("LevelLock"), c.lockAfter);
    EXPECT_EQ(s.stored("Level"), c.room) << "a win never moves the current room";
}

INSTANTIATE_TEST_SUITE_P(Cases, UnlockRule,
                         ::testing::Values(UnlockCase{10, 10, 11}, UnlockCase{5, 10, 10},
                                           UnlockCase{1, 1, 2}, UnlockCase{42, 42, 43},
                                           UnlockCase{42, 43, 43}));

// The first win moves the lock from 42 to 43. After that room 42 is no longer the highest
// unlocked, so further wins leave 43, both in the same scene and after a reload.
TEST(UnlockRule, WinningRoom42AgainInTheSameSceneLeaves43) {
    PlaySession s({{"Level", 42}, {"LevelLock", 42}});
    s.gm().checklv9();
    EXPECT_EQ(s.stored("LevelLock"), 43);
    s.gm().checklv9();
    EXPECT_EQ(s.stored("LevelLock"), 43);
    s.reloadPlay();
    s.gm().checklv9();
    EXPECT_EQ(s.stored("LevelLock"), 43);
}

// `listNumberTrue` holds 1 for a slot that is right and 0 for one that is not, and checkTrue2()
// adds them up into `_numberTrue`. A sum of 2 over three slots is no win; a sum of 3 is.
TEST(PerSlotCheck, WinsOnlyOnceEverySlotIsRight) {
    PlaySession s({{"Level", 10}, {"LevelLock", 10}});
    auto& gm = s.gm();
    gm.listNumberTrue = {1, 1, 0};
    gm.checkTrue2();
    EXPECT_FALSE(gm.gameOver);
    EXPECT_EQ(gm._numberTrue, 2);
    EXPECT_EQ(s.stored("LevelLock"), 10);
    // Waits past the 3 s at which a win would have shown its panel.
    s.runFor(3.1);
    EXPECT_FALSE(shown(gm.panelWin));

    gm.listNumberTrue = {1, 1, 1};
    gm.checkTrue2();
    EXPECT_TRUE(gm.gameOver);
    EXPECT_EQ(s.stored("LevelLock"), 11);
    s.runFor(3.1);
    EXPECT_TRUE(shown(gm.panelWin));
}

// With no slots there is none that could be wrong, so the check passes at once. Code for such a
// room must call it only when the room is really solved.
TEST(PerSlotCheck, ARoomWithoutNumberSlotsWinsAtTheFirstCall) {
    PlaySession s({{"Level", 3}, {"LevelLock", 3}});
    s.gm().checkTrue2();
    EXPECT_TRUE(s.gm().gameOver);
    EXPECT_EQ(s.stored("LevelLock"), 4);
}

// Wins in successive play scenes, as the player moves from room to room; returns the wins
// (1-based) after which the rating prompt was on show.
std::vector<int> winsWithPrompt(PlaySession& s, int wins) {
    // Each win gets a fresh play scene, so a prompt left on show by the last win cannot be counted
    // again, while the stored counter carries on. The wait reaches one frame past 3 s, when the
    // win panel shows.
    std::vector<int> prompted;
    for (int w = 1; w <= wins; ++w) {
        s.reloadPlay();
        s.gm().checklv9();
        s.runFor(3 + kFrame);
        if (shown(s.gm().panelRate)) prompted.push_back(w);
    }
    return prompted;
}

// The counter starts at 1 and stands at w + 1 after win w. It is a multiple of 5 at 5, 10 and 15,
// which are wins 4, 9 and 14.
TEST(RatingCounter, WithDefaultsThePromptComesWithEveryFifthWinFromTheFourth) {
    PlaySession s;
    EXPECT_THAT(winsWithPrompt(s, 14), ::testing::ElementsAre(4, 9, 14));
    EXPECT_EQ(s.stored("Rate"), 15);
}

// From 7 the counter reaches 10 at the third win and 20 at the thirteenth, both multiples of the
// stored period.
TEST(RatingCounter, WithPeriodTenOnlyMultiplesOfTenPrompt) {
    PlaySession s({{"Rate", 7}, {"NumberRate", 10}});
    EXPECT_THAT(winsWithPrompt(s, 13), ::testing::ElementsAre(3, 13));
}

// Counting up from −8 would pass −5, a multiple of the default period, at the third win. Six wins
// are therefore enough to show that the counter stands still.
TEST(RatingCounter, ANegativeCounterNeverCountsNorPrompts) {
    PlaySession s({{"Rate", -8}});
    EXPECT_THAT(winsWithPrompt(s, 6), ::testing::IsEmpty());
    EXPECT_EQ(s.stored("Rate"), -8);
}

// Each call of checklv9() counts, even in a room already won: 1 becomes 3. Callers have to report
// a win once.
TEST(RatingCounter, AWinReportedTwiceCountsTwice) {
    PlaySession s;
    s.gm().checklv9();
    s.gm().checklv9();
    s.runFor(3.1);
    EXPECT_EQ(s.stored("Rate"), 3);
}

// Three right values for four slots: the missing one is logged under its index, counted from 0,
// and the list is padded to four. The padding must match no digit, 0 included.
TEST(BrokenRecord, MissingRightValuesAreLoggedAndTheRoomCannotBeWonByAnyDigit) {
    PlaySession s({{"Level", 30}, {"LevelLock", 30}},
                  {{30, R"({"number": 1, "Target": 4, "targetCurrentNumber": [1, 2, 0],
                  "key": ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0"]})"}});
    EXPECT_TRUE(anyLineHas(s.logLines(), {"room 30", "targetCurrentNumber", "entry 3"}));
    EXPECT_EQ(s.gm().answerTrue.size(), 4u);
    // A slot whose right value is 0 starts out as right, here the third. The padded fourth slot
    // must start as wrong, or the per-slot check would take it for solved.
    EXPECT_EQ(s.gm().listNumberTrue, (std::vector<int>{0, 0, 1, 0}));
    // The loop runs over a std::string because a bare literal would also yield its closing null
    // character.
    for (char last : std::string("0123456789")) {
        s.type(std::string("120") + last);
        EXPECT_FALSE(s.gm().gameOver) << "last digit " << last;
        s.runFor(2.1);
    }
    s.gm().checkTrue2();
    EXPECT_FALSE(s.gm().gameOver) << "the padded slot never counts as right";
    EXPECT_EQ(s.stored("LevelLock"), 30);
}

// The record's "x" is logged as no integer, and typing the very same "x" does not match it either.
// The keypad lists an "x" so that this can be tried.
TEST(BrokenRecord, RightValuesThatAreNotIntegersAreLoggedAndNeverMatch) {
    PlaySession s({{"Level", 31}, {"LevelLock", 31}}, {{31, R"({"number": 1, "Target": 4,
                  "targetCurrentNumber": [" 1 ", "x", 3.5, "+4"],
                  "key": ["1", "2", "3", "4", "x"]})"}});
    const auto lines = s.logLines();
    EXPECT_TRUE(anyLineHas(lines, {"room 31", "entry 1", "\"x\""}));
    EXPECT_TRUE(anyLineHas(lines, {"room 31", "entry 2", "\"3.5\""}));
    // Blanks around a number and a plus sign still read as integers.
    EXPECT_EQ(s.gm().answerTrue[0], 1);
    EXPECT_EQ(s.gm().answerTrue[3], 4);
    s.type("1x34");
    EXPECT_FALSE(s.gm().gameOver);
}

// The four typed digits equal the first four right values, but the fifth has no slot to be typed
// in. The check must fail as an ordinary wrong answer and not win on the part that fits.
TEST(BrokenRecord, MoreRightValuesThanSlotsIsLoggedAndNeverMatches) {
    PlaySession s({{"Level", 30}, {"LevelLock", 30}},
                  {{30, R"({"number": 1, "Target": 5, "targetCurrentNumber": [1, 2, 3, 4, 5],
                  "key": ["1", "2", "3", "4", "5"]})"}});
    s.heard();
    s.type("1234");
    EXPECT_FALSE(s.gm().gameOver);
    EXPECT_EQ(s.heard().back().clip, clipOfSlot(3));
    EXPECT_TRUE(anyLineHas(s.logLines(), {"room 30", "5 right values", "4 answer slots"}));
}

// The unreadable count becomes 0, and the right values are then left empty although the record
// lists two.
TEST(BrokenRecord, ACountThatIsNotAnIntegerReadsZero) {
    PlaySession s({{"Level", 30}, {"LevelLock", 30}},
                  {{30, R"({"number": "yes", "Target": 2, "targetCurrentNumber": [1, 2]})"}});
    EXPECT_TRUE(anyLineHas(s.logLines(), {"room 30", "\"number\"", "yes"}));
    EXPECT_EQ(s.gm()._getNumber, 0);
    EXPECT_TRUE(s.gm().answerTrue.empty());
}

}  // namespace
}  // namespace play_test
