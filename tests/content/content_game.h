#pragma once
// Plays the content's driver scripts (content/solutions/roomN.txt) on a DriverSession, line by
// line, as doors-driver plays them, and keeps every command that answered with an error.

#include <filesystem>
#include <string>
#include <vector>

namespace app {
class DriverSession;
}

namespace contenttest {

inline const std::filesystem::path kContent = DOORS_SOURCE_DIR "/content";

/// The solution script of room `room`, or its wrong attempt.
std::filesystem::path solutionScript(int room);
std::filesystem::path wrongAttemptScript(int room);

/// The part of a script a player does inside the room: the lines after its "# In the room."
/// comment (all of them when it has none), so that a run through "next" can play it.
enum class Part { Whole, InTheRoom };

/// Plays the script; each failure reads "FILE:LINE: COMMAND -> ANSWER". A script that cannot
/// be read is one failure.
std::vector<std::string> playScript(app::DriverSession& session, const std::filesystem::path& file,
                                    Part part = Part::Whole);

}  // namespace contenttest
