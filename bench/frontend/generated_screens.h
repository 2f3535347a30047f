#pragma once
// The generated screens of the frontend benchmark, each as a scene for doors and as the same
// layout for the bare program (bare_sdl.cpp).

#include <filesystem>
#include <string>

namespace bench {

/// The screens measured: a room's background and 49 pictures of the game's interface over it,
/// and 10 text lines. Animated, every one of them moves in every frame: most pulse (scale), a
/// few shake or spin (rotation, which SDL's software renderer makes costly), the texts pulse.
struct Screen {
    std::string sceneJson;
    std::string layout;  // for the bare program
};

/// Made from the game's own sprites in `content`.
Screen makeScreen(const std::filesystem::path& content, bool animated);

}  // namespace bench
