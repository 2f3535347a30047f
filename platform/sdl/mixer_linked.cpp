// MixerLibrary where SDL_mixer is linked into the program (the web build): its functions as
// they are, always there.

#include "platform/sdl/mixer_library.h"

namespace rt::sdl {

// The string parameter has no name because nothing here can fail: the result is never null and the
// caller's error text stays untouched.
const MixerLibrary* MixerLibrary::get(std::string&) {
    // Designated initialisers must follow the order in which the struct declares its fields, and a
    // field left out would silently be null. A function added to MixerLibrary therefore needs a
    // line here as well as a lookup in mixer_library.cpp.
    static const MixerLibrary linked{
        .openAudio = Mix_OpenAudio,
        .closeAudio = Mix_CloseAudio,
        .init = Mix_Init,
        .quit = Mix_Quit,
        .allocateChannels = Mix_AllocateChannels,
        .loadWav = Mix_LoadWAV,
        .loadMusic = Mix_LoadMUS,
        .freeChunk = Mix_FreeChunk,
        .freeMusic = Mix_FreeMusic,
        .playChannel = Mix_PlayChannel,
        .playMusic = Mix_PlayMusic,
        .haltChannel = Mix_HaltChannel,
        .haltMusic = Mix_HaltMusic,
        .playing = Mix_Playing,
        .playingMusic = Mix_PlayingMusic,
        .volume = Mix_Volume,
        .volumeMusic = Mix_VolumeMusic,
        .pause = Mix_Pause,
        .resume = Mix_Resume,
        .paused = Mix_Paused,
        .pauseMusic = Mix_PauseMusic,
        .resumeMusic = Mix_ResumeMusic,
        .pausedMusic = Mix_PausedMusic,
    };
    return &linked;
}

}  // namespace rt::sdl
