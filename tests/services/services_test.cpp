/*
 * Checks how the bundle of services is put together for tests and for desktop, that one without
 * its parts is refused, and that the link recorder keeps what it opened. In both set-ups a single
 * update() call moves the ads along with the frame time.
 */
#include "platform/services/services.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Services, ForTestsHoldsDoublesThatTheFrameLoopDrives) {
    // Completing by itself matters here: nothing closes the ad, yet its reward must arrive with
    // the next update.
    auto services = rt::Services::forTests({.autoComplete = true});
    ASSERT_NE(services.manualClock(), nullptr);
    ASSERT_NE(services.recordingLinks(), nullptr);
    ASSERT_NE(services.houseAds(), nullptr);
    EXPECT_EQ(services.locale().language(), "en");

    bool rewarded = false;
    services.ads().events.rewardEarned = [&] { rewarded = true; };
    services.ads().loadRewarded("unit-reward", {});
    services.ads().showRewarded();
    services.update(0.25);
    EXPECT_TRUE(rewarded);
    EXPECT_EQ(services.clock().now(), 0.25) << "the manual clock moves with the frames";
}

TEST(Services, ForDesktopUsesTheRealClockAndTheHouseAds) {
    auto services = rt::Services::forDesktop(std::make_unique<rt::RecordingLinkOpener>());
    // A null manual clock is how callers can tell that time is not theirs to set.
    EXPECT_EQ(services.manualClock(), nullptr);
    ASSERT_NE(services.houseAds(), nullptr);
    services.ads().loadInterstitial("unit-full", {});
    EXPECT_FALSE(services.ads().isInterstitialLoaded()) << "desktop ads take a moment to load";
    services.update(1.0);
    EXPECT_TRUE(services.ads().isInterstitialLoaded());
}

TEST(Services, AMissingPartIsRefused) {
    EXPECT_THROW(rt::Services(rt::Services::Parts{}), std::invalid_argument);
}

TEST(RecordingLinkOpener, RecordsEveryLinkAndRefusesAnEmptyOne) {
    rt::RecordingLinkOpener links;
    EXPECT_TRUE(links.open("market://details?id=a.b"));
    EXPECT_FALSE(links.open(""));
    EXPECT_TRUE(links.open("https://example.org"));
    // The refused link leaves no entry, and taking the list empties it.
    EXPECT_EQ(links.takeNew(),
              (std::vector<std::string>{"market://details?id=a.b", "https://example.org"}));
    EXPECT_TRUE(links.takeNew().empty());
}

}  // namespace
