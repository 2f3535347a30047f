#pragma once
// The engine's view of the mixer. platform/audio implements it (SDL_mixer for the game, a
// recording mixer for tests); the engine hands every node's audio source to it.

#include <string>

namespace rt {

struct AudioSource;

class AudioOut {
  public:
    virtual ~AudioOut() = default;
    /// Plays the source's clip from the start (looping when the source loops), replacing what
    /// the source was playing.
    virtual void play(AudioSource& src) = 0;
    virtual void stop(AudioSource& src) = 0;
    /// Plays a clip once on the source; plays overlap.
    virtual void playOneShot(AudioSource& src, const std::string& clip) = 0;
    /// Applies the source's mute flag at once to everything it is playing.
    virtual void applyMute(AudioSource& src) = 0;
    virtual bool isPlaying(const AudioSource& src) const = 0;
    /// The source's node is gone: stop what it plays.
    virtual void release(AudioSource& src) = 0;
};

}  // namespace rt
