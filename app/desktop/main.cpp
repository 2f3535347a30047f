// doors: the game on SDL2 for a person to play, or (--screenshot) one offscreen frame written as
// a PNG. See app/desktop/desktop_options.h for the command line.

#include <chrono>
#include <exception>
#include <iostream>
#include <variant>

#include "app/desktop/desktop_game.h"
#include "app/desktop/desktop_options.h"

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    auto parsed = app::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* why = std::get_if<std::string>(&parsed))
        return *app::answerCommandLine("doors", app::kDesktopUsage, *why);
    const app::DesktopOptions& o = std::get<app::DesktopOptions>(parsed);
    if (auto exit = app::answerCommandLine("doors", app::kDesktopUsage, o.request)) return *exit;
    try {
        return o.screenshot.empty() ? app::runWindowed(o, start) : app::runScreenshot(o);
    } catch (const std::exception& e) {
        // Nothing is expected to throw here; if something does, say what and leave cleanly.
        std::cerr << "doors: " << e.what() << '\n';
        return 1;
    }
}
