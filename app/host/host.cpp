#include "app/host/host.h"

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "app/host/temp_folder.h"
#include "game/menus/language_choice.h"
#include "game/register_classes.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/content.h"
#include "platform/core/registry.h"
#include "platform/physics/box2d_physics.h"
#include "platform/store/pref_store.h"

namespace app {

namespace {

std::unique_ptr<rt::Services> testServices(const HostOptions& o) {
    // Services is neither copied nor moved: build it in place from the factory's result.
    auto services = std::unique_ptr<rt::Services>(new rt::Services(rt::Services::forTests(o.ads)));
    services->locale().setLanguage(o.language);
    return services;
}

}  // namespace

// Declared in the order things are built, so they are torn down in reverse: the engine goes
// first (its nodes release their audio sources and clear their references while the mixer,
// physics, content and store still exist).
struct Host::Parts {
    std::optional<TempFolder> tempData;
    std::filesystem::path data;
    std::unique_ptr<rt::Services> services;
    std::unique_ptr<rt::PrefStore> prefs;
    rt::Registry registry;
    std::unique_ptr<rt::ContentStore> content;
    std::unique_ptr<rt::AudioOut> audio;
    rt::RecordingAudio* recording = nullptr;
    rt::Box2DPhysics physics;
    std::unique_ptr<rt::Engine> engine;
    std::string firstScene;
};

Host::Host(HostOptions options) : parts_(std::make_unique<Parts>()) {
    Parts& p = *parts_;
    p.firstScene = options.firstScene;
    if (options.data.empty()) {
        p.tempData.emplace();
        p.data = p.tempData->path();
    } else {
        p.data = options.data;
        std::error_code ignored;  // a folder that cannot be made shows up in the store's log
        std::filesystem::create_directories(p.data, ignored);
    }

    p.services = options.services ? std::move(options.services) : testServices(options);
    rt::Log& log = p.services->log();
    auto logLine = [&log](const std::string& line) { log.write(line); };

    p.prefs = std::make_unique<rt::PrefStore>(p.data / "prefs.db", logLine);
    game::registerClasses(p.registry);
    if (options.addClasses) options.addClasses(p.registry);
    p.content = std::make_unique<rt::ContentStore>(options.content, p.registry, logLine);
    p.engine = std::make_unique<rt::Engine>(p.registry, *p.content, logLine);

    if (options.audio) {
        p.audio = std::move(options.audio);
    } else {
        // Stamped with the engine's unscaled time: what the player hears does not pause.
        rt::Engine* engine = p.engine.get();
        auto recording =
            std::make_unique<rt::RecordingAudio>([engine] { return engine->unscaledTime(); });
        p.recording = recording.get();
        p.audio = std::move(recording);
    }

    rt::Engine& e = *p.engine;
    e.setServices(p.services.get());
    e.setPrefs(p.prefs.get());
    e.setDataFolder(p.data);
    e.setAudio(p.audio.get());
    e.setPhysics(&p.physics);
}

Host::~Host() {
    // The engine's teardown still talks to the mixer and the physics world: end it first.
    parts_->engine.reset();
}

bool Host::start(float dt) {
    // Before the first scene, so its labels are placed in the player's language.
    game::applyStoredLanguage(*parts_->engine);
    if (!parts_->engine->loadScene(parts_->firstScene)) return false;
    step(dt);
    return true;
}

void Host::step(float dt) {
    // An advertising event's handler runs outside the engine's frame and may write to nodes.
    if (parts_->services->update(dt)) parts_->engine->markChanged();
    parts_->engine->step(dt);
}

void Host::runFor(double seconds, float dt) {
    for (long i = framesFor(seconds, dt); i > 0; --i) step(dt);
}

long framesFor(double seconds, double dt) {
    if (!(seconds > 0) || !(dt > 0) || !std::isfinite(seconds / dt)) return 0;
    // A relative slack keeps 1.0 s at 1/60 s from turning into 61 frames by rounding.
    double frames = std::ceil(seconds / dt - 1e-6);
    constexpr auto most = std::numeric_limits<long>::max();
    return frames >= static_cast<double>(most) ? most : static_cast<long>(frames);
}

rt::Engine& Host::engine() {
    return *parts_->engine;
}
rt::Services& Host::services() {
    return *parts_->services;
}
rt::PrefStore& Host::prefs() {
    return *parts_->prefs;
}
rt::ContentStore& Host::content() {
    return *parts_->content;
}
const rt::Registry& Host::registry() const {
    return parts_->registry;
}
rt::RecordingAudio* Host::recordingAudio() {
    return parts_->recording;
}
const std::filesystem::path& Host::dataFolder() const {
    return parts_->data;
}

}  // namespace app
