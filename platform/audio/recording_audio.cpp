/*
 * Turns requests to the mixer into records appended to one list, and keeps a small state per
 * source id beside it. That state answers isPlaying and decides whether applyMute and release have
 * anything to record, while plays, one-shots and stops are recorded unconditionally. The list is
 * never trimmed, so readUpTo_ stays valid as an index into it.
 */
#include "platform/audio/recording_audio.h"

#include <cstdio>
#include <ostream>

#include "platform/core/parts.h"

namespace rt {

namespace {
const char* kindName(AudioRecord::Kind k) {
    switch (k) {
        case AudioRecord::Kind::Play:
            return "play";
        case AudioRecord::Kind::OneShot:
            return "one-shot";
        case AudioRecord::Kind::Stop:
            return "stop";
        case AudioRecord::Kind::Mute:
            return "mute";
        case AudioRecord::Kind::Release:
            return "release";
    }
    return "?";
}
}  // namespace

std::string describe(const AudioRecord& r) {
    char time[32];
    std::snprintf(time, sizeof time, "%.3f", r.time);
    // An empty clip prints as a dash: a looping, unmuted play of source 3 at 1.5 seconds without a
    // clip reads "1.500 play #3 - loop".
    std::string out = std::string(time) + " " + kindName(r.kind) + " #" + std::to_string(r.source) +
                      " " + (r.clip.empty() ? "-" : r.clip);
    if (r.loop) out += " loop";
    if (r.muted) out += " muted";
    return out;
}

std::ostream& operator<<(std::ostream& out, const AudioRecord& r) {
    return out << describe(r);
}

RecordingAudio::RecordingAudio(Clock clock) : clock_(std::move(clock)) {}

void RecordingAudio::add(AudioRecord::Kind kind, const AudioSource& src, const std::string& clip,
                         bool loop) {
    records_.push_back({kind, clock_ ? clock_() : 0.0, src.id, clip, loop, src.mute});
}

void RecordingAudio::play(AudioSource& src) {
    SourceState& s = sources_[src.id];
    s.looping = src.loop;
    s.muted = src.mute;
    add(AudioRecord::Kind::Play, src, src.clip, src.loop);
}

void RecordingAudio::stop(AudioSource& src) {
    sources_[src.id].looping = false;
    add(AudioRecord::Kind::Stop, src, src.clip, src.loop);
}

void RecordingAudio::playOneShot(AudioSource& src, const std::string& clip) {
    // The looping flag is left alone, so a one-shot over looping music does not make isPlaying
    // false.
    sources_[src.id].muted = src.mute;
    add(AudioRecord::Kind::OneShot, src, clip, false);
}

void RecordingAudio::applyMute(AudioSource& src) {
    auto [it, isNew] = sources_.try_emplace(src.id);
    // A source met here for the first time is recorded even when unmuted, as there is no earlier
    // flag to compare with.
    if (!isNew && it->second.muted == src.mute) return;
    it->second.muted = src.mute;
    add(AudioRecord::Kind::Mute, src, src.clip, src.loop);
}

bool RecordingAudio::isPlaying(const AudioSource& src) const {
    auto it = sources_.find(src.id);
    return it != sources_.end() && it->second.looping;
}

void RecordingAudio::release(AudioSource& src) {
    if (sources_.erase(src.id) == 0) return;
    add(AudioRecord::Kind::Release, src, src.clip, src.loop);
}

std::vector<AudioRecord> RecordingAudio::recordsSinceLastRead() {
    // With five records and readUpTo_ at 3, this copies the records at indexes 3 and 4, and the
    // mark then moves to 5.
    std::vector<AudioRecord> out(records_.begin() + static_cast<std::ptrdiff_t>(readUpTo_),
                                 records_.end());
    readUpTo_ = records_.size();
    return out;
}

}  // namespace rt
