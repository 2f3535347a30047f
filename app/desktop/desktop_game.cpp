#include "app/desktop/desktop_game.h"

#include <SDL_image.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <string>

#include "app/desktop/desktop_back.h"
#include "app/desktop/desktop_keys.h"
#include "app/desktop/late_log.h"
#include "app/desktop/run_stats.h"
#include "app/desktop/stop_signals.h"
#include "app/desktop/window_place.h"
#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/game_lifecycle.h"
#include "app/host/host.h"
#include "app/host/install_layout.h"
#include "platform/sdl/device_info.h"
#include "platform/sdl/draw_list_dump.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_link_opener.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sized_textures.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/text_raster.h"
#include "platform/services/clock.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/locale.h"
#include "platform/services/services.h"

namespace app {

const char* const kNoDisplay = "no display: try doors-driver or --screenshot";

namespace {

namespace fs = std::filesystem;

// House ads on the desktop "load" after this long, as a network would make them wait.
constexpr double kAdLoadSeconds = 1.0;

fs::path fontOf(const DesktopOptions& o) {
    return o.font.empty() ? fontIn(o.content) : o.font;
}

/// Why the font cannot be used, or empty when it opens. A game without its font would run with
/// every text missing, so it does not start.
std::string fontProblem(const fs::path& font) {
    TTF_Font* opened = TTF_OpenFont(font.string().c_str(), 16);
    if (!opened) return "the font " + font.string() + " cannot be opened (" + TTF_GetError() + ")";
    TTF_CloseFont(opened);
    return {};
}

std::string languageOf(const DesktopOptions& o) {
    if (!o.language.empty()) return o.language;
    std::string preferred = rt::sdl::preferredLanguage();
    return preferred.empty() ? rt::Locale::fromEnvironment().language() : preferred;
}

/// The picture and text side of the frontend, drawing into one window.
struct Drawing {
    Drawing(rt::sdl::GameWindow& window, const DesktopOptions& o,
            const std::function<void(const std::string&)>& log)
        : sprites(o.content / "sprites", log),
          text(fontOf(o), log),
          renderer(window.renderer(), sprites, text, log) {}
    rt::sdl::SpriteFiles sprites;
    rt::sdl::TextRaster text;
    rt::sdl::SceneRenderer renderer;
};

/// The window's icon: the game's door, from the content's pictures.
void setWindowIcon(SDL_Window* window, const fs::path& content, rt::Log& log) {
    // Rasterised at a window icon's size: at the picture's own 640x720 it would take a
    // good part of the start-up.
    constexpr int kIconWidth = 128, kIconHeight = 144;
    const fs::path file = content / "sprites" / "ui" / "title_emblem.svg";
    SDL_RWops* source = SDL_RWFromFile(file.c_str(), "rb");
    SDL_Surface* icon = source ? IMG_LoadSizedSVG_RW(source, kIconWidth, kIconHeight) : nullptr;
    if (source) SDL_RWclose(source);
    if (!icon) {
        log.write("no window icon: " + file.string() + " cannot be read (" + IMG_GetError() + ")");
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

/// The frame's draw list in window pixels, for the frontend benchmark's bare program.
void dumpFrame(const DesktopOptions& o, rt::sdl::FrameLoop& loop, rt::sdl::GameWindow& window) {
    std::ofstream out(o.dumpFrame);
    rt::sdl::writeDrawList(out, loop.drawList(), window.letterbox(), o.content / "sprites",
                           fontOf(o));
}

void printLog(rt::Log& log) {
    for (const std::string& line : log.takeNew()) std::cerr << line << '\n';
}

}  // namespace

int runWindowed(const DesktopOptions& o, std::chrono::steady_clock::time_point processStart) {
    rt::sdl::SdlRuntime sdl;
    if (!sdl.ok()) {
        std::cerr << "doors: " << kNoDisplay << " (" << sdl.error() << ")\n";
        return 1;
    }
    if (const std::string why = fontProblem(fontOf(o)); !why.empty()) {
        std::cerr << "doors: " << why << '\n';
        return 1;
    }
    LateLog late;
    const std::string language = languageOf(o);
    auto services = std::make_unique<rt::Services>(rt::Services::Parts{
        .clock = std::make_unique<rt::SystemClock>(),
        .links = std::make_unique<rt::sdl::SdlLinkOpener>(late.sink()),
        .ads = std::make_unique<rt::LocalAdService>(rt::LocalAdConfig{.loadDelay = kAdLoadSeconds}),
        .echoLogToStderr = true,
        .language = language,
    });
    rt::Log& log = services->log();
    late.attach(log);
    rt::LocalAdService* ads = services->houseAds();
    const fs::path data = o.data.empty() ? rt::sdl::userDataFolder() : o.data;
    if (data.empty()) log.write("no per-user data folder: progress is kept for this run only");

    HostOptions h;
    h.content = o.content;
    h.data = data;
    h.language = language;
    // The sound device opens once the first frame is on screen (it may take a while to answer).
    auto sound = std::make_unique<rt::sdl::SdlAudio>(o.content / "sounds", late.sink(),
                                                     rt::sdl::DeviceOpening::Deferred);
    rt::sdl::SdlAudio& audio = *sound;
    h.audio = std::move(sound);
    h.services = std::move(services);
    h.firstScene = o.scene;
    Host host(std::move(h));

    // The window opens where the store says it was last (WindowPlace), so after the store.
    std::string error;
    auto window = rt::sdl::GameWindow::open({.offscreen = false, .renderer = o.renderer}, error);
    if (!window) {
        std::cerr << "doors: " << kNoDisplay << " (" << error << ")\n";
        return 1;
    }
    WindowPlace place;
    place.open(window->window(), host.prefs(), o.windowWidth, o.windowHeight);
    log.write("renderer: " + window->rendererNote());

    Drawing drawing(*window, o, late.sink());
    if (!host.start()) {
        std::cerr << "doors: the scene \"" << o.scene << "\" cannot be loaded from "
                  << o.content.string() << '\n';
        return 1;
    }
    DesktopBack back(host.engine());
    rt::sdl::AppLifecycle::Actions actions = gameLifecycle(host.engine(), audio, o.pauseUnfocused);
    actions.lowMemory = [&] {
        log.write("low memory: the drawn textures are let go and made again when drawn");
        drawing.renderer.dropTextures();
    };
    bool terminating = false;  // the loop ends after this frame, as on a quit
    actions.terminate = [&terminating] { terminating = true; };
    rt::sdl::AppLifecycle lifecycle(std::move(actions));
    rt::sdl::FrameLoop loop({
        .window = *window,
        .renderer = drawing.renderer,
        .engine = host.engine(),
        .step =
            [&](float dt) {
                audio.update();
                host.step(dt);
            },
        .ads = ads,
        .back = [&back] { back.press(); },
        .onEvent =
            [&](const SDL_Event& e) {
                handleDesktopInput(host.engine(), e);
                place.note(e, window->window());
                lifecycle.handle(e);
            },
    });
    RunStats stats(processStart, o.stats);
    loop.onPresent = [&] {
        if (loop.framesDrawn() == 1) audio.openInBackground();
        if (loop.framesDrawn() == 1 && !o.dumpFrame.empty()) dumpFrame(o, loop, *window);
        stats.presented();
    };
    bool iconSet = false;
    loop.onFrame = [&](double seconds) {
        bool quitting = back.quitChosen() || terminating;
        stats.frameDone(seconds);
        quitting = quitting || (o.quitAfter && stats.sinceFirstFrame() >= *o.quitAfter);
        if (quitting) {
            loop.stop();
            return;
        }
        // The icon takes a while to make and is not needed to show the first frame: it is set
        // once that frame is on screen, unless the game is already quitting.
        if (!iconSet && loop.framesDrawn() > 0) {
            setWindowIcon(window->window(), o.content, log);
            iconSet = true;
        }
    };
    loop.run();
    place.save(window->window(), host.prefs());
    if (o.stats) stats.printSummary();
    return 0;
}

int runScreenshot(const DesktopOptions& o) {
    installStopSignals();
    rt::sdl::SdlRuntime sdl(true);
    if (!sdl.ok()) {
        std::cerr << "doors: SDL cannot start offscreen (" << sdl.error() << ")\n";
        return 1;
    }
    if (const std::string why = fontProblem(fontOf(o)); !why.empty()) {
        std::cerr << "doors: " << why << '\n';
        return 1;
    }
    std::string error;
    auto window = rt::sdl::GameWindow::open({.width = o.windowWidth ? o.windowWidth : 1080,
                                             .height = o.windowHeight ? o.windowHeight : 1920,
                                             .offscreen = true,
                                             .renderer = rt::sdl::RendererWish::Software},
                                            error);
    if (!window) {
        std::cerr << "doors: no offscreen window (" << error << ")\n";
        return 1;
    }
    std::ifstream script;
    if (!o.script.empty()) {
        script.open(o.script);
        if (!script) {
            std::cerr << "doors: cannot read " << o.script.string() << '\n';
            return 1;
        }
    }

    // The QA driver's world: a clock that moves with frames from the real date, house ads that
    // load at once, a recording mixer. A screenshot is the same every time it is taken.
    HostOptions h;
    h.content = o.content;
    h.data = o.data;
    h.language = o.language.empty() ? "en" : o.language;
    h.ads = DriverOptions::adConfig("ready");
    h.firstScene = o.scene;
    Host host(std::move(h));
    if (rt::ManualClock* clock = host.services().manualClock()) clock->set(rt::SystemClock().now());
    rt::Log& log = host.services().log();
    Drawing drawing(*window, o, [&log](const std::string& line) { log.write(line); });
    if (!host.start()) {
        printLog(log);
        std::cerr << "doors: the scene \"" << o.scene << "\" cannot be loaded from "
                  << o.content.string() << '\n';
        return 1;
    }

    rt::sdl::FrameLoop loop({
        .window = *window,
        .renderer = drawing.renderer,
        .engine = host.engine(),
        .step =
            [&host](float dt) {
                if (dt > 0) host.step(dt);
            },
        .ads = host.services().houseAds(),
        .back = {},
    });
    bool failed = false;
    if (script.is_open()) {
        DriverSession session(host);
        DesktopBack back(host.engine());
        session.pressBackWith([&back] { back.press(); });
        // The script's frames are the frames a player would see: animations move through them.
        session.runFramesWith([&loop](float dt) { loop.advance(dt); });
        std::string line;
        for (int n = 1; std::getline(script, line) && !session.quitting() && !stopSignal(); ++n) {
            auto answer = session.answer(line);
            if (answer && answer->rfind("error:", 0) == 0)
                std::cerr << o.script.string() << ":" << n << ": " << *answer << '\n';
        }
        failed = session.failed();
    }

    constexpr float kStep = 1.0f / 60;
    for (long i = framesFor(o.after, kStep); i > 0 && !stopSignal(); --i) loop.frame(kStep);
    if (const int signal = stopSignal()) {
        std::cerr << "doors: stopped by signal " << signal << "; no screenshot written\n";
        return 128 + signal;
    }
    // The picture is taken once every texture is made at the size it is drawn at, as a window
    // that rests shows it a few frames later; frames of 0 seconds move nothing.
    loop.frame(0);
    for (int i = 0; i < 2 * rt::sdl::SizedTextures::kSettleFrames && drawing.renderer.settling();
         ++i)
        loop.frame(0);
    printLog(log);
    if (!o.dumpFrame.empty()) dumpFrame(o, loop, *window);
    if (!window->savePng(o.screenshot, error)) {
        std::cerr << "doors: cannot write " << o.screenshot.string() << ": " << error << '\n';
        return 1;
    }
    return failed ? 1 : 0;
}

}  // namespace app
