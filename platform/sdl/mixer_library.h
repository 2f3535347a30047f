#pragma once
// SDL_mixer, loaded when the sound device is opened rather than when the game starts. SDL_mixer
// brings some forty shared libraries with it (its codecs and theirs); loaded on the thread that
// opens the sound device, they cost the first frame nothing. Without SDL_mixer installed the
// game runs silent instead of not starting.

#include <SDL_mixer.h>

#include <string>

namespace rt::sdl {

/// The SDL_mixer functions the game's mixer uses.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_CloseAudio) closeAudio;
    decltype(&Mix_Init) init;
    decltype(&Mix_Quit) quit;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_Playing) playing;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_Volume) volume;
    decltype(&Mix_VolumeMusic) volumeMusic;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_Paused) paused;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PausedMusic) pausedMusic;

    /// The library, loaded on first use (from any thread); null with `error` set when it or one
    /// of its functions cannot be found.
    static const MixerLibrary* get(std::string& error);
};

}  // namespace rt::sdl
