#include "app/check/text_check.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace app {

namespace {

/// Decodes the code point at `text[i]`, advancing `i`; nothing for an invalid sequence
/// (truncated, overlong, a surrogate or beyond U+10FFFF).
std::optional<char32_t> decode(std::string_view text, size_t& i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char lead = byte(i);
    int extra;
    char32_t cp, min;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        return std::nullopt;
    }
    if (i + extra >= text.size()) return std::nullopt;  // truncated at the end
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    i += extra + 1;
    return cp;
}

bool isLatinLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x1E00 && c <= 0x1EFF);
}

bool isVietnameseCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x323;
}

std::string hex(char32_t c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(c));
    return buf;
}

}  // namespace

std::string textProblem(std::string_view text) {
    std::optional<char32_t> previous;
    size_t previousAt = 0;
    for (size_t i = 0; i < text.size();) {
        size_t at = i;
        auto cp = decode(text, i);
        if (!cp) return "invalid UTF-8 at byte " + std::to_string(at);
        if (isVietnameseCombiningMark(*cp) && previous && isLatinLetter(*previous))
            return "combining mark " + hex(*cp) + " after \"" +
                   std::string(text.substr(previousAt, at - previousAt)) +
                   "\": write the letter precomposed (NFC)";
        previous = cp;
        previousAt = at;
    }
    return {};
}

}  // namespace app
