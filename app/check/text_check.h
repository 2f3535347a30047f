#pragma once
// The content checker's test of authored texts: they must be valid UTF-8 in precomposed form
// (NFC: "ế" as one character). A text typed in a decomposed form ("ê" followed by the combining
// acute U+0301) looks the same in an editor but is drawn with a loose accent by our fonts and
// never compares equal to the precomposed answer, so it is reported (the loader makes it NFC,
// and says so, but the file should say what is drawn).

#include <string>
#include <string_view>

namespace app {

/// What is wrong with `text`, or empty when nothing is.
std::string textProblem(std::string_view text);

}  // namespace app
