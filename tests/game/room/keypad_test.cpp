// Typing an answer on the keypad: the cursor, delete, clear, and the check when the last slot
// is filled. Room 14 (answer 2 0 2 6, slots authored as "-") shows its cursor from the start;
// room 2 (the word DOOR) does not.

#include <gtest/gtest.h>

#include "platform/store/pref_store.h"
#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;
using Texts = std::vector<std::string>;
using Ints = std::vector<int>;

TEST(Keypad, TheCursorShowsFromTheStartOnlyInItsRooms) {
    {
        RoomSession cursorRoom(14);
        EXPECT_EQ(cursorRoom.slotCursor(), (Ints{1, 0, 0, 0}));
        EXPECT_EQ(cursorRoom.slotTexts(), (Texts{"-", "-", "-", "-"}));
    }
    RoomSession plainRoom(2);
    EXPECT_EQ(plainRoom.slotCursor(), (Ints{0, 0, 0, 0}));
}

TEST(Keypad, TypingFillsTheSlotUnderTheCursorAndMovesIt) {
    RoomSession s(14);
    s.pressKey("Answer", "2");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "_", "-", "-"}));
    EXPECT_EQ(s.slotCursor(), (Ints{0, 1, 0, 0}));
    s.pressKey("Answer", "0");
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "0", "_", "-"}));
    EXPECT_EQ(s.room().number, 2);
}

TEST(Keypad, TheLastKeyChecksAtOnceAndLeavesNoCursor) {
    RoomSession s(14);
    s.type("Answer", "2026");
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "0", "2", "6"}));
    EXPECT_EQ(s.slotCursor(), (Ints{0, 0, 0, 0}));
    EXPECT_TRUE(s.play().gameOver);
    EXPECT_EQ(s.sounds(), (Ints{0, 0, 0, 0, 2}));
}

TEST(Keypad, ASecondWrongAnswerKeepsItsNoticeForItsOwnTime) {
    RoomSession s(14);
    s.type("Answer", "1111");
    s.wait(1.0);
    s.type("Answer", "3333");
    s.wait(1.5);  // the first answer's reset is due, the second's is not
    EXPECT_TRUE(s.room().panelAnswer1->activeInHierarchy());
    EXPECT_EQ(s.slotTexts(), (Texts{"3", "3", "3", "3"}));
    s.wait(0.6);
    EXPECT_EQ(s.slotTexts(), (Texts{"_", "", "", ""}));
    EXPECT_FALSE(s.play().gameOver);
}

TEST(Keypad, DeleteReplacesTheLastCharacterWithTheCursorAndEmptiesWhatFollows) {
    RoomSession s(14);
    s.type("Answer", "202");
    s.sounds();
    s.press("button9");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(s.room().number, 2);
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "0", "_", ""}));
    EXPECT_EQ(s.slotCursor(), (Ints{0, 0, 1, 0}));
}

TEST(Keypad, DeleteWithNothingTypedRedrawsTheCursorOnSlot0) {
    RoomSession s(14);
    s.press("button9");
    EXPECT_EQ(s.room().number, 0);
    EXPECT_EQ(s.slotTexts(), (Texts{"_", "", "", ""}));
    EXPECT_EQ(s.slotCursor(), (Ints{1, 0, 0, 0}));
}

TEST(Keypad, ClearEmptiesEverySlotAtOnce) {
    RoomSession s(14);
    s.type("Answer", "20");
    s.sounds();
    s.press("button7");
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(s.room().number, 0);
    EXPECT_EQ(s.slotTexts(), (Texts{"_", "", "", ""}));
    EXPECT_EQ(s.slotCursor(), (Ints{1, 0, 0, 0}));
    EXPECT_EQ(s.engine().find("PanelAnswer1"), nullptr);
    s.type("Answer", "2026");  // typing starts again from slot 0
    EXPECT_TRUE(s.play().gameOver);
}

// A key pressed right after C (in the same frame), or after a wrong answer with or without C,
// types into the emptied slots and is not wiped by the wrong answer's reset that comes later.
struct KeyAfterClearCase {
    int room;
    const char* key;
    const char* typedBefore;  // typed (and, when complete, checked) before
    bool pressClear;          // C before the digit
    Texts slotsAfter;         // after one more digit and 2.5 s
};

class KeyAfterClear : public ::testing::TestWithParam<KeyAfterClearCase> {};

TEST_P(KeyAfterClear, IsKept) {
    const KeyAfterClearCase c = GetParam();
    RoomSession s(c.room);
    s.type(c.key, c.typedBefore);
    if (c.room == 41 && s.room().number == 7) s.press("button8");
    s.wait(0.6);
    if (c.pressClear) s.press("button7");
    s.pressKey(c.key, "2");
    EXPECT_EQ(s.room().number, 1) << "the digit typed last";
    EXPECT_FALSE(s.room().panelAnswer1->activeInHierarchy()) << "the wrong notice is gone";
    s.wait(2.5);
    EXPECT_EQ(s.slotTexts(), c.slotsAfter);
    EXPECT_EQ(s.room().number, 1);
    EXPECT_FALSE(s.play().gameOver);
}

const Texts kTwoTyped4{"2", "_", "", ""};
const Texts kTwoTyped7{"2", "_", "", "", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Keypad, KeyAfterClear,
    ::testing::Values(KeyAfterClearCase{14, "Answer", "20", true, kTwoTyped4},
                      KeyAfterClearCase{14, "Answer", "1111", true, kTwoTyped4},
                      KeyAfterClearCase{14, "Answer", "1111", false, kTwoTyped4},
                      KeyAfterClearCase{41, "Answer1", "123", true, kTwoTyped7},
                      KeyAfterClearCase{41, "Answer1", "7654321", true, kTwoTyped7},
                      KeyAfterClearCase{41, "Answer1", "7654321", false, kTwoTyped7}));

TEST(Keypad, ADeleteDuringTheWrongNoticeKeepsTheRestOfTheAnswer) {
    RoomSession s(14);
    s.type("Answer", "2025");
    s.wait(0.6);
    s.press("button9");
    s.wait(2.0);
    EXPECT_FALSE(s.room().panelAnswer1->activeInHierarchy());
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "0", "2", "_"}));
    s.pressKey("Answer", "6");
    EXPECT_TRUE(s.play().gameOver);
}

TEST(Keypad, OnceTheRoomIsWonTheKeysTypeNothingAndCheckNothing) {
    RoomSession s(2);
    s.type("Answer", "DOOR");
    ASSERT_TRUE(s.play().gameOver);
    s.sounds();
    s.press("button9");
    s.type("Answer", "R");
    s.press("button7");
    s.wait(3.5);
    EXPECT_EQ(s.sounds(), (Ints{0, 0, 0, 5, 13, 11, 12})) << "the presses, then one win only";
    EXPECT_EQ(s.room().number, 4);
    EXPECT_EQ(s.slotTexts(), (Texts{"D", "O", "O", "R"}));
    EXPECT_EQ(s.engine().prefs().getInt("Rate", 0), 2) << "the rating counter counts one win";
}

TEST(Keypad, AWinDuringTheFailureWaitShowsNoNoticeAndKeepsTheAnswer) {
    RoomSession s(14);
    s.type("Answer", "2025");
    s.wait(0.3);
    s.press("button9");  // the player fixes the last digit before the slots are emptied
    s.pressKey("Answer", "6");
    ASSERT_TRUE(s.play().gameOver);
    s.wait(1.5);
    EXPECT_FALSE(s.room().panelAnswer1->activeInHierarchy()) << "no \"wrong\" notice";
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "0", "2", "6"}));
    EXPECT_EQ(s.room().number, 4);
}

TEST(Keypad, KeysTypeNothingIntoSlotsThatAreNotOnShow) {
    RoomSession s(14);
    for (auto& slot : s.room().level9) slot->setActive(false);
    s.type("Answer", "2026");
    EXPECT_EQ(s.room().number, 0);
    EXPECT_FALSE(s.play().gameOver);
    for (auto& slot : s.room().level9) slot->setActive(true);
    s.type("Answer", "2026");
    EXPECT_TRUE(s.play().gameOver) << "the same keys type once the slots show";
}

}  // namespace
