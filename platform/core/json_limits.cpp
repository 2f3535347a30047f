/*
 * Two checks that use loops instead of recursion: one tracks bracket depth in raw text with a few
 * counters, the other walks a parsed document through its own stack and edits it in place.
 */
#include "platform/core/json_limits.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace rt {

int jsonNestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // The character after a backslash is passed over, so an escaped quote does not end the
            // string.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') inString = true;
        if (c == '[' || c == '{') deepest = std::max(deepest, ++depth);
        // The guard stops stray closers from pushing the count below zero and hiding later
        // nesting: ]][ gives 1.
        if ((c == ']' || c == '}') && depth > 0) --depth;
    }
    return deepest;
}

std::vector<std::string> zeroNumbersBeyondFloat(nlohmann::json& doc) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    std::vector<std::string> found;
    // The last value added is visited first, so [1e39, 1e40] reports /1 before /0.
    std::vector<std::pair<nlohmann::json*, std::string>> pending{{&doc, ""}};
    while (!pending.empty()) {
        auto [value, where] = std::move(pending.back());
        pending.pop_back();
        // Integers need no check: even the largest 64-bit one is only about 1.8e19.
        if (value->is_number_float()) {
            const double d = value->get<double>();
            if (!std::isfinite(d) || std::fabs(d) > kFloatMax) {
                found.push_back(where.empty() ? "/" : where);
                *value = 0;
            }
        } else if (value->is_array()) {
            for (std::size_t i = 0; i < value->size(); ++i)
                pending.emplace_back(&(*value)[i], where + "/" + std::to_string(i));
        } else if (value->is_object()) {
            for (auto& [key, member] : value->items())
                pending.emplace_back(&member, where + "/" + key);
        }
    }
    return found;
}

}  // namespace rt
