// The back key (Escape, the phone's back button) on the real content, pressed as the player
// presses it: in every room it pauses and then resumes, and on the win panel it goes back to the
// room select; it closes what is open in a room first; it does nothing on the main menu and
// nothing while the play scene is being left.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/content/content_game.h"

namespace contenttest {
namespace {

class BackKeyInRoom : public ::testing::TestWithParam<int> {};

TEST_P(BackKeyInRoom, PausesResumesAndFromTheWinPanelGoesToTheRoomSelect) {
    const int room = GetParam();
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(room));

    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("timescale"), "0.0") << "nothing was open: the key pauses";
    EXPECT_EQ(game.ask("count panelPause"), "1");
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("timescale"), "1.0") << "on the pause panel the key resumes";
    EXPECT_EQ(game.ask("count panelPause"), "0");

    for (const std::string& f : playScript(game.session(), solutionScript(room), Part::InTheRoom))
        ADD_FAILURE() << f;
    ASSERT_EQ(game.ask("count panelWin"), "1");
    // The last room's ending covers the win panel and shows its way on after a while.
    if (game.ask("count Ending") == "1") {
        ASSERT_EQ(game.ask("wait 10"), "ok");
    }
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("wait 0.5"), "ok");
    // The room select, or the menu where the last room's ending covers the win panel.
    const std::string scene = game.ask("scene");
    EXPECT_TRUE(scene == "Select" || scene == "Menu") << "the key left the win panel for " << scene;
}

INSTANTIATE_TEST_SUITE_P(Rooms, BackKeyInRoom, ::testing::ValuesIn(finishedRooms()),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

TEST(BackKey, DoesNothingOnTheMainMenuAndLeavesTheRoomSelectForIt) {
    Game game;
    ASSERT_TRUE(game.started());
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("wait 1.5"), "ok");
    EXPECT_EQ(game.ask("scene"), "Menu");
    EXPECT_EQ(game.ask("press Play"), "ok");
    EXPECT_EQ(game.ask("wait 1.2"), "ok");
    ASSERT_EQ(game.ask("scene"), "Select");
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("wait 0.5"), "ok");
    EXPECT_EQ(game.ask("scene"), "Menu");
}

TEST(BackKey, ClosesWhatIsOpenInTheRoomBeforeItPauses) {
    struct Case {
        std::vector<std::string> setUp;  // before the room is entered
        std::string open;                // the control that opens the panel
        std::string panel;
    };
    const std::vector<Case> cases{
        {{"setpref listHint1 1"}, "Hint", "panelShowHints"},  // the hint pages
        {{}, "Hint", "panelBuyHints"},                        // no hint held: the hint offer
        {{"setpref Hints 2"}, "Hint", "panelHint"},           // a hint held: spend it?
        {{}, "Skip", "panelBuySkips"},
        {{"setpref Skips 1"}, "Skip", "panelSkip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Game game;
        ASSERT_TRUE(game.started());
        for (const std::string& line : c.setUp) ASSERT_EQ(game.ask(line), "ok");
        ASSERT_TRUE(game.enterRoom(2));
        ASSERT_EQ(game.ask("press " + c.open), "ok");
        ASSERT_EQ(game.ask("count " + c.panel), "1");
        EXPECT_EQ(game.ask("key back"), "ok");
        EXPECT_EQ(game.ask("count " + c.panel), "0");
        EXPECT_EQ(game.ask("timescale"), "1.0") << "closed, not paused";
        EXPECT_EQ(game.ask("key back"), "ok");
        EXPECT_EQ(game.ask("timescale"), "0.0") << "then, with nothing open, it pauses";
    }
}

TEST(BackKey, ClosesTheRoomsOpenAnswerPanelAndThenPauses) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(2));
    const auto scale = [&] {
        return nlohmann::json::parse(game.ask("node panelAnswer"))["scale"][0].get<double>();
    };
    ASSERT_EQ(scale(), 0) << "the panel rests closed";
    ASSERT_EQ(game.ask("press OpenAnswer"), "ok");
    ASSERT_EQ(game.ask("wait 0.4"), "ok");
    ASSERT_EQ(scale(), 1);
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("wait 0.4"), "ok");
    EXPECT_EQ(scale(), 0) << "the key closed the panel";
    EXPECT_EQ(game.ask("timescale"), "1.0");
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("timescale"), "0.0") << "the closed panel's Cancel no longer counts";
}

TEST(BackKey, DoesNothingWhileTheRoomIsBeingLeft) {
    struct Case {
        std::vector<std::string> leave;
        std::string scene;  // where the way out leads
    };
    const std::vector<Case> cases{
        {{"press Pause", "press home"}, "Menu"},
        {{"press Pause", "press replay"}, "Play"},
        {{"press Skip", "press ShowSkip"}, "Play"},  // a spent skip: room 3 follows
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leave.back());
        Game game;
        ASSERT_TRUE(game.started());
        ASSERT_EQ(game.ask("setpref Skips 1"), "ok");
        ASSERT_TRUE(game.enterRoom(2));
        for (const std::string& line : c.leave) ASSERT_EQ(game.ask(line), "ok");
        EXPECT_EQ(game.ask("key back"), "ok");
        EXPECT_EQ(game.ask("timescale"), "1.0") << "the key must not pause a game that leaves";
        EXPECT_EQ(game.ask("wait 0.5"), "ok");
        EXPECT_EQ(game.ask("scene"), c.scene);
        EXPECT_EQ(game.ask("count panelLoading"), "0");
        if (c.scene == "Play") {
            EXPECT_EQ(game.ask("press Pause"), "ok") << "the next room takes taps";
            EXPECT_EQ(game.ask("timescale"), "0.0");
        }
    }
}

TEST(BackKey, DuringTheWinItNeitherPausesNorHoldsUpTheWinPanel) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(2));
    for (const std::string& f : playScript(game.session(), solutionScript(2), Part::InTheRoom))
        ADD_FAILURE() << f;
    // Again from the replayed room, pressing the key and the pause control right after the win.
    ASSERT_EQ(game.ask("press replay"), "ok");
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    ASSERT_EQ(game.ask("get GameManager.gameOver"), "false");
    const std::string answer = game.ask("get GameManager.answerTrue");
    for (char digit : answer) {
        if (digit < '0' || digit > '9') continue;
        ASSERT_EQ(game.ask(std::string("press Answer ") + digit), "ok");
    }
    ASSERT_EQ(game.ask("get GameManager.gameOver"), "true");
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("wait 1"), "ok");
    EXPECT_EQ(game.ask("press Pause"), "ok");
    EXPECT_EQ(game.ask("timescale"), "1.0");
    EXPECT_EQ(game.ask("count panelPause"), "0");
    EXPECT_EQ(game.ask("wait 2.5"), "ok");
    EXPECT_EQ(game.ask("count panelWin"), "1") << "the win panel comes on time";
    EXPECT_EQ(game.ask("key back"), "ok");
    EXPECT_EQ(game.ask("wait 0.5"), "ok");
    EXPECT_EQ(game.ask("scene"), "Select") << "its back goes to the room select";
}

}  // namespace
}  // namespace contenttest
