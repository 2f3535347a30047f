#pragma once
// How the QA driver reads one input line: words separated by blanks (spaces or tabs), with no
// quoting, since node names have no spaces. A command that takes a free text (the TEXT of
// `press NAME TEXT`) takes the rest of the line after its leading words, blanks around it
// trimmed and blanks inside it kept.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

/// The line without a trailing carriage return and without blanks at both ends.
std::string_view trimmed(std::string_view line);

/// True for a line that gets no answer: blank, or a comment (first non-blank character '#').
bool isSkipped(std::string_view line);

std::vector<std::string> words(std::string_view line);

/// The text after the first `count` words of the line, trimmed; empty when there is none.
std::string restAfterWords(std::string_view line, size_t count);

/// A finite decimal number ("0.5", "-3", "1e2"), nothing for anything else.
std::optional<double> parseNumber(std::string_view text);

/// A whole number in the 32-bit signed range, nothing for anything else.
std::optional<int> parseInt32(std::string_view text);

}  // namespace app
