#pragma once
// UTF-8 helpers for drawing text: decoding with invalid bytes made visible, and spotting the
// combining marks that mean a text is not in precomposed form (NFC). Content keeps Vietnamese
// texts precomposed ("ệ" as one character), which every font draws well; a decomposed "e" plus
// two marks depends on the shaper's mark placement.

#include <string>
#include <string_view>
#include <vector>

namespace rt::sdl {

/// The code points of `text`; each byte that does not start a valid sequence becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
/// `text` with every invalid sequence replaced by U+FFFD, so it can be handed to the font.
std::string sanitisedUtf8(std::string_view text);
/// Whether c is a combining diacritical mark (U+0300 to U+036F).
bool isCombiningMark(char32_t c);
/// Whether `text` holds a combining mark, so that it is not in precomposed form.
bool hasCombiningMarks(std::string_view text);

}  // namespace rt::sdl
