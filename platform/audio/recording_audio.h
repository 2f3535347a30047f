#pragma once
// RecordingAudio: the headless mixer. It plays nothing; it writes down every request the engine
// and the game make of the mixer (plays, one-shots, stops, mute changes, released sources) with
// the time it happened, so tests and the QA driver can check which sounds the game played and
// when. A muted source's plays are recorded too, marked muted: the game decides what to play,
// the mixer only decides what is heard.

#include <functional>
#include <iosfwd>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/audio_out.h"

namespace rt {

/// One request made of the mixer.
struct AudioRecord {
    enum class Kind {
        Play,     // the source's clip from the start (looping when `loop`)
        OneShot,  // `clip` once on the source, overlapping whatever it plays
        Stop,     // the game stopped the source
        Mute,     // the source's mute flag changed to `muted`
        Release,  // the source's node was removed
    };
    Kind kind = Kind::Play;
    double time = 0;      // seconds on the recorder's clock
    unsigned source = 0;  // the source's id (AudioSource::id)
    std::string clip;     // the clip played, or the source's clip for the other kinds
    bool loop = false;    // the source loops (false for one-shots)
    bool muted = false;   // the source's mute flag at that moment
    friend bool operator==(const AudioRecord&, const AudioRecord&) = default;
};

/// "1.500 play #3 music loop muted": one record as a readable line.
std::string describe(const AudioRecord& r);
std::ostream& operator<<(std::ostream& out, const AudioRecord& r);

class RecordingAudio final : public AudioOut {
  public:
    using Clock = std::function<double()>;
    /// Stamps records with `clock()`; without a clock every record has time 0. Connected to an
    /// engine, pass its unscaled time (what the player hears does not pause) and let the
    /// recorder outlive the engine, which releases its sources when it goes:
    ///   rt::RecordingAudio audio([&] { return engine.unscaledTime(); });
    explicit RecordingAudio(Clock clock = {});

    void play(AudioSource& src) override;
    void stop(AudioSource& src) override;
    void playOneShot(AudioSource& src, const std::string& clip) override;
    /// Records a Mute record only when the flag differs from what the mixer last saw.
    void applyMute(AudioSource& src) override;
    /// True while a looping play of the source runs. A play that does not loop ends at once
    /// here, since the recorder knows no clip lengths.
    bool isPlaying(const AudioSource& src) const override;
    /// Records a Release when the mixer had seen the source, then forgets it.
    void release(AudioSource& src) override;

    /// Every record, oldest first.
    const std::vector<AudioRecord>& records() const { return records_; }
    /// The records made since the previous call (all of them on the first call).
    std::vector<AudioRecord> recordsSinceLastRead();

  private:
    struct SourceState {
        bool looping = false;
        bool muted = false;
    };
    void add(AudioRecord::Kind kind, const AudioSource& src, const std::string& clip, bool loop);

    Clock clock_;
    std::vector<AudioRecord> records_;
    size_t readUpTo_ = 0;
    std::unordered_map<unsigned, SourceState> sources_;
};

}  // namespace rt
