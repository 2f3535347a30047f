#pragma once
// ContactQueue: the Box2D contact listener. It only writes down which areas started or stopped
// touching; the physics step delivers the list once the world has stopped moving, because
// Box2D forbids changing the world from inside its callbacks.

#include <box2d/box2d.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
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
    void clear();

  private:
    // A cancelled leave stays in the list, marked, until take() drops it: erasing it there
    // would make queueing k contacts cost k² when many begin in one step.
    struct Queued {
        ContactEvent event;
        bool cancelled = false;
        int earlier = -1;  // the pair's event queued before this one, or -1
    };
    std::vector<Queued> events_;
    // The last live event of each pair of nodes (by their ids, smaller first).
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const {
            return std::hash<std::uint64_t>()(p.first * 0x9E3779B97F4A7C15ull ^ p.second);
        }
    };
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, int, PairHash> lastOfPair_;

    void push(const ContactEvent& event, std::pair<std::uint64_t, std::uint64_t> pair);
};

}  // namespace rt
