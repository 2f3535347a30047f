/*
 * Turns the command line into filled DriverOptions or a text saying why it was refused. The
 * handlers write straight into the local o and return an empty string to accept a value. The
 * language is checked last, because the languages on offer depend on the content folder, which
 * --content may have changed.
 */
#include "app/driver/driver_options.h"

#include "app/driver/command_line.h"
#include "app/host/install_layout.h"

namespace app {

const char* const kDriverUsage =
    "usage: doors-driver [--content DIR] [--data DIR] [--lang en|vi] [--step SECONDS] "
    "[--ads ready|none|fail] [FILE ...]";

rt::LocalAdConfig DriverOptions::adConfig(const std::string& mode) {
    rt::LocalAdConfig c;
    // The --ads handler lets only three words through, so from there the last branch means
    // "ready".
    c.mode = mode == "none"   ? rt::AdMode::None
             : mode == "fail" ? rt::AdMode::Fail
                              : rt::AdMode::Ready;
    c.loadDelay = 0;
    c.autoComplete = true;
    return c;
}

std::variant<DriverOptions, std::string> parseDriverOptions(const std::vector<std::string>& args) {
    DriverOptions o;
    o.content = defaultContentFolder();
    const std::vector<CommandOption> options{
        {"--content", true, storeIn(o.content)},
        {"--data", true,
         [&](const std::string& v) {
             // An empty value is refused because an empty data path already stands for the
             // temporary folder.
             o.data = v;
             return v.empty() ? std::string("--data needs a folder") : std::string();
         }},
        {"--lang", true, storeIn(o.language)},
        {"--step", true,
         [&](const std::string& v) {
             auto s = parseNumber(v);
             if (!s || *s <= 0) return std::string("--step takes a number of seconds above 0");
             o.step = static_cast<float>(*s);
             return std::string();
         }},
        {"--ads", true,
         [&](const std::string& v) {
             if (v != "ready" && v != "none" && v != "fail")
                 return std::string("--ads takes ready, none or fail");
             o.ads = DriverOptions::adConfig(v);
             return std::string();
         }},
    };
    auto read = readCommandLine(args, options, [&](const std::string& file) {
        // Files are only collected here, in the order they arrive; none is opened yet.
        o.files.emplace_back(file);
        return std::string();
    });
    if (auto* why = std::get_if<std::string>(&read)) return *why;
    o.request = std::get<CommandRequest>(read);
    if (auto refusal = refuseLanguage(o.language, supportedLanguages(o.content))) return *refusal;
    return o;
}

}  // namespace app
