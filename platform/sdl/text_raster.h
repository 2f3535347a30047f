#pragma once
// TextRaster: draws a label's text into a surface with SDL_ttf: white (the renderer tints it with
// the label's colour), at a pixel size, wrapped at a pixel width on word boundaries, its lines
// aligned left, centred or right. The font file is opened once per size drawn.
//
// The regular face is a file the game ships (DejaVu Sans). Bold text uses the "-Bold" file next to
// it when there is one (DejaVuSans-Bold.ttf), else the font's own emboldening.

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/parts.h"

namespace rt::sdl {

class TextRaster {
  public:
    using LogFn = std::function<void(const std::string&)>;
    /// Uses the font file (TTF_Init must have been called). A font that is not there is logged,
    /// and then no text is drawn.
    TextRaster(std::filesystem::path fontFile, LogFn log);
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    bool usable() const { return !regular_.empty(); }

    /// White text at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), in
    /// ARGB8888; owned by the caller; null for an empty text or when the font is not usable.
    SDL_Surface* render(std::string_view text, int pixelSize, int wrapWidth, TextAlign align,
                        bool bold);
    /// The characters of `text` that the font draws no glyph for (checked at the size last
    /// drawn, so no other size is opened for it).
    std::vector<char32_t> missingGlyphs(std::string_view text, bool bold);

  private:
    TTF_Font* font(int pixelSize, bool bold);

    LogFn log_;
    std::string regular_;   // the font file; empty when it is not there
    std::string boldFace_;  // its "-Bold" sibling, when there is one
    int lastSize_ = 32;
    std::map<std::pair<int, bool>, TTF_Font*> open_;
};

}  // namespace rt::sdl
