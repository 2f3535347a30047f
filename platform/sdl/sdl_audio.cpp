/*
 * Plays clips through SDL_mixer, either as its single music stream or as decoded chunks on
 * channels, and keeps track of looping plays when there is no device. openDevice may run on a
 * second thread and hands its result over through openState_; settle, which the play and stop
 * calls and update run first, picks it up on the calling thread. The play, stop and query calls
 * leave mix_ alone until settle has seen Opened and set device_. channels_ records the source that
 * last used each channel, and an entry can outlive its sound, so queries also ask the mixer what
 * is playing.
 */
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/parts.h"
#include "platform/sdl/media_limits.h"
#include "platform/sdl/mixer_library.h"

namespace rt::sdl {

namespace fs = std::filesystem;

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;
}  // namespace

SdlAudio::SdlAudio(fs::path soundsFolder, LogFn log, DeviceOpening opening)
    : folder_(std::move(soundsFolder)), log_(std::move(log)) {
    if (opening == DeviceOpening::AtOnce) {
        openDevice();
        settle();
    }
}

void SdlAudio::openInBackground() {
    // A repeated call finds the thread joinable or the state past Opening, so at most one opening
    // thread is ever started.
    if (opener_.joinable() || openState_.load(std::memory_order_acquire) != Opening) return;
    opener_ = std::thread([this] {
        openDevice();
        SDL_TLSCleanup();  // SDL's per-thread error text, which it frees only on its own threads
    });
}

// A failure leaves its reason in openError_ and shuts SDL's audio down again if it had started, so
// the destructor has nothing to close unless the state is Opened.
void SdlAudio::openDevice() {
    int state = Failed;
    mix_ = MixerLibrary::get(openError_);
    if (mix_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        openError_ = SDL_GetError();
    } else if (mix_ && mix_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        openError_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else if (mix_) {
        mix_->init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
        state = Opened;
    }
    // Stored last, with release, so a thread that reads the state with acquire also sees mix_ and
    // openError_ as written above.
    openState_.store(state, std::memory_order_release);
}

void SdlAudio::settle() {
    if (settled_) return;
    const int state = openState_.load(std::memory_order_acquire);
    if (state == Opening) return;
    // Set before the waiting loops start below, because play calls settle again and must return at
    // once.
    settled_ = true;
    if (opener_.joinable()) opener_.join();
    if (state == Failed) {
        if (log_) log_("audio: no sound device (" + openError_ + "), the game runs silent");
        // looping_ keeps its entries, so isPlaying still answers true for these loops.
        waitingLoops_.clear();
        return;
    }
    device_ = true;
    channels_.resize(static_cast<size_t>(mix_->allocateChannels(kFirstChannels)));
    // Moved out first, since play calls stopMain, which erases from waitingLoops_ and would
    // invalidate a loop running over it.
    auto waiting = std::move(waitingLoops_);
    waitingLoops_.clear();
    for (auto& [id, src] : waiting) play(src);
}

void SdlAudio::update() {
    settle();
}

SdlAudio::~SdlAudio() {
    // The thread writes to this object's members, so it has to end before they are destroyed.
    if (opener_.joinable()) opener_.join();
    settled_ = true;
    if (openState_.load(std::memory_order_acquire) != Opened) return;
    // Playback stops before the clips it reads are freed, and they are freed before the mixer
    // closes.
    mix_->haltChannel(-1);
    mix_->haltMusic();
    for (auto& [clip, c] : chunks_)
        if (c) mix_->freeChunk(c);
    for (auto& [clip, m] : tracks_)
        if (m) mix_->freeMusic(m);
    mix_->closeAudio();
    mix_->quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Maps 0 to 1 onto SDL_mixer's 0 to 128 and clamps anything outside: 0.3 gives 38.4, rounded to
// 38.
int SdlAudio::volumeOf(const AudioSource& src) {
    if (src.mute) return 0;
    return static_cast<int>(std::lround(std::clamp(src.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

fs::path SdlAudio::locate(const std::string& clip) {
    return findClip(folder_, clip);
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    fs::path p = locate(clip);
    if (p.empty()) {
        if (log_) log_("audio: clip \"" + clip + "\" not found in " + folder_.string());
    } else if (std::string refusal = clipFileRefusal(p); !refusal.empty()) {
        if (log_) log_("audio: clip \"" + clip + "\" is not loaded: " + refusal);
    } else if (!(c = mix_->loadWav(p.c_str())) && log_) {
        log_("audio: clip \"" + clip + "\" cannot be read: " + SDL_GetError());
    }
    // A failure is stored as null too, so later plays of the clip neither search the disk nor log
    // again.
    chunks_[clip] = c;
    return c;
}

Mix_Music* SdlAudio::music(const std::string& clip) {
    auto it = tracks_.find(clip);
    if (it != tracks_.end()) return it->second;
    Mix_Music* m = nullptr;
    fs::path p = locate(clip);
    if (p.empty()) {
        if (log_) log_("audio: clip \"" + clip + "\" not found in " + folder_.string());
    } else if (std::string refusal = clipFileRefusal(p); !refusal.empty()) {
        if (log_) log_("audio: clip \"" + clip + "\" is not loaded: " + refusal);
    } else if (!(m = mix_->loadMusic(p.c_str())) && log_) {
        log_("audio: clip \"" + clip + "\" cannot be read: " + SDL_GetError());
    }
    tracks_[clip] = m;
    return m;
}

// Takes an idle channel, else grows the pool, else halts a one-shot. With 16 channels busy the
// pool doubles to 32 and index 16, the first new one, is returned. The result is -1 when every
// channel is busy with a main play, and the new sound is then dropped.
int SdlAudio::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!mix_->playing(static_cast<int>(i))) return static_cast<int>(i);
    if (static_cast<int>(channels_.size()) < kMostChannels) {
        const int before = static_cast<int>(channels_.size());
        channels_.resize(static_cast<size_t>(mix_->allocateChannels(before * 2)));
        if (static_cast<int>(channels_.size()) > before) return before;
    }
    // Every channel busy: the oldest one-shot gives way (channel order is roughly age order).
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].main) {
            mix_->haltChannel(static_cast<int>(i));
            return static_cast<int>(i);
        }
    return -1;
}

void SdlAudio::stopMain(const AudioSource& src) {
    looping_.erase(src.id);
    waitingLoops_.erase(src.id);
    if (!device_) return;
    if (musicSource_ == src.id && src.id != 0) {
        mix_->haltMusic();
        musicSource_ = 0;
    }
    // One-shots of the same source have main false and play on.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id && channels_[i].main) {
            mix_->haltChannel(static_cast<int>(i));
            channels_[i] = {};
        }
}

void SdlAudio::play(AudioSource& src) {
    settle();
    // Starting again replaces the source's earlier play instead of overlapping it, and an empty
    // clip just stops it.
    stopMain(src);
    if (src.clip.empty()) return;
    if (src.loop) looping_.insert(src.id);
    if (!settled_ && src.loop) waitingLoops_[src.id] = src;
    if (!device_) return;
    // The first looping source gets the music stream; while it holds that, another loop falls
    // through to a channel.
    if (src.loop && musicSource_ == 0) {
        if (Mix_Music* m = music(src.clip)) {
            mix_->volumeMusic(volumeOf(src));
            if (mix_->playMusic(m, -1) == 0) musicSource_ = src.id;
        }
        return;
    }
    Mix_Chunk* c = chunk(src.clip);
    const int ch = c ? freeChannel() : -1;
    if (ch < 0) return;
    mix_->volume(ch, volumeOf(src));  // before it starts, so a muted play is never heard
    if (mix_->playChannel(ch, c, src.loop ? -1 : 0) >= 0) channels_[ch] = {src.id, true};
}

void SdlAudio::playOneShot(AudioSource& src, const std::string& clip) {
    settle();
    if (!device_ || clip.empty()) return;
    Mix_Chunk* c = chunk(clip);
    const int ch = c ? freeChannel() : -1;
    if (ch < 0) return;
    mix_->volume(ch, volumeOf(src));
    if (mix_->playChannel(ch, c, 0) >= 0) channels_[ch] = {src.id, false};
}

void SdlAudio::stop(AudioSource& src) {
    settle();
    stopMain(src);
    if (!device_) return;
    // stopMain has ended the main play, so what this still finds are the source's one-shots.
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id) {
            mix_->haltChannel(static_cast<int>(i));
            channels_[i] = {};
        }
}

void SdlAudio::applyMute(AudioSource& src) {
    settle();
    // The waiting entry is a copy, so it is refreshed to start with the current mute and volume.
    if (auto w = waitingLoops_.find(src.id); w != waitingLoops_.end()) w->second = src;
    if (!device_) return;
    const int v = volumeOf(src);
    if (musicSource_ == src.id && src.id != 0) mix_->volumeMusic(v);
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id) mix_->volume(static_cast<int>(i), v);
}

bool SdlAudio::isPlaying(const AudioSource& src) const {
    if (!device_) return looping_.count(src.id) > 0;
    if (musicSource_ == src.id && src.id != 0 && mix_->playingMusic()) return true;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id && channels_[i].main &&
            mix_->playing(static_cast<int>(i)))
            return true;
    return false;
}

void SdlAudio::release(AudioSource& src) {
    stop(src);
}

std::vector<int> SdlAudio::channelsOf(const AudioSource& src) const {
    std::vector<int> out;
    if (!device_) return out;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id && mix_->playing(static_cast<int>(i)))
            out.push_back(static_cast<int>(i));
    return out;
}

bool SdlAudio::playsMusic(const AudioSource& src) const {
    return device_ && src.id != 0 && musicSource_ == src.id && mix_->playingMusic();
}

}  // namespace rt::sdl
