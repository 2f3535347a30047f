/*
 * Adds a guess at the intended name to a loader message. withSuggestion picks the unknown name out
 * of the message text and chooses the list to search; didYouMean phrases the result of
 * nearestName, which ranks the candidates by editDistance. Where no pattern matches or no
 * candidate is close, the message comes back unchanged.
 */
#include "app/check/suggest.h"

#include <algorithm>
#include <cctype>
#include <regex>

#include "platform/core/registry.h"

namespace app {

namespace {

/// Edits (insert, delete, replace, swap of neighbours) between `a` and `b`, case ignored: a
/// swapped pair ("levle") is one slip, not two.
std::size_t editDistance(const std::string& a, const std::string& b) {
    auto same = [&](std::size_t i, std::size_t j) {
        return std::tolower(static_cast<unsigned char>(a[i])) ==
               std::tolower(static_cast<unsigned char>(b[j]));
    };
    // d[i][j] holds the edits between the first i letters of a and the first j of b; row 0 and
    // column 0 are pure inserts or deletes.
    std::vector<std::vector<std::size_t>> d(a.size() + 1, std::vector<std::size_t>(b.size() + 1));
    for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = i;
    for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i)
        for (std::size_t j = 1; j <= b.size(); ++j) {
            d[i][j] =
                std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + !same(i - 1, j - 1)});
            // For "levle" and "level" the first three letters cost 0, and the crossed last two add
            // 1 to d[3][3], giving 1 instead of 2.
            if (i > 1 && j > 1 && same(i - 1, j - 2) && same(i - 2, j - 1))
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    return d[a.size()][b.size()];
}

std::vector<std::string> classNames(const rt::Registry& registry) {
    std::vector<std::string> out;
    for (const auto& [name, info] : registry.classes()) out.push_back(name);
    return out;
}

template <class Entries>
std::vector<std::string> namesOf(const Entries& entries) {
    std::vector<std::string> out;
    for (const auto& e : entries) out.push_back(e.name);
    return out;
}

}  // namespace

std::string nearestName(const std::string& name, const std::vector<std::string>& candidates) {
    // A name of 10 letters allows 3 edits, one of 2 letters still allows 1; starting the best at
    // one more than that lets a candidate at the limit win.
    const std::size_t allowed = std::max<std::size_t>(1, name.size() / 3);
    std::string best;
    std::size_t bestDistance = allowed + 1;
    for (const std::string& c : candidates) {
        // Names far apart in length cannot be close; skip them before the quadratic work.
        if (c == name ||
            (c.size() > name.size() ? c.size() - name.size() : name.size() - c.size()) > allowed)
            continue;
        const std::size_t d = editDistance(name, c);
        // Strictly less, so of equally close candidates the first in the list is kept.
        if (d < bestDistance) bestDistance = d, best = c;
    }
    return best;
}

std::string didYouMean(const std::string& name, const std::vector<std::string>& candidates) {
    const std::string near = nearestName(name, candidates);
    return near.empty() ? "" : " (did you mean \"" + near + "\"?)";
}

std::string withSuggestion(const std::string& message, const rt::Registry& registry,
                           const std::vector<std::string>& templates) {
    // The patterns follow the loader's wording: if that changes, they stop matching and the
    // suggestion silently disappears.
    static const std::regex unknownClass(R"re(unknown class "([^"]*)")re");
    static const std::regex unknownMember(R"re(class (\S+) has no (field|handler) "([^"]*)")re");
    static const std::regex unknownTemplate(R"re(template "([^"]*)" cannot be loaded)re");
    std::smatch m;
    if (std::regex_search(message, m, unknownClass))
        return message + didYouMean(m[1], classNames(registry));
    if (std::regex_search(message, m, unknownMember)) {
        const rt::ClassInfo* info = registry.find(m[1]);
        if (!info) return message;
        return message +
               didYouMean(m[3], m[2] == "field" ? namesOf(info->fields) : namesOf(info->handlers));
    }
    if (std::regex_search(message, m, unknownTemplate))
        return message + didYouMean(m[1], templates);
    return message;
}

}  // namespace app
