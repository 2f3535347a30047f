#pragma once
// MusicManager: owns the background-music source for the whole run. The first one that comes
// alive is kept (and survives scene loads); a later copy removes itself at once. The game never
// starts the music itself: the scene sets the source's clip, looping and play on awake, and the
// game only mutes and unmutes it.

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/part_ref.h"
#include "platform/core/registry.h"

namespace game {

class MusicManager : public rt::Behaviour {
  public:
    static rt::Ref<MusicManager> instance;
    rt::PartRef<rt::AudioSource> source;

    void awake() override;

    /// Mutes or unmutes the kept instance's music source; nothing when there is none.
    static void setMuted(bool muted);

    static void describe(rt::ClassBuilder<MusicManager>& c);
};

}  // namespace game
