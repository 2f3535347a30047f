/*
 * Wraps utf8proc for decoding, encoding and composing text. Both whole-text decoders loop over
 * nextUtf8, which moves forward even on a bad byte, so they end on any input.
 */
#include "platform/core/utf8_text.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

namespace rt {

namespace {

const utf8proc_uint8_t* bytes(std::string_view text) {
    return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

}  // namespace

std::optional<char32_t> nextUtf8(std::string_view text, std::size_t& i) {
    utf8proc_int32_t c = -1;
    const utf8proc_ssize_t n =
        utf8proc_iterate(bytes(text) + i, static_cast<utf8proc_ssize_t>(text.size() - i), &c);
    // Skipping a single byte lets decoding resume at the next one: 'A', 0xFF, 'B' gives 'A',
    // nothing, 'B'.
    if (n <= 0 || c < 0) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(n);
    return static_cast<char32_t>(c);
}

std::vector<char32_t> decodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();)
        out.push_back(nextUtf8(text, i).value_or(kReplacementChar));
    return out;
}

std::string sanitisedUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
        appendUtf8(out, nextUtf8(text, i).value_or(kReplacementChar));
    return out;
}

void appendUtf8(std::string& out, char32_t c) {
    // Checked before encoding because utf8proc_encode_char would write a surrogate as three bytes.
    // A valid code point needs at most the four bytes of buf.
    if (!utf8proc_codepoint_valid(static_cast<utf8proc_int32_t>(c))) c = kReplacementChar;
    utf8proc_uint8_t buf[4];
    const utf8proc_ssize_t n = utf8proc_encode_char(static_cast<utf8proc_int32_t>(c), buf);
    out.append(reinterpret_cast<const char*>(buf), static_cast<std::size_t>(n));
}

std::string toNfc(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    const utf8proc_ssize_t n =
        utf8proc_map(bytes(text), static_cast<utf8proc_ssize_t>(text.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
    // utf8proc_map allocates its result with malloc, so it has to be released with free; taking it
    // here covers both returns.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    if (n < 0) return std::string(text);
    return std::string(reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(n));
}

bool isNfc(std::string_view text) {
    // toNfc returns invalid text unchanged, which would compare equal below, so validity has to be
    // checked first.
    for (std::size_t i = 0; i < text.size();)
        if (!nextUtf8(text, i)) return false;
    return toNfc(text) == text;
}

}  // namespace rt
