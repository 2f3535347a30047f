/*
 * Reduces a locale name to its lower-case language, falling back to English when none is left.
 */
#include "platform/services/locale.h"

#include <cctype>
#include <cstdlib>

namespace rt {

void Locale::setLanguage(const std::string& code) {
    std::string language = code.substr(0, code.find_first_of("_-.@"));
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The cut comes first, so "C.UTF-8" arrives here as "c" and also becomes "en".
    if (language.empty() || language == "c" || language == "posix") language = "en";
    language_ = std::move(language);
}

Locale Locale::fromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return Locale(value);
    }
    return Locale();
}

}  // namespace rt
