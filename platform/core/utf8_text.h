#pragma once
// The project's one way of reading and writing UTF-8, and of putting text in precomposed form
// (NFC), all on utf8proc. Content keeps texts precomposed ("ệ" as one character): every font
// draws that well, where a decomposed "e" plus two marks depends on the shaper's mark placement,
// and a typed answer compares equal to the stored one only when both have the same form.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

/// The replacement character, written wherever a code point or code unit is not a character.
inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Decodes the character at `text[i]` and moves `i` past it. A byte that does not start a valid
/// sequence (cut short, overlong, a surrogate, past U+10FFFF) gives nothing and moves `i` one
/// byte.
std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& i);
/// The code points of `text`; each byte that does not start a valid sequence becomes U+FFFD.
std::vector<char32_t> decodeUtf8(std::string_view text);
/// `text` with every invalid sequence replaced by U+FFFD, so it can be handed to the font.
std::string sanitisedUtf8(std::string_view text);
/// Appends `c` to `out` as UTF-8; a surrogate or a value past U+10FFFF is written as U+FFFD.
void appendUtf8(std::string& out, char32_t c);

/// `text` in NFC; a text that is not valid UTF-8 is returned as it stands.
std::string toNfc(std::string_view text);
/// Whether `text` is valid UTF-8 already in NFC.
bool isNfc(std::string_view text);

}  // namespace rt
