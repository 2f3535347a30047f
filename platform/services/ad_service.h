#pragma once
// The advertising service as the game sees it, shaped like a mobile ads SDK: one interstitial,
// one banner and one rewarded video at a time, each loaded by unit id before it can be shown.
// Results arrive as events. Every event is raised from update(), which the frame loop calls on
// the main thread, so a handler may call back into the service, load a scene or replace the
// handlers themselves. A service that gets results on other threads holds them until update().

#include <functional>
#include <string>

namespace rt {

enum class AdFormat { Interstitial, Banner, Rewarded };

/// The options of one load request. The house service takes none; a vendor service would carry
/// its targeting options here.
struct AdRequest {};

/// The handlers the game sets; an empty one is skipped. Clear them before their owner goes away.
struct AdEvents {
    std::function<void()> interstitialClosed;
    std::function<void(const std::string& reason)> interstitialFailedToLoad;
    /// The player watched a rewarded video long enough to earn its reward; raised before
    /// rewardedClosed.
    std::function<void()> rewardEarned;
    std::function<void()> rewardedClosed;
    std::function<void(const std::string& reason)> rewardedFailedToLoad;
};

class AdService {
  public:
    virtual ~AdService() = default;

    AdEvents events;

    virtual void initialize(const std::string& appId) = 0;

    /// Drops the current interstitial and starts loading a new one for unitId.
    virtual void loadInterstitial(const std::string& unitId, const AdRequest& request) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    /// Shows the loaded interstitial full screen; false (and nothing happens) when none is loaded
    /// or another advertisement is on screen. A shown advertisement has to be loaded again.
    virtual bool showInterstitial() = 0;

    /// Replaces the banner by a new one of the standard size at the bottom of the screen, hidden
    /// until showBanner(), and starts loading it.
    virtual void loadBanner(const std::string& unitId, const AdRequest& request) = 0;
    /// The banner is on screen while it is both shown and loaded.
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual bool isBannerShown() const = 0;

    /// Starts loading a rewarded video for unitId, unless one is already loading or loaded.
    virtual void loadRewarded(const std::string& unitId, const AdRequest& request) = 0;
    virtual bool isRewardedLoaded() const = 0;
    /// As showInterstitial(), for the rewarded video.
    virtual bool showRewarded() = 0;

    /// Advances the service by the unscaled frame time and raises the events that are due. True
    /// when it raised any (their handlers may have changed the game).
    virtual bool update(double dt) = 0;
};

}  // namespace rt
