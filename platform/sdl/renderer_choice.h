#pragma once
// Which SDL renderer the game draws with. A real GPU renderer where there is one. Where the only
// OpenGL is a rasteriser running on the processor (Mesa's llvmpipe, softpipe, swrast), SDL's own
// software renderer costs far less processor time: it is asked for with its flag (so SDL keeps
// batching draw calls) and with framebuffer acceleration off (so the window's pixels are not
// sent through that same CPU OpenGL).

#include <string>
#include <string_view>

namespace rt::sdl {

enum class RendererWish { Auto, Gpu, Software };

/// "auto", "gpu" or "software"; nothing for anything else.
bool parseRendererWish(std::string_view text, RendererWish& out);

/// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isCpuRasteriser(std::string_view glRenderer);

/// Whether this machine has a device a GPU driver could use (/dev/dri, /dev/nvidia0). Without
/// one, any OpenGL there is runs on the processor.
bool hasGpuDevice();

}  // namespace rt::sdl
