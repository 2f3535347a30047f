#include "app/host/install_layout.h"

#include <SDL.h>

#include <system_error>

namespace app {

namespace fs = std::filesystem;

namespace {

/// The folder of the running executable, or empty when the platform cannot tell.
fs::path executableFolder() {
    char* base = SDL_GetBasePath();
    if (!base) return {};
    fs::path folder(base);
    SDL_free(base);
    return folder;
}

}  // namespace

fs::path defaultContentFolder() {
    const fs::path exe = executableFolder();
    if (!exe.empty()) {
        const fs::path installed = (exe / ".." / "share" / kInstalledDataName).lexically_normal();
        std::error_code ec;
        if (fs::is_directory(installed / "scenes", ec)) return installed;
    }
    return fs::path(DOORS_SOURCE_DIR) / "content";
}

fs::path fontIn(const fs::path& content) {
    return content / "fonts" / "DejaVuSans.ttf";
}

}  // namespace app
