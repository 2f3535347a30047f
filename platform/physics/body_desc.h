#pragma once
// What a node asks of the physics world, read from its PhysicsBody and TriggerArea parts and
// converted to world units: who moves it, its mass and gravity scale, and the box it touches
// with. Kept per body so that a step changes Box2D only where the node changed.

#include <box2d/box2d.h>

#include <string>

#include "platform/core/node.h"

namespace rt {

struct BodyDesc {
    /// True when Box2D moves the node (a dynamic body with a gravity scale other than 0);
    /// false when the game moves it and the body only follows.
    bool simulated = false;
    float gravityScale = 0;
    float mass = 1;
    /// True when the node has an enabled box with a size above 0 on both axes.
    bool hasArea = false;
    bool sensor = true;
    b2Vec2 halfSize{0, 0};  // world units
    b2Vec2 center{0, 0};    // the box centre relative to the node, world units

    /// The Box2D type that gives this node the contacts it needs (see box2d_physics.h).
    b2BodyType bodyType() const;
    bool sameBox(const BodyDesc& o) const { return halfSize == o.halfSize && center == o.center; }
    bool operator==(const BodyDesc& o) const {
        return simulated == o.simulated && gravityScale == o.gravityScale && mass == o.mass &&
               hasArea == o.hasArea && sensor == o.sensor && sameBox(o);
    }
};

/// Reads the node's parts. Values out of range are replaced by safe ones and described in
/// `problem`, which is left empty when everything is in range.
BodyDesc describeBody(const Node& node, std::string& problem);

}  // namespace rt
