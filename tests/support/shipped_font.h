#pragma once
// The font the game ships in its content, for tests that draw text.

inline const char* const kShippedFont = DOORS_SOURCE_DIR "/content/fonts/DejaVuSans.ttf";
