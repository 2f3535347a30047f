#pragma once
// Services: the one object that owns the device services (log, clock, language, links, ads).
// The app builds it and passes it in; nothing in the runtime reaches them any other way. Its
// parts are fixed for its lifetime, so references to them stay valid; it is neither copied nor
// moved (the factories return it in place: `auto services = rt::Services::forTests();`).

#include <memory>
#include <string>

#include "platform/services/ad_service.h"
#include "platform/services/clock.h"
#include "platform/services/link_opener.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/locale.h"
#include "platform/services/log.h"

namespace rt {

class Services {
  public:
    struct Parts {
        std::unique_ptr<Clock> clock;
        std::unique_ptr<LinkOpener> links;
        std::unique_ptr<AdService> ads;
        bool echoLogToStderr = false;
        std::string language = "en";
    };

    /// Takes ownership of the parts; a missing one throws std::invalid_argument.
    explicit Services(Parts parts);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    /// The desktop game: real clock, language from the environment, log echoed to stderr and
    /// house ads that load after a second. The link opener comes from the frontend.
    static Services forDesktop(std::unique_ptr<LinkOpener> links);

    /// Tests and the QA driver: a ManualClock at 0, a RecordingLinkOpener, a LocalAdService with
    /// the given configuration (Ready by default), a quiet log and "en".
    static Services forTests(LocalAdConfig ads = {});

    Log& log() { return log_; }
    Locale& locale() { return locale_; }
    Clock& clock() { return *clock_; }
    LinkOpener& links() { return *links_; }
    AdService& ads() { return *ads_; }

    /// The parts as their own types, when they are of that type; null otherwise. The house ads
    /// need the frontend to draw their card; tests and the driver steer the doubles.
    ManualClock* manualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }
    RecordingLinkOpener* recordingLinks() {
        return dynamic_cast<RecordingLinkOpener*>(links_.get());
    }
    LocalAdService* houseAds() { return dynamic_cast<LocalAdService*>(ads_.get()); }

    /// Once per frame with the unscaled frame time: the clock sees the frame pass, then the ad
    /// service advances and raises its events. True when it raised any.
    bool update(double dt);

  private:
    Log log_;
    Locale locale_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<LinkOpener> links_;
    std::unique_ptr<AdService> ads_;
};

}  // namespace rt
