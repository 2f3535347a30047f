#include "app/check/text_fit.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/text_raster.h"

namespace app {

namespace {
// The share of the font size that a laid-out line holds below its letters.
constexpr float kBlankLeading = 0.2f;
}  // namespace

struct TextFit::Font {
    explicit Font(const std::filesystem::path& file, std::string& problem)
        : runtime(true), raster(file, [&problem](const std::string& line) { problem = line; }) {}
    rt::sdl::SdlRuntime runtime;
    rt::sdl::TextRaster raster;
};

TextFit::TextFit(const std::filesystem::path& fontFile)
    : font_(std::make_unique<Font>(fontFile, problem_)) {
    if (!font_->runtime.error().empty()) problem_ = font_->runtime.error();
    if (problem_.empty() && !font_->raster.usable()) problem_ = "the font cannot be read";
}

TextFit::~TextFit() = default;

std::optional<rt::Vec2> TextFit::overflow(const std::string& text, const rt::TextLabel& label,
                                          rt::Vec2 box) {
    if (!problem_.empty() || text.empty()) return std::nullopt;
    const int px = std::max(1, static_cast<int>(std::lround(label.fontSize)));
    const int wrap = box.x > 0 ? static_cast<int>(std::lround(box.x)) : 0;
    SDL_Surface* s = font_->raster.render(text, px, wrap, label.align, label.bold);
    if (!s) return std::nullopt;
    const rt::Vec2 size{static_cast<float>(s->w), static_cast<float>(s->h)};
    SDL_FreeSurface(s);
    // A line is laid out taller than its letters (the font's line gap below the descenders); a
    // text centred in its box may spill that much of blank leading without anything showing.
    const float leading = kBlankLeading * label.fontSize;
    return rt::Vec2{std::max(0.0f, box.x > 0 ? size.x - box.x : 0.0f),
                    std::max(0.0f, box.y > 0 ? size.y - leading - box.y : 0.0f)};
}

}  // namespace app
