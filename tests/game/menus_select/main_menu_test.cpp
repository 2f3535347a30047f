// The main menu as the player sees it: the banner once room 3 is unlocked, the two switches, the
// play control's way to the room select and the decorative controls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/music_manager.h"
#include "game/menus/sound_manager.h"
#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::Stored;
using Kind = rt::AudioRecord::Kind;

// Runs the Menu scene in a session seeded with stored preferences, presses controls by node name
// and checks pictures, stored values, audio records, banner counters and the current scene. Each
// test builds its own session, so stored values don't carry over. heard() and records() return
// only what came since the last read, and a scene change shows after a further frame. picture()
// doesn't check its lookup, so the named node must exist and have an image.
std::string picture(GameSession& s, const std::string& name) {
    return s.find(name)->image->sprite.name;
}

// Reads the live audio source and not the stored preference, so a value that is stored but never
// applied is noticed. Being a plain function, it can be passed as SwitchCase::muted.
bool musicMuted() {
    return game::MusicManager::instance->source->mute;
}
bool effectsMuted() {
    return game::SoundManager::instance->source->mute;
}

TEST(MainMenu, AFirstRunShowsNoBannerAndBothSwitchesOn) {
    GameSession s;
    EXPECT_EQ(s.ads().counters().bannersRequested, 0);
    EXPECT_FALSE(s.ads().counters().bannerShown);
    EXPECT_EQ(picture(s, "Sound"), "sound_on");
    EXPECT_EQ(picture(s, "Music"), "music_on");
    EXPECT_FALSE(musicMuted());
    EXPECT_FALSE(effectsMuted());
}

TEST(MainMenu, TheBannerIsRequestedAndShownEachTimeTheMenuComesAliveOnceRoom3IsUnlocked) {
    struct Case {
        int levelLock, requests;
    };
    // With 2 room 3 is still locked, 3 is the first value that unlocks it, and 43 means every room
    // is passed.
    for (Case c : {Case{2, 0}, Case{3, 1}, Case{43, 1}}) {
        SCOPED_TRACE(c.levelLock);
        GameSession s({{"LevelLock", c.levelLock}});
        EXPECT_EQ(s.ads().counters().bannersRequested, c.requests);
        EXPECT_EQ(s.ads().counters().bannerShown, c.requests > 0);
        s.enterSelect();
        s.press("back");
        s.frame();
        EXPECT_EQ(s.scene(), "Menu");
        // Coming back from the room select is the second time the menu comes alive, so the totals
        // are 0, 2 and 2.
        EXPECT_EQ(s.ads().counters().bannersRequested, 2 * c.requests);
    }
}

TEST(MainMenu, ComingAliveLiftsAPauseLeftByThePlayScene) {
    GameSession s;
    // The pause is set directly, without going through the play scene, and only loading the menu
    // can lift it.
    s.engine().timeScale = 0;
    s.engine().loadScene("Menu");
    s.frame();
    EXPECT_EQ(s.engine().timeScale, 1);
}

TEST(MainMenu, StoredSwitchesSetPicturesAndSources) {
    // A stored 1 means switched off; 0 or no value means on.
    GameSession s({{"Sound", 1}, {"Music", 1}});
    EXPECT_EQ(picture(s, "Sound"), "sound_off");
    EXPECT_EQ(picture(s, "Music"), "music_off");
    EXPECT_TRUE(musicMuted());
    EXPECT_TRUE(effectsMuted());
}

struct SwitchCase {
    const char* control;
    const char* key;
    const char* on;
    const char* off;
    bool (*muted)();
};

class MainMenuSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(MainMenuSwitch, EachPressFlipsStoresAndAppliesAfterThePressSound) {
    const SwitchCase& c = GetParam();
    GameSession s;
    // The first run starts at on, so three presses store 1, 0, 1 and go off, on, off.
    for (int value : {1, 0, 1}) {
        SCOPED_TRACE(value);
        s.press(c.control);
        EXPECT_EQ(s.stored(c.key), value);
        EXPECT_EQ(picture(s, c.control), value ? c.off : c.on);
        EXPECT_EQ(c.muted(), value == 1);
        const auto records = s.records();
        // The press clip is recorded before the mute change, so the press that switches the
        // effects off is not silenced by its own result.
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].kind, Kind::OneShot);
        EXPECT_EQ(records[0].clip, "press");
        EXPECT_EQ(records[1].kind, Kind::Mute);
        EXPECT_EQ(records[1].muted, value == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MainMenuSwitch,
    ::testing::Values(SwitchCase{"Sound", "Sound", "sound_on", "sound_off", effectsMuted},
                      SwitchCase{"Music", "Music", "music_on", "music_off", musicMuted}));

TEST(MainMenu, ASwitchStoredOutsideZeroAndOneIsLeftAloneAndIgnoresPresses) {
    // Neither 2 nor 7 is a switch state: the pictures stay as they are, the sources stay audible
    // and a press doesn't overwrite the value.
    GameSession s({{"Sound", 2}, {"Music", 7}});
    for (const char* name : {"Sound", "Music"}) {
        SCOPED_TRACE(name);
        s.press(name);
        EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
        EXPECT_EQ(picture(s, name), std::string(name) == "Sound" ? "sound_on" : "music_on");
    }
    EXPECT_EQ(s.stored("Sound"), 2);
    EXPECT_EQ(s.stored("Music"), 7);
    EXPECT_FALSE(musicMuted());
    EXPECT_FALSE(effectsMuted());
}

TEST(MainMenu, PlayAnimatesPlaysTheDoorSoundAndOpensTheRoomSelectOneSecondLater) {
    GameSession s;
    s.press("Play");
    EXPECT_EQ(s.find("Play")->animator->getInteger("int"), 2);
    EXPECT_EQ(s.heard(), (std::vector<std::string>{"press", "door"}));
    // Stops two frames short of the second and then runs those two, which pins the delay without
    // depending on how single frames round.
    s.runFor(1.0 - 2 * game_test::kFrame);
    EXPECT_EQ(s.scene(), "Menu");
    s.runFor(2 * game_test::kFrame);
    EXPECT_EQ(s.scene(), "Select");
}

TEST(MainMenu, TheDecorativeControlsAnimateForHalfASecond) {
    for (const char* name : {"ani3", "ani4"}) {
        SCOPED_TRACE(name);
        GameSession s;
        s.press(name);
        EXPECT_EQ(s.heard(), (std::vector<std::string>{"press", "reveal3"}));
        EXPECT_EQ(s.find(name)->animator->getInteger("int"), 1);
        // The same two-frame margin as for the play control, here around 0.5 s: still animating
        // before it, at rest after it.
        s.runFor(0.5 - 2 * game_test::kFrame);
        EXPECT_EQ(s.find(name)->animator->getInteger("int"), 1);
        s.runFor(2 * game_test::kFrame);
        EXPECT_EQ(s.find(name)->animator->getInteger("int"), 0);
        EXPECT_EQ(s.scene(), "Menu");
    }
}

}  // namespace
