// Leaving a room as the player does: next, replay, back and home through the loading cover and
// the 0.2-second scene change, from the win panel and from the pause panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::kFrame;
using game_test::shown;
using game_test::Stored;

// How long the scene change takes: 0.2 s of scaled time, ended on a frame.
constexpr double kChange = 0.2;

// In the cases below the lock ends as the larger of levelLock and room + 1, and nextRoom is room +
// 1 held at 42.
struct NextCase {
    int room, levelLock;
    int nextRoom;    // the room on show after "next"
    int storedLock;  // "LevelLock" once the room is won
};

class NextAfterAWin : public ::testing::TestWithParam<NextCase> {};

TEST_P(NextAfterAWin, MovesOnUnderTheAdvanceRuleAndLoadsTheRoomAfterTheChange) {
    const NextCase& c = GetParam();
    GameSession s({{"LevelLock", c.levelLock}});
    s.enterRoom(c.room);
    s.winRoom();
    EXPECT_EQ(s.stored("LevelLock"), c.storedLock);
    // Kept to compare addresses; once the change is due the manager behind it may be gone, so it
    // is not dereferenced.
    game::GameManager* won = &s.gm();
    s.heard();

    s.press("next");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_TRUE(shown(s.gm().panelLoading)) << "the cover shows before the wait";
    EXPECT_EQ(s.stored("Level"), c.nextRoom) << "stored at the press";

    // The wait is pinned from both sides: 0.2 seconds is 12 frames, so after 11 the old manager
    // must still be live and after 13 a new one must have taken over.
    s.runFor(kChange - kFrame);
    EXPECT_EQ(game::GameManager::instanceGame.get(), won) << "still the room just won";
    s.runFor(2 * kFrame);
    ASSERT_NE(game::GameManager::instanceGame.get(), won);
    EXPECT_EQ(s.scene(), "Play");
    EXPECT_EQ(s.gm().level, c.nextRoom);
    EXPECT_FALSE(s.gm().gameOver);
    EXPECT_FALSE(shown(s.gm().panelLoading));
}

// Winning room 5 with the lock at 5 raises it to 6, while winning room 1 leaves 5 alone. Room 42
// has no successor, so "Level" stays at 42 although the lock reaches 43.
INSTANTIATE_TEST_SUITE_P(Rooms, NextAfterAWin,
                         ::testing::Values(NextCase{5, 5, 6, 6},      // the highest room
                                           NextCase{1, 5, 2, 5},      // an earlier room
                                           NextCase{42, 42, 42, 43},  // the last room reloads
                                           NextCase{42, 43, 42, 43}));

// Every press is heard, but just the first one advances: three advances from room 5 would have
// stored 8 instead of 6.
TEST(LeavingTheRoom, TwoQuickNextPressesAdvanceOneRoom) {
    GameSession s({{"LevelLock", 5}});
    s.enterRoom(5);
    s.winRoom();
    s.heard();
    // Emptied here so that the check for an empty log covers the presses alone.
    s.logLines();

    s.press("next");
    s.press("next");  // the same frame
    s.frame();
    s.press("next");  // a frame later, still during the change
    EXPECT_EQ(s.heard(), (std::vector<std::string>{"press", "press", "press"}));
    EXPECT_EQ(s.stored("Level"), 6);
    EXPECT_EQ(s.logLines(), std::vector<std::string>{}) << "a double tap is no mistake";

    s.runFor(kChange + kFrame);
    EXPECT_EQ(s.gm().level, 6);
    EXPECT_EQ(s.stored("Level"), 6);
    s.runFor(kChange + kFrame);  // no second load follows
    EXPECT_EQ(s.gm().level, 6);
}

// "Level" must still be 5, the room entered, because "next" writes its new value at the press and
// not when the scene loads.
TEST(LeavingTheRoom, TheFirstWayOutPressedWinsOverALaterOne) {
    GameSession s({{"LevelLock", 5}});
    s.enterRoom(5);
    s.winRoom();
    s.press("home");
    s.press("next");
    EXPECT_EQ(s.stored("Level"), 5) << "next did not advance";
    s.runFor(kChange + kFrame);
    EXPECT_EQ(s.scene(), "Menu");
}

// A button inside PanelPause and the scene it must lead to.
struct WayOut {
    const char* control;
    const char* scene;
};

class LeavingFromThePausePanel : public ::testing::TestWithParam<WayOut> {};

// The pause sets the time scale to 0 and the scene change counts scaled time, so the press itself
// has to restore 1; otherwise the 0.2 seconds would never pass.
TEST_P(LeavingFromThePausePanel, EndsThePauseAndLoadsItsSceneAfterTheChange) {
    const WayOut& c = GetParam();
    GameSession s({{"LevelLock", 5}});
    s.enterRoom(3);
    s.press("Pause");
    ASSERT_EQ(s.engine().timeScale, 0);
    ASSERT_TRUE(shown(s.gm().panelPause));
    s.heard();

    // The path ties the press to the pause panel, since the win panel has a "replay" of its own.
    s.press(std::string("PanelPause/") + c.control);
    EXPECT_EQ(s.engine().timeScale, 1);
    EXPECT_TRUE(shown(s.gm().panelLoading));
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.stored("Level"), 3) << "only next moves the current room";
    s.runFor(kChange - kFrame);
    EXPECT_EQ(s.scene(), "Play");
    s.runFor(2 * kFrame);
    EXPECT_EQ(s.scene(), c.scene);
    EXPECT_EQ(s.stored("Level"), 3);
}

// The last argument names each case after its control, which works because the names are unique
// and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(Controls, LeavingFromThePausePanel,
                         ::testing::Values(WayOut{"back", "Select"}, WayOut{"replay", "Play"},
                                           WayOut{"home", "Menu"}),
                         [](const auto& info) { return std::string(info.param.control); });

// Replaying resets the room but not the progress: the win had already raised the lock from 5 to 6,
// and it stays there.
TEST(LeavingTheRoom, ReplayAfterAWinStartsTheSameRoomUnsolved) {
    GameSession s({{"LevelLock", 5}});
    s.enterRoom(5);
    s.winRoom();
    s.press("PanelWin/replay");
    s.runFor(kChange + kFrame);
    EXPECT_EQ(s.gm().level, 5);
    EXPECT_FALSE(s.gm().gameOver);
    EXPECT_FALSE(shown(s.gm().panelWin));
    EXPECT_EQ(s.room().level9[0]->label->text, "") << "the typed answer is gone";
    EXPECT_EQ(s.stored("Level"), 5);
    EXPECT_EQ(s.stored("LevelLock"), 6);
}

// Starts with nothing stored, so it also relies on room 1 being open to a new player.
TEST(Pause, ResumeEndsThePauseAndHidesThePanel) {
    GameSession s;
    s.enterRoom(1);
    s.press("Pause");
    s.heard();
    s.press("resume");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.engine().timeScale, 1);
    EXPECT_FALSE(shown(s.gm().panelPause));
}

}  // namespace
