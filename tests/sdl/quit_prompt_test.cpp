// Escape on the desktop, on the real content, in both languages: on the main menu it asks before
// the game is left (Quit / Stay, in the player's language only); Escape or "Stay" closes the
// question, "Quit" answers it; elsewhere Escape is the game's own back key and asks nothing.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/desktop/desktop_back.h"
#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"
#include "platform/core/engine.h"

namespace {

struct Language {
    const char* code;
    const char* title;
    const char* quit;
    const char* stay;
};

class QuitPrompt : public ::testing::TestWithParam<Language> {
  protected:
    QuitPrompt() {
        app::HostOptions o;
        o.content = DOORS_SOURCE_DIR "/content";
        o.language = GetParam().code;
        o.ads = app::DriverOptions::adConfig("ready");
        host = std::make_unique<app::Host>(std::move(o));
        started = host->start();
        session = std::make_unique<app::DriverSession>(*host);
        back = std::make_unique<app::DesktopBack>(host->engine());
    }
    std::string ask(const std::string& line) { return session->answer(line).value_or(""); }
    void escape() {
        back->press();
        ask("frames 1");
    }
    /// The text of the label at `path` (as the driver names nodes).
    std::string text(const std::string& path) {
        const std::string node = ask("node " + path);
        const size_t at = node.find("\"text\":\"");
        if (at == std::string::npos) return "(no label)";
        return node.substr(at + 8, node.find('"', at + 8) - at - 8);
    }

    std::unique_ptr<app::Host> host;
    bool started = false;
    std::unique_ptr<app::DriverSession> session;
    std::unique_ptr<app::DesktopBack> back;
};

TEST_P(QuitPrompt, EscapeOnTheMenuAsksInThePlayersLanguage) {
    ASSERT_TRUE(started);
    escape();
    ASSERT_EQ(ask("count QuitPrompt"), "1");
    const rt::Vec3 play = host->engine().find("Play")->canvasPosition();
    EXPECT_EQ(
        ask("tap " + std::to_string(play.x) + " " + std::to_string(play.y)).rfind("error:", 0), 0u)
        << "the menu under the question takes no tap";
    EXPECT_EQ(text("QuitPrompt/Title"), GetParam().title);
    EXPECT_EQ(text("QuitPrompt/Quit/Caption"), GetParam().quit);
    EXPECT_EQ(text("QuitPrompt/Cancel/Caption"), GetParam().stay);

    escape();
    EXPECT_EQ(ask("count QuitPrompt"), "0") << "Escape closes the question";
    escape();
    ASSERT_EQ(ask("press QuitPrompt/Cancel"), "ok");
    EXPECT_EQ(ask("count QuitPrompt"), "0") << "so does Stay";
    EXPECT_FALSE(back->quitChosen());

    escape();
    ASSERT_EQ(ask("press QuitPrompt/Quit"), "ok");
    EXPECT_TRUE(back->quitChosen());
}

TEST_P(QuitPrompt, EscapeElsewhereIsTheBackKeyAndAsksNothing) {
    ASSERT_TRUE(started);
    ASSERT_EQ(ask("press Play"), "ok");
    ASSERT_EQ(ask("wait 1.2"), "ok");
    escape();
    EXPECT_EQ(ask("count QuitPrompt"), "0");
    EXPECT_EQ(ask("wait 0.5"), "ok");
    EXPECT_EQ(ask("scene"), "Menu") << "the room select's back";
    EXPECT_EQ(ask("count QuitPrompt"), "0") << "one press, one step";
}

INSTANTIATE_TEST_SUITE_P(Languages, QuitPrompt,
                         ::testing::Values(Language{"en", "Leave the game?", "Quit", "Stay"},
                                           Language{"vi", "Rời trò chơi?", "Thoát", "Ở lại"}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
