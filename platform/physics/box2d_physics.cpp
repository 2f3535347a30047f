#include "platform/physics/box2d_physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace rt {

namespace {
constexpr float kGravity = -9.81f;
// After a stall the world moves at most this far in one step, so that bodies do not jump
// through each other.
constexpr float kMaxStep = 0.1f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// The smallest half size of a box's core once Box2D's skin is taken off.
constexpr float kMinCore = 0.5f * b2_linearSlop;

std::unique_ptr<b2World> makeWorld(ContactQueue& contacts) {
    auto world = std::make_unique<b2World>(b2Vec2(0, kGravity));
    world->SetContactListener(&contacts);
    // A sleeping body's contacts are not updated, and bodies the game moves are put in place
    // without waking them: nothing sleeps.
    world->SetAllowSleeping(false);
    return world;
}

void setBox(b2PolygonShape& shape, const BodyDesc& desc) {
    shape.SetAsBox(std::max(desc.halfSize.x - b2_polygonRadius, kMinCore),
                   std::max(desc.halfSize.y - b2_polygonRadius, kMinCore), desc.center, 0);
}

b2Fixture* makeFixture(b2Body& body, const BodyDesc& desc) {
    b2PolygonShape shape;
    setBox(shape, desc);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = desc.sensor;
    def.density = 0;  // mass is set on the body, not derived from box sizes
    return body.CreateFixture(&def);
}

void applyMass(b2Body& body, const BodyDesc& desc) {
    if (body.GetType() != b2_dynamicBody) return;
    b2MassData mass;
    mass.mass = desc.mass;
    mass.center = b2Vec2_zero;
    mass.I = 0;  // rotation is fixed
    body.SetMassData(&mass);
}
}  // namespace

Box2DPhysics::Box2DPhysics() : world_(makeWorld(contacts_)) {}

Box2DPhysics::~Box2DPhysics() = default;

void Box2DPhysics::clear() {
    world_.reset();  // Box2D tears a world down without calling the contact listener
    tracked_.clear();
    contacts_.clear();
    world_ = makeWorld(contacts_);
    changed_ = true;  // every node that stays needs a new body
}

void Box2DPhysics::step(Engine& engine, float dt) {
    changed_ = false;
    mirror(engine);
    // Only falling bodies move by themselves (every other body is still unless the game moves
    // it, and sensors are never pushed), and contacts change only where something moved. A
    // world where neither happened would step to the same state and report nothing, so the
    // step is left out: a still room costs no more than its walk over the nodes.
    if (changed_ || simulatedCount_ > 0) {
        float h = std::isfinite(dt) ? std::clamp(dt, 0.0f, kMaxStep) : 0.0f;
        world_->Step(h, kVelocityIterations, kPositionIterations);
        writeBack();
    }
    deliver(engine);
}

void Box2DPhysics::mirror(Engine& engine) {
    ++stepCount_;
    simulatedCount_ = 0;
    engine.forEachNode(true, [&](Node& n) {
        if (n.trigger || n.body) mirrorNode(engine, n);
        return true;
    });
    // Nodes not found this step were removed, hidden or lost their parts. Destroying a body
    // ends its contacts through the listener: leave for a node that is still there, and
    // nothing for a removed one, whose ref already reads null.
    for (auto it = tracked_.begin(); it != tracked_.end();) {
        if (it->second.seenAt == stepCount_) {
            ++it;
            continue;
        }
        destroyBody(it->second);
        it = tracked_.erase(it);
    }
}

void Box2DPhysics::mirrorNode(Engine& engine, Node& node) {
    std::string problem;
    BodyDesc desc = describeBody(node, problem);
    Vec3 p = node.worldPosition();
    b2Vec2 at{p.x, p.y};
    if (!at.IsValid()) {
        if (!problem.empty()) problem += "; ";
        problem += "position is not a number, the node takes no part in physics";
    }

    auto [it, fresh] = tracked_.try_emplace(node.id());
    TrackedBody& t = it->second;
    t.seenAt = stepCount_;
    if (fresh) {
        t.id = node.id();
        t.node = &node;
    }
    if (problem != t.problem) {
        if (!problem.empty()) engine.log("physics: " + node.path() + ": " + problem);
        t.problem = problem;
    }

    if (!at.IsValid()) {
        destroyBody(t);
        return;
    }
    if (desc.simulated) ++simulatedCount_;
    if (!t.body) {
        makeBody(t, desc, at);
        return;
    }
    bool replace = !(desc == t.desc) && updateBody(t, desc);
    if (replace || at != t.placed) {
        t.body->SetTransform(at, 0);
        t.placed = at;
        changed_ = true;
    }
}

void Box2DPhysics::makeBody(TrackedBody& t, const BodyDesc& desc, b2Vec2 at) {
    b2BodyDef def;
    def.type = desc.bodyType();
    def.position = at;
    def.fixedRotation = true;
    def.gravityScale = desc.gravityScale;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&t);
    t.body = world_->CreateBody(&def);
    t.fixture = desc.hasArea ? makeFixture(*t.body, desc) : nullptr;
    applyMass(*t.body, desc);
    t.desc = desc;
    t.placed = at;
    changed_ = true;
}

bool Box2DPhysics::updateBody(TrackedBody& t, const BodyDesc& desc) {
    const BodyDesc old = t.desc;
    t.desc = desc;
    changed_ = true;
    bool massChanged = desc.mass != old.mass;
    bool replace = false;
    if (desc.hasArea != old.hasArea || (desc.hasArea && desc.sensor != old.sensor)) {
        // Box2D keeps a contact's trigger status for the life of its fixtures, so a box that
        // turns from trigger to solid gets a new fixture.
        if (t.fixture) t.body->DestroyFixture(t.fixture);
        t.fixture = desc.hasArea ? makeFixture(*t.body, desc) : nullptr;
        massChanged = true;  // Box2D resets the mass when a fixture goes
    } else if (desc.hasArea && !desc.sameBox(old)) {
        // Reshaping in place keeps the contacts, so a box that grows or shrinks while still
        // overlapping reports nothing.
        setBox(*static_cast<b2PolygonShape*>(t.fixture->GetShape()), desc);
        replace = true;
    }
    if (desc.bodyType() != old.bodyType()) {
        // Box2D drops the body's contacts here and would find them again only after the
        // step; putting the body in place makes it look at once, so the contacts' leave and
        // enter meet in the same step and cancel.
        t.body->SetType(desc.bodyType());
        massChanged = true;
        replace = true;
    }
    if (desc.gravityScale != old.gravityScale) t.body->SetGravityScale(desc.gravityScale);
    if (old.simulated && !desc.simulated) {
        // The game holds it now: it stops where it is instead of drifting on.
        t.body->SetLinearVelocity(b2Vec2_zero);
    }
    if (massChanged) applyMass(*t.body, desc);
    return replace;
}

void Box2DPhysics::destroyBody(TrackedBody& t) {
    if (!t.body) return;
    world_->DestroyBody(t.body);
    changed_ = true;
    t.body = nullptr;
    t.fixture = nullptr;
}

void Box2DPhysics::writeBack() {
    for (auto& [id, t] : tracked_) {
        Node* node = t.node.get();
        if (!t.body || !t.desc.simulated || !node) continue;
        b2Vec2 p = t.body->GetPosition();
        node->setWorldPosition({p.x, p.y, node->worldPosition().z});
        // Read back what the node holds, so that the next step sees "not moved by the game".
        Vec3 held = node->worldPosition();
        t.placed = {held.x, held.y};
    }
}

void Box2DPhysics::deliver(Engine& engine) {
    for (const ContactEvent& e : contacts_.take()) {
        if (!e.a || !e.b) continue;
        engine.dispatchTrigger(*e.a, *e.b, e.enter);
        // The first delivery may have removed either node.
        if (!e.a || !e.b) continue;
        engine.dispatchTrigger(*e.b, *e.a, e.enter);
    }
}

}  // namespace rt
