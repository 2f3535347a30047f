// The ending, played as a player reaches it: room 42 won from its solution script brings the
// closing scene over the win panel, in the device language, with the player's own record read
// from the store; a tap on its control leads to the main menu, the room select then shows no
// door locked, and a second win of room 42 shows the ending again.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/content/content_game.h"

namespace contenttest {
namespace {

struct EndingTexts {
    const char* language;
    const char* title;
    const char* doors;
    const char* hints;
    const char* skips;
    const char* menu;
};

void PrintTo(const EndingTexts& t, std::ostream* out) {
    *out << t.language;
}

// The store below holds two skipped rooms (4 and 11) and three opened hint pages (6, 21, 31).
const EndingTexts kTexts[] = {
    {"en", "You are free!", "Doors you opened: 40", "Hints you used: 3", "Rooms you skipped: 2",
     "Main menu"},
    {"vi", "Bạn đã tự do!", "Số cửa bạn tự mở: 40", "Số gợi ý bạn đã dùng: 3",
     "Số phòng bạn đã bỏ qua: 2", "Trang chủ"},
};

class Ending : public ::testing::TestWithParam<EndingTexts> {
  protected:
    nlohmann::json node(Game& game, const std::string& name) {
        return nlohmann::json::parse(game.ask("node " + name), nullptr, false);
    }
    std::string textOf(Game& game, const std::string& name) {
        const nlohmann::json j = node(game, name);
        return j.is_object() && j.contains("text") ? j["text"].get<std::string>() : "(none)";
    }
    void winRoom42(Game& game, Part part) {
        for (const std::string& f : playScript(game.session(), solutionScript(42), part))
            ADD_FAILURE() << f;
        ASSERT_EQ(game.ask("get GameManager.gameOver"), "true") << "room 42 is won";
        // The leaves open and the scene unfolds line by line.
        ASSERT_EQ(game.ask("wait 6"), "ok");
    }
};

TEST_P(Ending, ComesOverTheWinPanelWithTheRecordAndLeadsToTheMenu) {
    const EndingTexts& want = GetParam();
    Game game(want.language);
    ASSERT_TRUE(game.started());
    game.unlockUpTo(42);
    for (const char* key : {"Int3", "Int10", "listHint5", "listHint20", "listHint30"})
        ASSERT_EQ(game.ask(std::string("setpref ") + key + " 1"), "ok");
    winRoom42(game, Part::Whole);

    EXPECT_EQ(game.ask("pref LevelLock"), "43");
    const nlohmann::json ending = node(game, "Ending");
    ASSERT_TRUE(ending.is_object()) << "the ending is on show";
    EXPECT_EQ(ending["path"], "Panels/panelWin/Ending") << "placed over the win panel";
    EXPECT_EQ(textOf(game, "Ending/Title"), want.title);
    EXPECT_EQ(textOf(game, "Ending/Doors/Text"), want.doors);
    EXPECT_EQ(textOf(game, "Ending/Hints/Text"), want.hints);
    EXPECT_EQ(textOf(game, "Ending/Skips/Text"), want.skips);
    EXPECT_EQ(textOf(game, "Ending/home/Caption"), want.menu);
    EXPECT_EQ(node(game, "Ending/LeftLeaf")["fill"], 0) << "the way out is open";

    // The win panel's "next" lies under the ending: a tap there does not reload room 42.
    game.ask("tap 0 -195");
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    EXPECT_EQ(game.ask("scene"), "Play");
    ASSERT_EQ(game.ask("tap 0 -630"), "ok") << "the ending's way on";
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    EXPECT_EQ(game.ask("scene"), "Menu");

    ASSERT_EQ(game.ask("press Play"), "ok");
    ASSERT_EQ(game.ask("wait 1.2"), "ok");
    ASSERT_EQ(game.ask("scene"), "Select");
    for (int room = 1; room <= 42; ++room) {
        const nlohmann::json tile =
            nlohmann::json::parse(game.ask("node* " + std::to_string(room)), nullptr, false);
        ASSERT_TRUE(tile.is_object()) << "room " << room;
        EXPECT_NE(tile["sprite"], "ui/tile_locked") << "room " << room << " is open";
    }

    ASSERT_EQ(game.ask("press 42"), "ok");
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    winRoom42(game, Part::InTheRoom);
    EXPECT_EQ(game.ask("pref LevelLock"), "43");
    EXPECT_EQ(textOf(game, "Ending/Title"), want.title) << "a second win ends the game again";
}

TEST_P(Ending, ATapWhileItUnfoldsShowsItWholeAtOnce) {
    Game game(GetParam().language);
    ASSERT_TRUE(game.started());
    game.unlockUpTo(42);
    for (const std::string& f : playScript(game.session(), solutionScript(42), Part::Whole))
        ADD_FAILURE() << f;
    ASSERT_EQ(game.ask("wait 1"), "ok");  // the leaves are still opening
    EXPECT_FALSE(node(game, "Ending/home").is_object()) << "the way on is not on show yet";
    game.ask("sounds");
    ASSERT_EQ(game.ask("tap 0 300"), "ok") << "a tap on the view is taken";
    EXPECT_EQ(game.ask("sounds"), "[0,11,12]") << "the press, then the fireworks";
    EXPECT_TRUE(node(game, "Ending/home").is_object());
    EXPECT_EQ(node(game, "Ending/LeftLeaf")["fill"], 0) << "the way out is open";
    ASSERT_EQ(game.ask("tap 0 300"), "ok");
    EXPECT_EQ(game.ask("sounds"), "[0]") << "once whole, a tap is only felt";
    ASSERT_EQ(game.ask("tap 0 -630"), "ok");
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    EXPECT_EQ(game.ask("scene"), "Menu");
}

INSTANTIATE_TEST_SUITE_P(Languages, Ending, ::testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace contenttest
