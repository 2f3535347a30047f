#include "app/desktop/desktop_options.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "app/host/install_layout.h"

namespace app {

const char* const kDesktopUsage =
    "usage: doors [--content DIR] [--data DIR] [--lang CODE] [--font FILE] [--scene NAME]\n"
    "             [--renderer auto|gpu|software] [--window WIDTHxHEIGHT]\n"
    "             [--screenshot FILE [--after SECONDS] [--script DRIVER_FILE]]\n"
    "             [--stats] [--quit-after SECONDS] [--dump-frame FILE]";

namespace {

bool number(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(out) && out >= 0;
}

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
    using Setter = std::function<std::string(const std::string&)>;
    auto into = [](auto& field) -> Setter {
        return [&field](const std::string& v) {
            field = v;
            return std::string();
        };
    };
    const std::map<std::string, Setter> withValue{
        {"--content", into(o.content)},
        {"--data", into(o.data)},
        {"--lang", into(o.language)},
        {"--font", into(o.font)},
        {"--scene", into(o.scene)},
        {"--screenshot", into(o.screenshot)},
        {"--script", into(o.script)},
        {"--dump-frame", into(o.dumpFrame)},
        {"--renderer",
         [&](const std::string& v) {
             return rt::sdl::parseRendererWish(v, o.renderer)
                        ? std::string()
                        : "--renderer takes auto, gpu or software, not " + v;
         }},
        {"--window",
         [&](const std::string& v) {
             return size(v, o.windowWidth, o.windowHeight)
                        ? std::string()
                        : "--window takes WIDTHxHEIGHT, not " + v;
         }},
        {"--after",
         [&](const std::string& v) {
             return number(v, o.after) ? std::string() : "--after takes seconds, not " + v;
         }},
        {"--quit-after",
         [&](const std::string& v) {
             double s = 0;
             if (!number(v, s)) return "--quit-after takes seconds, not " + v;
             o.quitAfter = s;
             return std::string();
         }},
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i], value;
        const bool inlineValue = name.rfind("--", 0) == 0 && name.find('=') != std::string::npos;
        if (inlineValue) {
            value = name.substr(name.find('=') + 1);
            name = name.substr(0, name.find('='));
        }
        if (name == "--help" || name == "-h") {
            o.help = true;
            continue;
        }
        if (name == "--stats") {
            o.stats = true;
            continue;
        }
        auto it = withValue.find(name);
        if (it == withValue.end()) return "unknown option " + name;
        if (!inlineValue) {
            if (i + 1 >= args.size()) return name + " needs a value";
            value = args[++i];
        }
        if (std::string why = it->second(value); !why.empty()) return why;
    }
    if (o.screenshot.empty() && (!o.script.empty() || o.after > 0))
        return "--after and --script go with --screenshot";
    return o;
}

}  // namespace app
