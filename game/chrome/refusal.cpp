#include "game/chrome/refusal.h"

#include "platform/core/node.h"

namespace game {

namespace {

// Canvas units sideways: out, across, back, across, home.
constexpr float kShakeSteps[] = {14, -28, 28, -28, 14};
// Frames each step holds. Counted in frames, not in game time, so that the shake also plays
// and settles in a paused room, where game time stands still.
constexpr int kFramesPerStep = 3;

}  // namespace

rt::TimedSequence shakeRefused(rt::Ref<rt::Node> node) {
    for (const float step : kShakeSteps) {
        if (!node) co_return;
        node->localPosition.x += step;
        for (int frame = 0; frame < kFramesPerStep; ++frame) co_await rt::nextFrame();
    }
}

std::string switchOutOfRange(const std::string& key, int stored) {
    return "stored \"" + key + "\" is " + std::to_string(stored) +
           ", neither on (0) nor muted (1): the switch is left as it is";
}

}  // namespace game
