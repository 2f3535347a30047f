#include "app/driver/driver_options.h"

#include "app/driver/command_line.h"
#include "app/host/install_layout.h"

namespace app {

rt::LocalAdConfig DriverOptions::adConfig(const std::string& mode) {
    rt::LocalAdConfig c;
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
    for (size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        if (arg.rfind("--", 0) != 0) {
            o.files.emplace_back(arg);
            continue;
        }
        std::string value;
        if (size_t eq = arg.find('='); eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return arg + " needs a value";
        }
        if (arg == "--content") {
            o.content = value;
        } else if (arg == "--data") {
            if (value.empty()) return "--data needs a folder";
            o.data = value;
        } else if (arg == "--lang") {
            if (value != "en" && value != "vi") return "--lang takes en or vi";
            o.language = value;
        } else if (arg == "--step") {
            auto s = parseNumber(value);
            if (!s || *s <= 0) return "--step takes a number of seconds above 0";
            o.step = static_cast<float>(*s);
        } else if (arg == "--ads") {
            if (value != "ready" && value != "none" && value != "fail")
                return "--ads takes ready, none or fail";
            o.ads = DriverOptions::adConfig(value);
        } else {
            return "unknown option " + arg;
        }
    }
    return o;
}

}  // namespace app
