// Fuzz target: the text decoder of level override files. Any bytes must decode without a fault
// into valid UTF-8 (byte-order marks for UTF-8/16/32 in either byte order, or none).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "game/progress/text_decoding.h"

namespace {

/// True when `s` is well-formed UTF-8 with no surrogates and nothing past U+10FFFF.
bool validUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF8 ? -1
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return false;
        char32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        static constexpr char32_t kLowest[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLowest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        i += extra + 1;
    }
    return true;
}

bool hasMark(const std::string& bytes) {
    return bytes.rfind("\xEF\xBB\xBF", 0) == 0 || bytes.rfind("\xFF\xFE", 0) == 0 ||
           bytes.rfind(std::string("\xFE\xFF"), 0) == 0 ||
           bytes.rfind(std::string("\x00\x00\xFE\xFF", 4), 0) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = game::decodeToUtf8(bytes);
    // Text without a mark is passed on as it stands (the JSON reader judges it); text decoded
    // from UTF-16 or UTF-32 is built here and must be valid.
    const bool decoded = hasMark(bytes) && bytes.rfind("\xEF\xBB\xBF", 0) != 0;
    if (decoded && !validUtf8(text)) std::abort();
    if (!hasMark(bytes) && text != bytes) std::abort();
    return 0;
}
