#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string_view>
#include <system_error>

#include "platform/core/parts.h"
#include "platform/sdl/media_limits.h"
#include "platform/sdl/mixer_library.h"

namespace rt::sdl {

namespace fs = std::filesystem;

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;
// Samples per mixing buffer. SDL's dummy device (no sound card) sleeps one buffer's length at a
// time and is closed only after its sleep: a short buffer lets the game quit without waiting.
constexpr int kBufferSamples = 1024;
constexpr int kDummyBufferSamples = 256;

std::atomic<int> abandonedOpenings{0};

void closeDevice(const MixerLibrary& mix) {
    mix.closeAudio();
    mix.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
}  // namespace

bool abandonedSoundDeviceOpening() {
    return abandonedOpenings.load(std::memory_order_acquire) > 0;
}

struct SdlAudio::OpenJob {
    std::atomic<int> state{Opening};
    const MixerLibrary* mix = nullptr;
    std::string error;  // written before `state`
    std::mutex lock;    // orders `abandoned` against the end of the opening
    bool abandoned = false;

    /// Tells a thread still opening that nobody waits for it any more; false when it is done.
    bool abandonIfOpening() {
        std::lock_guard hold(lock);
        if (state.load(std::memory_order_acquire) != Opening) return false;
        abandoned = true;
        abandonedOpenings.fetch_add(1, std::memory_order_acq_rel);
        return true;
    }
    /// Called by the opening thread once it is done: closes the device if it was abandoned.
    bool finishAbandoned() {
        std::lock_guard hold(lock);
        if (abandoned && state.load(std::memory_order_acquire) == Opened) closeDevice(*mix);
        return abandoned;
    }
};

SdlAudio::SdlAudio(fs::path soundsFolder, LogFn log, DeviceOpening opening)
    : folder_(std::move(soundsFolder)), log_(std::move(log)), job_(std::make_shared<OpenJob>()) {
    if (opening == DeviceOpening::AtOnce) {
        openDevice(*job_);
        settle();
    }
}

void SdlAudio::openInBackground() {
    if (opener_.joinable() || job_->state.load(std::memory_order_acquire) != Opening) return;
    opener_ = std::thread([job = job_] {
        openDevice(*job);
        const bool abandoned = job->finishAbandoned();
        SDL_TLSCleanup();  // SDL's per-thread error text, which it frees only on its own threads
        if (abandoned) abandonedOpenings.fetch_sub(1, std::memory_order_acq_rel);
    });
}

void SdlAudio::openDevice(OpenJob& job) {
    int state = Failed;
    const MixerLibrary* mix = MixerLibrary::get(job.error);
    if (mix && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        job.error = SDL_GetError();
    } else if (mix) {
        const char* driver = SDL_GetCurrentAudioDriver();
        const bool dummy = driver && std::string_view(driver) == "dummy";
        if (mix->openAudio(44100, MIX_DEFAULT_FORMAT, 2,
                           dummy ? kDummyBufferSamples : kBufferSamples) != 0) {
            job.error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        } else {
            mix->init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
            state = Opened;
        }
    }
    job.mix = mix;
    job.state.store(state, std::memory_order_release);
}

void SdlAudio::settle() {
    if (settled_) return;
    const int state = job_->state.load(std::memory_order_acquire);
    if (state == Opening) return;
    settled_ = true;
    if (opener_.joinable()) opener_.join();
    if (state == Failed) {
        if (log_) log_("audio: no sound device (" + job_->error + "), the game runs silent");
        waitingLoops_.clear();
        return;
    }
    mix_ = job_->mix;
    device_ = true;
    channels_.resize(static_cast<size_t>(mix_->allocateChannels(kFirstChannels)));
    auto waiting = std::move(waitingLoops_);
    waitingLoops_.clear();
    for (auto& [id, src] : waiting) play(src);
    applyHold();
}

void SdlAudio::update() {
    settle();
}

SdlAudio::~SdlAudio() {
    if (opener_.joinable()) {
        if (job_->abandonIfOpening()) {
            opener_.detach();  // it closes what it opens
            return;
        }
        opener_.join();
    }
    settled_ = true;
    if (job_->state.load(std::memory_order_acquire) != Opened) return;
    mix_ = job_->mix;
    mix_->haltChannel(-1);
    mix_->haltMusic();
    for (auto& [clip, c] : chunks_)
        if (c) mix_->freeChunk(c);
    for (auto& [clip, m] : tracks_)
        if (m) mix_->freeMusic(m);
    closeDevice(*mix_);
}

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
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id && channels_[i].main) {
            mix_->haltChannel(static_cast<int>(i));
            channels_[i] = {};
        }
}

void SdlAudio::play(AudioSource& src) {
    settle();
    stopMain(src);
    if (src.clip.empty()) return;
    if (src.loop) looping_.insert(src.id);
    if (!settled_ && src.loop) waitingLoops_[src.id] = src;
    if (!device_) return;
    if (src.loop && musicSource_ == 0) {
        if (Mix_Music* m = music(src.clip)) {
            mix_->volumeMusic(volumeOf(src));
            if (mix_->playMusic(m, -1) == 0) musicSource_ = src.id;
            applyHold();
        }
        return;
    }
    Mix_Chunk* c = chunk(src.clip);
    const int ch = c ? freeChannel() : -1;
    if (ch < 0) return;
    mix_->volume(ch, volumeOf(src));  // before it starts, so a muted play is never heard
    if (mix_->playChannel(ch, c, src.loop ? -1 : 0) >= 0) channels_[ch] = {src.id, true};
    applyHold();
}

void SdlAudio::playOneShot(AudioSource& src, const std::string& clip) {
    settle();
    if (!device_ || clip.empty()) return;
    Mix_Chunk* c = chunk(clip);
    const int ch = c ? freeChannel() : -1;
    if (ch < 0) return;
    mix_->volume(ch, volumeOf(src));
    if (mix_->playChannel(ch, c, 0) >= 0) channels_[ch] = {src.id, false};
    applyHold();
}

void SdlAudio::hold(bool held) {
    settle();
    if (held == held_) return;
    held_ = held;
    applyHold();
}

void SdlAudio::applyHold() {
    if (!device_) return;
    // -1: every channel, those that start later included until resumed.
    if (held_) {
        mix_->pause(-1);
        mix_->pauseMusic();
    } else {
        mix_->resume(-1);
        mix_->resumeMusic();
    }
}

bool SdlAudio::mixerHeld() const {
    if (!device_) return false;
    const bool channels = mix_->paused(-1) >= mix_->playing(-1);
    return channels && (!mix_->playingMusic() || mix_->pausedMusic());
}

void SdlAudio::stop(AudioSource& src) {
    settle();
    stopMain(src);
    if (!device_) return;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id) {
            mix_->haltChannel(static_cast<int>(i));
            channels_[i] = {};
        }
}

void SdlAudio::applyMute(AudioSource& src) {
    settle();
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
