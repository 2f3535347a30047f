#pragma once
// A room played as the player gets to it: the fixture game (tests/fixtures/game) starts on its
// menu, the store says which room is current, and the play scene is loaded with that room. The
// test then presses controls by name, drags objects with the pointer in canvas units, waits,
// and looks at the room's nodes, the sounds played (by slot) and the debug log.

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "game/play/game_manager.h"
#include "game/room/map_level.h"
#include "platform/core/math.h"
#include "platform/store/pref_store.h"

namespace room_test {

inline constexpr float kFrame = 1.0f / 60;

class RoomPlay {
  public:
    /// Enters room `room` (also the highest unlocked one) with `stored` values written first.
    explicit RoomPlay(int room, const std::map<std::string, int>& stored = {});

    app::Host& host() { return *host_; }
    rt::Engine& engine() { return host_->engine(); }
    game::GameManager& gm();
    game::MapLevel& room();

    /// The first node of that name on show; fails the test (and throws) when there is none.
    rt::Node& node(const std::string& name);
    /// The first node of that name, shown or hidden.
    rt::Node& anyNode(const std::string& name);
    /// Presses the control as a tap would; false when it does not take presses.
    bool press(const std::string& name);
    /// Presses it `times` times.
    void pressTimes(const std::string& name, int times);

    void frame(float dt = kFrame);
    void runFor(double seconds);

    /// Pointer down on the object's centre, then one frame.
    void pointerDownOn(const std::string& name);
    /// Moves the held pointer in a straight line to `to`, one step a frame over `seconds`.
    void moveTo(rt::Vec2 to, double seconds = 0.25);
    /// Pointer up where it is, then one frame.
    void release();
    /// Down on the object, along every point of `path` in turn, up at the last one.
    void drag(const std::string& name, std::initializer_list<rt::Vec2> path);

    /// A copy of the template at `path`, placed into the room (for rooms whose own template
    /// belongs to other tests).
    rt::Node& place(const std::string& path);

    /// The sound slots played since the previous call, in order.
    std::vector<int> sounds();
    /// The debug log lines written since the previous call.
    std::vector<std::string> log();

  private:
    std::unique_ptr<app::Host> host_;
    rt::Vec2 pointer_;
};

/// True when some line contains every one of `parts`.
bool anyLineHas(const std::vector<std::string>& lines, std::initializer_list<std::string> parts);

}  // namespace room_test
