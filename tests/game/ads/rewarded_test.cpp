// Rewarded videos offered in the room when the player holds no hint or skip: what a watched
// video grants, the bound of 41 on a skip's unlock, and what the player sees with no video.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ads/ads_manager.h"
#include "tests/game/navigation/game_session.h"

namespace {

using game_test::GameSession;
using game_test::kFrame;
using game_test::shown;
using game_test::Stored;

// The room's "Hint" and "Skip" buttons open the video offers when the player holds none.
void openHintOffer(GameSession& s) {
    s.press("Hint");
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(shown(s.gm().panelBuyHints));
}
void openSkipOffer(GameSession& s) {
    s.press("Skip");
    ASSERT_TRUE(shown(s.gm().panelBuySkips));
}

class RewardedHint : public ::testing::TestWithParam<int> {};

// The reward is followed from the press to the room: the press shows the video and sets
// numberReward to 1, and the next frame delivers the reward, which swaps the offer for the hint
// pages. It lives only in the room's numberShowHints, so loading the room again loses it.
TEST_P(RewardedHint, OpensTheHintPagesForThisVisitOnly) {
    const int room = GetParam();
    GameSession s({{"LevelLock", 42}});
    s.enterRoom(room);
    openHintOffer(s);
    // Drops the sounds made so far, so that the next check hears the Show press alone.
    s.heard();

    s.press("PanelBuyHints/Show");
    EXPECT_EQ(s.heard(), std::vector<std::string>{"press"});
    EXPECT_EQ(game::AdsManager::Instance()->numberReward, 1);
    EXPECT_EQ(s.ads().counters().rewardedShown, 1);
    s.frame();  // the watched video's events arrive
    EXPECT_EQ(s.room().numberShowHints, 1);
    EXPECT_FALSE(shown(s.gm().panelBuyHints));
    EXPECT_TRUE(shown(s.room().panelShowHints));
    // -1000 is what stored() gives here for a key that was never written.
    EXPECT_EQ(s.stored("Hints"), -1000) << "nothing stored";
    // The key counts rooms from 0: room 3 would use "listHint2".
    EXPECT_EQ(s.stored("listHint" + std::to_string(room - 1)), -1000);
    EXPECT_EQ(s.gm().level, room) << "the room stays";

    s.press("Pause");
    s.press("replay");
    // Replay waits 0.2 s before it loads the room; the extra frame carries the run past that
    // moment.
    s.runFor(0.2 + kFrame);
    EXPECT_EQ(s.room().numberShowHints, 0) << "gone on the next visit";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RewardedHint, ::testing::Values(3, 41, 42));

// The first pair is the state before the skip, the second what must be stored and loaded after it.
struct SkipCase {
    int room, levelLock;
    int storedLock, nextRoom;
};

class RewardedSkip : public ::testing::TestWithParam<SkipCase> {};

// The lock rises by one only when the skipped room is the highest unlocked one and is at most 41,
// and the next room is never beyond 42. Room 3 with lock 3 gives lock 4 and room 4; with lock 10
// the lock stays 10 and room 4 still loads; room 42 with lock 42 changes neither number.
TEST_P(RewardedSkip, MarksTheRoomSkippedAndLoadsTheNextRoomAtOnce) {
    const SkipCase& c = GetParam();
    GameSession s({{"LevelLock", c.levelLock}});
    s.enterRoom(c.room);
    // Kept only to compare addresses: once the next room has loaded, this object may be gone and
    // must not be dereferenced.
    game::GameManager* skipped = &s.gm();
    openSkipOffer(s);

    s.press("PanelBuySkips/Show");
    EXPECT_EQ(game::AdsManager::Instance()->numberReward, 2);
    s.frame();
    // Rooms count from 0 in this key as well, so skipping room 3 writes "Int2".
    EXPECT_EQ(s.stored("Int" + std::to_string(c.room - 1)), 1);
    EXPECT_EQ(s.stored("LevelLock"), c.storedLock);
    EXPECT_EQ(s.stored("Level"), c.nextRoom);
    ASSERT_NE(game::GameManager::instanceGame.get(), skipped) << "loaded without the 0.2 s wait";
    EXPECT_EQ(s.gm().level, c.nextRoom);
    EXPECT_EQ(s.gm().levelLock, c.storedLock);
    EXPECT_FALSE(shown(s.gm().panelLoading));
    EXPECT_EQ(s.stored("Skips"), -1000) << "the held skips are not touched";
}

INSTANTIATE_TEST_SUITE_P(Rooms, RewardedSkip,
                         ::testing::Values(SkipCase{3, 10, 10, 4},    // a room replayed
                                           SkipCase{3, 3, 4, 4},      // the highest room
                                           SkipCase{41, 41, 42, 42},  // unlocks the last room
                                           SkipCase{42, 42, 42, 42},  // the bound of 41
                                           SkipCase{42, 43, 43, 42}));

// Each offer has its own notice, so the skip notice must still be hidden after the hint request
// fails. The offer stays open, no reward reaches the room and no skip mark is stored.
TEST(RewardedVideo, WithNoVideoReadyTheOfferShowsItsNotice) {
    for (rt::AdMode mode : {rt::AdMode::None, rt::AdMode::Fail}) {
        GameSession s({{"LevelLock", 3}}, game_test::watchedAds(mode));
        s.enterRoom(3);
        openHintOffer(s);
        s.press("PanelBuyHints/Show");
        s.frame();
        EXPECT_TRUE(shown(s.gm().txtNotifyHints.node()));
        EXPECT_FALSE(shown(s.gm().txtNotifySkips.node()));
        EXPECT_EQ(s.room().numberShowHints, 0);
        EXPECT_TRUE(shown(s.gm().panelBuyHints));

        openSkipOffer(s);
        s.press("PanelBuySkips/Show");
        s.frame();
        EXPECT_TRUE(shown(s.gm().txtNotifySkips.node()));
        EXPECT_EQ(s.stored("Int2"), -1000);
        EXPECT_EQ(s.ads().counters().rewardedShown, 0);
    }
}

// Three presses give one show. Changing the mode loads nothing by itself; it takes the second
// press to ask again, and the third finds the video ready.
TEST(RewardedVideo, AVideoThatLoadsLaterIsShownOnTheNextRequest) {
    GameSession s({{"LevelLock", 3}}, game_test::watchedAds(rt::AdMode::Fail));
    s.enterRoom(3);
    openHintOffer(s);
    s.press("PanelBuyHints/Show");  // fails again, and asks again
    s.ads().setMode(rt::AdMode::Ready);
    s.press("PanelBuyHints/Show");  // the request made now loads at once
    s.press("PanelBuyHints/Show");
    EXPECT_EQ(s.ads().counters().rewardedShown, 1);
}

TEST(RewardedVideo, TheNextVideoLoadsWhenOneCloses) {
    GameSession s({{"LevelLock", 3}});
    s.enterRoom(3);
    openHintOffer(s);
    s.press("PanelBuyHints/Show");
    // Checked before a frame runs: the video has been used up, and its closing event has not
    // arrived yet.
    EXPECT_FALSE(s.ads().counters().rewardedLoaded);
    s.frame();
    // No further press was made, so the close itself asked for the next video.
    EXPECT_TRUE(s.ads().counters().rewardedLoaded);
}

TEST(RewardedVideo, CancelClosesTheOffers) {
    GameSession s;
    s.enterRoom(1);
    openHintOffer(s);
    s.press("PanelBuyHints/Cancel");
    EXPECT_FALSE(shown(s.gm().panelBuyHints));
    openSkipOffer(s);
    s.press("PanelBuySkips/Cancel");
    EXPECT_FALSE(shown(s.gm().panelBuySkips));
    EXPECT_EQ(s.ads().counters().rewardedShown, 0);
}

}  // namespace
