/*
 * Reads a JSON value in two steps: recordText flattens it to text, then parseDecimal accepts only
 * a whole integer, so 3.5, true or an array is rejected there.
 */
#include "game/play/record_text.h"

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace game {

std::string recordText(const nlohmann::json& value) {
    if (value.is_null()) return {};
    // dump() would keep the quotes around a string, and parseDecimal would then reject "3".
    if (value.is_string()) return value.get<std::string>();
    return value.dump();
}

std::optional<int> parseDecimal(const std::string& text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t at = 0, end = text.size();
    while (at < end && blank(text[at])) ++at;
    while (end > at && blank(text[end - 1])) --end;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    if (at == end) return std::nullopt;
    // One above the largest int, because -2147483648 is valid while +2147483648 is not; the sign
    // test after the loop separates them. Checking after each digit keeps the 64-bit magnitude
    // from overflowing on long input.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[at] - '0');
        if (magnitude > kLimit) return std::nullopt;
    }
    if (!negative && magnitude == kLimit) return std::nullopt;
    return static_cast<int>(negative ? -magnitude : magnitude);
}

}  // namespace game
