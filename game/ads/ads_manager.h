#pragma once
// AdsManager: the game's only contact with the advertising service. It keeps one full-screen
// advertisement (interstitial) loading in the background and shows it between rooms, never twice
// within `timeBetweenShowAds` seconds of the local clock; it creates and shows the bottom banner;
// and it shows rewarded videos whose reward (a hint or a skip, by `numberReward`) it grants
// itself, in the play scene on show.
//
// A persistent singleton: the first one that comes alive is kept in `_instance` and survives
// every scene load; a later copy removes itself at once. When it comes alive the kept one takes
// its identifiers and `delay` from the settings file (game/ads/game_settings.h), replacing any
// values the scene gave; a file without a usable `delay` leaves the interval at its 240 seconds.
//
// Interval rule of showFullAds: a show needs strictly more than `timeBetweenShowAds` seconds since
// the last show (or the controller's start), and after a show the next eligible call only loads a
// new interstitial; the call after that can show it.

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/registry.h"
#include "platform/services/ad_service.h"

namespace rt {
class Engine;
class PrefStore;
}  // namespace rt

namespace game {

/// An advertisement the controller has asked the service for, by the unit id it was made for.
struct AdHandle {
    std::string unitId;
};

class AdsManager : public rt::Behaviour {
  public:
    bool isTesting = true;  // no step reads it
    /// Rewarded videos are enabled; only then is the rewarded-video object set up.
    bool isHasReward = false;
    /// The minimum interval between two interstitials, in seconds; `delay` replaces it at start.
    int timeBetweenShowAds = 240;

  private:
    std::optional<AdHandle> interstitial;
    rt::AdService* rewardBasedVideo = nullptr;  // the service's rewarded videos, when enabled
    static rt::Ref<AdsManager> _instance;
    bool isFbAdsLoaded = false;  // no step reads or writes it
    double lastTimeShowAds = 0;  // local time of the last interstitial shown, or of the start

  public:
    /// What the next rewarded video grants: 1 a hint, 2 a skip; set just before asking for one.
    int numberReward = 0;
    std::string idFullAdsAndroid;
    std::string idRewardAndroid;
    std::string idBannerAndroid;

  private:
    std::optional<AdHandle> bannerView;  // the last banner created

  public:
    std::string ID;
    int percentFb = 0;  // no step reads it
    /// The interval setting in seconds, copied into timeBetweenShowAds at start.
    int delay = 0;

    /// The kept controller, or null when there is none.
    static AdsManager* Instance() { return _instance.get(); }

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Creates a new banner for idBannerAndroid at the bottom of the screen (dropping the one
    /// before) and loads it.
    void RequestBanner();
    /// Shows the banner, if one has been created.
    void showBanner();
    void HideBanner();
    /// Shows the interstitial when the interval has passed and it is loaded; when it has passed
    /// and none is loaded, asks for a new one instead.
    void showFullAds();
    /// Shows a rewarded video; when none is ready, asks for one and shows the play scene's
    /// "no video" notice for the reward in `numberReward`.
    void showRewardAdsVideo();
    rt::AdRequest createAdRequest() const { return {}; }
    bool isHaveReward() const;

    /// The banner step of the main menu and of the play scene: once room 3 is unlocked (stored
    /// "LevelLock", default 1, above 2) a new banner is requested and shown; nothing without a
    /// kept controller.
    static void showBannerWhenUnlocked(rt::Engine& engine);

    static void describe(rt::ClassBuilder<AdsManager>& c);

  private:
    void RewardBasedVideo_OnAdRewarded();
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoFailedToLoad(const std::string& reason);

    void takeSettings();
    void requestInterstitial();
    void requestRewardedVideo();
    void grantHint();
    void grantSkip();
    /// Writes a progress value at once; a write that does not reach the disk is logged.
    void store(rt::PrefStore& prefs, const std::string& key, int value) const;
    rt::AdService& ads() const;
    double now() const;
    void log(const std::string& line) const;
};

}  // namespace game
