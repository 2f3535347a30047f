#pragma once
// A press the game turns down (a video that is not ready, a switch whose stored value is out of
// its range) is shown on the control itself: it shakes sideways for a moment and settles where it
// stood, so the player sees that the press was taken and refused.

#include <string>

#include "platform/core/observer.h"
#include "platform/core/sequence.h"

namespace rt {
class Node;
}

namespace game {

/// The shake, as a sequence for the behaviour that refuses the press to start. Each step moves
/// the node by a fixed amount and the steps add up to nothing, so two shakes that overlap still
/// leave it in its place; a node gone meanwhile ends the shake.
rt::TimedSequence shakeRefused(rt::Ref<rt::Node> node);

/// The log line of a sound or music switch pressed while its stored value (under `key`) is
/// neither on nor muted: the switch is left as it is.
std::string switchOutOfRange(const std::string& key, int stored);

}  // namespace game
