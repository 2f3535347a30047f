/*
 * Decides when advertisements are loaded and shown, and turns a watched rewarded video into a hint
 * or a skipped room. The first controller to wake becomes the shared instance and reads its
 * settings; its start then initializes the service, loads the first advertisements and subscribes
 * to the reward events. `numberReward` carries the player's choice (1 a hint, 2 a skip) from the
 * request through to the reward.
 */
#include "game/ads/ads_manager.h"

#include "game/ads/game_settings.h"
#include "game/play/game_manager.h"
#include "game/progress/contants.h"
#include "game/room/map_level.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

rt::Ref<AdsManager> AdsManager::_instance;

void AdsManager::describe(rt::ClassBuilder<AdsManager>& c) {
    c.field("isTesting", &AdsManager::isTesting)
        .field("isHasReward", &AdsManager::isHasReward)
        .field("timeBetweenShowAds", &AdsManager::timeBetweenShowAds)
        .field("numberReward", &AdsManager::numberReward)
        .field("idFullAdsAndroid", &AdsManager::idFullAdsAndroid)
        .field("idRewardAndroid", &AdsManager::idRewardAndroid)
        .field("idBannerAndroid", &AdsManager::idBannerAndroid)
        .field("ID", &AdsManager::ID)
        .field("percentFb", &AdsManager::percentFb)
        .field("delay", &AdsManager::delay);
}

void AdsManager::awake() {
    // A later controller removes its node and returns at once, so it neither replaces the shared
    // instance nor reads the settings.
    if (_instance) {
        engine().destroyImmediate(node());
        return;
    }
    _instance = this;
    engine().markPersistent(node());
    takeSettings();
}

void AdsManager::takeSettings() {
    const AdSettings settings = readGameSettings(engine()).ads;
    ID = settings.ID;
    idFullAdsAndroid = settings.idFullAdsAndroid;
    idRewardAndroid = settings.idRewardAndroid;
    idBannerAndroid = settings.idBannerAndroid;
    // The value is held in `delay` until start() copies it into `timeBetweenShowAds`, the interval
    // that showFullAds() checks.
    if (settings.delay) {
        delay = *settings.delay;
    } else {
        // Without a usable setting the interval stays at its construction value, so a broken
        // settings file never makes full-screen advertisements come more often.
        delay = timeBetweenShowAds;
        log("no usable \"delay\" setting; the interval stays " +
            std::to_string(timeBetweenShowAds) + " seconds");
    }
}

void AdsManager::start() {
    ads().initialize(ID);
    // Counting from the start means the first full-screen advertisement also waits a whole
    // interval.
    lastTimeShowAds = now();
    requestInterstitial();
    if (isHasReward) {
        // Stays null when `isHasReward` is off; then isHaveReward() is false and
        // requestRewardedVideo() does nothing.
        rewardBasedVideo = &ads();
        // The service raises its events from its per-frame update, outside any frame step; each
        // handler runs as an engine call so that a scene it loads is set up as usual.
        rewardBasedVideo->events.rewardEarned = [this] {
            engine().invoke([this] { RewardBasedVideo_OnAdRewarded(); });
        };
        rewardBasedVideo->events.rewardedClosed = [this] {
            engine().invoke([this] { HandleRewardBasedVideoClosed(); });
        };
        rewardBasedVideo->events.rewardedFailedToLoad = [this](const std::string& reason) {
            engine().invoke([this, reason] { HandleRewardBasedVideoFailedToLoad(reason); });
        };
        requestRewardedVideo();
    }
    timeBetweenShowAds = delay;
}

void AdsManager::onDestroy() {
    // Only the kept controller subscribed; a duplicate removed at once leaves them alone.
    if (rewardBasedVideo) {
        // The handlers capture `this`, so they must be cleared before the controller is gone, or
        // the service would call into a destroyed object.
        rewardBasedVideo->events.rewardEarned = nullptr;
        rewardBasedVideo->events.rewardedClosed = nullptr;
        rewardBasedVideo->events.rewardedFailedToLoad = nullptr;
        rewardBasedVideo = nullptr;
    }
    engine().services().log().write("InterstitialAdTest was destroyed!");
}

void AdsManager::requestInterstitial() {
    // The handle records that a load was requested, not that it finished; showFullAds() asks the
    // service about that separately.
    interstitial = AdHandle{idFullAdsAndroid};
    ads().loadInterstitial(interstitial->unitId, createAdRequest());
}

void AdsManager::requestRewardedVideo() {
    if (rewardBasedVideo) rewardBasedVideo->loadRewarded(idRewardAndroid, createAdRequest());
}

void AdsManager::RequestBanner() {
    bannerView = AdHandle{idBannerAndroid};
    ads().loadBanner(bannerView->unitId, createAdRequest());
}

void AdsManager::showBanner() {
    if (bannerView) ads().showBanner();
}

void AdsManager::HideBanner() {
    // The handle is kept, so showBanner() can bring the banner back without another load.
    if (bannerView) ads().hideBanner();
}

void AdsManager::showFullAds() {
    const double elapsed = now() - lastTimeShowAds;
    // The comparison is strict: with an interval of 60, a call at exactly 60 seconds shows nothing
    // and one at 60.5 goes on.
    if (!(elapsed > timeBetweenShowAds)) return;
    if (!interstitial) return;
    if (!ads().isInterstitialLoaded()) {
        // `lastTimeShowAds` is left alone here, so the next call can show the advertisement as
        // soon as it has loaded, without waiting out another interval.
        requestInterstitial();
        return;
    }
    // The service refuses a show while another advertisement is on screen; the interval then
    // keeps counting from the last show that happened.
    if (ads().showInterstitial())
        lastTimeShowAds = now();
    else
        log("the interstitial could not be shown now");
}

void AdsManager::showRewardAdsVideo() {
    if (isHaveReward()) {
        // After a successful show the next video is requested by the close handler. Both a missing
        // video and a refused show fall through to a new request and the notice.
        if (rewardBasedVideo->showRewarded()) return;
        log("the rewarded video could not be shown now");
    }
    requestRewardedVideo();
    GameManager* game = GameManager::instanceGame.get();
    if (!game) {
        log("no play scene to show the \"no video\" notice in");
        return;
    }
    // Picks the notice that belongs to the wanted reward; any other `numberReward` shows none.
    rt::PartRef<rt::TextLabel>* notice = numberReward == 1   ? &game->txtNotifyHints
                                         : numberReward == 2 ? &game->txtNotifySkips
                                                             : nullptr;
    if (notice && notice->node()) notice->node()->setActive(true);
}

bool AdsManager::isHaveReward() const {
    return rewardBasedVideo && rewardBasedVideo->isRewardedLoaded();
}

void AdsManager::RewardBasedVideo_OnAdRewarded() {
    // The value is read when the reward arrives, so it must not change while the video plays.
    if (numberReward == 1)
        grantHint();
    else if (numberReward == 2)
        grantSkip();
}

void AdsManager::grantHint() {
    // Unlocks the hint pages for this visit only: nothing is stored.
    MapLevel* room = MapLevel::instance.get();
    GameManager* game = GameManager::instanceGame.get();
    // Both are checked before anything changes, so a hint is never half granted.
    if (!room || !game) {
        log("a hint was earned with no room on show; nothing granted");
        return;
    }
    room->numberShowHints = 1;
    if (game->panelBuyHints) game->panelBuyHints->setActive(false);
    if (room->panelShowHints) room->panelShowHints->setActive(true);
}

void AdsManager::grantSkip() {
    GameManager* game = GameManager::instanceGame.get();
    if (!game) {
        log("a skip was earned with no room on show; nothing granted");
        return;
    }
    rt::PrefStore& prefs = engine().prefs();
    const int room = game->level;
    const int lock = game->levelLock;
    // Rooms count from 1 but these keys from 0: skipping room 7 writes the key ending in 6.
    store(prefs, Contants::listInt + std::to_string(room - 1), 1);
    if (game->panelSkip) game->panelSkip->setActive(false);
    // A skip earned by a video unlocks at most room 42: the bound is 41, not 42.
    if (lock <= 41 && room == lock) {
        game->levelLock = lock + 1;
        store(prefs, Contants::LevelLock, game->levelLock);
    }
    // Skipping room 5 with lock 5 moves both to 6; room 3 with lock 10 moves only the level, to 4.
    // Room 42 has no successor, so both stay and the scene is just loaded again.
    if (room <= 41 && room <= game->levelLock) {
        game->level = room + 1;
        store(prefs, Contants::Levels, game->level);
    }
    // Comes last, once the new level and lock are set and written.
    engine().loadScene("Play");
}

void AdsManager::HandleRewardBasedVideoClosed() {
    requestRewardedVideo();
}

// A failed load is not retried from here; the next showRewardAdsVideo() requests again when no
// video is ready.
void AdsManager::HandleRewardBasedVideoFailedToLoad(const std::string&) {}

void AdsManager::showBannerWhenUnlocked(rt::Engine& engine) {
    // The banner starts once room 3 is unlocked; a player with no stored lock counts as being at
    // room 1.
    if (engine.prefs().getInt(Contants::LevelLock, 1) <= 2) return;
    // A world without the advertising controller (a screen shown on its own) has no banner.
    AdsManager* self = Instance();
    if (!self) return;
    // Must precede showBanner(), which does nothing until a banner has been requested.
    self->RequestBanner();
    self->showBanner();
}

rt::AdService& AdsManager::ads() const {
    return engine().services().ads();
}

double AdsManager::now() const {
    return engine().services().clock().now();
}

void AdsManager::store(rt::PrefStore& prefs, const std::string& key, int value) const {
    // A failed write is only logged, so callers carry on with the values they hold in memory.
    if (!prefs.setInt(key, value)) log("\"" + key + "\" could not be written to disk");
}

void AdsManager::log(const std::string& line) const {
    engine().services().log().write("AdsManager: " + line);
}

}  // namespace game
