#pragma once
// Writing code points as UTF-8, shared by the text decoders of the frontend and of the game.

#include <string>

namespace rt {

/// The replacement character, written wherever a code point or code unit is not a character.
inline constexpr char32_t kReplacementChar = 0xFFFD;

/// Appends `c` to `out` as UTF-8; a surrogate or a value past U+10FFFF is written as U+FFFD.
void appendUtf8(std::string& out, char32_t c);

}  // namespace rt
