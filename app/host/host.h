#pragma once
// Host: builds one whole game world (services, store, content, engine, physics, audio) the same
// way for the desktop game, the QA driver, the content checker and the tests.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/audio_out.h"
#include "platform/core/engine.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/services.h"

namespace rt {
class PrefStore;
class RecordingAudio;
}  // namespace rt

namespace app {

struct HostOptions {
    std::filesystem::path content;  // the content folder
    std::filesystem::path data;     // the writable data folder (store file, level overrides)
    std::string language = "en";
    rt::LocalAdConfig ads;          // house-ad service mode, load delay, auto-complete
    /// The desktop game passes its SDL mixer; null means a recording mixer (tests, driver).
    std::unique_ptr<rt::AudioOut> audio;
    /// Null means the test services: a clock that moves only with frames, recorded links.
    std::unique_ptr<rt::Services> services;
    std::string firstScene = "Menu";
};

class Host {
public:
    explicit Host(HostOptions options);
    ~Host();

    /// Loads the first scene and runs one frame, as the app does at launch. False when the
    /// scene cannot be loaded (the log says why).
    bool start();
    /// One frame of `dt` unscaled seconds: services (clock, ads) first, then the engine.
    void step(float dt);
    /// Runs frames of `dt` until `seconds` have passed.
    void runFor(double seconds, float dt = 1.0f / 60);

    rt::Engine& engine();
    rt::Services& services();
    rt::PrefStore& prefs();
    rt::ContentStore& content();
    const rt::Registry& registry() const;
    /// The recording mixer, or null when the host plays through a real one.
    rt::RecordingAudio* recordingAudio();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace app
