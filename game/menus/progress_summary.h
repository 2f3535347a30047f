#pragma once
// ProgressSummary: the room select's progress strip: doors opened out of 42 (rooms passed, not
// counting the skipped ones), and the hints and skips the player holds, read from the store when
// the screen comes alive.

#include "platform/core/behaviour.h"
#include "platform/core/part_ref.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"

namespace game {

class ProgressSummary : public rt::Behaviour {
  public:
    rt::PartRef<rt::TextLabel> txtDoors;  // "N / 42"
    rt::PartRef<rt::TextLabel> txtHints;
    rt::PartRef<rt::TextLabel> txtSkips;

    void awake() override;

    static void describe(rt::ClassBuilder<ProgressSummary>& c);
};

}  // namespace game
