#pragma once
// The physics world's record of one node: its Box2D body and what that body was made from.

#include <box2d/box2d.h>

#include <cstdint>
#include <string>

#include "platform/core/node.h"
#include "platform/core/observer.h"
#include "platform/physics/body_desc.h"

namespace rt {

struct TrackedBody {
    std::uint64_t id = 0;
    Ref<Node> node;                // reads null once the node is removed
    b2Body* body = nullptr;        // null while the node's position is not a number
    b2Fixture* fixture = nullptr;  // null while the node has no box
    BodyDesc desc;                 // what body and fixture were last made from
    b2Vec2 placed{0, 0};           // the node's position when the body was last put or read
    std::uint64_t seenAt = 0;      // the last step that found the node active
    std::string problem;           // the last out-of-range report logged for this node
};

/// The record a Box2D body belongs to (kept in the body's user data).
inline TrackedBody& trackedOf(b2Body& body) {
    return *reinterpret_cast<TrackedBody*>(body.GetUserData().pointer);
}

}  // namespace rt
