/*
 * Keeps one slot per ad format, which goes from loading to loaded and, for the full-screen
 * formats, back to empty when the ad is shown. Load calls fill the slot, update() counts it down,
 * and resolveLoad() settles the outcome by the current mode. Failed loads and ended shows are
 * queued in due_, which update() empties by passing each entry to its handler in events. At most
 * one full-screen card is held in showing_ until close() ends it.
 */
#include "platform/services/local_ad_service.h"

#include <algorithm>
#include <utility>

namespace rt {
namespace {

// Calls a copy, so that a handler may replace or clear itself while it runs.
template <class Handler, class... Args>
void call(const Handler& handler, const Args&... args) {
    // Calling an empty std::function would throw std::bad_function_call.
    if (!handler) return;
    Handler copy = handler;
    copy(args...);
}

}  // namespace

LocalAdService::LocalAdService(LocalAdConfig config) : config_(config) {
    // std::max(0.0, x) also turns a NaN into 0.
    config_.loadDelay = std::max(0.0, config_.loadDelay);
    config_.rewardSeconds = std::max(0.0, config_.rewardSeconds);
}

void LocalAdService::loadInterstitial(const std::string& unitId, const AdRequest&) {
    startLoad(AdFormat::Interstitial, unitId);
}

void LocalAdService::loadBanner(const std::string& unitId, const AdRequest&) {
    ++bannersRequested_;
    bannerVisible_ = false;
    startLoad(AdFormat::Banner, unitId);
}

void LocalAdService::loadRewarded(const std::string& unitId, const AdRequest&) {
    const Slot& current = slot(AdFormat::Rewarded);
    // A repeated request leaves the pending or ready video alone, so its countdown does not
    // restart.
    if (current.loading || current.loaded) return;
    startLoad(AdFormat::Rewarded, unitId);
}

void LocalAdService::startLoad(AdFormat format, const std::string& unitId) {
    // Overwriting the whole slot discards a loaded ad or a load still pending, so one format never
    // has two loads running.
    slot(format) = Slot{unitId, false, true, config_.loadDelay};
    if (config_.loadDelay == 0) resolveLoad(format);
}

void LocalAdService::resolveLoad(AdFormat format) {
    // loading stays true and untilResolved stays at or below 0, so each later update() tries again
    // and a change of mode takes effect there.
    if (config_.mode == AdMode::None) return;
    Slot& s = slot(format);
    s.loading = false;
    // House ads are our own cards: they load whatever the unit id, which only a vendor's
    // service would use (the game ships with empty identifiers).
    const char* failure = config_.mode == AdMode::Fail ? "no ad available" : nullptr;
    // A failed banner just ends up neither loading nor loaded, since AdEvents has no handler for
    // it.
    if (!failure) {
        s.loaded = true;
    } else if (format == AdFormat::Interstitial) {
        due_.push_back({Event::InterstitialFailed, failure});
    } else if (format == AdFormat::Rewarded) {
        due_.push_back({Event::RewardedFailed, failure});
    }
}

bool LocalAdService::showInterstitial() {
    if (!startShow(AdFormat::Interstitial)) return false;
    ++interstitialsShown_;
    return true;
}

bool LocalAdService::showRewarded() {
    if (!startShow(AdFormat::Rewarded)) return false;
    ++rewardedShown_;
    return true;
}

bool LocalAdService::startShow(AdFormat format) {
    Slot& s = slot(format);
    // Both tests come before loaded is cleared, so an ad refused because another is on screen
    // stays loaded for a later try.
    if (!s.loaded || showing_) return false;
    s.loaded = false;
    if (config_.autoComplete) {
        // showing_ stays empty on this path, so there is no card to close and another loaded ad
        // can be shown at once.
        endShow(format, true);
    } else {
        const bool rewarded = format == AdFormat::Rewarded;
        showing_ = AdShowing{format, rewarded ? config_.rewardSeconds : 0};
    }
    return true;
}

bool LocalAdService::close() {
    if (!showing_) return false;
    const AdShowing ended = *std::exchange(showing_, std::nullopt);
    // A video that needs 5 seconds and is closed after 3 still has 2 left and earns nothing. An
    // interstitial starts at 0, but endShow() ignores the flag for it.
    endShow(ended.format, ended.secondsUntilReward <= 0);
    return true;
}

void LocalAdService::endShow(AdFormat format, bool rewardEarned) {
    if (format == AdFormat::Interstitial) {
        due_.push_back({Event::InterstitialClosed, {}});
        return;
    }
    if (rewardEarned) due_.push_back({Event::RewardEarned, {}});
    due_.push_back({Event::RewardedClosed, {}});
}

bool LocalAdService::update(double dt) {
    // A negative or NaN dt counts as 0, so no countdown can grow or become NaN.
    dt = std::max(0.0, dt);
    if (showing_) showing_->secondsUntilReward = std::max(0.0, showing_->secondsUntilReward - dt);
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Banner, AdFormat::Rewarded}) {
        Slot& s = slot(format);
        if (!s.loading) continue;
        // With a delay of 1.0 and frames of 0.4, the load resolves in the third update, at about
        // -0.2.
        s.untilResolved -= dt;
        if (s.untilResolved <= 0) resolveLoad(format);
    }
    // Handlers may load or close again; what they cause is raised by the next update.
    const std::vector<DueEvent> due = std::exchange(due_, {});
    // The loop runs over a local list because a handler may push into due_, which could reallocate
    // it in the middle of the loop.
    for (const DueEvent& event : due) raise(event);
    return !due.empty();
}

void LocalAdService::raise(const DueEvent& due) {
    switch (due.event) {
        case Event::InterstitialClosed:
            return call(events.interstitialClosed);
        case Event::InterstitialFailed:
            return call(events.interstitialFailedToLoad, due.reason);
        case Event::RewardEarned:
            return call(events.rewardEarned);
        case Event::RewardedClosed:
            return call(events.rewardedClosed);
        case Event::RewardedFailed:
            return call(events.rewardedFailedToLoad, due.reason);
    }
}

AdCounters LocalAdService::counters() const {
    return {isInterstitialLoaded(), interstitialsShown_, bannersRequested_,
            isBannerShown(),        isRewardedLoaded(),  rewardedShown_};
}

}  // namespace rt
