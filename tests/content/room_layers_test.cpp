// Room 1 and the Play scene tapped where a finger taps: the drawing order decides what takes a
// tap (the Play scene's keys under the room, the door's frame over its leaf, the panels over the
// whole room), so these taps check that the content is layered as content/Map/README.md says.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "tests/content/content_game.h"

namespace contenttest {
namespace {

using nlohmann::json;

// Each test gets its own Game, brought from the menu into room 1 by SetUp. A failed step there is
// fatal, so the test body does not run on a half-entered room.
class RoomOneByTaps : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        for (const char* line : {"press Play", "wait 1.2", "press 1", "wait 0.5"})
            ASSERT_EQ(game.ask(line), "ok") << line;
        game.ask("sounds");  // from here on, only what the taps below play
    }
    // The -1 stands in for a missing "int" field, so such a reply matches neither the resting 0
    // nor the rattling 1.
    int doorState() { return json::parse(game.ask("node Door")).value("int", -1); }
    // Any reply other than "ok" counts as not taken.
    bool taken(const std::string& answer) { return answer == "ok"; }

    Game game;
};

// Counting the keys first shows they exist, so an unmoved door and a lone press sound mean they
// are covered, not absent.
TEST_F(RoomOneByTaps, TheTrayHidesTheKeypadAndAnswersItsTapsWithThePressSound) {
    EXPECT_EQ(game.ask("count Answer"), "10") << "the Play scene's keys are there, under the tray";
    for (const char* where : {"tap -425 -548", "tap 85 -712", "tap 425 -548", "tap 0 -630"}) {
        EXPECT_TRUE(taken(game.ask(where))) << where << " lands on the tray";
        // Asking for the sounds also empties the list, so each tap must yield its own single 0.
        EXPECT_EQ(game.ask("sounds"), "[0]") << where << " is felt, as the scenery is";
    }
    EXPECT_EQ(doorState(), 0) << "and reaches nothing else";
}

TEST_F(RoomOneByTaps, ATapOnTheDoorReachesTheLeafThroughItsFrame) {
    ASSERT_TRUE(taken(game.ask("tap -100 0")));
    // Read before any wait, because the state falls back to 0 within the next 0.6.
    EXPECT_EQ(doorState(), 1) << "rattling";
    EXPECT_EQ(game.ask("sounds"), "[1]") << "the door sound";
    game.ask("wait 0.6");
    EXPECT_EQ(doorState(), 0);
}

TEST_F(RoomOneByTaps, ThePausePanelCoversTheRoom) {
    ASSERT_TRUE(taken(game.ask("tap -440 872"))) << "the pause control";
    EXPECT_EQ(game.ask("timescale"), "0.0");
    // The same point is tapped again after resuming; that it is taken then shows the panel caused
    // this refusal.
    EXPECT_FALSE(taken(game.ask("tap -150 -420"))) << "the door lies under the panel's card";
    EXPECT_EQ(doorState(), 0);
    ASSERT_TRUE(taken(game.ask("tap 0 260"))) << "resume";
    EXPECT_EQ(game.ask("timescale"), "1.0");
    EXPECT_TRUE(taken(game.ask("tap -150 -420"))) << "the door is back in play";
}

TEST_F(RoomOneByTaps, TheHowToCardOpensAndClosesByTaps) {
    ASSERT_TRUE(taken(game.ask("tap 370 -385"))) << "OpenAnswer";
    game.ask("wait 0.4");
    EXPECT_EQ(json::parse(game.ask("node panelAnswer"))["scale"][0], 1.0) << "open";
    // With the card closed, this very point reaches the door, as the frame test shows.
    EXPECT_FALSE(taken(game.ask("tap -100 0"))) << "the open card's shade covers the door";
    ASSERT_TRUE(taken(game.ask("tap 0 -248"))) << "its Cancel";
    game.ask("wait 0.4");
    EXPECT_LE(json::parse(game.ask("node panelAnswer"))["scale"][0].get<double>(), 0.0) << "closed";
}

// One point, 140 -205, is tapped before and after the key is dragged: gameOver stays false the
// first time and turns true the second.
TEST_F(RoomOneByTaps, ThePadlockOnTheDoorTakesTheTapOnceTheKeyOpenedIt) {
    game.ask("sounds");
    EXPECT_TRUE(taken(game.ask("tap 140 -205"))) << "shut, it still answers the tap";
    EXPECT_EQ(game.ask("sounds"), "[0]") << "with the press sound";
    EXPECT_EQ(doorState(), 0) << "and shields the door";
    EXPECT_EQ(game.ask("get GameManager.gameOver"), "false");
    ASSERT_EQ(game.ask("drag Key 140 -589 0.8"), "ok");
    EXPECT_EQ(json::parse(game.ask("node open"))["sprite"], "objects/r1_lock_open_key");
    EXPECT_EQ(game.ask("count Chain"), "0") << "the chain falls away";
    EXPECT_EQ(game.ask("count Key"), "0") << "the key stays in the lock, not back on the tray";
    ASSERT_TRUE(taken(game.ask("tap 140 -205")));
    EXPECT_EQ(game.ask("get GameManager.gameOver"), "true");
}

}  // namespace
}  // namespace contenttest
