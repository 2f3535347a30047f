// The shared chrome and the room select's progress strip as a player meets them: the clue card
// folds into its tab and opens again, opens on a room's first visit and otherwise stays as the
// player left it; the strip counts the doors opened (skipped rooms are not) and the hints and
// skips in hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/host/host.h"
#include "platform/core/engine.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

/// "open" or "folded", from what is on show; anything else is a broken chrome.
std::string clueState(Game& game) {
    rt::Engine& e = game.host().engine();
    const bool card = e.find("Clue") != nullptr, tab = e.find("ClueTab") != nullptr;
    return card && !tab ? "open" : tab && !card ? "folded" : "card and tab both shown or hidden";
}

void enter(Game& game, int room) {
    for (const std::string& line : {std::string("press Play"), std::string("wait 1.2"),
                                    "press " + std::to_string(room), std::string("wait 0.5")})
        ASSERT_EQ(game.ask(line), "ok") << line;
}

TEST(ClueCard, FoldsAwayOpensAgainAndStartsOpenOnlyOnAFirstVisit) {
    Game game;
    ASSERT_TRUE(game.started());
    game.unlockUpTo(2);
    enter(game, 1);
    EXPECT_EQ(clueState(game), "open") << "first visit";
    ASSERT_EQ(game.ask("press Clue"), "ok");
    EXPECT_EQ(clueState(game), "folded");
    EXPECT_EQ(game.ask("pref ClueFolded"), "1");

    for (const char* line : {"press Pause", "wait 0.2", "press replay", "wait 0.5"})
        ASSERT_EQ(game.ask(line), "ok") << line;
    EXPECT_EQ(clueState(game), "folded") << "a room seen before stays as the player left it";
    ASSERT_EQ(game.ask("press ClueTab"), "ok");
    EXPECT_EQ(clueState(game), "open");
    ASSERT_EQ(game.ask("press Clue"), "ok");

    for (const char* line : {"press Pause", "wait 0.2", "press home", "wait 0.5"})
        ASSERT_EQ(game.ask(line), "ok") << line;
    enter(game, 2);
    EXPECT_EQ(clueState(game), "open") << "room 2's first visit opens its clue, folded or not";
}

struct ProgressCase {
    const char* what;
    std::vector<std::string> stored;  // setpref lines
    std::string doors, hints, skips;
};

TEST(ProgressStrip, CountsTheDoorsOpenedAndTheHintsAndSkipsInHand) {
    const std::vector<ProgressCase> cases{
        {"a first run", {}, "0 / 42", "0", "0"},
        {"five rooms passed, room 3 skipped",
         {"setpref LevelLock 6", "setpref Int2 1", "setpref Hints 3", "setpref Skips 1"},
         "4 / 42",
         "3",
         "1"},
        {"every room won", {"setpref LevelLock 43"}, "42 / 42", "0", "0"},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        ASSERT_TRUE(game.started());
        for (const std::string& line : c.stored) ASSERT_EQ(game.ask(line), "ok") << line;
        ASSERT_EQ(game.ask("press Play"), "ok");
        ASSERT_EQ(game.ask("wait 1.2"), "ok");
        rt::Engine& e = game.host().engine();
        auto text = [&e](const char* name) {
            const rt::Node* n = e.find(name);
            return n && n->label ? n->label->text : "(no label " + std::string(name) + ")";
        };
        EXPECT_EQ(text("Doors"), c.doors);
        EXPECT_EQ(text("Hints"), c.hints);
        EXPECT_EQ(text("Skips"), c.skips);
    }
}

}  // namespace
}  // namespace contenttest
