// The room's own controls: the door, the control that opens the answer panel and the pause.

#include <gtest/gtest.h>

#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;

// Reads the door's state from its animator: 0 at rest, 1 while it rattles, 2 once it is open.
int doorState(RoomSession& s) {
    return s.node("Door").animator->getInteger("int");
}

TEST(RoomControls, TheDoorRattlesForHalfASecond) {
    RoomSession s(14);
    // Set beforehand so that the later EXPECT_FALSE shows the press clearing it.
    s.room().start = true;
    s.press("Door");
    EXPECT_EQ(s.sounds(), std::vector<int>{1});
    EXPECT_EQ(doorState(s), 1);
    EXPECT_FALSE(s.room().start);
    // At 1/60 s a frame, half a second is 30 frames: the door still rattles after 29 and rests
    // after the next one.
    s.frames(29);
    EXPECT_EQ(doorState(s), 1);
    s.frames(1);
    EXPECT_EQ(doorState(s), 0);
}

// Presses at 0, 0.3 and 0.5 s each start a wait of their own, ending at 0.5, 0.8 and 1.0 s. A
// later press does not cancel an earlier wait, so the door rests at 0.8 s although the third press
// is just 0.3 s old.
TEST(RoomControls, EachDoorPressEndsItsOwnRattle) {
    RoomSession s(14);
    s.press("Door");
    s.frames(18);  // 0.3 s
    s.press("Door");
    s.frames(12);  // 0.5 s after the first press: the first rattle ends
    EXPECT_EQ(doorState(s), 0);
    s.press("Door");
    EXPECT_EQ(doorState(s), 1);
    s.frames(18);  // the second press's rattle ends, not the third's
    EXPECT_EQ(doorState(s), 0);
    s.frames(12);
    EXPECT_EQ(doorState(s), 0);
    EXPECT_EQ(s.sounds(), (std::vector<int>{1, 1, 1}));
}

TEST(RoomControls, OnceTheRoomIsWonTheDoorStaysOpen) {
    struct Case {
        double tappedAt;  // seconds after the win
        const char* why;
    };
    const std::vector<Case> cases{
        {0.3, "a tap while the door is about to open does not rattle it shut after"},
        {1.5, "a tap on the open door does not shut it"},
    };
    for (const Case& c : cases) {
        RoomSession s(14);
        s.type("Answer", "2026");
        ASSERT_TRUE(s.play().gameOver);
        s.wait(c.tappedAt);
        s.press("Door");
        // Both cases are read 2.8 s after the win, well after the half-second rattle of either tap
        // would have put the door back to 0.
        s.wait(2.8 - c.tappedAt);
        EXPECT_EQ(doorState(s), 2) << c.why;
    }
}

TEST(RoomControls, OpenAnswerAsksThePlaySceneToOpenThePanel) {
    RoomSession s(14);
    s.press("OpenAnswer");
    EXPECT_EQ(s.sounds(), std::vector<int>{0});
    EXPECT_EQ(s.play().isPanelAnswer, 1);
}

TEST(RoomControls, OpenAnswerAfterTheWinOnlyClicks) {
    RoomSession s(14);
    s.type("Answer", "2026");
    ASSERT_TRUE(s.play().gameOver);
    s.wait(3.5);
    // Compared with its own value after the win, so the test does not depend on what the win
    // sequence leaves in isPanelAnswer.
    const int request = s.play().isPanelAnswer;
    s.sounds();
    s.press("OpenAnswer");
    EXPECT_EQ(s.sounds(), std::vector<int>{0});
    EXPECT_EQ(s.play().isPanelAnswer, request);
}

TEST(RoomControls, PauseFreezesTheRoomAndShowsThePausePanel) {
    RoomSession s(14);
    s.press("Door");
    s.press("Pause");
    EXPECT_EQ(s.sounds(), (std::vector<int>{1, 0}));
    EXPECT_EQ(s.engine().timeScale, 0);
    EXPECT_NE(s.engine().find("PanelPause"), nullptr);
    // Four times the rattle's length passes for the host, but with timeScale at 0 none of it
    // counts towards the wait.
    s.wait(2);
    EXPECT_EQ(s.engine().timeScale, 0);
    EXPECT_EQ(doorState(s), 1);  // the rattle's wait stands still too
}

}  // namespace
