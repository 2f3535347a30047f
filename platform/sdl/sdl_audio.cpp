#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <system_error>

#include "platform/core/parts.h"

namespace rt::sdl {

namespace fs = std::filesystem;

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 64;
}  // namespace

SdlAudio::SdlAudio(fs::path soundsFolder, LogFn log)
    : folder_(std::move(soundsFolder)), log_(std::move(log)) {
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
    } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        why = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        device_ = true;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
        channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)));
    }
    if (!device_ && log_) log_("audio: no sound device (" + why + "), the game runs silent");
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [clip, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    for (auto& [clip, m] : tracks_)
        if (m) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudio::volumeOf(const AudioSource& src) {
    if (src.mute) return 0;
    return static_cast<int>(std::lround(std::clamp(src.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

fs::path SdlAudio::locate(const std::string& clip) {
    std::error_code ec;
    if (fs::path(clip).has_extension() && fs::is_regular_file(folder_ / clip, ec))
        return folder_ / clip;
    for (const char* ext : {".ogg", ".wav", ".mp3", ".flac"}) {
        fs::path p = folder_ / (clip + ext);
        if (fs::is_regular_file(p, ec)) return p;
    }
    return {};
}

Mix_Chunk* SdlAudio::chunk(const std::string& clip) {
    auto it = chunks_.find(clip);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    fs::path p = locate(clip);
    if (p.empty()) {
        if (log_) log_("audio: clip \"" + clip + "\" not found in " + folder_.string());
    } else if (!(c = Mix_LoadWAV(p.c_str())) && log_) {
        log_("audio: clip \"" + clip + "\" cannot be read: " + Mix_GetError());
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
    } else if (!(m = Mix_LoadMUS(p.c_str())) && log_) {
        log_("audio: clip \"" + clip + "\" cannot be read: " + Mix_GetError());
    }
    tracks_[clip] = m;
    return m;
}

int SdlAudio::freeChannel() {
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    if (static_cast<int>(channels_.size()) < kMostChannels) {
        const int before = static_cast<int>(channels_.size());
        channels_.resize(static_cast<size_t>(Mix_AllocateChannels(before * 2)));
        if (static_cast<int>(channels_.size()) > before) return before;
    }
    // Every channel busy: the oldest one-shot gives way (channel order is roughly age order).
    for (size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i].main) {
            Mix_HaltChannel(static_cast<int>(i));
            return static_cast<int>(i);
        }
    return -1;
}

void SdlAudio::stopMain(const AudioSource& src) {
    looping_.erase(src.id);
    if (!device_) return;
    if (musicSource_ == src.id && src.id != 0) {
        Mix_HaltMusic();
        musicSource_ = 0;
    }
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id && channels_[i].main) {
            Mix_HaltChannel(static_cast<int>(i));
            channels_[i] = {};
        }
}

void SdlAudio::play(AudioSource& src) {
    stopMain(src);
    if (src.clip.empty()) return;
    if (src.loop) looping_.insert(src.id);
    if (!device_) return;
    if (src.loop && musicSource_ == 0) {
        if (Mix_Music* m = music(src.clip)) {
            Mix_VolumeMusic(volumeOf(src));
            if (Mix_PlayMusic(m, -1) == 0) musicSource_ = src.id;
        }
        return;
    }
    Mix_Chunk* c = chunk(src.clip);
    const int ch = c ? freeChannel() : -1;
    if (ch < 0) return;
    Mix_Volume(ch, volumeOf(src));  // before it starts, so a muted play is never heard
    if (Mix_PlayChannel(ch, c, src.loop ? -1 : 0) >= 0) channels_[ch] = {src.id, true};
}

void SdlAudio::playOneShot(AudioSource& src, const std::string& clip) {
    if (!device_ || clip.empty()) return;
    Mix_Chunk* c = chunk(clip);
    const int ch = c ? freeChannel() : -1;
    if (ch < 0) return;
    Mix_Volume(ch, volumeOf(src));
    if (Mix_PlayChannel(ch, c, 0) >= 0) channels_[ch] = {src.id, false};
}

void SdlAudio::stop(AudioSource& src) {
    stopMain(src);
    if (!device_) return;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id) {
            Mix_HaltChannel(static_cast<int>(i));
            channels_[i] = {};
        }
}

void SdlAudio::applyMute(AudioSource& src) {
    if (!device_) return;
    const int v = volumeOf(src);
    if (musicSource_ == src.id && src.id != 0) Mix_VolumeMusic(v);
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id) Mix_Volume(static_cast<int>(i), v);
}

bool SdlAudio::isPlaying(const AudioSource& src) const {
    if (!device_) return looping_.count(src.id) > 0;
    if (musicSource_ == src.id && src.id != 0 && Mix_PlayingMusic()) return true;
    for (size_t i = 0; i < channels_.size(); ++i)
        if (channels_[i].source == src.id && channels_[i].main && Mix_Playing(static_cast<int>(i)))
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
        if (channels_[i].source == src.id && Mix_Playing(static_cast<int>(i)))
            out.push_back(static_cast<int>(i));
    return out;
}

bool SdlAudio::playsMusic(const AudioSource& src) const {
    return device_ && src.id != 0 && musicSource_ == src.id && Mix_PlayingMusic();
}

}  // namespace rt::sdl
