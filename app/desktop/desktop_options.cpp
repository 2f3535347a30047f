/*
 * Turns the arguments into a DesktopOptions, or into a sentence saying why they are refused. A
 * table pairs each option with a function that stores its value in the one shared options object
 * and returns an empty string, or else the reason the value is wrong. readCommandLine gets the
 * arguments with that table, and the checks that involve several options follow once every value
 * is in place.
 */
#include "app/desktop/desktop_options.h"

#include <cmath>
#include <cstdio>
#include <functional>

#include "app/host/install_layout.h"

namespace app {

const char* const kDesktopUsage =
    "usage: doors [--content DIR] [--data DIR] [--lang CODE] [--font FILE] [--scene NAME]\n"
    "             [--renderer auto|gpu|software] [--window WIDTHxHEIGHT]\n"
    "             [--screenshot FILE [--after SECONDS] [--script DRIVER_FILE]]\n"
    "             [--stats] [--quit-after SECONDS] [--dump-frame FILE] [--help] [--version]";

namespace {

// strtod stops at the first character it cannot use, so the end must be the string's own: "1.5"
// passes, "1.5s" does not. It also accepts "inf" and "nan", which isfinite turns away.
bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out) && out >= 0;
}

// The fourth conversion catches trailing text: "1080x1920" converts three items, "1080x1920p"
// four, and is refused.
bool size(const std::string& s, int& w, int& h) {
    char x = 0, tail = 0;
    return std::sscanf(s.c_str(), "%d%c%d%c", &w, &x, &h, &tail) == 3 && (x == 'x' || x == 'X') &&
           w > 0 && h > 0 && w <= 16384 && h <= 16384;
}

}  // namespace

std::variant<DesktopOptions, std::string> parseDesktopOptions(
    const std::vector<std::string>& args) {
    DesktopOptions o;
    o.content = defaultContentFolder();
    const std::vector<CommandOption> options{
        {"--content", true, storeIn(o.content)},
        {"--data", true, storeIn(o.data)},
        {"--lang", true, storeIn(o.language)},
        {"--font", true, storeIn(o.font)},
        {"--scene", true, storeIn(o.scene)},
        {"--screenshot", true, storeIn(o.screenshot)},
        {"--script", true, storeIn(o.script)},
        {"--dump-frame", true, storeIn(o.dumpFrame)},
        {"--stats", false,
         [&](const std::string&) {
             o.stats = true;
             return std::string();
         }},
        {"--renderer", true,
         [&](const std::string& v) {
             return rt::sdl::parseRendererWish(v, o.renderer)
                        ? std::string()
                        : "--renderer takes auto, gpu or software, not " + v;
         }},
        {"--window", true,
         [&](const std::string& v) {
             return size(v, o.windowWidth, o.windowHeight)
                        ? std::string()
                        : "--window takes WIDTHxHEIGHT, not " + v;
         }},
        {"--after", true,
         [&](const std::string& v) {
             return number(v, o.after) ? std::string() : "--after takes seconds, not " + v;
         }},
        {"--quit-after", true,
         [&](const std::string& v) {
             // Read into a local first, so quitAfter stays unset on a bad value; 0 is a valid
             // value and differs from unset.
             double s = 0;
             if (!number(v, s)) return "--quit-after takes seconds, not " + v;
             o.quitAfter = s;
             return std::string();
         }},
    };
    auto read = readCommandLine(args, options);
    if (auto* why = std::get_if<std::string>(&read)) return *why;
    o.request = std::get<CommandRequest>(read);
    // An `after` of 0 equals the default and counts as not given.
    if (o.screenshot.empty() && (!o.script.empty() || o.after > 0))
        return "--after and --script go with --screenshot";
    // Checked last because the supported languages come from the content folder, which --content
    // may name after --lang.
    if (!o.language.empty())
        if (auto refusal = refuseLanguage(o.language, supportedLanguages(o.content)))
            return *refusal;
    return o;
}

}  // namespace app
