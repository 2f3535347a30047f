/*
 * Checks that a Host assembles the engine, services, preferences, mixer and class registry from
 * its options, and that it moves time forward correctly. The tests start from plainOptions() and
 * change one thing at a time. Wiring can be inspected right after construction, while tests that
 * need a scene call start() first, which already uses up one frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "platform/audio/recording_audio.h"
#include "platform/store/pref_store.h"
#include "tests/app/fixture_classes.h"

namespace {

namespace fs = std::filesystem;

app::HostOptions plainOptions() {
    app::HostOptions o;
    o.content = DOORS_SOURCE_DIR "/tests/fixtures/app/plain";
    return o;
}

TEST(Host, StartLoadsTheFirstSceneAndRunsOneFrame) {
    app::Host host(plainOptions());
    ASSERT_TRUE(host.start());
    EXPECT_EQ(host.engine().sceneName(), "Menu");
    EXPECT_EQ(host.engine().frame(), 1u);
    EXPECT_NE(host.engine().find("Hello"), nullptr);
}

TEST(Host, StartFailsWhenTheFirstSceneCannotBeLoaded) {
    app::HostOptions o = plainOptions();
    o.firstScene = "Nowhere";
    app::Host host(std::move(o));
    EXPECT_FALSE(host.start());
    bool said = false;
    // The message may be any of the new log lines, so all are searched for the scene's name and
    // the wording stays free.
    for (const auto& line : host.services().log().takeNew())
        said = said || line.find("Nowhere") != std::string::npos;
    EXPECT_TRUE(said);
}

TEST(Host, WiresTheEngineToItsServicesStoreMixerAndDataFolder) {
    app::TempFolder data;
    app::HostOptions o = plainOptions();
    // This subfolder does not exist yet; the host has to create it before prefs.db can be written
    // there.
    o.data = data.path() / "nested";
    app::Host host(std::move(o));
    rt::Engine& e = host.engine();
    EXPECT_EQ(&e.services(), &host.services());
    EXPECT_EQ(&e.prefs(), &host.prefs());
    EXPECT_EQ(&e.content(), &host.content());
    ASSERT_NE(host.recordingAudio(), nullptr);
    EXPECT_EQ(e.audio(), host.recordingAudio());
    EXPECT_EQ(e.dataFolder(), data.path() / "nested");
    EXPECT_TRUE(host.prefs().setInt("Level", 3));
    EXPECT_TRUE(fs::exists(data.path() / "nested" / "prefs.db"));
    EXPECT_NE(host.registry().find("SoundManager"), nullptr);  // the game's classes
    EXPECT_NE(host.registry().find("PageButtons"), nullptr);   // and the runtime's
}

TEST(Host, WithoutADataFolderUsesATemporaryOneThatGoesWithIt) {
    // Declared outside the block so that the path outlives the host and can be checked after its
    // destructor has run.
    fs::path data;
    {
        app::Host host(plainOptions());
        data = host.dataFolder();
        EXPECT_TRUE(fs::is_directory(data));
        EXPECT_TRUE(host.prefs().setInt("Level", 3));
    }
    EXPECT_FALSE(fs::exists(data));
}

TEST(Host, AddsTestClassesAfterTheGamesOwn) {
    app::HostOptions o = plainOptions();
    o.addClasses = apptest::registerFixtureClasses;
    app::Host host(std::move(o));
    EXPECT_NE(host.registry().find("Clicker"), nullptr);
    EXPECT_NE(host.registry().find("SoundManager"), nullptr);
}

TEST(Host, TheLanguageGoesToTheTestServicesButNotToGivenOnes) {
    app::HostOptions o = plainOptions();
    o.language = "vi";
    // The temporary host lives until the end of the full expression, so the language is compared
    // before its services are gone.
    EXPECT_EQ(app::Host(std::move(o)).services().locale().language(), "vi");

    app::HostOptions given = plainOptions();
    // The two languages differ on purpose of the check: "vi" in the result shows that the given
    // services kept theirs and the option was not applied.
    given.language = "en";
    given.services = std::make_unique<rt::Services>(rt::Services::Parts{
        .clock = std::make_unique<rt::ManualClock>(),
        .links = std::make_unique<rt::RecordingLinkOpener>(),
        .ads = std::make_unique<rt::LocalAdService>(),
        .language = "vi",
    });
    EXPECT_EQ(app::Host(std::move(given)).services().locale().language(), "vi");
}

TEST(Host, AStepMovesTheServicesThenTheEngine) {
    app::Host host(plainOptions());
    ASSERT_TRUE(host.start());
    // Only the difference is compared, because start() has already run a frame.
    const double t0 = host.services().clock().now();
    host.step(0.25f);
    EXPECT_DOUBLE_EQ(host.services().clock().now() - t0, 0.25);
    EXPECT_EQ(host.engine().frame(), 2u);
    // Frame counts add up from here: 2 so far, plus 60 for one second at the default step gives
    // 62, plus 0.1 / 0.05 = 2 gives 64.
    host.runFor(1.0);
    EXPECT_EQ(host.engine().frame(), 62u);
    host.runFor(0.1, 0.05f);
    EXPECT_EQ(host.engine().frame(), 64u);
}

TEST(Host, AnAdvertisingEventCountsAsAChangeOfTheGame) {
    app::Host host(plainOptions());
    ASSERT_TRUE(host.start());
    rt::LocalAdService& ads = *host.services().houseAds();
    rt::Node& hello = *host.engine().find("Hello");
    // A handler that writes to a node directly, outside any engine call.
    ads.events.rewardedFailedToLoad = [&](const std::string&) { hello.localPosition.x = 99; };
    // Lets the scene settle first, so that the next frame can serve as a baseline in which nothing
    // changes.
    host.runFor(0.5);
    const auto still = host.engine().changes();
    host.step(1.0f / 60);
    EXPECT_EQ(host.engine().changes(), still) << "a frame with no event changes nothing";

    ads.setMode(rt::AdMode::Fail);
    // The failed load must have called the handler by the end of the next step. The handler writes
    // the field directly, so changes() can rise only if the event itself is counted.
    ads.loadRewarded("unit", {});
    host.step(1.0f / 60);
    EXPECT_EQ(hello.localPosition.x, 99);
    EXPECT_GT(host.engine().changes(), still);
}

TEST(Host, FramesForCountsTheFramesThatReachTheTime) {
    struct Case {
        double seconds, dt;
        long frames;
    };
    // The count is rounded up: 0.01 s at 1/60 is 0.6 of a frame and needs 1. The float 1.0f / 60
    // is slightly above 1/60, so one second gives about 59.999997, which must still come out as
    // 60. Zero or negative time gives no frames, and a zero step gives 0 instead of a division by
    // zero.
    const Case cases[] = {
        {1.0, 1.0f / 60, 60},
        {240, 1.0f / 60, 14400},
        {0.01, 1.0f / 60, 1},
        {0, 1.0f / 60, 0},
        {-1, 1.0f / 60, 0},
        {0.5, 0.1, 5},
        {1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::framesFor(c.seconds, c.dt), c.frames) << c.seconds << " / " << c.dt;
}

}  // namespace
