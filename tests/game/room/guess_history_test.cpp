// Room 41's guess history: seven digits typed with "Answer1" keys, submitted with "button8" as
// a row of the history under "History" (a copy of the row template "Row"), each cell marked
// green (right place) or yellow (a digit of the answer elsewhere). The answer is 1 2 3 4 5 6 7.

#include <gtest/gtest.h>

#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;

const rt::Color kWhite{1, 1, 1, 1};
const rt::Color kGreen{0, 1, 0, 1};
const rt::Color kYellow{1, 235.0f / 255, 4.0f / 255, 1};

rt::Node& history(RoomSession& s) {
    return s.node("History");
}

void guess(RoomSession& s, const std::string& digits) {
    s.type("Answer1", digits);
    s.press("button8");
}

struct VerdictCase {
    const char* guess;
    const char* marks;  // per cell: G green, Y yellow, - as the row template has it
};

class Verdicts : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdicts, MarkEachCellOfTheNewRow) {
    const VerdictCase c = GetParam();
    RoomSession s(41);
    guess(s, c.guess);
    ASSERT_EQ(history(s).childCount(), 1);
    rt::Node& row = *history(s).child(0);
    for (int i = 0; i < 7; ++i) {
        rt::Node& cell = *row.child(i);
        EXPECT_EQ(cell.label->text, std::string(1, c.guess[i])) << "cell " << i;
        const char mark = c.marks[i];
        const rt::Color expected = mark == 'G' ? kGreen : mark == 'Y' ? kYellow : kWhite;
        EXPECT_EQ(cell.child(0)->label->color, expected) << "cell " << i;
    }
    EXPECT_EQ(s.play().gameOver, std::string(c.guess) == "1234567");
}

INSTANTIATE_TEST_SUITE_P(GuessHistory, Verdicts,
                         ::testing::Values(VerdictCase{"7234561", "YGGGGGY"},
                                           VerdictCase{"8888888", "-------"},
                                           // a plain membership test: every stray 1 is yellow
                                           VerdictCase{"1111111", "GYYYYYY"},
                                           VerdictCase{"1234567", "GGGGGGG"},
                                           VerdictCase{"0765432", "-YYYYYY"}));

TEST(GuessHistory, AGuessOfFewerThanSevenDigitsIsNotSubmitted) {
    RoomSession s(41);
    s.type("Answer1", "123456");
    s.sounds();
    s.press("button8");
    EXPECT_EQ(s.sounds(), std::vector<int>{0});
    EXPECT_EQ(history(s).childCount(), 0);
    EXPECT_EQ(s.room().countlv7, 0);
    EXPECT_EQ(s.room().number, 6);
}

TEST(GuessHistory, TypingOnlyFillsTheSlotsEvenWhenAllAreFull) {
    RoomSession s(41);
    s.type("Answer1", "1234567");
    EXPECT_FALSE(s.play().gameOver);
    EXPECT_EQ(s.sounds(), std::vector<int>(7, 0));
    EXPECT_EQ(s.slotCursor(), std::vector<int>(7, 0));
}

TEST(GuessHistory, RowsStack100ApartAndTheHistoryRises60PerGuess) {
    RoomSession s(41);
    const std::vector<std::vector<float>> rowsAfter{{-50}, {10, -90}, {70, -30, -190}};
    const std::vector<float> heightAfter{0, 120, 240};
    for (size_t g = 0; g < rowsAfter.size(); ++g) {
        guess(s, "7654321");
        EXPECT_EQ(s.sounds().back(), 3) << "guess " << g;  // wrong
        ASSERT_EQ(s.room().listGameobj.size(), g + 1);
        EXPECT_EQ(s.room().dark1.get(), s.room().listGameobj.back().get());
        for (size_t r = 0; r <= g; ++r) {
            rt::Node& row = *s.room().listGameobj[r];
            EXPECT_EQ(row.localPosition, (rt::Vec3{0, rowsAfter[g][r], 0})) << g << "/" << r;
            EXPECT_EQ(row.parent(), &history(s));
        }
        EXPECT_EQ(history(s).size, (rt::Vec2{0, heightAfter[g]})) << "guess " << g;
        s.wait(2);  // the failure reset clears the slots for the next guess
        EXPECT_EQ(s.room().number, 0);
    }
    EXPECT_EQ(s.room().countlv7, -300);
    EXPECT_EQ(s.room().numberlv41, 360);
    EXPECT_EQ(history(s).childCount(), 3);  // the history stays after every wrong guess
}

}  // namespace
