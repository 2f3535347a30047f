#pragma once
// A whole game on the fixture content (tests/fixtures/game), played the way a player plays it:
// it starts at the main menu, taps "Play", picks a room on the room select and is then in that
// room. Stored values are written before the game starts, as an earlier run would have left
// them; the advertising service runs in the mode the test asks for, with a clock that moves only
// with frames (and when the test moves it).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "game/play/game_manager.h"
#include "game/room/map_level.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/core/observer.h"
#include "platform/services/local_ad_service.h"

namespace game_test {

inline constexpr float kFrame = 1.0f / 60;

/// Whether `n` is there and shown on screen (it and all its parents active).
inline bool shown(const rt::Node* n) {
    return n && n->activeInHierarchy();
}
inline bool shown(const rt::Ref<rt::Node>& n) {
    return shown(n.get());
}

/// Stored values, by key, as an earlier run left them.
using Stored = std::map<std::string, int>;

/// Ready ads whose rewarded videos are watched to the end at once.
rt::LocalAdConfig watchedAds(rt::AdMode mode = rt::AdMode::Ready);

class GameSession {
  public:
    explicit GameSession(const Stored& stored = {}, rt::LocalAdConfig ads = watchedAds());

    app::Host& host() { return *host_; }
    rt::Engine& engine() { return host_->engine(); }
    rt::LocalAdService& ads() { return *host_->services().houseAds(); }
    rt::ManualClock& clock() { return *host_->services().manualClock(); }

    /// Menu → "Play" → the room select → room `room`'s button; then the room's first frame.
    void enterRoom(int room);
    /// Menu → "Play" → the room select, after its first frame.
    void enterSelect();
    /// Opens the answer panel, types "1234" on the keypad (the fixture rooms' answer) and waits
    /// for the win panel.
    void winRoom();

    /// The live play-scene and room controllers; the test fails (and throws) without them.
    game::GameManager& gm();
    game::MapLevel& room();
    /// The local time at which the advertising controller started (the first frame).
    double startTime() const { return startTime_; }

    /// Taps the first active node named `name` (a path "Panel/Child" names a child). Fails the
    /// test when there is no such control or it cannot be pressed.
    void press(const std::string& name);
    /// The active node at `name` (as press), or null.
    rt::Node* find(const std::string& name) const;
    void runFor(double seconds) { host_->runFor(seconds, kFrame); }
    void frame() { host_->step(kFrame); }

    std::string scene() const { return host_->engine().sceneName(); }
    int stored(const std::string& key, int fallback = -1000);
    /// The clips of the effects played since the previous call, in order.
    std::vector<std::string> heard();
    /// Every mixer record since the previous call (heard() reads the same records).
    std::vector<rt::AudioRecord> records();
    /// The log lines written since the previous call.
    std::vector<std::string> logLines();

  private:
    std::unique_ptr<app::Host> host_;
    double startTime_ = 0;
};

/// The clip that the fixture's sound controller plays for `slot`.
std::string clipOfSlot(int slot);

}  // namespace game_test
