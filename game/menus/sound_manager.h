#pragma once
// SoundManager: owns the sound-effects source and the effect clips for the whole run. The first
// one that comes alive is kept (and survives scene loads); a later copy removes itself at once.
//
// Every effect of the game is played by slot number through SoundManager::play:
//   0 press · 1 door · 2 first win · 3 wrong answer · 4 first reveal · 5 second win ·
//   6 second reveal · 7 third reveal · 8 fourth reveal · 9 unused · 10 flash ·
//   11, 12 fireworks · 13 door open · 14 drag
// A muted effects source still takes every play (the mixer keeps it silent), so muting changes
// nothing but what is heard.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/part_ref.h"
#include "platform/core/registry.h"

namespace rt {
class Engine;
}

namespace game {

class SoundManager : public rt::Behaviour {
  public:
    static rt::Ref<SoundManager> instance;
    /// The effect clips by slot: clip names of content/sounds, without extension.
    std::vector<std::string> audioClips;
    rt::PartRef<rt::AudioSource> source;

    void awake() override;

    /// Plays clip `slot` once on the kept instance's effects source; plays overlap. A slot the
    /// clip list lacks, or no kept instance at all, leaves a line in `engine`'s log and plays
    /// nothing.
    static void play(rt::Engine& engine, int slot);

    /// Mutes or unmutes the kept instance's effects source; nothing when there is none.
    static void setMuted(bool muted);

    static void describe(rt::ClassBuilder<SoundManager>& c);
};

}  // namespace game
