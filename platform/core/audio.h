#pragma once
// Playing a node's audio source from game code: each call goes through the node's engine to
// its mixer (platform/core/audio_out.h), so game code never holds the mixer itself.
//
// A source plays only while its node is active in the scene; asking a hidden or removed node
// to play leaves a line in the log and plays nothing. Mute changes apply whether or not the
// node is on show, so a switch can silence a source before it is shown.

#include <string>

#include "platform/core/audio_out.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/core/part_ref.h"

namespace rt {

namespace detail {
/// The mixer that may play `n`'s source now, or null (with a log line when `why` is set).
inline AudioOut* mixerFor(Node& n, const char* why) {
    if (!n.audio || !n.engine() || !n.engine()->audio()) return nullptr;
    if (n.audio->id == 0) n.audio->id = static_cast<unsigned>(n.id());  // source added late
    if (why && !n.activeInHierarchy()) {
        n.engine()->log("audio: " + n.path() + " is not active, " + why + " ignored");
        return nullptr;
    }
    return n.engine()->audio();
}
}  // namespace detail

/// Plays the node's source from the start (looping when it loops).
inline void play(Node& n) {
    if (AudioOut* a = detail::mixerFor(n, "play")) a->play(*n.audio);
}

/// Plays `clip` once on the node's source; plays overlap.
inline void playOneShot(Node& n, const std::string& clip) {
    if (AudioOut* a = detail::mixerFor(n, "one-shot")) a->playOneShot(*n.audio, clip);
}

inline void stop(Node& n) {
    if (AudioOut* a = detail::mixerFor(n, nullptr)) a->stop(*n.audio);
}

/// Sets the source's mute flag and applies it at once to what it plays.
inline void setMute(Node& n, bool mute) {
    if (!n.audio) return;
    n.audio->mute = mute;
    if (AudioOut* a = detail::mixerFor(n, nullptr)) a->applyMute(*n.audio);
}

inline bool isPlaying(Node& n) {
    AudioOut* a = detail::mixerFor(n, nullptr);
    return a && a->isPlaying(*n.audio);
}

// The same through a wired audio-source field; nothing when the field is empty.
inline void play(const PartRef<AudioSource>& src) {
    if (src) play(*src.node());
}
inline void playOneShot(const PartRef<AudioSource>& src, const std::string& clip) {
    if (src) playOneShot(*src.node(), clip);
}
inline void stop(const PartRef<AudioSource>& src) {
    if (src) stop(*src.node());
}
inline void setMute(const PartRef<AudioSource>& src, bool mute) {
    if (src) setMute(*src.node(), mute);
}
inline bool isPlaying(const PartRef<AudioSource>& src) {
    return src && isPlaying(*src.node());
}

}  // namespace rt
