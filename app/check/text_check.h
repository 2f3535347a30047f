#pragma once
// The content checker's test of authored texts: they must be valid UTF-8, with Vietnamese
// letters written precomposed (NFC: "ế" as one character). A text typed in a decomposed form
// ("ê" followed by the combining acute U+0301) looks the same in an editor but is drawn with a
// loose accent by our fonts and never compares equal to the precomposed answer, so it is
// reported. The marks looked for are the combining diacritics U+0300–U+0323 after a Latin letter.

#include <string>
#include <string_view>

namespace app {

/// What is wrong with `text`, or empty when nothing is.
std::string textProblem(std::string_view text);

}  // namespace app
