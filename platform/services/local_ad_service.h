#pragma once
// The house-ad service: advertisements that "load" after a configurable delay and are shown as a
// full-screen card that the frontend draws from showing() and ends with close().
//
// Loading. A load resolves loadDelay seconds after it was asked for, counted by update(). With a
// delay of 0 it resolves inside the load call itself, so `load; isLoaded` is true at once in
// Ready mode. Resolving means, by the mode at that moment: Ready, the ad is loaded; Fail, a
// failed-to-load event; None, nothing (the load stays pending, and resolves if the mode changes
// later). House ads load whatever the unit id.
//
// Showing. A rewarded video counts down rewardSeconds while it is on screen; close() ends the
// show and the next update() raises rewardEarned (if the countdown had run out) and then the
// closed event. With autoComplete a show ends at once, as if watched to the end and closed: its
// events follow in the next update(), both within that one update.
//
// Events are never raised from inside a load, show or close call: always from update().

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_service.h"

namespace rt {

enum class AdMode { Ready, None, Fail };

struct LocalAdConfig {
    AdMode mode = AdMode::Ready;
    double loadDelay = 0;      // seconds; negative counts as 0
    double rewardSeconds = 5;  // how long a rewarded video must be on screen to earn its reward
    bool autoComplete = false;
};

/// Flags are the state now, counts are since the service was made.
struct AdCounters {
    bool interstitialLoaded = false;
    int interstitialsShown = 0;
    int bannersRequested = 0;
    bool bannerShown = false;
    bool rewardedLoaded = false;
    int rewardedShown = 0;

    bool operator==(const AdCounters&) const = default;
};

/// The full-screen card on show.
struct AdShowing {
    AdFormat format;            // Interstitial or Rewarded
    double secondsUntilReward;  // rewarded: 0 once the reward is earned; interstitial: 0
};

class LocalAdService final : public AdService {
  public:
    explicit LocalAdService(LocalAdConfig config = {});

    void setMode(AdMode mode) { config_.mode = mode; }
    AdMode mode() const { return config_.mode; }

    const std::string& appId() const { return appId_; }
    /// The unit id of the latest load asked for in that format (empty before any).
    const std::string& unitId(AdFormat format) const { return slot(format).unitId; }

    std::optional<AdShowing> showing() const { return showing_; }
    /// Ends the card on show; false when nothing is showing.
    bool close();

    AdCounters counters() const;

    void initialize(const std::string& appId) override { appId_ = appId; }
    void loadInterstitial(const std::string& unitId, const AdRequest& request) override;
    bool isInterstitialLoaded() const override { return slot(AdFormat::Interstitial).loaded; }
    bool showInterstitial() override;
    void loadBanner(const std::string& unitId, const AdRequest& request) override;
    void showBanner() override { bannerVisible_ = true; }
    void hideBanner() override { bannerVisible_ = false; }
    bool isBannerShown() const override { return bannerVisible_ && slot(AdFormat::Banner).loaded; }
    void loadRewarded(const std::string& unitId, const AdRequest& request) override;
    bool isRewardedLoaded() const override { return slot(AdFormat::Rewarded).loaded; }
    bool showRewarded() override;
    bool update(double dt) override;

  private:
    struct Slot {
        std::string unitId;
        bool loaded = false;
        bool loading = false;
        double untilResolved = 0;
    };
    enum class Event {
        InterstitialClosed,
        InterstitialFailed,
        RewardEarned,
        RewardedClosed,
        RewardedFailed
    };
    struct DueEvent {
        Event event;
        std::string reason;
    };

    Slot& slot(AdFormat format) { return slots_[static_cast<int>(format)]; }
    const Slot& slot(AdFormat format) const { return slots_[static_cast<int>(format)]; }
    void startLoad(AdFormat format, const std::string& unitId);
    void resolveLoad(AdFormat format);
    bool startShow(AdFormat format);
    void endShow(AdFormat format, bool rewardEarned);
    void raise(const DueEvent& due);

    LocalAdConfig config_;
    std::string appId_;
    std::array<Slot, 3> slots_;  // by AdFormat
    bool bannerVisible_ = false;
    std::optional<AdShowing> showing_;
    std::vector<DueEvent> due_;
    int interstitialsShown_ = 0;
    int bannersRequested_ = 0;
    int rewardedShown_ = 0;
};

}  // namespace rt
