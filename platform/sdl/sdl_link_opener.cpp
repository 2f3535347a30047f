#include "platform/sdl/sdl_link_opener.h"

#include <SDL.h>

namespace rt::sdl {

bool SdlLinkOpener::open(const std::string& url) {
    if (url.empty()) {
        if (log_) log_("link: an empty link was not opened");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    if (log_) log_("link: " + url + " could not be opened: " + SDL_GetError());
    return false;
}

}  // namespace rt::sdl
