// The play scene's own panels: the music and sound switches while the room is played, and the
// rating prompt once it is won (stars, confirm, close).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/menus/music_manager.h"
#include "game/menus/sound_manager.h"
#include "platform/services/services.h"
#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::shown;
using game_test::Stored;
using Kind = rt::AudioRecord::Kind;

// control does double duty as the name of the node to press and as the key its value is stored
// under.
struct SwitchCase {
    const char* control;
    const char* on;
    const char* off;
    bool effects;  // the sound switch (else the music switch)
};

// Reads the flag on the live audio source and not the stored number, so a switch that stored its
// value without applying it would be caught.
bool mutedOf(const SwitchCase& c) {
    return c.effects ? game::SoundManager::instance->source->mute
                     : game::MusicManager::instance->source->mute;
}

class PlaySwitch : public ::testing::TestWithParam<SwitchCase> {};

// With nothing stored the switch counts as on: the first press stores 1 and mutes, the second
// stores 0 and unmutes. The press sound must be recorded before the mute, or the sound switch
// would silence its own click.
TEST_P(PlaySwitch, EachPressFlipsStoresAndAppliesAfterThePressSound) {
    const SwitchCase& c = GetParam();
    GameSession s;
    s.enterRoom(1);
    for (int value : {1, 0}) {
        SCOPED_TRACE(value);
        s.press(c.control);
        EXPECT_EQ(s.stored(c.control), value);
        EXPECT_EQ(s.find(c.control)->image->sprite.name, value ? c.off : c.on);
        EXPECT_EQ(mutedOf(c), value == 1);
        // Reading drains the records, so they are taken once into a local. Exactly two are
        // expected per press, which holds on the first pass because enterRoom has discarded the
        // sounds of entering.
        const auto records = s.records();
        ASSERT_EQ(records.size(), 2u);
        EXPECT_EQ(records[0].kind, Kind::OneShot);
        EXPECT_EQ(records[0].clip, "press");
        EXPECT_EQ(records[1].kind, Kind::Mute);
    }
}

// The fallback of -1000 shows that the key was never written, which a stored 0 would not.
TEST_P(PlaySwitch, AfterTheWinAPressOnlyPlaysThePressSound) {
    const SwitchCase& c = GetParam();
    GameSession s;
    s.enterRoom(1);
    s.winRoom();
    s.records();
    s.press(c.control);
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.stored(c.control), -1000);
    EXPECT_FALSE(mutedOf(c));
}

// The flip knows just 0 and 1. A stored 2 counts as on for the sprite, and the press leaves it at
// 2 instead of forcing it to a valid value.
TEST_P(PlaySwitch, AStoredValueOutsideZeroAndOneIgnoresPresses) {
    const SwitchCase& c = GetParam();
    GameSession s({{c.control, 2}});
    s.enterRoom(1);
    s.press(c.control);
    EXPECT_EQ(s.stored(c.control), 2);
    EXPECT_EQ(s.find(c.control)->image->sprite.name, c.on);
}

INSTANTIATE_TEST_SUITE_P(Switches, PlaySwitch,
                         ::testing::Values(SwitchCase{"Music", "music_on", "music_off", false},
                                           SwitchCase{"Sound", "sound_on", "sound_off", true}),
                         [](const auto& info) { return std::string(info.param.control); });

// A room won with the rating counter at 4: the win makes it 5, a multiple of the period, and
// the prompt shows with the win panel.
class RatingPrompt : public ::testing::Test {
  protected:
    // Uses EXPECT because fatal assertions cannot be used in a constructor. The links and sounds
    // of the win are drained last, so each test sees its own presses alone.
    RatingPrompt() : s({{"Rate", 4}}) {
        s.enterRoom(1);
        s.winRoom();
        EXPECT_TRUE(shown(s.gm().panelRate));
        s.host().services().recordingLinks()->takeNew();
        s.heard();
    }

    // Sprite names in the order of btnRate, so a whole rating can be compared at once.
    std::vector<std::string> stars() {
        std::vector<std::string> out;
        for (auto& star : s.gm().btnRate) out.push_back(star.node()->image->sprite.name);
        return out;
    }
    std::vector<std::string> links() { return s.host().services().recordingLinks()->takeNew(); }

    GameSession s;
};

// The lower star comes second on purpose: going from 4 to 2 must empty stars 3 and 4 again, not
// merely fill the first two.
TEST_F(RatingPrompt, AStarFillsItselfAndTheStarsBeforeIt) {
    s.press("Start4");
    s.press("Start2");
    EXPECT_EQ(s.heard(), (std::vector<std::string>{"press", "press"}));
    EXPECT_EQ(s.gm().numberStar, 2);
    EXPECT_EQ(stars(), (std::vector<std::string>{"star_full", "star_full", "star_empty",
                                                 "star_empty", "star_empty"}));
}

TEST_F(RatingPrompt, ConfirmingOneToThreeStarsShowsTheThankYouView) {
    // The last star pressed decides. Had the earlier 4 counted, Confirm would have opened the
    // store page and closed the prompt.
    s.press("Start4");
    s.press("Start2");
    s.press("Confirm");
    EXPECT_EQ(s.stored("Rate"), -8);
    EXPECT_EQ(s.gm().countRate, -8);
    EXPECT_TRUE(links().empty());
    EXPECT_TRUE(shown(s.gm().panelRate)) << "the prompt stays open";
    EXPECT_EQ(s.gm().txtTitleRate->text, "THANKS YOU!");
    const rt::TextLabel& content = *s.gm().txtContentRate;
    EXPECT_EQ(content.text, "I Love You!");
    EXPECT_EQ(content.fontSize, 70);
    EXPECT_EQ(content.color, (rt::Color{1, 0, 0, 1}));
    EXPECT_EQ(s.gm().txtContentRate.node()->localPosition, (rt::Vec3{0, -37, 0}));
    for (auto& star : s.gm().btnRate) EXPECT_FALSE(shown(star.node()));
    // find returns null for inactive nodes, so this means hidden, not necessarily removed.
    // CloseRate has to stay active as the way out of the thank-you view.
    EXPECT_EQ(s.find("Confirm"), nullptr);
    ASSERT_NE(s.find("CloseRate"), nullptr);

    s.press("CloseRate");
    EXPECT_FALSE(shown(s.gm().panelRate));
}

// Takes the won room from RatingPrompt and adds the parameter, here the name of the star to press.
class RatingPromptHighStars : public RatingPrompt,
                              public ::testing::WithParamInterface<const char*> {};

// "Rate" ends at -8 just as with fewer stars; what differs is the link opened and the prompt
// closing by itself.
TEST_P(RatingPromptHighStars, OpenTheStorePageAndCloseThePrompt) {
    s.press(GetParam());
    s.press("Confirm");
    EXPECT_EQ(links(), std::vector<std::string>{"market://details?id=com.fortytwodoors.game"});
    EXPECT_FALSE(shown(s.gm().panelRate));
    EXPECT_EQ(s.stored("Rate"), -8);
}

INSTANTIATE_TEST_SUITE_P(Stars, RatingPromptHighStars, ::testing::Values("Start4", "Start5"));

// The counter stays at the 5 the win gave it, so an empty confirmation does not count as a rating.
TEST_F(RatingPrompt, ConfirmWithoutAStarDoesNothing) {
    s.press("Confirm");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.stored("Rate"), 5);
    EXPECT_TRUE(shown(s.gm().panelRate));
    EXPECT_TRUE(links().empty());
}

// The new period has to reach both the store and the live manager. "Rate" is left at 5, which is
// no multiple of 10, so the next multiple is 10 itself.
TEST_F(RatingPrompt, ClosingWithoutARatingSetsThePeriodTo10) {
    s.press("CloseRate");
    EXPECT_EQ(s.stored("NumberRate"), 10);
    EXPECT_EQ(s.gm().numberToRate, 10);
    EXPECT_FALSE(shown(s.gm().panelRate));
    EXPECT_EQ(s.stored("Rate"), 5);
}

// A pause here would set the time scale to 0, so the scale is checked as well as the panel.
TEST_F(RatingPrompt, ThePauseControlDoesNothingOnceTheRoomIsWon) {
    s.press("Pause");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(s.engine().timeScale, 1);
    EXPECT_FALSE(shown(s.gm().panelPause)) << "no panel whose resume would do nothing";
}

}  // namespace
