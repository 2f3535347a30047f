#pragma once
// Host: builds one whole game world (services, store, content, engine, physics, audio) the same
// way for the desktop game, the QA driver, the content checker and the tests.

#include <filesystem>
#include <functional>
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
    /// The writable data folder (store file "prefs.db", level overrides), created when missing.
    /// Empty means a new temporary folder that is removed with the host.
    std::filesystem::path data;
    /// The device language of the test services; a given `services` keeps its own.
    std::string language = "en";
    rt::LocalAdConfig ads;  // house-ad service of the test services: mode, delay, auto-complete
    /// The desktop game passes its SDL mixer; null means a recording mixer (tests, driver).
    std::unique_ptr<rt::AudioOut> audio;
    /// Null means the test services: a clock that moves only with frames, recorded links.
    std::unique_ptr<rt::Services> services;
    std::string firstScene = "Menu";
    /// Registers more behaviour classes after the game's own (test fixtures); a class registered
    /// under a name the game uses replaces the game's.
    std::function<void(rt::Registry&)> addClasses;
};

class Host {
  public:
    explicit Host(HostOptions options);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    /// Loads the first scene and runs one frame of `dt`, as the app does at launch. False when
    /// the scene cannot be loaded (the log says why).
    bool start(float dt = 1.0f / 60);
    /// One frame of `dt` unscaled seconds: services (clock, ads) first, then the engine.
    void step(float dt);
    /// Runs frames of `dt` until `seconds` have passed (none for 0 or less).
    void runFor(double seconds, float dt = 1.0f / 60);

    rt::Engine& engine();
    rt::Services& services();
    rt::PrefStore& prefs();
    rt::ContentStore& content();
    const rt::Registry& registry() const;
    /// The recording mixer, or null when the host plays through a real one.
    rt::RecordingAudio* recordingAudio();
    const std::filesystem::path& dataFolder() const;

  private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// How many frames of `dt` it takes for `seconds` to pass: the smallest count whose total time
/// reaches `seconds` (0 for 0 or less), tolerant of rounding in the step.
long framesFor(double seconds, double dt);

}  // namespace app
