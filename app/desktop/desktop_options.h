#pragma once
// The command line of the desktop game:
//   doors [--content DIR] [--data DIR] [--lang CODE] [--font FILE] [--scene NAME]
//         [--renderer auto|gpu|software] [--window WIDTHxHEIGHT] [--pause-unfocused]
//         [--screenshot FILE [--after SECONDS] [--script DRIVER_FILE]]
//         [--stats] [--quit-after SECONDS] [--dump-frame FILE] [--help] [--version]
// --screenshot runs without a visible window (SDL's offscreen driver, software renderer) at the
// canvas's full 1080 x 1920 unless --window says otherwise: it plays the script's QA driver
// commands, runs SECONDS more, writes the frame as PNG and exits. --stats, --quit-after and
// --dump-frame are for the benchmarks (bench/frontend): figures on standard output, a run of
// fixed length, and the first frame's draw list (with --screenshot, the picture's) as text
// (platform/sdl/draw_list_dump.h).
// --pause-unfocused: a window that loses the focus pauses the room and holds the sound, as
// going to a phone's background does (platform/sdl/app_lifecycle.h).

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/cli/command_options.h"
#include "platform/sdl/renderer_choice.h"

namespace app {

struct DesktopOptions {
    std::filesystem::path content;  // default: the project's content folder
    std::filesystem::path data;     // empty: SDL's per-user data folder
    std::string language;           // empty: the user's preferred language
    std::filesystem::path font;     // empty: DejaVu Sans
    std::string scene = "Menu";     // the first scene
    rt::sdl::RendererWish renderer = rt::sdl::RendererWish::Auto;
    int windowWidth = 0, windowHeight = 0;  // 0: 540 x 960, or 1080 x 1920 for screenshots
    std::filesystem::path screenshot;       // empty: play in a window
    double after = 0;                       // seconds run before the screenshot is taken
    std::filesystem::path script;           // driver commands played before the screenshot
    bool stats = false;
    bool pauseUnfocused = false;                   // losing the window's focus pauses the game
    std::optional<double> quitAfter;               // seconds after the first frame
    std::filesystem::path dumpFrame;               // where a frame's draw list is written
    CommandRequest request = CommandRequest::Run;  // --help, --version
};

/// The options of `args` (without the program name), or the reason they are wrong.
std::variant<DesktopOptions, std::string> parseDesktopOptions(const std::vector<std::string>& args);

extern const char* const kDesktopUsage;

}  // namespace app
