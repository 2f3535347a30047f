/*
 * Reads the renderer setting and judges, from a driver's name or from device files, whether OpenGL
 * would run on a GPU.
 */
#include "platform/sdl/renderer_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace rt::sdl {

bool parseRendererWish(std::string_view text, RendererWish& out) {
    // Unknown text leaves `out` as it was; the match is exact, so "GPU" is refused.
    if (text == "auto")
        out = RendererWish::Auto;
    else if (text == "gpu")
        out = RendererWish::Gpu;
    else if (text == "software")
        out = RendererWish::Software;
    else
        return false;
    return true;
}

bool isCpuRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    // Going through unsigned char matters: std::tolower on a negative char is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (lower.find(name) != std::string::npos) return true;
    return false;
}

bool hasGpuDevice() {
    // With the error_code overload, a path that cannot be examined counts as absent instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::exists("/dev/dri", ec) || std::filesystem::exists("/dev/nvidia0", ec);
}

}  // namespace rt::sdl
