/*
 * Drives the local ad service through loads, shows, closes and timed updates, and checks which
 * events come out and when. The fixture builds a service from a given configuration and hangs
 * handlers on it that write into one shared list. A step clears that list, runs a single update
 * and returns what the update raised. Load, show and close calls are expected to leave the list
 * empty, so a test sees their outcome only by stepping afterwards. A test has to call make()
 * before it relies on recorded events, because the handlers are attached there.
 */
#include "platform/services/local_ad_service.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace rt {
// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of AdCounters. A failed comparison of counters then names the field that differs.
void PrintTo(const AdCounters& c, std::ostream* os) {
    *os << "{interstitialLoaded " << c.interstitialLoaded << ", interstitialsShown "
        << c.interstitialsShown << ", bannersRequested " << c.bannersRequested << ", bannerShown "
        << c.bannerShown << ", rewardedLoaded " << c.rewardedLoaded << ", rewardedShown "
        << c.rewardedShown << "}";
}
}  // namespace rt

namespace {

using rt::AdFormat;
using rt::AdMode;
using rt::LocalAdConfig;
using rt::LocalAdService;
using Events = std::vector<std::string>;

// A service whose every event is written down as it is raised, the way the game listens to it.
struct AdsFixture : ::testing::Test {
    // The assignment puts a new service in place of the old one, so the handlers must be attached
    // after it. They capture the fixture, not the service, and keep writing to the same list when
    // a test calls make() again in a loop. The list itself is not cleared here.
    void make(LocalAdConfig config) {
        ads = LocalAdService(config);
        ads.events.interstitialClosed = [this] { raised.push_back("interstitialClosed"); };
        ads.events.interstitialFailedToLoad = [this](const std::string& reason) {
            raised.push_back("interstitialFailed: " + reason);
        };
        ads.events.rewardEarned = [this] { raised.push_back("rewardEarned"); };
        ads.events.rewardedClosed = [this] { raised.push_back("rewardedClosed"); };
        ads.events.rewardedFailedToLoad = [this](const std::string& reason) {
            raised.push_back("rewardedFailed: " + reason);
        };
    }
    // Events raised by one update.
    Events step(double dt = 1.0 / 60) {
        // Whatever was recorded before this call is dropped, so a test that cares about events
        // raised between two steps must look at the list before stepping again.
        raised.clear();
        const bool reported = ads.update(dt);
        EXPECT_EQ(reported, !raised.empty()) << "update tells whether it raised events";
        return raised;
    }
    void load(AdFormat format) {
        switch (format) {
            case AdFormat::Interstitial:
                return ads.loadInterstitial("unit-full", {});
            case AdFormat::Banner:
                return ads.loadBanner("unit-banner", {});
            case AdFormat::Rewarded:
                return ads.loadRewarded("unit-reward", {});
        }
    }
    // The banner is judged by a counter that turns true only when it is both loaded and asked for.
    // Callers must therefore have called showBanner(), or a loaded banner would count as not
    // loaded.
    bool loaded(AdFormat format) {
        switch (format) {
            case AdFormat::Interstitial:
                return ads.isInterstitialLoaded();
            case AdFormat::Banner:
                return ads.counters().bannerShown;  // shown once loaded
            case AdFormat::Rewarded:
                break;
        }
        // The rewarded case breaks out of the switch to get here, so the function ends in a return
        // whatever the format.
        return ads.isRewardedLoaded();
    }

    LocalAdService ads;
    Events raised;
};

TEST_F(AdsFixture, InterstitialLoadsAtOnceShowsUntilClosedAndMustBeLoadedAgain) {
    make({});
    ads.initialize("app-id");
    ads.loadInterstitial("unit-full", {});
    EXPECT_TRUE(ads.isInterstitialLoaded());
    EXPECT_EQ(ads.appId(), "app-id");
    EXPECT_EQ(ads.unitId(AdFormat::Interstitial), "unit-full");

    ASSERT_TRUE(ads.showInterstitial());
    EXPECT_FALSE(ads.isInterstitialLoaded());
    ASSERT_TRUE(ads.showing());
    EXPECT_EQ(ads.showing()->format, AdFormat::Interstitial);
    EXPECT_EQ(step(10), Events{}) << "an interstitial stays up until it is closed";

    EXPECT_TRUE(ads.close());
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(raised.empty()) << "close() raises nothing itself";
    // The close is only noted when it happens; the next update delivers its event.
    EXPECT_EQ(step(), Events{"interstitialClosed"});
    EXPECT_FALSE(ads.showInterstitial()) << "a shown interstitial is not loaded any more";
    EXPECT_FALSE(ads.close());
}

TEST_F(AdsFixture, RewardedVideoEarnsItsRewardOnlyWhenTheCountdownHasRunOut) {
    make({.rewardSeconds = 5});
    ads.loadRewarded("unit-reward", {});
    ASSERT_TRUE(ads.showRewarded());
    // 4.5 of the 5 seconds are used up, which leaves 0.5 on the countdown when the card is closed.
    step(4.5);
    EXPECT_NEAR(ads.showing()->secondsUntilReward, 0.5, 1e-9);
    ads.close();
    EXPECT_EQ(step(), Events{"rewardedClosed"}) << "closed half a second early: no reward";

    // Showing used up the first video, so a second one has to be loaded before the countdown can
    // be tried to its end.
    ads.loadRewarded("unit-reward", {});
    ASSERT_TRUE(ads.showRewarded());
    step(4.5);
    step(0.5);
    // 5, 4.5 and 0.5 are exact in binary, so the countdown can be compared with 0 without a
    // tolerance.
    EXPECT_EQ(ads.showing()->secondsUntilReward, 0);
    EXPECT_TRUE(raised.empty()) << "the reward waits for the close";
    ads.close();
    // The order is part of the contract: the reward arrives before the close, so a game that
    // resumes on the close already has it.
    EXPECT_EQ(step(), (Events{"rewardEarned", "rewardedClosed"}));
}

TEST_F(AdsFixture, LoadDelayIsCountedByUpdatesForEveryFormat) {
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded}) {
        SCOPED_TRACE(static_cast<int>(format));
        make({.loadDelay = 2});
        load(format);
        // Asking before the load is done is allowed: the banner appears when the delay has passed.
        // For the other two formats the call makes no difference to the result.
        ads.showBanner();
        EXPECT_FALSE(loaded(format));
        step(1.5);
        EXPECT_FALSE(loaded(format));
        // 1.5 + 0.5 reaches the delay of 2 exactly, which is enough to finish the load. Success
        // raises no event; only the loaded state changes.
        EXPECT_EQ(step(0.5), Events{});
        EXPECT_TRUE(loaded(format));
    }
}

TEST_F(AdsFixture, ShowingNothingLoadedOrOverAnotherCardDoesNothing) {
    make({});
    EXPECT_FALSE(ads.showInterstitial());
    EXPECT_FALSE(ads.showRewarded());
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(step(), Events{});
    // Refused shows must not be counted either.
    EXPECT_EQ(ads.counters(), rt::AdCounters{});

    ads.loadInterstitial("unit-full", {});
    ads.loadRewarded("unit-reward", {});
    ASSERT_TRUE(ads.showInterstitial());
    EXPECT_FALSE(ads.showRewarded()) << "one full-screen card at a time";
    // The refused show must not use up the video, which stays loaded for later.
    EXPECT_TRUE(ads.isRewardedLoaded());
    EXPECT_EQ(ads.counters().rewardedShown, 0);
}

TEST_F(AdsFixture, AutoCompleteRaisesRewardedThenClosedWithinOneUpdate) {
    make({.autoComplete = true});
    ads.loadRewarded("unit-reward", {});
    ads.loadInterstitial("unit-full", {});

    ASSERT_TRUE(ads.showRewarded());
    EXPECT_FALSE(ads.showing());
    EXPECT_TRUE(raised.empty()) << "no event from inside show()";
    EXPECT_EQ(step(), (Events{"rewardEarned", "rewardedClosed"}));

    // This interstitial was loaded before the video was shown, so the video's show and close must
    // have left it untouched.
    ASSERT_TRUE(ads.showInterstitial());
    EXPECT_EQ(step(), Events{"interstitialClosed"});
    EXPECT_FALSE(ads.isRewardedLoaded());
    EXPECT_FALSE(ads.isInterstitialLoaded());
}

TEST_F(AdsFixture, FailModeRaisesFailedToLoadFromTheUpdateWhenTheDelayHasPassed) {
    struct Case {
        AdFormat format;
        double delay;
        Events expected;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, 0, {"interstitialFailed: no ad available"}},
        {AdFormat::Rewarded, 0, {"rewardedFailed: no ad available"}},
        {AdFormat::Rewarded, 1, {"rewardedFailed: no ad available"}},
        {AdFormat::Banner, 0, {}},  // a banner has no failure event; it just never shows
    };
    for (const Case& c : cases) {
        // Adds the delay to ten times the format, so the two rewarded cases get different numbers
        // in a failure message.
        SCOPED_TRACE(static_cast<int>(c.format) * 10 + c.delay);
        make({.mode = AdMode::Fail, .loadDelay = c.delay});
        load(c.format);
        // Without this a banner would count as not loaded merely because it was hidden, and the
        // check below would prove nothing.
        ads.showBanner();
        EXPECT_TRUE(raised.empty()) << "no event from inside the load call";
        if (c.delay > 0) {
            EXPECT_EQ(step(c.delay / 2), Events{});
        }
        // A delay of 1 is split into 0.5 with no event and 0.5 that brings the failure. With no
        // delay this is a step of 0 seconds, which must still deliver it.
        EXPECT_EQ(step(c.delay / 2), c.expected);
        EXPECT_FALSE(loaded(c.format));
        EXPECT_EQ(step(100), Events{}) << "one failure per load";
    }
}

TEST_F(AdsFixture, NoneModeNeverLoadsUntilTheModeChanges) {
    make({.mode = AdMode::None});
    ads.loadInterstitial("unit-full", {});
    ads.loadRewarded("unit-reward", {});
    // In this mode a load is neither answered nor failed, however much time passes; it stays
    // pending.
    EXPECT_EQ(step(1000), Events{});
    EXPECT_FALSE(ads.isInterstitialLoaded());
    EXPECT_FALSE(ads.showRewarded());

    ads.setMode(AdMode::Ready);
    step();
    EXPECT_TRUE(ads.isInterstitialLoaded()) << "the pending load answers once ads are back";
    EXPECT_TRUE(ads.isRewardedLoaded());
}

TEST_F(AdsFixture, HouseAdsLoadWithAnEmptyUnitId) {
    make({});
    ads.loadRewarded("", {});
    EXPECT_TRUE(ads.isRewardedLoaded());
    EXPECT_EQ(step(), Events{});
}

TEST_F(AdsFixture, ANewInterstitialReplacesTheOldOneButARewardedLoadKeepsTheCurrentVideo) {
    // The delay makes a replacement visible: with none, the second interstitial would be loaded at
    // once and look just like the first.
    make({.loadDelay = 1});
    ads.loadInterstitial("first", {});
    ads.loadRewarded("first", {});
    step(1);
    ASSERT_TRUE(ads.isInterstitialLoaded());
    ASSERT_TRUE(ads.isRewardedLoaded());

    ads.loadInterstitial("second", {});
    ads.loadRewarded("second", {});
    EXPECT_FALSE(ads.isInterstitialLoaded());
    EXPECT_EQ(ads.unitId(AdFormat::Interstitial), "second");
    EXPECT_TRUE(ads.isRewardedLoaded());
    EXPECT_EQ(ads.unitId(AdFormat::Rewarded), "first");
}

TEST_F(AdsFixture, HandlersMayLoadAgainAndReplaceThemselvesWhatTheyCauseComesNextUpdate) {
    make({.autoComplete = true});
    int closedCalls = 0;
    // The unit is captured by value, so it lives inside the handler object. Clearing the handler
    // from within must not destroy that object before the call returns, or the load below would
    // read a dead string.
    ads.events.rewardedClosed = [&, unit = std::string("unit-reward")] {
        ++closedCalls;
        ads.events.rewardedClosed = nullptr;  // drops the handler that is running
        // Failing turns the reload into an event, which shows in which update its outcome arrives.
        ads.setMode(AdMode::Fail);
        ads.loadRewarded(unit, {});  // still reads its own capture
    };
    ads.loadRewarded("unit-reward", {});
    ads.showRewarded();
    // The test's own handler has replaced the recording one, so the close is missing from the list
    // and is counted by closedCalls instead.
    EXPECT_EQ(step(), Events{"rewardEarned"});
    EXPECT_EQ(closedCalls, 1);
    EXPECT_EQ(step(), Events{"rewardedFailed: no ad available"});
}

TEST_F(AdsFixture, BannerIsOnScreenWhileShownAndLoadedAndANewRequestStartsHidden) {
    make({.loadDelay = 1});
    ads.loadBanner("unit-banner", {});
    ads.showBanner();
    EXPECT_FALSE(ads.isBannerShown()) << "still loading";
    step(1);
    EXPECT_TRUE(ads.isBannerShown());
    ads.hideBanner();
    EXPECT_FALSE(ads.isBannerShown());
    ads.showBanner();

    // The new request also cancels the earlier showBanner(), so finishing the load is not enough
    // to put the banner on screen.
    ads.loadBanner("unit-banner", {});
    step(1);
    EXPECT_FALSE(ads.isBannerShown()) << "the new banner waits for showBanner()";
    ads.showBanner();
    EXPECT_TRUE(ads.isBannerShown());
    EXPECT_EQ(ads.counters().bannersRequested, 2);
}

TEST_F(AdsFixture, CountersFollowASession) {
    make({.autoComplete = true});
    ads.loadBanner("unit-banner", {});
    ads.showBanner();
    ads.loadInterstitial("unit-full", {});
    ads.loadRewarded("unit-reward", {});
    EXPECT_EQ(ads.counters(), (rt::AdCounters{.interstitialLoaded = true,
                                              .bannersRequested = 1,
                                              .bannerShown = true,
                                              .rewardedLoaded = true}));
    ads.showInterstitial();
    ads.showRewarded();
    step();
    ads.loadRewarded("unit-reward", {});
    ads.showRewarded();
    // The loaded flags drop once an ad is shown, while the shown counts add up: two videos give 2.
    // The banner is unaffected by the full-screen ads.
    EXPECT_EQ(ads.counters(), (rt::AdCounters{.interstitialsShown = 1,
                                              .bannersRequested = 1,
                                              .bannerShown = true,
                                              .rewardedShown = 2}));
}

TEST_F(AdsFixture, UnusableTimesCountAsZero) {
    // NaN compares false with everything, so a countdown that took it as it is could never be seen
    // to reach 0.
    make({.loadDelay = -3, .rewardSeconds = std::nan("")});
    ads.loadRewarded("unit-reward", {});
    EXPECT_TRUE(ads.isRewardedLoaded()) << "a negative delay loads at once";
    ads.showRewarded();
    // A NaN frame time must not spoil the countdown, which is already at 0 here.
    step(std::nan(""));
    EXPECT_EQ(ads.showing()->secondsUntilReward, 0);
    ads.close();
    EXPECT_EQ(step(), (Events{"rewardEarned", "rewardedClosed"}));
}

}  // namespace
