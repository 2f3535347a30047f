// The desktop's keyboard and mouse wheel on the real content, pressed as a player at a desktop
// presses them: Enter starts the game from the menu, the wheel and the arrows page the room
// select, digits type the room's answer (Backspace deletes), Enter goes on from the win panel
// and sends room 41's guess. Keys act only on controls on show.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/desktop/desktop_keys.h"
#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"

namespace {

// The zeroed event leaves modifiers and the repeat flag unset, so the handler sees a plain first
// press.
SDL_Event keyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

// In SDL a positive y is a turn away from the player and a negative one towards them. The normal
// direction says that y is not flipped.
SDL_Event wheel(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    return e;
}

// SDL's codes for the main row follow the characters '0' to '9' in order, so '7' gives SDLK_0 + 7,
// which is SDLK_7. The argument must be a digit.
SDL_Keycode digitKey(char digit) {
    return SDLK_0 + (digit - '0');
}

// On the keypad SDL numbers 1 to 9 first and puts 0 after them, so zero needs its own case. For
// '3' the sum is SDLK_KP_1 + 2, which is SDLK_KP_3.
SDL_Keycode keypadKey(char digit) {
    return digit == '0' ? SDLK_KP_0 : SDLK_KP_1 + (digit - '1');
}

// Runs the game's host without a window. Input goes in as SDL events through send, and the results
// are read back as text through the driver session. The session refers to the host and is declared
// after it, so it is destroyed first.
class DesktopKeys : public ::testing::Test {
  protected:
    DesktopKeys() {
        app::HostOptions o;
        o.content = DOORS_SOURCE_DIR "/content";
        o.ads = app::DriverOptions::adConfig("ready");
        host = std::make_unique<app::Host>(std::move(o));
        // The result is kept for the tests to assert, because a constructor cannot use the ASSERT
        // macros, which return from the function.
        started = host->start();
        session = std::make_unique<app::DriverSession>(*host);
    }
    // A command without an answer yields an empty string, so a comparison with "ok" fails rather
    // than reading a missing value.
    std::string ask(const std::string& line) { return session->answer(line).value_or(""); }
    /// The key or wheel event handled as the frame loop hands it over, then one frame.
    bool send(const SDL_Event& e) {
        // The event is handled first and the frame run after it, so a test that asks for state
        // next sees the effect. The result tells whether the key did anything.
        const bool taken = app::handleDesktopInput(host->engine(), e);
        ask("frames 1");
        return taken;
    }
    /// The room's typed answer, one digit per slot.
    std::string answer() {
        // The value arrives as a JSON array of numbers, so [4,2] becomes "42", ready to be typed
        // character by character.
        std::string out;
        for (const auto& d : nlohmann::json::parse(ask("get GameManager.answerTrue")))
            out += std::to_string(d.get<int>());
        return out;
    }
    // Goes from the menu through the room select into the given room, checking the scene at each
    // stop. The waits give each scene change time to finish before the next command.
    void enter(int room) {
        // Written before the menu is left, so the value is in place by the time the room select
        // appears.
        ASSERT_EQ(ask("setpref LevelLock " + std::to_string(room)), "ok");
        ASSERT_TRUE(send(keyDown(SDLK_RETURN))) << "Enter presses Play on the menu";
        ASSERT_EQ(ask("wait 1.2"), "ok");
        ASSERT_EQ(ask("scene"), "Select");
        ASSERT_EQ(ask("press " + std::to_string(room)), "ok");
        ASSERT_EQ(ask("wait 0.5"), "ok");
        ASSERT_EQ(ask("scene"), "Play");
    }

    std::unique_ptr<app::Host> host;
    bool started = false;
    std::unique_ptr<app::DriverSession> session;
};

TEST_F(DesktopKeys, TheWheelAndTheArrowsPageTheRoomSelect) {
    ASSERT_TRUE(started);
    EXPECT_FALSE(send(wheel(-1))) << "nothing to page on the menu";
    ASSERT_EQ(ask("press Play"), "ok");
    ASSERT_EQ(ask("wait 1.2"), "ok");
    // Reads the page afresh from the running scene at each call, so it can be used after every
    // event.
    const auto page = [&] { return nlohmann::json::parse(ask("node Pages"))["page"].get<int>(); };
    ASSERT_EQ(page(), 0);
    EXPECT_TRUE(send(wheel(-1)));
    EXPECT_EQ(page(), 1) << "the wheel turned towards the player goes on";
    EXPECT_TRUE(send(wheel(1)));
    EXPECT_EQ(page(), 0);
    EXPECT_TRUE(send(keyDown(SDLK_RIGHT)));
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(send(keyDown(SDLK_LEFT)));
    EXPECT_EQ(page(), 0);
}

TEST_F(DesktopKeys, DigitsTypeTheAnswerBackspaceDeletesAndEnterGoesOn) {
    ASSERT_TRUE(started);
    enter(2);
    const std::string code = answer();
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(send(keyDown(digitKey(code[0]))));
    // The same digit is typed twice, from the main row and from the keypad. Backspace then takes
    // one away, which leaves the first digit right and lets the loop below begin at index 1.
    ASSERT_TRUE(send(keyDown(keypadKey(code[0]))));
    EXPECT_EQ(ask("get MapLevel.number"), "2") << "the main row and the keypad both type";
    EXPECT_TRUE(send(keyDown(SDLK_BACKSPACE)));
    EXPECT_EQ(ask("get MapLevel.number"), "1");
    for (size_t i = 1; i < code.size(); ++i) ASSERT_TRUE(send(keyDown(digitKey(code[i]))));
    // In this room the last digit decides the answer by itself, with no Enter; room 41 in the next
    // test waits for one.
    EXPECT_EQ(ask("get GameManager.gameOver"), "true");
    EXPECT_FALSE(send(keyDown(SDLK_RETURN))) << "no default while the win plays";
    // Lets the win play out, since Enter had nothing to press until its panel was up.
    ASSERT_EQ(ask("wait 3.5"), "ok");
    EXPECT_TRUE(send(keyDown(SDLK_RETURN))) << "Enter presses next on the win panel";
    ASSERT_EQ(ask("wait 0.5"), "ok");
    EXPECT_EQ(ask("get GameManager.level"), "3");
}

TEST_F(DesktopKeys, EnterSendsTheGuessWhereTheRoomHasASendKey) {
    ASSERT_TRUE(started);
    enter(41);
    const std::string code = answer();
    for (char digit : code) ASSERT_TRUE(send(keyDown(digitKey(digit))));
    EXPECT_EQ(ask("get GameManager.gameOver"), "false") << "typed, not sent";
    EXPECT_TRUE(send(keyDown(SDLK_RETURN)));
    EXPECT_EQ(ask("get GameManager.gameOver"), "true");
}

TEST_F(DesktopKeys, KeysPressNothingThatIsNotOnShow) {
    ASSERT_TRUE(started);
    enter(2);
    ASSERT_EQ(ask("press Pause"), "ok");
    EXPECT_FALSE(send(keyDown(SDLK_1))) << "the keypad is under the pause panel";
    // The refused key must also leave no trace in what has been typed.
    EXPECT_EQ(ask("get MapLevel.number"), "0");
    ASSERT_EQ(ask("press resume"), "ok");
    // Once the panel is closed the same kind of key works again, so it was the panel that held it
    // back.
    EXPECT_TRUE(send(keyDown(digitKey(answer()[0]))));
}

}  // namespace
