// Full-screen advertisements between rooms: shown only once the interval of the local clock has
// passed, and after a show the next eligible request only loads a new one.

#include <gtest/gtest.h>

#include "game/ads/ads_manager.h"
#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::kFrame;

int shown(GameSession& s) {
    return s.ads().counters().interstitialsShown;
}

// Replays the room (a way out of the room asks for a full-screen advertisement) at `at` on the
// local clock, and waits for the room to be back.
void replayAt(GameSession& s, double at) {
    s.clock().set(at);
    s.press("Pause");
    s.press("replay");
    s.runFor(0.2 + kFrame);
}

TEST(Interstitial, TheIntervalFromTheStartMustBeExceeded) {
    struct Case {
        double after;
        int shows;
    };
    for (Case c : {Case{100, 0}, Case{240, 0}, Case{240.5, 1}}) {
        SCOPED_TRACE(c.after);
        GameSession s;
        s.enterRoom(1);
        ASSERT_TRUE(s.ads().counters().interstitialLoaded);
        replayAt(s, s.startTime() + c.after);
        EXPECT_EQ(shown(s), c.shows);
    }
}

TEST(Interstitial, AfterAShowTheNextEligibleRequestOnlyLoads) {
    GameSession s;
    s.enterRoom(1);
    const double first = s.startTime() + 240.5;
    replayAt(s, first);
    ASSERT_EQ(shown(s), 1);
    EXPECT_FALSE(s.ads().counters().interstitialLoaded) << "a shown one must be loaded again";

    replayAt(s, first + 240);  // within the interval of the show: nothing at all
    EXPECT_EQ(shown(s), 1);
    EXPECT_FALSE(s.ads().counters().interstitialLoaded);

    replayAt(s, first + 240.5);  // eligible: loads, shows nothing
    EXPECT_EQ(shown(s), 1);
    EXPECT_TRUE(s.ads().counters().interstitialLoaded);

    replayAt(s, first + 241);  // still measured from the last show: shows
    EXPECT_EQ(shown(s), 2);
}

TEST(Interstitial, EveryWayOutOfTheRoomAsksForOne) {
    for (const char* control : {"next", "replay", "back", "home"}) {
        SCOPED_TRACE(control);
        GameSession s({{"LevelLock", 2}});
        s.enterRoom(1);
        s.winRoom();
        s.clock().set(s.startTime() + 300);
        s.press(std::string("PanelWin/") + control);
        EXPECT_EQ(shown(s), 1);
    }
}

TEST(Interstitial, SpendingAStoredSkipAsksForOne) {
    GameSession s({{"Skips", 1}});
    s.enterRoom(1);
    s.press("Skip");
    s.clock().set(s.startTime() + 300);
    s.press("ShowSkip");
    EXPECT_EQ(shown(s), 1);
}

TEST(Interstitial, NoneIsShownWhileNothingLoads) {
    for (rt::AdMode mode : {rt::AdMode::None, rt::AdMode::Fail}) {
        GameSession s({}, game_test::watchedAds(mode));
        s.enterRoom(1);
        replayAt(s, s.startTime() + 300);
        replayAt(s, s.startTime() + 600);
        EXPECT_EQ(shown(s), 0);
        EXPECT_FALSE(s.ads().counters().interstitialLoaded);
        // Loads that resolve later are shown by a later eligible request.
        s.ads().setMode(rt::AdMode::Ready);
        replayAt(s, s.startTime() + 900);
        replayAt(s, s.startTime() + 901);
        EXPECT_EQ(shown(s), 1);
    }
}

}  // namespace
