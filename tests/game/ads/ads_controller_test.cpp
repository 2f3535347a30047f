// The advertising controller itself: one kept controller for the whole run, its settings read
// from the content's settings file, and the banner once room 3 is unlocked.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/host/temp_folder.h"
#include "game/ads/ads_manager.h"
#include "tests/game/navigation/game_session.h"

namespace {

namespace fs = std::filesystem;
using game::AdsManager;
using game_test::GameSession;

// Checks that one advertising controller survives scene changes, that the banner depends on the
// stored LevelLock, and that identifiers and the interval come from settings.json. The first two
// tests play a full GameSession, while the AdSettingsFile tests start a bare host on a temporary
// content folder through start(), which returns what that start logged. Both kinds reach the
// controller through AdsManager::Instance() and read its effects from the local ad service, so the
// session or host must still be running when they look.
TEST(AdsController, ALaterCopyRemovesItselfAndLogsOnce) {
    GameSession s;
    AdsManager* kept = AdsManager::Instance();
    ASSERT_NE(kept, nullptr);
    s.enterSelect();
    s.press("back");  // the menu scene, with its own copy of the controller, again
    s.frame();
    // The whole log is compared, so a second removal or any unrelated line fails the test too.
    EXPECT_EQ(s.logLines(), std::vector<std::string>{"InterstitialAdTest was destroyed!"});
    EXPECT_EQ(AdsManager::Instance(), kept);
    int controllers = 0;
    s.engine().forEachNode(false, [&](rt::Node& n) {
        // Adds 1 for each visited node that carries a controller; a copy that logged its removal
        // but stayed in the scene would make this 2.
        controllers += n.get<AdsManager>() != nullptr;
        return true;
    });
    EXPECT_EQ(controllers, 1);
}

TEST(AdsController, ThePlaySceneShowsABannerOnceRoom3IsUnlocked) {
    struct Case {
        int levelLock;
        bool banner;
    };
    // 2 and 3 lie on either side of the limit. Room 1 is entered in all the cases, so the stored
    // lock decides about the banner and not the room being played.
    for (Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{43, true}}) {
        SCOPED_TRACE(c.levelLock);
        GameSession s({{"LevelLock", c.levelLock}});
        // Taken as a baseline so that only requests made after leaving the menu are counted.
        const int atMenu = s.ads().counters().bannersRequested;
        s.enterRoom(1);
        EXPECT_EQ(s.ads().counters().bannersRequested - atMenu, c.banner ? 1 : 0);
        EXPECT_EQ(s.ads().counters().bannerShown, c.banner);
    }
}

// A content folder holding only a menu with the controller and the given settings file.
class AdSettingsFile : public ::testing::Test {
  protected:
    // Builds the content folder, starts a host on it and returns the log lines of the start. A
    // null `settings` leaves the file out altogether. The scene authors a delay of 5 and an ID of
    // its own, values no test expects, so a controller that kept its scene fields would be
    // noticed.
    std::vector<std::string> start(const std::string* settings) {
        fs::create_directories(content_.path() / "scenes");
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete on disk before the host starts.
        std::ofstream(content_.path() / "scenes/Menu.json")
            << R"({"nodes": [{"name": "Ads", "behaviours": [{"class": "AdsManager",
                  "fields": {"isHasReward": true, "delay": 5, "ID": "from the scene"}}]}]})";
        if (settings) std::ofstream(content_.path() / "settings.json") << *settings;
        app::HostOptions o;
        o.content = content_.path();
        host_ = std::make_unique<app::Host>(std::move(o));
        // A fatal ASSERT cannot be used here, because it needs a function that returns void.
        EXPECT_TRUE(host_->start());
        return host_->services().log().takeNew();
    }
    // Usable only after start(), since host_ is null until then.
    rt::LocalAdService& ads() { return *host_->services().houseAds(); }

    // Declared before host_ so that it is destroyed after it: members go in reverse order, and the
    // host must not outlive its content folder.
    app::TempFolder content_{"doors-settings-"};
    std::unique_ptr<app::Host> host_;
};

bool mentions(const std::vector<std::string>& log, const std::string& part) {
    return std::any_of(log.begin(), log.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// A complete file starts without a single log line, and its delay of 30 wins over the scene's 5.
TEST_F(AdSettingsFile, IdentifiersAndIntervalComeFromTheFile) {
    const std::string file = R"({"ads": {"ID": "app-7", "idFullAdsAndroid": "full-7",
        "idRewardAndroid": "reward-7", "idBannerAndroid": "banner-7", "delay": 30},
        "store": {"packageIdentifier": "org.example.doors"}})";
    EXPECT_TRUE(start(&file).empty());
    AdsManager* ads = AdsManager::Instance();
    EXPECT_EQ(ads->timeBetweenShowAds, 30);
    // `this->` is needed because the local pointer `ads` hides the fixture's method.
    EXPECT_EQ(this->ads().appId(), "app-7");
    EXPECT_EQ(this->ads().unitId(rt::AdFormat::Interstitial), "full-7");
    EXPECT_EQ(this->ads().unitId(rt::AdFormat::Rewarded), "reward-7");
    ads->RequestBanner();
    EXPECT_EQ(this->ads().unitId(rt::AdFormat::Banner), "banner-7");
}

TEST_F(AdSettingsFile, TheShippedSettingsHaveEmptyIdentifiersAndAnIntervalOf240) {
    std::ifstream shipped(DOORS_SOURCE_DIR "/content/settings.json");
    // Braces keep this from being parsed as a function declaration.
    const std::string file{std::istreambuf_iterator<char>(shipped),
                           std::istreambuf_iterator<char>()};
    EXPECT_TRUE(start(&file).empty());
    EXPECT_EQ(AdsManager::Instance()->timeBetweenShowAds, 240);
    EXPECT_EQ(ads().appId(), "");
    EXPECT_EQ(ads().unitId(rt::AdFormat::Interstitial), "");
}

// Covers a delay that is absent, a string, negative or fractional, and a file that does not parse
// at all. In each case the fallback is 240 and not the scene's 5.
TEST_F(AdSettingsFile, WithoutAUsableDelayTheIntervalStaysAt240) {
    const std::vector<std::string> files = {
        R"({"ads": {"ID": "", "idFullAdsAndroid": "", "idRewardAndroid": "", "idBannerAndroid": ""}})",
        R"({"ads": {"ID": "", "idFullAdsAndroid": "", "idRewardAndroid": "", "idBannerAndroid": "",
            "delay": "240"}})",
        R"({"ads": {"ID": "", "idFullAdsAndroid": "", "idRewardAndroid": "", "idBannerAndroid": "",
            "delay": -1}})",
        R"({"ads": {"ID": "", "idFullAdsAndroid": "", "idRewardAndroid": "", "idBannerAndroid": "",
            "delay": 1.5}})",
        "not json",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        const auto log = start(&file);
        EXPECT_TRUE(mentions(log, "settings: ")) << "the file's problem is named";
        EXPECT_TRUE(mentions(log, "the interval stays 240 seconds"));
        EXPECT_EQ(AdsManager::Instance()->timeBetweenShowAds, 240);
        EXPECT_EQ(ads().appId(), "") << "nothing from the scene or the code";
        // start() would build the next host before its assignment destroys the old one; the reset
        // makes sure two hosts never exist together.
        host_.reset();
    }
}

TEST_F(AdSettingsFile, AMissingFileIsLogged) {
    const auto log = start(nullptr);
    EXPECT_TRUE(mentions(log, "no settings file"));
    EXPECT_EQ(AdsManager::Instance()->timeBetweenShowAds, 240);
}

}  // namespace
