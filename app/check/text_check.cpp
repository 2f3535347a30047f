/*
 * Walks the bytes first, so the NFC test and the suggested rewrite come only once the whole text
 * has decoded as UTF-8.
 */
#include "app/check/text_check.h"

#include "platform/core/utf8_text.h"

namespace app {

std::string textProblem(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (!rt::nextUtf8(text, i)) return "invalid UTF-8 at byte " + std::to_string(at);
    }
    if (!rt::isNfc(text))
        return "not in precomposed form (NFC): write it as \"" + rt::toNfc(text) + "\"";
    return {};
}

}  // namespace app
