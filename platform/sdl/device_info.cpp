/*
 * Wraps two SDL queries, turning a null result into an empty value.
 */
#include "platform/sdl/device_info.h"

#include <SDL.h>

namespace rt::sdl {

std::filesystem::path userDataFolder() {
    char* path = SDL_GetPrefPath("FortyTwoDoors", "doors");
    if (!path) return {};
    std::filesystem::path out(path);
    // SDL allocated this string for the caller, and out already holds its own copy.
    SDL_free(path);
    return out;
}

std::string preferredLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) return {};
    std::string out = locales[0].language ? locales[0].language : "";
    SDL_free(locales);
    return out;
}

}  // namespace rt::sdl
