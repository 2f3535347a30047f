// Every finished room, played as a player plays it from the main menu: its solution script wins
// it (the win panel with its way on, the next room unlocked), its wrong attempt does not, and
// the rooms played one after another through the win panel's "next" all win.
//
// The table below is the list of finished rooms; a new room adds its row and its two scripts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/content/content_game.h"

namespace contenttest {
namespace {

const std::vector<int> kFinishedRooms = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                         15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                         29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};

void expectWon(Game& game, int room, const std::string& how) {
    SCOPED_TRACE("room " + std::to_string(room) + ", " + how);
    EXPECT_EQ(game.ask("scene"), "Play");
    EXPECT_EQ(game.ask("get GameManager.level"), std::to_string(room));
    EXPECT_EQ(game.ask("get GameManager.gameOver"), "true");
    EXPECT_EQ(game.ask("count panelWin"), "1") << "the win panel is on show";
    EXPECT_EQ(game.ask("pref LevelLock"), std::to_string(room + 1)) << "the next room is unlocked";
}

class FinishedRoom : public ::testing::TestWithParam<int> {};

TEST_P(FinishedRoom, SolutionWinsFromTheMainMenu) {
    const int room = GetParam();
    Game game;
    ASSERT_TRUE(game.started());
    game.unlockUpTo(room);
    for (const std::string& f : playScript(game.session(), solutionScript(room)))
        ADD_FAILURE() << f;
    expectWon(game, room, "its solution");
}

TEST_P(FinishedRoom, WrongAttemptDoesNotWin) {
    const int room = GetParam();
    Game game;
    ASSERT_TRUE(game.started());
    game.unlockUpTo(room);
    for (const std::string& f : playScript(game.session(), wrongAttemptScript(room)))
        ADD_FAILURE() << f;
    EXPECT_EQ(game.ask("scene"), "Play");
    EXPECT_EQ(game.ask("get GameManager.level"), std::to_string(room)) << "still in the room";
    EXPECT_EQ(game.ask("get GameManager.gameOver"), "false");
    EXPECT_EQ(game.ask("count panelWin"), "0");
    EXPECT_EQ(game.ask("pref LevelLock"), room == 1 ? "unset" : std::to_string(room));
    // The room still takes the right solution afterwards: a wrong attempt breaks nothing.
    EXPECT_EQ(game.ask("press Pause"), "ok");
    EXPECT_EQ(game.ask("press replay"), "ok");
    EXPECT_EQ(game.ask("wait 0.5"), "ok");
    for (const std::string& f : playScript(game.session(), solutionScript(room), Part::InTheRoom))
        ADD_FAILURE() << f;
    expectWon(game, room, "its solution after a wrong attempt and a replay");
}

INSTANTIATE_TEST_SUITE_P(Rooms, FinishedRoom, ::testing::ValuesIn(kFinishedRooms),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

TEST(FinishedRooms, OneAfterAnotherThroughNext) {
    Game game;
    ASSERT_TRUE(game.started());
    game.unlockUpTo(kFinishedRooms.front());
    for (size_t i = 0; i < kFinishedRooms.size(); ++i) {
        const int room = kFinishedRooms[i];
        // A room that follows the one before is entered through "next"; after a gap in the list
        // the run goes back to the main menu and plays the room's whole script from there.
        const bool throughNext = i > 0 && kFinishedRooms[i - 1] == room - 1;
        if (i > 0 && !throughNext) {
            ASSERT_EQ(game.ask("load Menu"), "ok");
            ASSERT_EQ(game.ask("wait 0.5"), "ok");
            game.unlockUpTo(room);
        }
        const Part part = throughNext ? Part::InTheRoom : Part::Whole;
        for (const std::string& f : playScript(game.session(), solutionScript(room), part))
            ADD_FAILURE() << f;
        expectWon(game, room, "played in a run through next");
        ASSERT_EQ(game.ask("press next"), "ok");
        ASSERT_EQ(game.ask("wait 0.5"), "ok");
        // Room 42 is the last one: its "next" plays it again.
        const int following = room < 42 ? room + 1 : 42;
        EXPECT_EQ(game.ask("pref Level"), std::to_string(following));
        EXPECT_EQ(game.ask("get GameManager.level"), std::to_string(following))
            << "next opens the following room";
    }
}

TEST(FinishedRooms, OneLongPlaythroughFromAFreshStore) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.ask("pref LevelLock"), "unset") << "a fresh store";
    ASSERT_EQ(game.ask("press Play"), "ok");
    ASSERT_EQ(game.ask("wait 1.2"), "ok");
    ASSERT_EQ(game.ask("scene"), "Select");
    ASSERT_EQ(game.ask("press 1"), "ok");
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    // The chain runs through the finished rooms as long as they follow on from room 1.
    int last = 0;
    for (int room : kFinishedRooms) {
        if (room != last + 1) break;
        if (last > 0) {
            ASSERT_EQ(game.ask("press next"), "ok") << "after room " << last;
            ASSERT_EQ(game.ask("wait 0.5"), "ok");
        }
        ASSERT_EQ(game.ask("get GameManager.level"), std::to_string(room));
        for (const std::string& f :
             playScript(game.session(), solutionScript(room), Part::InTheRoom))
            ADD_FAILURE() << f;
        expectWon(game, room, "in one long playthrough");
        if (::testing::Test::HasFailure()) return;  // the rooms after it cannot be reached
        last = room;
    }
    ASSERT_GE(last, 1) << "room 1 is finished";
    if (last == 42) {
        EXPECT_EQ(game.ask("pref LevelLock"), "43") << "the run ends on the last win";
    }
}

}  // namespace

const std::vector<int>& finishedRooms() {
    return kFinishedRooms;
}

}  // namespace contenttest
