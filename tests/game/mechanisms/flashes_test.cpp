// Flash-count buttons "1" … "4", counted out slowly enough for a player to count along. Rooms 16
// and 17 place the same template with answer 3 0 2 5 and two markers authored lit; room 19 has
// the answer -1 2 1 (a negative digit, no fourth digit).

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
    };
    EXPECT_TRUE(s.engine().press(button));
    look(0);
    for (int i = 1; i <= static_cast<int>(seconds * 60 + 0.5); ++i) {
        s.frames(1, kFrame);
        look(i * kFrame);
    }
    return f;
}

// Each flash takes 0.9 s: a digit of 3 is counted out in 2.7 s.
TEST(Flashes, EachButtonFlashesItsDigit) {
    RoomSession s(16);
    EXPECT_EQ(watchPress(s, "1", 3.0).lit, 3);
    const Flashes second = watchPress(s, "2", 0.5);
    EXPECT_EQ(second.lit, 0);
    EXPECT_EQ(second.sounds, 0);
    EXPECT_EQ(watchPress(s, "4", 5.0).lit, 5);
}

TEST(Flashes, AFlashIsHalfASecondLitAnd04SecondsDarkWithOneSoundAsItLights) {
    RoomSession s(16);
    const Flashes f = watchPress(s, "3", 2.0);
    EXPECT_EQ(f.lit, 2);
    EXPECT_EQ(f.sounds, 2);
    EXPECT_EQ(f.soundsAsLit, 2);
    EXPECT_EQ(f.litFrames, (Ints{30, 30}));
    EXPECT_EQ(f.darkFrames, (Ints{24})) << "between the two flashes";
}

TEST(Flashes, APressWhileTheButtonCountsIsOnlyHeardAndTheCountGoesOn) {
    RoomSession s(16);
    ASSERT_TRUE(s.engine().press(s.node("1")));
    s.wait(0.6);  // dark between its first and second flash
    s.sounds();
    EXPECT_TRUE(s.engine().press(s.node("1")));
    EXPECT_EQ(s.sounds(), Ints{0}) << "heard";
    EXPECT_EQ(litOf(s.node("1")), 0) << "not lit again by the press";
    const Flashes rest = watchPress(s, "1", 2.2);  // a press as it goes on, then its count out
    EXPECT_EQ(rest.lit, 2) << "the two flashes left of its 3, not a new count";
    EXPECT_EQ(watchPress(s, "1", 3.0).lit, 3) << "counted out, a press starts it again";
}

TEST(Flashes, PressesKeepWorkingAfterTheRoomIsWon) {
    RoomSession s(16);
    s.play().checklv9();
    s.wait(3.2);
    const Flashes f = watchPress(s, "3", 2.0);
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
    }
    const std::vector<std::string> log = s.log();
    EXPECT_TRUE(mentions(log, "control \"1\": has digit -1, which is no count of flashes"));
    EXPECT_TRUE(mentions(log, "control \"4\": has no digit in the room's answer"));
    EXPECT_EQ(watchPress(s, "3", 0.5).lit, 1) << "the buttons with digits still flash";
}

}  // namespace
