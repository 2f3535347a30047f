#pragma once
// Level4: the state of one dial of a dial room. The room controller's dial handlers advance and
// wrap its step counter and raise `start` while the dial turns; the dial itself only resets its
// animation when it comes alive in room 4's dial set.

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"

namespace game {

class Level4 : public rt::Behaviour {
  public:
    /// The dial's step counter; its starting value is authored.
    int numberLevel4 = 0;
    int count = 0;  // declared for the templates' wiring; no step reads it
    /// The room number the dial belongs to, as the template writes it.
    int level = 0;
    /// True while the dial is turning.
    bool start = false;

    /// A dial of `level` 4 starts on animation state 0; any other keeps its authored state.
    void awake() override;

    static void describe(rt::ClassBuilder<Level4>& c);
};

}  // namespace game
