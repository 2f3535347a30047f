#pragma once
// Turns the bytes of a text file into UTF-8: a UTF-8 byte-order mark is dropped, and a UTF-16
// or UTF-32 mark (either byte order) makes the rest be read in that encoding. Without a mark the
// bytes are taken as UTF-8 as they stand.

#include <string>

namespace game {

/// The text of `bytes` as UTF-8, decoded as its byte-order mark says. Code units that do not
/// form a character (a lone surrogate, a cut-off unit at the end) become U+FFFD.
std::string decodeToUtf8(const std::string& bytes);

}  // namespace game
