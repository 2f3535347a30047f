/*
 * Finds the SDL_mixer shared library at run time and fills one process-wide table of function
 * pointers from it. The first caller does the work while others wait. Its outcome, either the
 * table or the reason for failing, is kept for later callers, so a failed load is not tried again.
 * The table is handed out only when all the lookups succeeded, so callers need not test single
 * pointers.
 */
#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <mutex>

namespace rt::sdl {

namespace {

template <class F>
bool bind(void* lib, const char* name, F& out, std::string& error) {
    // F comes from the field passed in, so the cast trusts that name and field belong together: a
    // mismatched pair would still compile.
    out = reinterpret_cast<F>(SDL_LoadFunction(lib, name));
    // The first missing name stays in the error; later failures do not overwrite it.
    if (!out && error.empty()) error = std::string("SDL_mixer has no ") + name;
    return out != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
    static std::once_flag once;
    static MixerLibrary lib{};
    static const MixerLibrary* loaded = nullptr;
    static std::string why;
    std::call_once(once, [] {
        void* so = nullptr;
        for (const char* name :
             {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer-2.0.so", "libSDL2_mixer.so"})
            if ((so = SDL_LoadObject(name))) break;
        if (!so) {
            why = std::string("SDL_mixer cannot be loaded: ") + SDL_GetError();
            return;
        }
        bool ok = bind(so, "Mix_OpenAudio", lib.openAudio, why);
        ok &= bind(so, "Mix_CloseAudio", lib.closeAudio, why);
        ok &= bind(so, "Mix_Init", lib.init, why);
        ok &= bind(so, "Mix_Quit", lib.quit, why);
        ok &= bind(so, "Mix_AllocateChannels", lib.allocateChannels, why);
        ok &= bind(so, "Mix_LoadWAV", lib.loadWav, why);
        ok &= bind(so, "Mix_LoadMUS", lib.loadMusic, why);
        ok &= bind(so, "Mix_FreeChunk", lib.freeChunk, why);
        ok &= bind(so, "Mix_FreeMusic", lib.freeMusic, why);
        ok &= bind(so, "Mix_PlayChannel", lib.playChannel, why);
        ok &= bind(so, "Mix_PlayMusic", lib.playMusic, why);
        ok &= bind(so, "Mix_HaltChannel", lib.haltChannel, why);
        ok &= bind(so, "Mix_HaltMusic", lib.haltMusic, why);
        ok &= bind(so, "Mix_Playing", lib.playing, why);
        ok &= bind(so, "Mix_PlayingMusic", lib.playingMusic, why);
        ok &= bind(so, "Mix_Volume", lib.volume, why);
        ok &= bind(so, "Mix_VolumeMusic", lib.volumeMusic, why);
        ok &= bind(so, "Mix_Pause", lib.pause, why);
        ok &= bind(so, "Mix_Resume", lib.resume, why);
        ok &= bind(so, "Mix_Paused", lib.paused, why);
        ok &= bind(so, "Mix_PauseMusic", lib.pauseMusic, why);
        ok &= bind(so, "Mix_ResumeMusic", lib.resumeMusic, why);
        ok &= bind(so, "Mix_PausedMusic", lib.pausedMusic, why);
        if (ok) loaded = &lib;
    });
    // On success `error` is left as the caller had it.
    if (!loaded) error = why;
    return loaded;
}

}  // namespace rt::sdl
