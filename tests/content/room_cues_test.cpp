// Cues that must not rest on colour alone, and actions whose outcome the player must see, played
// on the real rooms as a player would: keys pressed, items dragged.

#include <gtest/gtest.h>

#include <string>

#include "app/host/host.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

// Room 41's answer is 8 1 6 3 9 2 5: the guess 8 1 6 3 9 0 2 has five digits in place, a 0 the
// code lacks and a 2 that belongs elsewhere.
TEST(RoomCues, TheGuessHistoryTellsInPlaceFromElsewhereByShape) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(41));
    for (char digit : std::string("8163902"))
        ASSERT_EQ(game.ask(std::string("press Answer1 ") + digit), "ok");
    ASSERT_EQ(game.ask("press button8"), "ok");
    game.ask("wait 1.5");

    game::MapLevel* room = game::MapLevel::instance.get();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->listGameobj.size(), 1u);
    const rt::Node& row = *room->listGameobj.front();
    const auto mark = [&](int cell) -> const rt::TextLabel& {
        return *row.child(cell)->child(0)->label;
    };
    const std::string inPlace = mark(0).text;
    const std::string elsewhere = mark(6).text;
    EXPECT_FALSE(inPlace.empty());
    EXPECT_FALSE(elsewhere.empty());
    EXPECT_NE(inPlace, elsewhere);
    for (int cell = 1; cell < 5; ++cell) EXPECT_EQ(mark(cell).text, inPlace) << "cell " << cell;
    EXPECT_EQ(mark(5).text, "") << "a digit the code lacks has no mark";
    EXPECT_GE(mark(0).fontSize, 50) << "the marks must be readable on a phone";
}

}  // namespace
}  // namespace contenttest
