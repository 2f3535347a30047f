#include "platform/physics/body_desc.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
// The lightest body there is; lighter values (a picked-up item gets 0) are raised to it so
// that Box2D never divides by zero.
constexpr float kMinMass = 0.0001f;

void note(std::string& problem, const char* what) {
    if (!problem.empty()) problem += "; ";
    problem += what;
}
}  // namespace

b2BodyType BodyDesc::bodyType() const {
    if (simulated) return b2_dynamicBody;
    // Box2D only looks for contacts where one body is dynamic, so a trigger box that the game
    // moves is a dynamic body without gravity (a sensor never gets pushed). A solid box that
    // the game moves is kinematic: falling bodies land on it without shoving it aside.
    return hasArea && !sensor ? b2_kinematicBody : b2_dynamicBody;
}

BodyDesc describeBody(const Node& node, std::string& problem) {
    problem.clear();
    BodyDesc s;
    if (node.body) {
        const PhysicsBody& b = *node.body;
        float gravity = b.gravityScale;
        if (!std::isfinite(gravity)) {
            note(problem, "gravity scale is not a number, using 0");
            gravity = 0;
        }
        float mass = b.mass;
        if (!std::isfinite(mass) || mass < 0) {
            note(problem, "mass is not 0 or more, using 1");
            mass = 1;
        }
        s.simulated = b.type == BodyType::Dynamic && gravity != 0;
        s.gravityScale = s.simulated ? gravity : 0;
        s.mass = std::max(mass, kMinMass);
    }
    if (node.trigger && node.trigger->enabled) {
        const TriggerArea& t = *node.trigger;
        Vec2 scale = node.worldScale();
        b2Vec2 half{std::abs(t.size.x * scale.x) / 2 / kCanvasPerWorld,
                    std::abs(t.size.y * scale.y) / 2 / kCanvasPerWorld};
        b2Vec2 center{t.offset.x * scale.x / kCanvasPerWorld,
                      t.offset.y * scale.y / kCanvasPerWorld};
        if (!half.IsValid() || !center.IsValid()) {
            note(problem, "trigger box size or offset is not a number, the box touches nothing");
        } else if (half.x > 0 && half.y > 0) {
            // A box scaled to nothing touches nothing; that is how a shrunk-away object should
            // behave, so it is not reported.
            s.hasArea = true;
            s.sensor = t.isTrigger;
            s.halfSize = half;
            s.center = center;
        }
    }
    return s;
}

}  // namespace rt
