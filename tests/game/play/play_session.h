#pragma once
// A whole game on the fixture content (tests/fixtures/game), driven into the play scene as the
// player gets there: the Menu scene brings the persistent controllers and the level catalogue,
// then "Play" is loaded and its first frame runs. Stored values and level override files are
// set up before the game starts, as a previous run would have left them.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "game/play/game_manager.h"
#include "game/room/map_level.h"
#include "platform/audio/recording_audio.h"

namespace play_test {

inline constexpr float kFrame = 1.0f / 60;

/// Stored values, by key, as a previous run left them.
using Stored = std::map<std::string, int>;
/// Level override files in the data folder: room → the file's text.
using Overrides = std::map<int, std::string>;

/// One effect sound as the player hears it: the clip of its slot, and when it started.
struct Heard {
    std::string clip;
    double time;
};

class PlaySession {
  public:
    explicit PlaySession(const Stored& stored = {}, const Overrides& overrides = {},
                         std::function<void(rt::Registry&)> addClasses = {});

    app::Host& host() { return *host_; }
    rt::Engine& engine() { return host_->engine(); }
    game::GameManager& gm();
    game::MapLevel& room();

    /// Loads the play scene again (the next room, a replay) and runs its first frame.
    void reloadPlay();
    void runFor(double seconds) { host_->runFor(seconds, kFrame); }
    void frame() { host_->step(kFrame); }

    /// Presses the on-screen keys whose captions spell `keys`, one per character.
    void type(const std::string& keys);
    std::string slotText(int i);
    int slotCursor(int i);
    /// The effect sounds played since the previous call.
    std::vector<Heard> heard();
    /// The log lines written since the previous call.
    std::vector<std::string> logLines();
    int stored(const std::string& key, int fallback = -1000);

  private:
    void enterPlay();
    std::unique_ptr<app::Host> host_;
};

/// The clip the fixture's sound controller plays for `slot`.
std::string clipOfSlot(int slot);
/// True when some line contains every one of `parts`.
bool anyLineHas(const std::vector<std::string>& lines, const std::vector<std::string>& parts);

}  // namespace play_test
