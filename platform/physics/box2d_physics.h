#pragma once
// Box2DPhysics: the physics world of the game, on Box2D 2.4.1.
//
// Each step, in this order:
//   1. mirror   every active node with a trigger area and/or a physics body has one Box2D body,
//               found by node id and watched through a Ref. New nodes get a body; a body is
//               changed in place when its node's parts or world scale change; the bodies of
//               nodes that were removed or hidden are destroyed. A body the game moves is put
//               where its node is (only when the node moved, so a still scene costs little).
//   2. step     Box2D moves the simulated bodies; the contact listener only queues. Left out
//               when no body falls and the mirror changed nothing: the world is at rest.
//   3. write    simulated bodies write their position back to their node.
//   4. deliver  the queued contacts go to both nodes through Engine::dispatchTrigger, each
//               hearing about the other. A handler may remove nodes or switch boxes off: every
//               delivery first checks that both nodes are still there, and the world itself is
//               only changed again at the next step.
//
// Who moves a body: a Dynamic body with a gravity scale other than 0 falls under gravity
// (0, -9.81) world units/s² and Box2D moves it; moving its node from the game puts it there,
// keeping its speed. Every other node (no body, a Static or Kinematic body, gravity scale 0)
// is moved by the game and its body follows it.
//
// Units: positions are world units (canvas / 192). A box's size and offset are canvas units
// times the node's world scale. Boxes stay upright (rotation is ignored) as the pointer tests
// do. Box2D rounds each polygon with a thin skin; the box is shrunk by that skin so two areas
// touch where their boxes meet.
//
// Contacts, the rules game logic can rely on:
// - Two boxes report enter and leave when at least one of them is a trigger; two solid boxes
//   only collide.
// - Boxes that already overlap when they first exist report enter at the first step.
// - Each enter a node hears about another node is followed by exactly one leave, unless one
//   of the two is removed. Hiding a node, or switching its box off, ends its contacts: both
//   sides hear leave at the next step (a hidden node's behaviours too, so their own
//   bookkeeping stays right), so an item never goes on believing it is still over a target
//   that has gone. Showing it or switching it on again while overlapping reports enter again.
// - A removed node can no longer be named: its contacts end silently, with no event to it and
//   none about it to the other node, also for events of the step it was removed in.
// - Resizing a box, turning a trigger solid (while the other box is a trigger) or a body
//   starting or stopping to fall report nothing while the two boxes keep overlapping.
// - Events describe the step that made them: a box switched off by a handler still hears the
//   rest of that step's events, and its leave comes at the next step.
// - Time scale 0 stops falling bodies but not contacts: boxes the game moves still report.
// A node whose position, box or body values are not numbers is logged once; out-of-range values
// are replaced by safe ones (a node without a usable position takes no part until it has one).

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/core/physics_stepper.h"
#include "platform/physics/contact_queue.h"
#include "platform/physics/tracked_body.h"

namespace rt {

class Box2DPhysics : public PhysicsStepper {
  public:
    Box2DPhysics();
    ~Box2DPhysics() override;
    Box2DPhysics(const Box2DPhysics&) = delete;
    Box2DPhysics& operator=(const Box2DPhysics&) = delete;

    void step(Engine& engine, float dt) override;
    /// No body falls and the last step made, moved or removed none.
    bool resting() const override { return !changed_ && simulatedCount_ == 0; }
    /// Drops every body at once, without contact events (the scene's nodes are going away).
    /// Nodes that stay get new bodies at the next step and report what they overlap as new.
    void clear() override;

    /// How many nodes have a body in the world now.
    int bodyCount() const { return world_->GetBodyCount(); }

  private:
    void mirror(Engine& engine);
    void mirrorNode(Engine& engine, Node& node);
    void makeBody(TrackedBody& t, const BodyDesc& desc, b2Vec2 at);
    /// Brings an existing body in line with `desc`. True when the body must be put in place
    /// again so that Box2D refits its box and looks for its contacts in this step.
    /// Called only when `desc` differs from what the body was made from.
    bool updateBody(TrackedBody& t, const BodyDesc& desc);
    void destroyBody(TrackedBody& t);
    void writeBack();
    void deliver(Engine& engine);

    ContactQueue contacts_;  // declared before the world, which points at it
    std::unique_ptr<b2World> world_;
    std::unordered_map<std::uint64_t, TrackedBody> tracked_;  // by node id; stable addresses
    std::uint64_t stepCount_ = 0;
    bool changed_ = false;    // this step made, removed, moved or reshaped a body
    int simulatedCount_ = 0;  // bodies Box2D moves, found this step
};

}  // namespace rt
