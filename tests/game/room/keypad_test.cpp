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

// Rooms 14 and 2 differ here by the slot animators alone: 1 on slot 0 in room 14, four zeros in
// room 2. Showing the cursor at the start does not rewrite slot 0's text, which is still the
// authored "-"; the "_" comes with the first key or delete.
TEST(Keypad, TheCursorShowsFromTheStartOnlyInItsRooms) {
    {
        // The braces end this session before room 2 opens. RoomSession reads the room through the
        // static MapLevel::instance, so two sessions alive at once would be read through the same
        // pointer.
        RoomSession cursorRoom(14);
        EXPECT_EQ(cursorRoom.slotCursor(), (Ints{1, 0, 0, 0}));
        EXPECT_EQ(cursorRoom.slotTexts(), (Texts{"-", "-", "-", "-"}));
    }
    RoomSession plainRoom(2);
    EXPECT_EQ(plainRoom.slotCursor(), (Ints{0, 0, 0, 0}));
}

// Each key writes its caption at index `number`, then raises `number` and puts "_" in the next
// slot. After "2" the slots read 2 _ - -, and after "0" they read 2 0 _ -, with `number` at 2.
// Slots the cursor has not reached keep their authored "-".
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

// The fourth key fills the last slot and runs the check within the same press: the test steps no
// frame before it reads gameOver. The right answer adds sound 2 after the four key sounds, where a
// wrong one adds 3.
TEST(Keypad, TheLastKeyChecksAtOnceAndLeavesNoCursor) {
    RoomSession s(14);
    s.type("Answer", "2026");
    EXPECT_EQ(s.slotTexts(), (Texts{"2", "0", "2", "6"}));
    EXPECT_EQ(s.slotCursor(), (Ints{0, 0, 0, 0}));
    EXPECT_TRUE(s.play().gameOver);
    EXPECT_EQ(s.sounds(), (Ints{0, 0, 0, 0, 2}));
}

TEST(Keypad, KeysPressedWhileAWrongAnswerIsShownChangeNothingAndCheckNothing) {
    RoomSession s(14);
    s.type("Answer", "1111");
    EXPECT_EQ(s.sounds(), (Ints{0, 0, 0, 0, 3}));
    s.pressKey("Answer", "2");
    // The key still clicks, but no second 3 follows, so the full answer was not checked again. The
    // five earlier sounds were taken by the previous sounds() call.
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(s.slotTexts(), (Texts{"1", "1", "1", "1"}));
    EXPECT_EQ(s.room().number, 4);
    // The reset comes 2.0 s after the wrong answer. The key pressed at 1.9 s must not restart that
    // wait, or the slots would still be full 0.1 s later.
    s.wait(1.9);
    s.pressKey("Answer", "2");
    EXPECT_EQ(s.room().number, 4) << "still while the notice shows";
    s.wait(0.1);  // the failure reset empties the slots
    EXPECT_EQ(s.room().number, 0);
    EXPECT_EQ(s.slotTexts(), (Texts{"_", "", "", ""}));
    EXPECT_FALSE(s.play().gameOver);
}

// Typing 202 leaves 2 0 2 _ with `number` at 3. Delete lowers it to 2, puts "_" over the last 2
// and empties slot 3, which held the old cursor.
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

// `number` stays at 0 rather than going negative. The redraw also replaces the authored "-" texts,
// so an untouched room and an emptied one look different.
TEST(Keypad, DeleteWithNothingTypedRedrawsTheCursorOnSlot0) {
    RoomSession s(14);
    s.press("button9");
    EXPECT_EQ(s.room().number, 0);
    EXPECT_EQ(s.slotTexts(), (Texts{"_", "", "", ""}));
    EXPECT_EQ(s.slotCursor(), (Ints{1, 0, 0, 0}));
}

TEST(Keypad, ClearEmptiesEverySlotAtTheNextFrame) {
    RoomSession s(14);
    s.type("Answer", "20");
    s.sounds();
    s.press("button7");
    EXPECT_EQ(s.sounds(), Ints{0});
    // Unlike delete, clear needs this frame before its result can be read.
    s.frames(1);
    EXPECT_EQ(s.room().number, 0);
    EXPECT_EQ(s.slotTexts(), (Texts{"_", "", "", ""}));
    EXPECT_EQ(s.slotCursor(), (Ints{1, 0, 0, 0}));
    // find() reaches active nodes, so null here means that clearing did not bring up the notice a
    // wrong answer shows.
    EXPECT_EQ(s.engine().find("PanelAnswer1"), nullptr);
    s.type("Answer", "2026");  // typing starts again from slot 0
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
    // The three zeros are the delete, the "R" and the clear; 5, 13, 11 and 12 belong to the win
    // sequence, which a second check would have repeated.
    EXPECT_EQ(s.sounds(), (Ints{0, 0, 0, 5, 13, 11, 12})) << "the presses, then one win only";
    EXPECT_EQ(s.room().number, 4);
    EXPECT_EQ(s.slotTexts(), (Texts{"D", "O", "O", "R"}));
    EXPECT_EQ(s.engine().prefs().getInt("Rate", 0), 2) << "the rating counter counts one win";
}

TEST(Keypad, AWinDuringTheFailureWaitShowsNoNoticeAndKeepsTheAnswer) {
    RoomSession s(14);
    s.type("Answer", "2025");
    s.wait(0.3);
    // With four characters typed a further key would be ignored, so the delete has to come first:
    // `number` drops from 4 to 3, the 6 lands in slot 3, and 2 0 2 6 is checked as a fresh answer.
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
    // The keys themselves stay pressable, since pressKey still expects each press to be accepted.
    // What stops the typing is the state of the slots.
    for (auto& slot : s.room().level9) slot->setActive(false);
    s.type("Answer", "2026");
    EXPECT_EQ(s.room().number, 0);
    EXPECT_FALSE(s.play().gameOver);
    for (auto& slot : s.room().level9) slot->setActive(true);
    s.type("Answer", "2026");
    EXPECT_TRUE(s.play().gameOver) << "the same keys type once the slots show";
}

}  // namespace
