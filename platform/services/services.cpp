/*
 * Assembles the device services from their parts and drives them once per frame.
 */
#include "platform/services/services.h"

#include <stdexcept>

namespace rt {
namespace {

// Runs while the members are being built, so a Services with a null part never exists and the
// accessors can dereference without a test.
template <class Part>
std::unique_ptr<Part> required(std::unique_ptr<Part> part, const char* name) {
    if (!part) throw std::invalid_argument(std::string("Services: no ") + name + " given");
    return part;
}

}  // namespace

Services::Services(Parts parts)
    : log_(parts.echoLogToStderr),
      locale_(parts.language),
      clock_(required(std::move(parts.clock), "clock")),
      links_(required(std::move(parts.links), "link opener")),
      ads_(required(std::move(parts.ads), "ad service")) {}

Services Services::forDesktop(std::unique_ptr<LinkOpener> links) {
    return Services(Parts{
        .clock = std::make_unique<SystemClock>(),
        .links = std::move(links),
        .ads = std::make_unique<LocalAdService>(LocalAdConfig{.loadDelay = 1.0}),
        .echoLogToStderr = true,
        .language = Locale::fromEnvironment().language(),
    });
}

Services Services::forTests(LocalAdConfig ads) {
    // The log and language settings keep the defaults of Parts.
    return Services(Parts{
        .clock = std::make_unique<ManualClock>(),
        .links = std::make_unique<RecordingLinkOpener>(),
        .ads = std::make_unique<LocalAdService>(ads),
    });
}

bool Services::update(double dt) {
    // The clock moves first so that ad handlers raised below read this frame's time.
    clock_->onFrame(dt);
    return ads_->update(dt);
}

}  // namespace rt
