#include "platform/core/behaviour.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/node.h"

namespace rt {

Behaviour::~Behaviour() = default;

Engine& Behaviour::engine() const {
    return *node_->engine();
}

void Behaviour::startSequence(TimedSequence seq) {
    if (destroyed_ || seq.done()) return;
    auto h = seq.handle();
    Engine* e = node_ ? node_->engine() : nullptr;
    if (e) {
        h.promise().frameCounter = &e->frameCounterRef();
        e->markChanged();  // the first step runs now, and may be called from outside a frame
        e->sequenceStarted(*this);
    }
    sequences_.push_back(std::move(seq));
    h.resume();  // the first step runs inside this call
    if (h.promise().error && e) e->log("a timed sequence of " + className_ + " failed");
}

int Behaviour::runningSequences() const {
    int n = 0;
    for (auto& s : sequences_)
        if (!s.done()) ++n;
    return n;
}

bool Behaviour::tickSequences(double scaledDt, std::uint64_t frame) {
    bool ran = false;
    // Index loop: a step may start new sequences on this behaviour, which grows the vector.
    // New ones began in this frame and are not ticked until the next.
    for (size_t i = 0; i < sequences_.size() && !destroyed_; ++i) {
        auto h = sequences_[i].handle();
        if (!h || h.done()) continue;
        auto& p = h.promise();
        if (p.suspendedAt >= frame) continue;
        if (p.timed) {
            p.waitLeft -= scaledDt;
            // The wait ends on the frame that uses up its time. Frame times are floats, so what
            // is left misses zero by a rounding error that grows with every frame waited:
            // anything under a thousandth of this frame counts as used up.
            if (p.waitLeft > std::max(1e-7, scaledDt * 1e-3)) continue;
        }
        h.resume();
        ran = true;
        if (p.error && node_ && node_->engine())
            node_->engine()->log("a timed sequence of " + className_ + " failed");
    }
    std::erase_if(sequences_, [](const TimedSequence& s) { return s.done(); });
    return ran;
}

}  // namespace rt
