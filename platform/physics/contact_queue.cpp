/*
 * Turns Box2D's contact callbacks into an ordered list of enter and leave events, in which a leave
 * undone by a later enter is dropped. The callbacks find each body's record, and push links every
 * new event to the previous live one of its pair. take hands over what survived and empties the
 * list.
 */
#include "platform/physics/contact_queue.h"

#include <utility>

#include "platform/physics/tracked_body.h"

namespace rt {

namespace {
bool reportsTrigger(const b2Contact& c) {
    return c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor();
}

// Two contacts may name the same nodes in opposite order, so the smaller id goes first: (7, 3) and
// (3, 7) share one key.
std::pair<std::uint64_t, std::uint64_t> pairOf(std::uint64_t a, std::uint64_t b) {
    return a < b ? std::pair{a, b} : std::pair{b, a};
}
}  // namespace

void ContactQueue::push(const ContactEvent& event, std::pair<std::uint64_t, std::uint64_t> pair) {
    auto [it, fresh] = lastOfPair_.try_emplace(pair, -1);
    events_.push_back({event, false, it->second});
    it->second = static_cast<int>(events_.size()) - 1;
}

void ContactQueue::BeginContact(b2Contact* contact) {
    if (!reportsTrigger(*contact)) return;
    TrackedBody& a = trackedOf(*contact->GetFixtureA()->GetBody());
    TrackedBody& b = trackedOf(*contact->GetFixtureB()->GetBody());
    auto pair = pairOf(a.id, b.id);
    auto last = lastOfPair_.find(pair);
    if (last != lastOfPair_.end() && last->second >= 0 && !events_[last->second].event.enter) {
        Queued& leave = events_[last->second];
        leave.cancelled = true;
        // With an enter at 0 and this leave at 1, the pair steps back to 0. If the leave came
        // first, it steps back to -1, which the check above rejects.
        last->second = leave.earlier;
        return;
    }
    push({a.node, b.node, a.id, b.id, true}, pair);
}

void ContactQueue::EndContact(b2Contact* contact) {
    if (!reportsTrigger(*contact)) return;
    TrackedBody& a = trackedOf(*contact->GetFixtureA()->GetBody());
    TrackedBody& b = trackedOf(*contact->GetFixtureB()->GetBody());
    push({a.node, b.node, a.id, b.id, false}, pairOf(a.id, b.id));
}

std::vector<ContactEvent> ContactQueue::take() {
    std::vector<ContactEvent> live;
    live.reserve(events_.size());
    for (Queued& q : events_)
        if (!q.cancelled) live.push_back(std::move(q.event));
    clear();
    return live;
}

void ContactQueue::clear() {
    events_.clear();
    lastOfPair_.clear();
}

}  // namespace rt
