/*
 * Derives each pose from how long the node's current value has been in force. beginFrame sets the
 * time and a new frame number, poseOf finds or creates the node's track, restarts its clock when
 * the value changed and stamps it with that number, and endFrame erases the tracks left unstamped.
 * The three must run in that order within a frame.
 */
#include "platform/sdl/animator_poses.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/node.h"

namespace rt::sdl {

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

/// Eases from 0 to 1 with no jolt at either end.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void AnimatorPoses::beginFrame(double time) {
    time_ = time;
    ++frame_;
    anyMoving_ = false;
}

AnimatedPose AnimatorPoses::poseOf(const Node& n) {
    AnimatedPose pose;
    if (!n.animator || !n.animator->enabled) return pose;
    const int value = n.animator->getInteger("int");
    auto [it, fresh] = tracks_.try_emplace(n.id());
    Track& track = it->second;
    if (fresh || track.value != value) {
        track.value = value;
        track.since = time_;
    }
    // Stamped before the state lookup, so a value without a state keeps its track and start time.
    // A disabled animator returns earlier, unstamped.
    track.seenFrame = frame_;

    auto found = n.animator->states.find(value);
    if (found == n.animator->states.end()) return pose;
    const AnimatorState& s = found->second;
    // The clamp keeps the age from going negative if time_ is set back.
    const double age = std::max(0.0, time_ - track.since);

    float ease = 1;
    if (s.fadeIn > 0 && age < s.fadeIn) {
        // With fadeIn 0.5 and age 0.125, t is 0.25 and ease is 0.15625.
        ease = smooth(static_cast<float>(age / s.fadeIn));
        pose.moving = true;
    }
    pose.sprite = s.sprite ? &*s.sprite : nullptr;
    pose.offset = Vec2{s.offset.x, s.offset.y} * ease;
    pose.rotation = s.rotation * ease;
    pose.scale = {lerp(1, s.scale.x, ease), lerp(1, s.scale.y, ease)};
    pose.alpha = lerp(1, s.alpha, ease);

    constexpr double tau = 2 * std::numbers::pi;
    if (s.shake != 0) {
        pose.rotation += ease * s.shake * static_cast<float>(std::sin(tau * kShakeHz * age));
        pose.moving = true;
    }
    if (s.spin != 0) {
        // Wrapped while still a double, so a long-running spin keeps its precision as a float: 90
        // for 5 seconds gives 450, then 90.
        pose.rotation += static_cast<float>(std::fmod(s.spin * age, 360.0));
        pose.moving = true;
    }
    if (s.pulse != 0) {
        float k = 1 + ease * s.pulse * static_cast<float>(std::sin(tau * kPulseHz * age));
        pose.scale = pose.scale * k;
        pose.moving = true;
    }
    anyMoving_ = anyMoving_ || pose.moving;
    return pose;
}

void AnimatorPoses::endFrame() {
    std::erase_if(tracks_, [&](const auto& kv) { return kv.second.seenFrame != frame_; });
}

}  // namespace rt::sdl
