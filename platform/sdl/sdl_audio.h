#pragma once
// SdlAudio: the game's mixer on SDL_mixer, behind the engine's AudioOut.
//
// Clips are files in the sounds folder: CLIP.ogg, CLIP.wav, CLIP.mp3 or CLIP.flac (or CLIP as
// given, when it has its extension). A looping play streams as SDL_mixer's music (one at a time:
// the game's music source), so a long track costs no decoding up front; any other play, and a
// second looping source, plays a decoded clip on a channel of its own. One-shots take a free
// channel each, so they overlap. Every channel's volume is its source's volume, 0 while the
// source is muted: mute takes effect at once on what is playing, and a muted source still plays
// on, silently, so unmuting brings it back in step.
//
// Without a sound device (these machines have none) the game runs silent: the log says so once
// and the source states are still kept, so isPlaying answers as it would with sound.
//
// Opening a sound device can take a tenth of a second or more (a sound server that does not
// answer), and loading SDL_mixer brings in some forty libraries, so the game opens it on a
// thread of its own once its first frame is on screen. Until the device is ready, looping plays
// are remembered and start when it is (update(), once a frame); one-shots asked for in that
// moment are not heard. Quitting never waits for a device that is still opening: the opening
// thread is left to finish on its own and closes the device itself.

#include <SDL_mixer.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/audio_out.h"

namespace rt::sdl {

struct MixerLibrary;

enum class DeviceOpening {
    AtOnce,    // in the constructor
    Deferred,  // on a thread of its own, from openInBackground()
};

/// Whether a sound device that the game stopped waiting for is still being opened. SDL must not
/// be shut down under it; a process that is exiting can leave that to the system.
bool abandonedSoundDeviceOpening();

class SdlAudio final : public AudioOut {
  public:
    using LogFn = std::function<void(const std::string&)>;
    /// Opens the default sound device at once, or prepares to open it later.
    SdlAudio(std::filesystem::path soundsFolder, LogFn log,
             DeviceOpening opening = DeviceOpening::AtOnce);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Starts opening a deferred device on a thread of its own; later calls do nothing.
    void openInBackground();
    /// Takes over a device opened in the background once it is ready, and starts the loops
    /// asked for meanwhile. Call it once a frame; cheap when there is nothing to do.
    void update();
    /// Whether a background opening has not finished yet.
    bool opening() const { return !settled_; }
    bool hasDevice() const { return device_; }

    void play(AudioSource& src) override;
    void stop(AudioSource& src) override;
    void playOneShot(AudioSource& src, const std::string& clip) override;
    void applyMute(AudioSource& src) override;
    bool isPlaying(const AudioSource& src) const override;
    void release(AudioSource& src) override;

    /// Holds every sound where it is (the game went to the background, its window was
    /// minimised) or lets it go on; what starts while held is held too.
    void hold(bool held);
    bool held() const { return held_; }
    /// Whether the mixer itself holds what plays (tests look at it): every playing channel and
    /// the music paused. False without a device.
    bool mixerHeld() const;

    /// The mixer channels now playing something of the source (tests read their volumes).
    std::vector<int> channelsOf(const AudioSource& src) const;
    /// Whether the source's looping play runs as SDL_mixer's music.
    bool playsMusic(const AudioSource& src) const;

  private:
    enum OpenState { Opening, Opened, Failed };
    struct OpenJob;  // what the opening thread shares with the mixer
    /// Opens SDL's audio and the mixer (on the opening thread or at once).
    static void openDevice(OpenJob& job);
    void settle();
    struct Channel {
        unsigned source = 0;
        bool main = false;  // the source's play, not a one-shot
    };
    Mix_Chunk* chunk(const std::string& clip);
    Mix_Music* music(const std::string& clip);
    std::filesystem::path locate(const std::string& clip);
    int freeChannel();
    void stopMain(const AudioSource& src);
    static int volumeOf(const AudioSource& src);
    /// Applies held_ to the mixer.
    void applyHold();

    std::filesystem::path folder_;
    LogFn log_;
    bool device_ = false;
    bool held_ = false;
    std::map<std::string, Mix_Chunk*> chunks_;  // null: missing, logged once
    std::map<std::string, Mix_Music*> tracks_;
    std::vector<Channel> channels_;
    unsigned musicSource_ = 0;
    std::set<unsigned> looping_;  // sources whose looping play runs (with or without a device)

    const MixerLibrary* mix_ = nullptr;  // set once the device is open
    std::shared_ptr<OpenJob> job_;
    bool settled_ = false;
    std::map<unsigned, AudioSource> waitingLoops_;  // looping plays asked for while opening
    std::thread opener_;
};

}  // namespace rt::sdl
