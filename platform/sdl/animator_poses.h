#pragma once
// AnimatorPoses: what a node's animator adds to its pose while it is drawn. The state chosen by
// the animator's "int" parameter is applied on top of the node: a sprite swap, an offset, a
// rotation, a scale, an alpha, and the motions shake (a back-and-forth wobble), spin and pulse
// (a breathing scale). A state with fadeIn eases its changes in over that many seconds from the
// moment "int" took its value.
//
// Time is the engine's scaled time, so a paused game (time scale 0) freezes its animations. The
// moment each node's "int" last changed is kept here, keyed by node id, because the runtime
// stores only the value; a node seen for the first time counts as having changed then.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/core/math.h"

namespace rt {
class Node;
}

namespace rt::sdl {

struct AnimatedPose {
    Vec2 offset;  // canvas units, added to the drawn position
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    const std::string* sprite = nullptr;  // the state's sprite, or null to keep the node's
    bool moving = false;                  // changes with time: the picture is not still
};

class AnimatorPoses {
  public:
    /// How fast the motions go: shake wobbles, pulse breathes (cycles per second).
    static constexpr double kShakeHz = 6.0;
    static constexpr double kPulseHz = 1.0;

    /// Starts a frame at engine time `time`.
    void beginFrame(double time);
    /// The pose `n`'s animator adds now; the identity when it has no animator, the animator is
    /// off or its "int" has no state.
    AnimatedPose poseOf(const Node& n);
    /// Forgets nodes not asked about since beginFrame (removed or hidden ones).
    void endFrame();
    /// Whether any pose asked for in this frame moves.
    bool anyMoving() const { return anyMoving_; }

  private:
    struct Track {
        int value = 0;
        double since = 0;
        std::uint64_t seenFrame = 0;
    };
    std::unordered_map<std::uint64_t, Track> tracks_;
    double time_ = 0;
    std::uint64_t frame_ = 0;
    bool anyMoving_ = false;
};

}  // namespace rt::sdl
