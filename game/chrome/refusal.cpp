#include "game/chrome/refusal.h"

#include "platform/core/node.h"

namespace game {

namespace {

// Canvas units sideways, a step every 0.04 s: out, across, back, across, home.
constexpr float kShakeSteps[] = {14, -28, 28, -28, 14};

}  // namespace

rt::TimedSequence shakeRefused(rt::Ref<rt::Node> node) {
    for (const float step : kShakeSteps) {
        if (!node) co_return;
        node->localPosition.x += step;
        co_await rt::seconds(0.04);
    }
}

}  // namespace game
