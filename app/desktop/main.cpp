// doors: the game on SDL2 for a person to play, or (--screenshot) one offscreen frame written as
// a PNG. See app/desktop/desktop_options.h for the command line.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <variant>

#include "app/desktop/desktop_game.h"
#include "app/desktop/desktop_options.h"
#include "platform/sdl/sdl_audio.h"

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    auto parsed = app::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* why = std::get_if<std::string>(&parsed))
        return *app::answerCommandLine("doors", app::kDesktopUsage, *why);
    const app::DesktopOptions& o = std::get<app::DesktopOptions>(parsed);
    if (auto exit = app::answerCommandLine("doors", app::kDesktopUsage, o.request)) return *exit;
    try {
        const int code = o.screenshot.empty() ? app::runWindowed(o, start) : app::runScreenshot(o);
        // A sound device still opening on its thread may be inside the loader, loading the
        // mixer library, and a normal exit waits for the loader to unload every library.
        // Everything the game keeps is saved and closed by now: the system can end it at once.
        if (rt::sdl::abandonedSoundDeviceOpening()) {
            std::cout.flush();
            std::cerr.flush();
            std::fflush(nullptr);
            std::_Exit(code);
        }
        return code;
    } catch (const std::exception& e) {
        // Nothing is expected to throw here; if something does, say what and leave cleanly.
        std::cerr << "doors: " << e.what() << '\n';
        return 1;
    }
}
