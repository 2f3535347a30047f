/*
 * Cuts an input line into pieces and turns single pieces into numbers. trimmed, words and
 * restAfterWords share isBlank, so they agree on where a word ends. The view from trimmed still
 * points into the caller's text, while words and restAfterWords return copies. The number parsers
 * accept a text only when it is used up to its last character.
 */
#include "app/driver/command_line.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string_view trimmed(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

bool isSkipped(std::string_view line) {
    line = trimmed(line);
    return line.empty() || line.front() == '#';
}

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isBlank(line[i])) ++i;
        size_t start = i;
        while (i < line.size() && !isBlank(line[i])) ++i;
        if (i > start) out.emplace_back(line.substr(start, i - start));
    }
    return out;
}

// With count 2, "press Answer  a  b " gives "a  b". A line with fewer words leaves i at the end,
// where substr yields an empty view.
std::string restAfterWords(std::string_view line, size_t count) {
    size_t i = 0;
    for (size_t w = 0; w < count; ++w) {
        while (i < line.size() && isBlank(line[i])) ++i;
        while (i < line.size() && !isBlank(line[i])) ++i;
    }
    return std::string(trimmed(line.substr(i)));
}

namespace {

/// Drops one leading '+', so "+2" reads as 2; "+-2" is then refused by the caller's check.
std::string_view withoutPlus(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = withoutPlus(text);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check refuses "1.5x". It
    // also reads "inf" and "nan", which isfinite turns away.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseInt32(std::string_view text) {
    text = withoutPlus(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace app
