// A won room on the real content stays won: the typed answer's keys type and check nothing more
// (the win is not played or counted again), the open door stays open when tapped, and a double
// tap of the win panel's next moves one room on without a log line. A wrong code fixed during
// the failure wait wins without the "wrong" notice or an emptied answer; room 38's keys type
// nothing while its screen is dark. Answers are read from the running room, so the rooms'
// content may change.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/content/content_game.h"

namespace contenttest {
namespace {

/// The room's answer as the keys type it, one key caption per slot.
std::vector<std::string> typedAnswer(Game& game) {
    std::vector<std::string> out;
    for (const auto& digit : nlohmann::json::parse(game.ask("get GameManager.answerTrue")))
        out.push_back(std::to_string(digit.get<int>()));
    if (out.empty())
        for (const auto& word : nlohmann::json::parse(game.ask("get GameManager.answerTrueString")))
            out.push_back(word.get<std::string>());
    return out;
}

/// Presses the keys named `key` that type `captions`; false when one is missing.
bool type(Game& game, const std::string& key, const std::vector<std::string>& captions) {
    for (const std::string& c : captions)
        if (game.ask("press " + key + " " + c) != "ok") return false;
    return true;
}

/// The texts of the room's answer slots.
std::vector<std::string> slotTexts(Game& game) {
    std::vector<std::string> out;
    for (const auto& slot : nlohmann::json::parse(game.ask("get MapLevel.level9")))
        out.push_back(slot.value("text", ""));
    return out;
}

TEST(WonRoom, TheTypedAnswersKeysTypeAndCheckNothingMore) {
    struct Case {
        int room;
        std::string key;                 // the keys that type the answer
        std::string submit;              // the key that sends it, if the room has one
        std::vector<std::string> after;  // pressed after the win; {last}: the last character
    };
    const std::vector<Case> cases{
        {2, "Answer", "", {"press button9", "press Answer {last}"}},     // the last digit retyped
        {41, "Answer1", "button8", {"press button8", "press button8"}},  // the tick again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("room " + std::to_string(c.room));
        Game game;
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.enterRoom(c.room));
        const std::vector<std::string> answer = typedAnswer(game);
        ASSERT_FALSE(answer.empty());
        ASSERT_TRUE(type(game, c.key, answer));
        if (!c.submit.empty()) {
            ASSERT_EQ(game.ask("press " + c.submit), "ok");
        }
        ASSERT_EQ(game.ask("get GameManager.gameOver"), "true");
        const std::string history = game.ask("get MapLevel.listGameobj");
        for (std::string line : c.after) {
            if (size_t at = line.find("{last}"); at != std::string::npos)
                line.replace(at, 6, answer.back());
            EXPECT_EQ(game.ask(line), "ok");
        }
        EXPECT_EQ(game.ask("wait 3.5"), "ok");
        EXPECT_EQ(game.ask("count panelWin"), "1");
        EXPECT_EQ(game.ask("pref Rate"), "2") << "the rating counter counts the one win";
        EXPECT_EQ(slotTexts(game), answer) << "the answer stands as typed";
        EXPECT_EQ(game.ask("get MapLevel.listGameobj"), history) << "no history row is added";
    }
}

TEST(WonRoom, TheOpenDoorStaysOpenWhenTapped) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(2));
    ASSERT_TRUE(type(game, "Answer", typedAnswer(game)));
    ASSERT_EQ(game.ask("wait 1.5"), "ok");  // the door opened at 1 s
    EXPECT_EQ(game.ask("press Door"), "ok");
    EXPECT_EQ(game.ask("wait 1"), "ok");
    EXPECT_EQ(nlohmann::json::parse(game.ask("get MapLevel.door"))["int"], 2) << "open";
}

TEST(WonRoom, ADoubleTapOfNextMovesOneRoomOnAndLogsNothing) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(2));
    ASSERT_TRUE(type(game, "Answer", typedAnswer(game)));
    ASSERT_EQ(game.ask("wait 3.5"), "ok");
    ASSERT_EQ(game.ask("log"), "[]");
    EXPECT_EQ(game.ask("press next"), "ok");
    EXPECT_EQ(game.ask("press next"), "ok");
    EXPECT_EQ(game.ask("wait 0.5"), "ok");
    EXPECT_EQ(game.ask("get GameManager.level"), "3");
    EXPECT_EQ(game.ask("log"), "[]") << "a double tap is no mistake";
}

TEST(TypedAnswer, AWinDuringTheFailureWaitShowsNoWrongNoticeAndKeepsTheCode) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(2));
    std::vector<std::string> answer = typedAnswer(game);
    std::vector<std::string> wrong = answer;
    wrong.back() = answer.back() == "1" ? "2" : "1";
    ASSERT_TRUE(type(game, "Answer", wrong));
    ASSERT_EQ(game.ask("get GameManager.gameOver"), "false");
    ASSERT_EQ(game.ask("wait 0.3"), "ok");
    ASSERT_EQ(game.ask("press button9"), "ok");  // fixed before the slots are emptied
    ASSERT_TRUE(type(game, "Answer", {answer.back()}));
    ASSERT_EQ(game.ask("get GameManager.gameOver"), "true");
    for (double t = 0.1; t < 1.5; t += 0.1) {
        ASSERT_EQ(game.ask("wait 0.1"), "ok");
        EXPECT_EQ(game.ask("count panelAnswer1"), "0") << "no red notice at " << t << " s";
    }
    EXPECT_EQ(slotTexts(game), answer) << "the winning code stays in its slots";
}

TEST(TypedAnswer, Room38sKeysTypeNothingUntilTheBatteryLightsTheScreen) {
    Game game;
    ASSERT_TRUE(game.started());
    ASSERT_TRUE(game.enterRoom(38));
    const std::vector<std::string> answer = typedAnswer(game);
    ASSERT_TRUE(type(game, "Answer", answer));
    EXPECT_EQ(game.ask("wait 3.5"), "ok");
    EXPECT_EQ(game.ask("get GameManager.gameOver"), "false") << "typed into a dark screen";
    EXPECT_EQ(game.ask("get MapLevel.number"), "0");
    for (const std::string& f : playScript(game.session(), solutionScript(38), Part::InTheRoom))
        ADD_FAILURE() << f;
    EXPECT_EQ(game.ask("get GameManager.gameOver"), "true") << "with the battery in, it wins";
}

}  // namespace
}  // namespace contenttest
