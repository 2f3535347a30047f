#pragma once
// Writes a surface as a PNG. On the desktop (png_writer.cpp) it is an RGB file compressed for
// speed rather than size: a screenshot is taken once and thrown away by most tools (the content
// tests take hundreds), so zlib's fastest level with the "Sub" row filter, which suits the game's
// flat colours, beats the default's smaller file. The web build, which writes none in play, uses
// SDL_image's writer (png_writer_image.cpp).

#include <SDL.h>

#include <filesystem>
#include <string>

namespace rt::sdl {

/// Writes `surface` (any 32-bit format SDL can convert) to `file`; false with `error` on failure.
bool writePng(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);

}  // namespace rt::sdl
