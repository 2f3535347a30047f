#pragma once
// A room of the game on screen with something in it moving, for the frontend benchmark's
// animated-room figure: every frame differs from the one before, so both programs draw one
// every 60th of a second.

#include <filesystem>

namespace bench {

/// A copy of `content` (links to its files) whose Play scene has one more node: a small square
/// in a corner that pulses, so that every frame of a room differs from the one before.
void makeMovingRoomContent(const std::filesystem::path& content, const std::filesystem::path& copy);

/// Adds to a layout of doors' frame (doors --dump-frame) the "motion" line that pulses the same
/// square in the bare program; false when the square is not in the layout.
bool pulseTheSquare(const std::filesystem::path& layout);

}  // namespace bench
