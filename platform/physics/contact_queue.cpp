#include "platform/physics/contact_queue.h"

#include <utility>

#include "platform/physics/tracked_body.h"

namespace rt {

namespace {
bool reportsTrigger(const b2Contact& c) {
    return c.GetFixtureA()->IsSensor() || c.GetFixtureB()->IsSensor();
}

bool samePair(const ContactEvent& e, std::uint64_t a, std::uint64_t b) {
    return (e.idA == a && e.idB == b) || (e.idA == b && e.idB == a);
}
}  // namespace

void ContactQueue::BeginContact(b2Contact* contact) {
    if (!reportsTrigger(*contact)) return;
    TrackedBody& a = trackedOf(*contact->GetFixtureA()->GetBody());
    TrackedBody& b = trackedOf(*contact->GetFixtureB()->GetBody());
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
        if (!samePair(*it, a.id, b.id)) continue;
        if (!it->enter) {
            events_.erase(std::next(it).base());
            return;
        }
        break;
    }
    events_.push_back({a.node, b.node, a.id, b.id, true});
}

void ContactQueue::EndContact(b2Contact* contact) {
    if (!reportsTrigger(*contact)) return;
    TrackedBody& a = trackedOf(*contact->GetFixtureA()->GetBody());
    TrackedBody& b = trackedOf(*contact->GetFixtureB()->GetBody());
    events_.push_back({a.node, b.node, a.id, b.id, false});
}

std::vector<ContactEvent> ContactQueue::take() {
    return std::exchange(events_, {});
}

}  // namespace rt
