// Digit, letter and rolling digit wheels, pressed as the player turns them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/room_buttons/room_play.h"

namespace room_test {
namespace {

std::string wheelText(RoomPlay& r, const std::string& wheel) {
    return r.node(wheel).child(0)->label->text;
}

// Room 11: four digit wheels, right code 3 0 9 5.
TEST(DigitWheels, EachPressStepsTheDigitAndWrapsFrom9To0) {
    RoomPlay r(11);
    // Slot 2's right digit is 0: it starts right, goes wrong at 1 and is right again only
    // once the wheel wraps back to 0.
    EXPECT_EQ(r.gm().listNumberTrue, (std::vector<int>{0, 1, 0, 0}));
    for (int press = 1; press <= 10; ++press) {
        ASSERT_TRUE(r.press("Num2"));
        const int shown = press % 10;
        EXPECT_EQ(wheelText(r, "Num2"), std::to_string(shown)) << "press " << press;
        EXPECT_EQ(r.gm().num[1], shown);
        EXPECT_EQ(r.gm().listNumberTrue[1], shown == 0 ? 1 : 0) << "press " << press;
    }
    EXPECT_EQ(r.sounds(), std::vector<int>(10, 0));
    EXPECT_FALSE(r.gm().gameOver);
}

TEST(DigitWheels, TheRoomIsWonWhenTheLastWheelComesRight) {
    RoomPlay r(11);
    r.pressTimes("Num1", 3);
    r.pressTimes("Num3", 9);
    r.pressTimes("Num4", 4);
    EXPECT_FALSE(r.gm().gameOver);
    r.press("Num4");
    EXPECT_EQ(r.gm().listNumberTrue, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(r.gm().gameOver);
    EXPECT_EQ(r.host().prefs().getInt("LevelLock", 0), 12);

    r.sounds();
    r.press("Num1");
    EXPECT_EQ(wheelText(r, "Num1"), "3") << "a won room's wheels do not turn";
    EXPECT_EQ(r.sounds(), std::vector<int>{0});
}

// Room 24: three letter wheels of the word answer C A T; the record has no number slots, so
// the wheels' counters come with the first press.
TEST(LetterWheels, StepThroughTheAlphabetAndWrapAfterTheLastLetter) {
    RoomPlay r(24);
    EXPECT_TRUE(r.gm().num.empty());
    r.press("Num1");
    EXPECT_EQ(wheelText(r, "Num1"), "A");
    EXPECT_EQ(r.gm().num, (std::vector<int>{1, 0, 0})) << "the counter holds the next letter";
    EXPECT_EQ(r.gm().listNumberTrue, (std::vector<int>{0, 0, 0}));
    r.press("Num1");
    r.press("Num1");
    EXPECT_EQ(wheelText(r, "Num1"), "C");
    EXPECT_EQ(r.gm().listNumberTrue[0], 1);
    for (int press = 4; press <= 26; ++press) r.press("Num1");
    EXPECT_EQ(wheelText(r, "Num1"), "Z");
    EXPECT_EQ(r.gm().listNumberTrue[0], 0);
    r.press("Num1");
    EXPECT_EQ(wheelText(r, "Num1"), "A") << "the 27th press starts the alphabet again";
    EXPECT_EQ(r.gm().num[0], 1);
}

TEST(LetterWheels, SpellingTheWordWinsTheRoom) {
    RoomPlay r(24);
    r.pressTimes("Num1", 3);
    r.pressTimes("Num2", 1);
    EXPECT_FALSE(r.gm().gameOver);
    r.pressTimes("Num3", 20);
    EXPECT_EQ(wheelText(r, "Num3"), "T");
    EXPECT_TRUE(r.gm().gameOver);
}

// Room 39: four rolling wheels in paged views, right code 1 9 4 0.
TEST(RollingWheels, APressShowsTheOldDigitFirstAndRollsOnToTheNewOne) {
    RoomPlay r(39);
    rt::PagedScrollView& view = *r.room().level9[0]->pages;
    rt::Node& roll = *r.room().listGameobj[0];
    auto page = [&](int p) { return roll.child(p)->child(0)->child(0)->label->text; };
    r.press("Num371");
    EXPECT_EQ(page(0), "0");
    EXPECT_EQ(page(1), "1");
    EXPECT_EQ(view.scroll, 0) << "the view starts again on its first page at once";
    EXPECT_EQ(view.page, 1) << "and rolls on to the second";
    EXPECT_EQ(r.gm().listNumberTrue[0], 1);
    r.runFor(1);
    EXPECT_FLOAT_EQ(view.scroll, 1);
}

TEST(RollingWheels, AWheelAt9RollsTo0) {
    RoomPlay r(39);
    rt::Node& roll = *r.room().listGameobj[1];
    auto page = [&](int p) { return roll.child(p)->child(0)->child(0)->label->text; };
    r.pressTimes("Num372", 9);
    EXPECT_EQ(r.gm().listNumberTrue[1], 1) << "9 is slot 2's digit";
    r.press("Num372");
    EXPECT_EQ(page(0), "9");
    EXPECT_EQ(page(1), "0");
    EXPECT_EQ(r.gm().num[1], 0);
    EXPECT_EQ(r.gm().listNumberTrue[1], 0);
}

}  // namespace
}  // namespace room_test
