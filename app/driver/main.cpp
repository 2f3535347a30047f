// doors-driver: the headless game, played through the QA driver's commands (see DRIVER.md and
// app/driver/driver_session.h). Exit code: 0 when every command answered without an error, 1
// otherwise, 2 when the command line is wrong or the game cannot start.

#include <fstream>
#include <iostream>
#include <variant>

#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"
#include "platform/services/clock.h"

namespace {

int fail(const std::string& why) {
    std::cerr << "doors-driver: " << why << '\n';
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::parseDriverOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* why = std::get_if<std::string>(&parsed))
        return *app::answerCommandLine("doors-driver", app::kDriverUsage, *why);
    const app::DriverOptions& o = std::get<app::DriverOptions>(parsed);
    if (auto exit = app::answerCommandLine("doors-driver", app::kDriverUsage, o.request))
        return *exit;

    std::vector<std::ifstream> scripts;
    for (const auto& file : o.files) {
        scripts.emplace_back(file);
        if (!scripts.back()) return fail("cannot read " + file.string());
    }

    app::HostOptions h;
    h.content = o.content;
    h.data = o.data;
    h.language = o.language;
    h.ads = o.ads;
    app::Host host(std::move(h));
    // The local clock starts at the real date and time and from then on moves only with frames.
    if (rt::ManualClock* clock = host.services().manualClock()) clock->set(rt::SystemClock().now());
    if (!host.start(o.step)) {
        for (const auto& line : host.services().log().takeNew()) std::cerr << line << '\n';
        return fail("the first scene cannot be loaded from " + o.content.string());
    }

    app::DriverSession session(host, o.step);
    if (scripts.empty()) {
        session.run(std::cin, std::cout);
    } else {
        for (auto& script : scripts)
            if (!session.run(script, std::cout)) break;
    }
    return session.exitCode();
}
