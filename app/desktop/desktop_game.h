#pragma once
// The two ways the desktop executable runs the game: in a window for a person to play, or once
// offscreen to write a screenshot.

#include <chrono>

#include "app/desktop/desktop_options.h"

namespace app {

/// What the player sees when no window can be opened.
extern const char* const kNoDisplay;

/// Plays the game in a window until it is closed; the exit code (non-zero without a display).
/// `processStart` dates the figures of --stats.
int runWindowed(const DesktopOptions& options, std::chrono::steady_clock::time_point processStart);

/// Writes the screenshot of options.screenshot; the exit code (non-zero when the picture could
/// not be written or a script command failed).
int runScreenshot(const DesktopOptions& options);

}  // namespace app
