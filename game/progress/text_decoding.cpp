/*
 * Looks at the first bytes for a mark, cuts the mark off and hands the rest to the matching
 * converter. The converters read fixed-width units in the given byte order and append each
 * character to a UTF-8 string.
 */
#include "game/progress/text_decoding.h"

#include <cstdint>
#include <string_view>

#include "platform/core/utf8_text.h"

namespace game {

namespace {

using rt::appendUtf8;
constexpr char32_t kReplacement = rt::kReplacementChar;

// Builds the value from its highest byte down. For the little-endian bytes 3D D8, index 1 is read
// first, giving D8, then index 0, giving D83D. The caller makes sure that `width` bytes exist from
// `i` on.
std::uint32_t unitAt(std::string_view s, size_t i, size_t width, bool bigEndian) {
    std::uint32_t v = 0;
    for (size_t k = 0; k < width; ++k) {
        const auto byte = static_cast<unsigned char>(s[i + (bigEndian ? k : width - 1 - k)]);
        v = (v << 8) | byte;
    }
    return v;
}

std::string fromUtf16(std::string_view s, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 1 < s.size(); i += 2) {
        char32_t c = unitAt(s, i, 2, bigEndian);
        // A high surrogate is joined with the low one after it: D83D DE00 gives 10000 + F400 + 200
        // = 1F600, all in hex. Without a partner it is passed on alone, and the next unit is read
        // in its own right.
        if (c >= 0xD800 && c <= 0xDBFF && i + 3 < s.size()) {
            const char32_t low = unitAt(s, i + 2, 2, bigEndian);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, c);
    }
    if (i < s.size()) appendUtf8(out, kReplacement);
    return out;
}

std::string fromUtf32(std::string_view s, bool bigEndian) {
    std::string out;
    size_t i = 0;
    for (; i + 3 < s.size(); i += 4) appendUtf8(out, unitAt(s, i, 4, bigEndian));
    // One to three bytes left over give a single replacement character.
    if (i < s.size()) appendUtf8(out, kReplacement);
    return out;
}

bool startsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string decodeToUtf8(const std::string& bytes) {
    using namespace std::string_view_literals;
    const std::string_view s = bytes;
    // UTF-32 LE starts like UTF-16 LE, so it is tested first.
    if (startsWith(s, "\xFF\xFE\x00\x00"sv)) return fromUtf32(s.substr(4), false);
    // The sv suffix keeps the zero bytes in the prefix. As a plain C string it would end at once,
    // and an empty prefix matches every text.
    if (startsWith(s, "\x00\x00\xFE\xFF"sv)) return fromUtf32(s.substr(4), true);
    if (startsWith(s, "\xEF\xBB\xBF"sv)) return std::string(s.substr(3));
    if (startsWith(s, "\xFF\xFE"sv)) return fromUtf16(s.substr(2), false);
    if (startsWith(s, "\xFE\xFF"sv)) return fromUtf16(s.substr(2), true);
    return bytes;
}

}  // namespace game
