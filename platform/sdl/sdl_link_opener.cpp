#include "platform/sdl/sdl_link_opener.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace rt::sdl {

namespace {

#if defined(__linux__)
/// Whether `program` is an executable file in one of the PATH folders.
bool onPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view rest = path ? path : "";
    while (!rest.empty()) {
        const auto colon = rest.find(':');
        std::filesystem::path folder(rest.substr(0, colon));
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        std::error_code ec;
        auto status = std::filesystem::status(folder / program, ec);
        if (!ec && std::filesystem::is_regular_file(status) &&
            (status.permissions() & std::filesystem::perms::others_exec) !=
                std::filesystem::perms::none)
            return true;
    }
    return false;
}
#endif

}  // namespace

bool SdlLinkOpener::open(const std::string& url) {
    if (url.empty()) {
        if (log_) log_("link: an empty link was not opened");
        return false;
    }
#if defined(__linux__)
    // SDL hands the link to xdg-open in a process of its own and reports success once that
    // process started, even when there is no xdg-open to run: look for it first.
    if (!onPath("xdg-open")) {
        if (log_) log_("link: " + url + " could not be opened: no xdg-open on this machine");
        return false;
    }
#endif
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    if (log_) log_("link: " + url + " could not be opened: " + SDL_GetError());
    return false;
}

}  // namespace rt::sdl
