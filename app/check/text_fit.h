#pragma once
// TextFit: measures a label's text as the game draws it (the game's font, at the label's font
// size, wrapped at the label's width: canvas units are pixels at the reference size) and says by
// how much it overflows the label's box. The blank leading of a line (a fifth of the font size)
// may spill out of the box: only letters that would stick out count.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/core/parts.h"

namespace app {

class TextFit {
  public:
    /// Opens the font (SDL_ttf is started for as long as this object lives). When it cannot be
    /// used, problem() says why and nothing is measured.
    explicit TextFit(const std::filesystem::path& fontFile);
    ~TextFit();
    TextFit(const TextFit&) = delete;
    TextFit& operator=(const TextFit&) = delete;

    const std::string& problem() const { return problem_; }
    /// How far `text` drawn in `label`'s style spills out of a `box`-sized node, per axis (0 or
    /// more); nothing when it cannot be measured.
    std::optional<rt::Vec2> overflow(const std::string& text, const rt::TextLabel& label,
                                     rt::Vec2 box);

  private:
    struct Font;
    std::string problem_;  // before font_: the font's log writes into it while it is made
    std::unique_ptr<Font> font_;
};

}  // namespace app
