#pragma once
// ContactQueue: the Box2D contact listener. It only writes down which areas started or stopped
// touching; the physics step delivers the list once the world has stopped moving, because
// Box2D forbids changing the world from inside its callbacks.

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

#include "platform/core/node.h"
#include "platform/core/observer.h"

namespace rt {

/// One contact change between the nodes `a` and `b`. The refs read null once a node is removed,
/// so an event about a removed node is skipped, however late it is delivered.
struct ContactEvent {
    Ref<Node> a;
    Ref<Node> b;
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    bool enter = false;
};

class ContactQueue : public b2ContactListener {
  public:
    /// Queues an enter, only for contacts where at least one of the two boxes is a trigger.
    /// An enter that follows a queued leave of the same two nodes cancels it: the areas never
    /// stopped touching (a box was rebuilt or a body changed its type).
    void BeginContact(b2Contact* contact) override;
    /// Queues a leave. Box2D also calls this outside a step, when a touching fixture or body is
    /// destroyed, which is how hiding a node or switching its box off reports leave.
    void EndContact(b2Contact* contact) override;

    /// Hands over the queued events, oldest first, and empties the queue.
    std::vector<ContactEvent> take();
    void clear() { events_.clear(); }

  private:
    std::vector<ContactEvent> events_;
};

}  // namespace rt
