#include "platform/sdl/utf8.h"

#include "platform/core/utf8_encoding.h"

namespace rt::sdl {

namespace {

constexpr char32_t kReplacement = rt::kReplacementChar;

/// How many continuation bytes follow a lead byte, or -1 when it cannot lead.
int continuationCount(unsigned char b) {
    if (b < 0x80) return 0;
    if ((b >> 5) == 0x6) return 1;
    if ((b >> 4) == 0xE) return 2;
    if ((b >> 3) == 0x1E) return 3;
    return -1;
}

/// Decodes the sequence at text[i] and moves i past it; a bad sequence moves one byte.
char32_t next(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = continuationCount(lead);
    if (extra == 0) {
        ++i;
        return lead;
    }
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
        ++i;
        return kReplacement;
    }
    char32_t c = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b >> 6) != 0x2) {
            ++i;
            return kReplacement;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    static constexpr char32_t least[] = {0, 0x80, 0x800, 0x10000};
    if (c < least[extra] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return kReplacement;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return c;
}

}  // namespace

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) out.push_back(next(text, i));
    return out;
}

std::string sanitisedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) appendUtf8(out, next(text, i));
    return out;
}

bool isCombiningMark(char32_t c) {
    return c >= 0x300 && c <= 0x36F;
}

bool hasCombiningMarks(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (isCombiningMark(next(text, i))) return true;
    return false;
}

}  // namespace rt::sdl
