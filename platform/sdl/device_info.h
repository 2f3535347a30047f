#pragma once
// What the desktop tells the game about its user: where the game may keep its data, and the
// language the user prefers.

#include <filesystem>
#include <string>

namespace rt::sdl {

/// The per-user data folder SDL gives this game (~/.local/share/FortyTwoDoors/doors on Linux),
/// created if need be; empty when there is none.
std::filesystem::path userDataFolder();

/// The user's first preferred language code from SDL ("vi", "en"), or empty when SDL knows none.
std::string preferredLanguage();

}  // namespace rt::sdl
