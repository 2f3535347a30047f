#pragma once
// What the runtime will draw or load. A label of 64 KiB takes seconds to lay out (and 64 MiB
// crashes the font library), a 50 MB SVG stalls the rasteriser, a WAV whose header claims 4 GB
// makes the mixer reserve half a gigabyte. Content beyond these limits is cut or refused with a
// log line, and doors-check reports it. No SDL here: the checker reads the same limits.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace rt::sdl {

/// A label's text beyond this is not drawn (the longest help text is under 1 KiB).
inline constexpr std::size_t kMaxLabelBytes = 4096;
/// Sprite files (SVG or PNG) larger than this are not loaded.
inline constexpr std::uintmax_t kMaxSpriteFileBytes = 4u << 20;
/// A picture is drawn at most this many pixels wide and high (and a PNG may be no larger).
inline constexpr int kMaxSpritePixels = 4096;
/// Sound files larger than this are not loaded.
inline constexpr std::uintmax_t kMaxClipFileBytes = 16u << 20;
/// A WAV clip longer than this is not loaded: effects are decoded whole into memory.
inline constexpr double kMaxClipSeconds = 120;

/// The sound file of `clip` in `folder`: the name as it stands when it has an extension, else the
/// first of .ogg, .wav, .mp3, .flac that exists; empty when there is none.
std::filesystem::path findClip(const std::filesystem::path& folder, const std::string& clip);

/// `text` cut to at most kMaxLabelBytes, at the start of a UTF-8 character.
std::string_view cappedLabel(std::string_view text);

/// Why the picture file at `path` is not loaded, or empty: larger than kMaxSpriteFileBytes, or a
/// PNG whose header gives a side above kMaxSpritePixels.
std::string spriteFileRefusal(const std::filesystem::path& path);

/// Why the sound file at `path` is not loaded, or empty: larger than kMaxClipFileBytes, or a WAV
/// whose header claims more sound data than the file holds or than kMaxClipSeconds.
std::string clipFileRefusal(const std::filesystem::path& path);

}  // namespace rt::sdl
