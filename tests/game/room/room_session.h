#pragma once
// A player's session in one room of the game fixture (tests/fixtures/game): the game is
// launched on its Menu scene (the persistent controllers), the stored progress is set, and the
// play scene is loaded with the room, as the room select would do.

#include <functional>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "game/play/game_manager.h"
#include "game/room/map_level.h"

namespace rt {
class PrefStore;
}

namespace roomtest {

/// Writes stored values before the play scene loads.
using StoredValues = std::function<void(rt::PrefStore&)>;

class RoomSession {
  public:
    /// Opens room `room` (stored as "Level"; 0 leaves "Level" unset, a first run).
    explicit RoomSession(int room, const std::string& language = "en",
                         const StoredValues& stored = {});

    app::Host& host() { return host_; }
    rt::Engine& engine() { return host_.engine(); }
    game::MapLevel& room() const;
    game::GameManager& play() const;

    /// The first active node of that name; fails the test when there is none.
    rt::Node& node(const std::string& name);
    /// Taps the first active control named `name`.
    void press(const std::string& name);
    /// Taps the first active control named `name` whose child 0 label reads `caption`.
    void pressKey(const std::string& name, const std::string& caption);
    /// Taps "Answer" keys, one per character of `digits`.
    void type(const std::string& keyName, const std::string& digits);
    void wait(double seconds) { host_.runFor(seconds); }
    void frames(int n, float dt = 1.0f / 60);

    /// The sound slots played since the last call, in order (-1: a clip of no slot).
    std::vector<int> sounds();
    std::vector<std::string> slotTexts() const;
    /// The "int" of each answer slot's animator: 1 under the cursor.
    std::vector<int> slotCursor() const;
    /// Log lines since the last call.
    std::vector<std::string> log();

  private:
    app::Host host_;
};

}  // namespace roomtest
