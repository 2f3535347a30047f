/*
 * Writes the surface through SDL_image, passing on that library's own error text on failure.
 */
#include <SDL_image.h>

#include "platform/sdl/png_writer.h"

namespace rt::sdl {

bool writePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
    error = IMG_GetError();
    return false;
}

}  // namespace rt::sdl
