// What a finger lands on, on the real content: the whole visible play control of the main menu
// takes the tap, and a panel on top of a room shields the room's draggable objects as it
// shields its buttons (nothing is dragged under the pause panel or the open hint pages).

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/host/host.h"
#include "platform/core/engine.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

/// The first line of room `room`'s solution that starts with `verb` and a blank.
std::string firstSolutionLine(int room, const std::string& verb) {
    std::ifstream in(solutionScript(room));
    for (std::string line; std::getline(in, line);)
        if (line.rfind(verb + " ", 0) == 0) return line;
    return {};
}

TEST(WhatTakesATap, TheMenusPlaySignTakesTheTapLikeTheDoorAboveIt) {
    Game game;
    ASSERT_TRUE(game.started());
    rt::Node* sign = game.host().engine().find("Sign");
    ASSERT_NE(sign, nullptr);
    const rt::Vec3 at = sign->canvasPosition();
    EXPECT_EQ(game.ask("tap " + std::to_string(at.x) + " " + std::to_string(at.y)), "ok");
    EXPECT_EQ(game.ask("wait 1.2"), "ok");
    EXPECT_EQ(game.ask("scene"), "Select");
}

TEST(WhatTakesATap, APanelOverTheRoomShieldsItsDraggableObjects) {
    struct Case {
        int room;
        std::vector<std::string> before;   // before the room is entered
        std::vector<std::string> cover;    // puts a panel over the room
        std::vector<std::string> uncover;  // takes it away
    };
    const std::vector<Case> cases{
        {5, {}, {"press Pause"}, {"press resume"}},  // the spring bolt, under the pause panel
        {1, {"setpref listHint0 1"}, {"press Hint"}, {"press Close"}},  // the key, under the hints
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        const std::string drag = firstSolutionLine(c.room, "drag");
        ASSERT_FALSE(drag.empty()) << "the room is solved by a drag";
        Game game;
        ASSERT_TRUE(game.started());
        for (const std::string& line : c.before) ASSERT_EQ(game.ask(line), "ok");
        ASSERT_TRUE(game.enterRoom(c.room));
        for (const std::string& line : c.cover) ASSERT_EQ(game.ask(line), "ok");
        EXPECT_EQ(game.ask(drag).rfind("error: nothing takes the pointer", 0), 0u)
            << "the finger lands on the panel, not on the object under it";
        EXPECT_EQ(game.ask("wait 3.5"), "ok");
        EXPECT_EQ(game.ask("get GameManager.gameOver"), "false");
        EXPECT_EQ(game.ask("pref LevelLock"), c.room == 1 ? "unset" : std::to_string(c.room));

        for (const std::string& line : c.uncover) ASSERT_EQ(game.ask(line), "ok");
        EXPECT_EQ(game.ask("timescale"), "1.0");
        for (const std::string& f :
             playScript(game.session(), solutionScript(c.room), Part::InTheRoom))
            ADD_FAILURE() << f;
        EXPECT_EQ(game.ask("get GameManager.gameOver"), "true") << "uncovered, the drag works";
    }
}

}  // namespace
}  // namespace contenttest
