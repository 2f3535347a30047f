#pragma once
// DestroyGameObj: a short-lived object. Mode 0 (`count` 0) removes its node half a second after
// it comes alive (a puff, a splash); mode 1 hides its node once it has been shown for more than
// half a second in all, counting only frames in which it is shown, so it flashes up again each
// time another step shows it. Any other mode does neither. An audio source on the node follows
// the stored sound switch from the moment the object comes alive.

#include "platform/core/behaviour.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace game {

class DestroyGameObj : public rt::Behaviour {
  public:
    /// 0 = removed 0.5 s after coming alive, 1 = hidden after over 0.5 s shown, else neither.
    int count = 0;

    /// Applies the stored "Sound" switch to the node's audio source; mode 0 starts `destroy`.
    void awake() override;
    /// Mode 1: counts the time shown and hides the node once it is above half a second.
    void update(float dt) override;
    bool idle() const override { return count != 1; }

    static void describe(rt::ClassBuilder<DestroyGameObj>& c);

  private:
    float time = 0;  // mode 1: seconds shown since the node was last hidden by this object

    /// Waits half a second, then removes the node.
    rt::TimedSequence destroy();
};

}  // namespace game
