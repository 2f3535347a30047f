/*
 * Checks a name strictly from front to back and gives a number only if all of it fits.
 */
#include "game/room/control_names.h"

#include <charconv>

namespace game {

std::optional<int> numberAfter(std::string_view name, std::string_view prefix, int first,
                               int last) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return {};
    const std::string_view digits = name.substr(prefix.size());
    if (digits.front() < '0' || digits.front() > '9') return {};
    // "Num03" is refused, while a single "0" goes on to the range test.
    if (digits.size() > 1 && digits.front() == '0') return {};
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Refuses numbers too big for int and trailing text such as "3a".
    if (error != std::errc{} || end != digits.data() + digits.size()) return {};
    if (value < first || value > last) return {};
    return value;
}

}  // namespace game
