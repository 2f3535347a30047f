/*
 * Renders label text as white ARGB8888 surfaces and finds the characters a font lacks. The
 * constructor only settles which font files exist; font() opens one when a size and weight are
 * first needed and keeps it for later calls. render() caps and cleans the text before drawing and
 * notes the size, which missingGlyphs() reuses. Without a regular font file both return nothing.
 */
#include "platform/sdl/text_raster.h"

#include <algorithm>
#include <system_error>

#include "platform/sdl/media_limits.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/utf8.h"

namespace rt::sdl {

namespace fs = std::filesystem;

namespace {

// Sizes beyond this are drawn at it and scaled: a glyph cache per size is not free.
constexpr int kMaxPixelSize = 400;
// Past this many open sizes the fonts are closed and opened again as needed.
constexpr std::size_t kMaxOpenFonts = 48;

}  // namespace

TextRaster::TextRaster(fs::path fontFile, LogFn log) : log_(std::move(log)) {
    std::error_code ec;
    if (!fs::is_regular_file(fontFile, ec)) {
        if (log_) log_("font " + fontFile.string() + " cannot be read: texts are not drawn");
        return;
    }
    regular_ = fontFile;
    // For example, fonts/Sans.ttf leads to fonts/Sans-Bold.ttf.
    fs::path bold = fontFile.parent_path() /
                    (fontFile.stem().string() + "-Bold" + fontFile.extension().string());
    if (fs::is_regular_file(bold, ec)) boldFace_ = bold;
}

// Must run before TTF_Quit(), as the fonts need the library to be closed.
TextRaster::~TextRaster() {
    for (auto& [key, f] : open_) TTF_CloseFont(f);
}

TTF_Font* TextRaster::font(int pixelSize, bool bold) {
    // Clamped before the key is built, so sizes 400 and 500 share one open font.
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    if (open_.size() >= kMaxOpenFonts) {
        // This closes every font handed out before, so a pointer from font() is good only until
        // the next call.
        for (auto& [k, f] : open_) TTF_CloseFont(f);
        open_.clear();
    }
    const bool ownBold = bold && !boldFace_.empty();
    TTF_Font* f = TTF_OpenFont((ownBold ? boldFace_ : regular_).c_str(), pixelSize);
    if (!f) {
        if (log_) log_(std::string("font cannot be opened: ") + TTF_GetError());
        return nullptr;
    }
    // The style stays on the font, but bold has its own key, so regular text is unaffected.
    if (bold && !ownBold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    open_[key] = f;
    return f;
}

SDL_Surface* TextRaster::render(std::string_view text, int pixelSize, int wrapWidth,
                                TextAlign align, bool bold) {
    if (text.empty() || !usable()) return nullptr;
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    lastSize_ = pixelSize;
    // The open font is shared by labels and keeps its last alignment, so it is set for each one.
    TTF_SetFontWrappedAlign(f, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                           : TTF_WRAPPED_ALIGN_CENTER);
    const std::string_view shown = cappedLabel(text);
    if (shown.size() < text.size() && log_)
        log_("a label of " + std::to_string(text.size()) + " bytes is drawn cut to its first " +
             std::to_string(shown.size()));
    // The view need not end in a zero byte, which SDL_ttf requires; this copy does, and its broken
    // sequences are replaced.
    const std::string clean = sanitisedUtf8(shown);
    // A negative width would turn into a huge unsigned one, so it becomes 0.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, clean.c_str(), SDL_Color{255, 255, 255, 255},
                                                    static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!s && log_) log_(std::string("text cannot be drawn: ") + TTF_GetError());
    return inArgb(s);
}

std::vector<char32_t> TextRaster::missingGlyphs(std::string_view text, bool bold) {
    std::vector<char32_t> missing;
    TTF_Font* f = usable() ? font(lastSize_, bold) : nullptr;
    if (!f) return missing;
    for (char32_t c : decodeUtf8(text)) {
        if (c == '\n' || c == '\r' || c == '\t') continue;
        // Each missing character is listed once, in order of first appearance.
        if (!TTF_GlyphIsProvided32(f, c) &&
            std::find(missing.begin(), missing.end(), c) == missing.end())
            missing.push_back(c);
    }
    return missing;
}

}  // namespace rt::sdl
