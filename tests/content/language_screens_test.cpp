// Every screen in one language: the menu, the room select, the pause panel, the win panel and a
// room, drawn in English and in Vietnamese, show the texts of that language's table and never
// a text of the other language: every drawn text with words in it is one of the language's
// table or of the room's own list for it (the frame's draw list is read, as the screen draws it;
// "Room N" is the game's own title in every language). The
// language control switches the screens at once, and the choice holds after a restart.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/check/label_texts.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/core/texts.h"
#include "platform/sdl/animator_poses.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/draw_list_builder.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

/// The texts the current frame draws.
std::set<std::string> drawnTexts(const rt::Engine& engine) {
    rt::sdl::AnimatorPoses poses;
    rt::sdl::DrawListBuilder builder(poses);
    rt::sdl::DrawList list;
    builder.build(engine, list);
    std::set<std::string> out;
    for (const rt::sdl::DrawItem& d : list.items)
        if (d.kind == rt::sdl::DrawKind::Text && !d.text.empty()) out.emplace(d.text);
    return out;
}

const char* otherLanguage(const std::string& language) {
    return language == "en" ? "vi" : "en";
}

/// The texts a language shows: its table's, and the live room's clue and help texts of its list.
std::set<std::string> ownTexts(const std::string& language, const rt::Engine& engine) {
    rt::TextTables tables(kContent);
    std::set<std::string> out;
    for (const auto& [key, text] : tables.table(language)) out.insert(text);
    if (const auto* room = engine.find<game::MapLevel>()) {
        const bool vi = language == "vi";
        out.insert(vi ? room->languageVn : room->languageEl);
        out.insert((vi ? room->VN : room->ENG).begin(), (vi ? room->VN : room->ENG).end());
    }
    return out;
}

/// Every text the other language would show and this one never does.
std::set<std::string> foreignTexts(const std::string& language, const rt::Engine& engine) {
    const std::set<std::string> own = ownTexts(language, engine);
    std::set<std::string> out;
    for (const std::string& t : ownTexts(otherLanguage(language), engine))
        if (!t.empty() && !own.count(t)) out.insert(t);
    return out;
}

std::string text(const std::string& language, const std::string& key) {
    rt::TextTables tables(kContent);
    const std::string* t = tables.find(language, key);
    return t ? *t : "(no " + language + " text for " + key + ")";
}

struct ScreenCase {
    const char* name;
    std::vector<std::string> script;  // from the main menu
    std::vector<std::string> keys;    // texts that must be drawn
    bool winRoomOne = false;
    std::vector<std::string> afterWin = {};  // on the win panel
};

const std::vector<ScreenCase> kScreens = {
    {"Menu", {}, {"menu.title", "menu.play", "language.name"}},
    {"Select", {"press Play", "wait 1.2"}, {"select.title", "select.doors", "select.hints"}},
    {"Room", {"press Play", "wait 1.2", "press 1", "wait 0.5"}, {}},
    {"Pause",
     {"press Play", "wait 1.2", "press 1", "wait 0.5", "press Pause", "wait 0.3"},
     {"play.pause.title", "play.pause.resume", "play.replay", "language.name"}},
    {"Win", {}, {"play.win.title", "play.win.text", "play.rooms"}, true},
    {"RatingThanks",
     {"setpref Rate 4"},
     {"play.rate.thanks.title", "play.rate.thanks.text"},
     true,
     {"press Start2", "press Confirm"}},
};

class LanguageScreens : public ::testing::TestWithParam<std::tuple<ScreenCase, const char*>> {};

TEST_P(LanguageScreens, ShowOnlyTheTextsOfTheirLanguage) {
    const auto& [screen, language] = GetParam();
    Game game(language);
    ASSERT_TRUE(game.started());
    for (const std::string& line : screen.script) ASSERT_EQ(game.ask(line), "ok") << line;
    if (screen.winRoomOne) {
        const auto failures = playScript(game.session(), solutionScript(1));
        ASSERT_TRUE(failures.empty()) << failures.front();
        for (const std::string& line : screen.afterWin) ASSERT_EQ(game.ask(line), "ok") << line;
    }
    const rt::Engine& engine = game.host().engine();
    const std::set<std::string> drawn = drawnTexts(engine);
    for (const std::string& key : screen.keys)
        EXPECT_TRUE(drawn.count(text(language, key))) << key << " is not drawn";
    for (const std::string& t : foreignTexts(language, engine))
        EXPECT_FALSE(drawn.count(t))
            << "the " << otherLanguage(language) << " text \"" << t << "\" is drawn";
    const std::set<std::string> own = ownTexts(language, engine);
    for (const std::string& t : drawn) {
        if (!app::readsAsWords(t) || t.rfind("Room ", 0) == 0) continue;
        EXPECT_TRUE(own.count(t)) << "\"" << t << "\" is not a text of the " << language
                                  << " table or of the room";
    }
    if (const auto* room = engine.find<game::MapLevel>()) {
        EXPECT_TRUE(
            drawn.count(std::string(language) == "vi" ? room->languageVn : room->languageEl))
            << "the room's clue is drawn in its language";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LanguageScreens,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::Values("en", "vi")),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param);
                         });

/// A game on a data folder that outlives it, as a restart sees it.
std::unique_ptr<app::Host> startGame(const app::TempFolder& data, const std::string& device) {
    app::HostOptions o;
    o.content = kContent;
    o.data = data.path();
    o.language = device;
    auto host = std::make_unique<app::Host>(std::move(o));
    EXPECT_TRUE(host->start());
    return host;
}

TEST(LanguageSwitch, OnTheMenuRedrawsAtOnceAndHoldsAfterARestart) {
    app::TempFolder data;
    {
        auto host = startGame(data, "en");
        app::DriverSession session(*host);
        EXPECT_TRUE(drawnTexts(host->engine()).count(text("en", "menu.play")));
        ASSERT_EQ(session.answer("press Language"), "ok");
        EXPECT_EQ(host->engine().language(), "vi");
        const std::set<std::string> menu = drawnTexts(host->engine());
        EXPECT_TRUE(menu.count(text("vi", "menu.play")));
        EXPECT_TRUE(menu.count(text("vi", "language.name")));
        EXPECT_FALSE(menu.count(text("en", "menu.play")));
        ASSERT_EQ(session.answer("press Play"), "ok");
        ASSERT_EQ(session.answer("wait 1.2"), "ok");
        const std::set<std::string> select = drawnTexts(host->engine());
        EXPECT_TRUE(select.count(text("vi", "select.title")));
        EXPECT_FALSE(select.count(text("en", "select.title")));
    }
    auto again = startGame(data, "en");
    EXPECT_EQ(again->engine().language(), "vi") << "the choice outlives the run";
    EXPECT_TRUE(drawnTexts(again->engine()).count(text("vi", "menu.title")));
}

TEST(LanguageSwitch, InThePausePanelRewritesTheRoomsOwnTexts) {
    Game game("vi");
    ASSERT_TRUE(game.started());
    for (const char* line : {"press Play", "wait 1.2", "press 1", "wait 0.5", "press Pause",
                             "wait 0.3", "press Language"})
        ASSERT_EQ(game.ask(line), "ok") << line;
    const rt::Engine& engine = game.host().engine();
    const auto* room = engine.find<game::MapLevel>();
    ASSERT_NE(room, nullptr);
    const std::set<std::string> drawn = drawnTexts(engine);
    EXPECT_TRUE(drawn.count(text("en", "play.pause.title")));
    EXPECT_TRUE(drawn.count(room->languageEl)) << "the clue switched to English";
    EXPECT_FALSE(drawn.count(room->languageVn));
    EXPECT_EQ(game.ask("pref Language"), "1");
}

TEST(LanguageSwitch, TheEndingFollowsThePlayersChoiceNotTheDevice) {
    Game game("vi");
    ASSERT_TRUE(game.started());
    ASSERT_EQ(game.ask("press Language"), "ok");
    game.unlockUpTo(42);
    for (const std::string& f : playScript(game.session(), solutionScript(42))) ADD_FAILURE() << f;
    ASSERT_EQ(game.ask("wait 6"), "ok");
    const rt::Node* title = game.host().engine().find("Ending")
                                ? game.host().engine().find("Ending")->childNamed("Title")
                                : nullptr;
    ASSERT_TRUE(title && title->label) << "the ending is on show with its title";
    EXPECT_EQ(title->label->text, "You are free!");
}

TEST(LanguageSwitch, WithNoChoiceStoredTheDeviceLanguageIsShown) {
    for (const char* device : {"en", "vi"}) {
        Game game(device);
        ASSERT_TRUE(game.started());
        EXPECT_EQ(game.host().engine().language(), device);
        EXPECT_TRUE(drawnTexts(game.host().engine()).count(text(device, "menu.play")));
    }
}

}  // namespace
}  // namespace contenttest
