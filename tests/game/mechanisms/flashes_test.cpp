// Flash-count buttons "1" … "4". Rooms 16 and 17 place the same template with answer 3 0 2 5 and
// two markers authored lit; room 19 has the answer -1 2 1 (a negative digit, no fourth digit).

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;
using Ints = std::vector<int>;

constexpr float kFrame = 1.0f / 60;
constexpr int kFlashSound = 10;

// What the player sees of one button, frame by frame, from the press on.
struct Flashes {
    int lit = 0;          // times the button lit up
    int sounds = 0;       // flash sounds heard
    int soundsAsLit = 0;  // of them, heard in the frame (or press) where the button lit
    std::vector<int> litFrames, darkFrames;  // length of each lit and dark spell, in frames
    double pressableAgain = -1;              // seconds after the press
};

int litOf(rt::Node& button) {
    return button.animator->getInteger("int");
}

Flashes watchPress(RoomSession& s, const std::string& name, double seconds) {
    rt::Node& button = s.node(name);
    Flashes f;
    int previous = 0, spell = 0;
    auto look = [&](double t) {
        const Ints heard = s.sounds();
        const int flashSounds =
            static_cast<int>(std::count(heard.begin(), heard.end(), kFlashSound));
        const int now = litOf(button);
        f.sounds += flashSounds;
        if (now == 1 && previous == 0) {
            ++f.lit;
            f.soundsAsLit += flashSounds;
        }
        if (now != previous && t > 0) (previous == 1 ? f.litFrames : f.darkFrames).push_back(spell);
        spell = now != previous ? 1 : spell + 1;
        previous = now;
        if (f.pressableAgain < 0 && s.engine().canPress(button)) f.pressableAgain = t;
    };
    EXPECT_TRUE(s.engine().press(button));
    look(0);
    for (int i = 1; i <= static_cast<int>(seconds * 60 + 0.5); ++i) {
        s.frames(1, kFrame);
        look(i * kFrame);
    }
    return f;
}

TEST(Flashes, EachButtonFlashesItsDigitAndRespondsAgainAfterward) {
    RoomSession s(16);
    const Flashes first = watchPress(s, "1", 2.5);
    EXPECT_EQ(first.lit, 3);
    EXPECT_NEAR(first.pressableAgain, 1.2, 1.5 * kFrame);

    const Flashes second = watchPress(s, "2", 0.5);
    EXPECT_EQ(second.lit, 0);
    EXPECT_EQ(second.sounds, 0);
    EXPECT_EQ(second.pressableAgain, 0) << "a digit of 0 leaves the button responding";

    const Flashes fourth = watchPress(s, "4", 2.5);
    EXPECT_EQ(fourth.lit, 5);
    EXPECT_NEAR(fourth.pressableAgain, 2.0, 1.5 * kFrame);
}

TEST(Flashes, AFlashIs02SecondsLitAnd02SecondsDarkWithOneSoundAsItLights) {
    RoomSession s(16);
    const Flashes f = watchPress(s, "3", 1.5);
    EXPECT_EQ(f.lit, 2);
    EXPECT_EQ(f.sounds, 2);
    EXPECT_EQ(f.soundsAsLit, 2);
    EXPECT_EQ(f.litFrames, (Ints{12, 12}));
    EXPECT_EQ(f.darkFrames, (Ints{12})) << "between the two flashes";
}

TEST(Flashes, AFlashingButtonCannotBePressedWhileOthersFlashAlongside) {
    RoomSession s(16);
    ASSERT_TRUE(s.engine().press(s.node("1")));
    EXPECT_FALSE(s.engine().canPress(s.node("1"))) << "off from the first step of the press";
    ASSERT_TRUE(s.engine().press(s.node("4")));
    s.wait(0.1);
    EXPECT_FALSE(s.engine().press(s.node("1")));
    EXPECT_EQ(litOf(s.node("1")), 1);
    EXPECT_EQ(litOf(s.node("4")), 1);
}

TEST(Flashes, PressesKeepWorkingAfterTheRoomIsWon) {
    RoomSession s(16);
    s.play().checklv9();
    s.wait(3.2);
    const Flashes f = watchPress(s, "3", 1.0);
    EXPECT_EQ(f.lit, 2);
}

TEST(Flashes, Room16StartsItsMarkersUnlitAndOtherRoomsKeepTheirAuthoredState) {
    for (int room : {16, 17}) {
        RoomSession s(room);
        const int want = room == 16 ? 0 : 1;
        for (auto& marker : s.room().level9)
            EXPECT_EQ(marker->animator->getInteger("int"), want) << "room " << room;
    }
}

bool mentions(const std::vector<std::string>& log, const std::string& what) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

TEST(Flashes, ANegativeOrMissingDigitGivesNoFlashAndTheButtonKeepsResponding) {
    RoomSession s(19);
    for (const char* name : {"1", "4"}) {
        const Flashes f = watchPress(s, name, 0.5);
        EXPECT_EQ(f.lit, 0) << name;
        EXPECT_EQ(f.sounds, 0) << name;
        EXPECT_EQ(f.pressableAgain, 0) << name;
    }
    const std::vector<std::string> log = s.log();
    EXPECT_TRUE(mentions(log, "control \"1\": has digit -1, which is no count of flashes"));
    EXPECT_TRUE(mentions(log, "control \"4\": has no digit in the room's answer"));
    EXPECT_EQ(watchPress(s, "3", 0.5).lit, 1) << "the buttons with digits still flash";
}

}  // namespace
