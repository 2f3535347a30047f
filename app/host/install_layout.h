#pragma once
// Where the game's shipped files are found. An installed game keeps its content (with the font)
// in <prefix>/share/forty-two-doors beside <prefix>/bin, so a copy of the installed tree moved to
// another folder still runs; a game run from its build tree uses the source tree's content.

#include <filesystem>

namespace app {

/// The installed content folder's name under <prefix>/share.
inline constexpr const char* kInstalledDataName = "forty-two-doors";

/// The content folder to use when none is given on the command line: the installed one next to
/// the running executable if it is there, else the source tree this build was made from.
std::filesystem::path defaultContentFolder();

/// The regular font face shipped in a content folder ("-Bold" beside it is the bold face).
std::filesystem::path fontIn(const std::filesystem::path& content);

}  // namespace app
