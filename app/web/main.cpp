// doors for the web: the game in a page (see app/web/site/ for the page itself). It plays as the
// desktop game does, with what the browser gives instead: the page's animation frames drive the
// frame loop, WebGL draws, the sound device opens at once (there are no threads; the page lets
// it play after the first touch), the data folder lives in IndexedDB, the language is the
// browser's, and a hidden page is a game in the background.

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/host/game_lifecycle.h"
#include "app/host/host.h"
#include "app/host/install_layout.h"
#include "app/web/page_queries.h"
#include "game/play/back_key.h"
#include "platform/sdl/app_lifecycle.h"
#include "platform/sdl/device_info.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_link_opener.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/sprite_files.h"
#include "platform/sdl/text_raster.h"
#include "platform/services/clock.h"
#include "platform/services/local_ad_service.h"
#include "platform/services/locale.h"
#include "platform/services/services.h"
#include "platform/web/page.h"
#include "platform/web/page_loop.h"
#include "platform/web/page_visibility.h"

namespace {

namespace fs = std::filesystem;

// House ads "load" after this long, as on the desktop.
constexpr double kAdLoadSeconds = 1.0;

/// Where the packed content is mounted in the page's file system (scripts/web packs it).
fs::path contentFolder() {
    return "/content";
}

/// The browser's preferred language ("vi-VN" gives "vi"), "en" when it names none.
std::string browserLanguage() {
    const std::string preferred = rt::sdl::preferredLanguage();
    return rt::Locale(preferred.empty() ? "en" : preferred).language();
}

/// The whole game, alive from main until the page goes away.
struct WebGame {
    rt::sdl::SdlRuntime sdl;
    std::unique_ptr<rt::sdl::GameWindow> window;
    std::unique_ptr<app::Host> host;
    rt::sdl::SdlAudio* audio = nullptr;
    std::unique_ptr<rt::sdl::SpriteFiles> sprites;
    std::unique_ptr<rt::sdl::TextRaster> text;
    std::unique_ptr<rt::sdl::SceneRenderer> renderer;
    std::unique_ptr<rt::sdl::FrameLoop> loop;
    std::unique_ptr<rt::sdl::AppLifecycle> lifecycle;
};

/// A hidden page does what a phone app going to the background does (the room pauses, the
/// mixer holds every sound), and the page's sound output stops too; a visible page again lets
/// the sound go on, and the room waits on its pause panel for the player.
void followThePage(WebGame& g) {
    rt::sdl::AppLifecycle::Actions actions =
        app::gameLifecycle(g.host->engine(), *g.audio, /*pauseWhenUnfocused=*/false);
    actions.holdSound = [mixer = std::move(actions.holdSound)](bool held) {
        mixer(held);
        rt::web::holdPageSound(held);
    };
    g.lifecycle = std::make_unique<rt::sdl::AppLifecycle>(std::move(actions));
    rt::web::followPageVisibility(
        [&lifecycle = *g.lifecycle](const SDL_Event& e) { lifecycle.handle(e); });
}

void printLog(rt::Log& log) {
    for (const std::string& line : log.takeNew()) std::cerr << line << '\n';
}

int start(WebGame& g) {
    if (!g.sdl.ok()) {
        std::cerr << "doors: SDL cannot start (" << g.sdl.error() << ")\n";
        return 1;
    }
    // The page sizes the canvas (the whole page); SDL follows it and its pixel ratio.
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    std::string error;
    // WebGL where the browser has it; SDL falls back to drawing on the processor if not.
    g.window = rt::sdl::GameWindow::open({.width = width >= 1 ? static_cast<int>(width) : 360,
                                          .height = height >= 1 ? static_cast<int>(height) : 640,
                                          .offscreen = false,
                                          .renderer = rt::sdl::RendererWish::Gpu},
                                         error);
    if (!g.window) {
        std::cerr << "doors: no canvas to draw on (" << error << ")\n";
        return 1;
    }

    const std::string language = browserLanguage();
    auto services = std::make_unique<rt::Services>(rt::Services::Parts{
        .clock = std::make_unique<rt::SystemClock>(),
        .links = std::make_unique<rt::sdl::SdlLinkOpener>(
            [](const std::string& line) { std::cerr << line << '\n'; }),
        .ads = std::make_unique<rt::LocalAdService>(rt::LocalAdConfig{.loadDelay = kAdLoadSeconds}),
        .echoLogToStderr = true,
        .language = language,
    });
    rt::Log& log = services->log();
    auto logLine = [&log](const std::string& line) { log.write(line); };
    if (!rt::web::storageKept()) log.write("no browser storage: progress is kept for this visit");

    app::HostOptions h;
    h.content = contentFolder();
    h.data = rt::web::kDataFolder;
    h.language = language;
    auto sound = std::make_unique<rt::sdl::SdlAudio>(contentFolder() / "sounds", logLine,
                                                     rt::sdl::DeviceOpening::AtOnce);
    g.audio = sound.get();
    h.audio = std::move(sound);
    h.services = std::move(services);
    g.host = std::make_unique<app::Host>(std::move(h));
    log.write("renderer: " + g.window->rendererNote() + ", language: " + language);

    g.sprites = std::make_unique<rt::sdl::SpriteFiles>(contentFolder() / "sprites", logLine);
    g.text = std::make_unique<rt::sdl::TextRaster>(app::fontIn(contentFolder()), logLine);
    g.renderer = std::make_unique<rt::sdl::SceneRenderer>(g.window->renderer(), *g.sprites, *g.text,
                                                          logLine);
    if (!g.host->start()) {
        printLog(log);
        std::cerr << "doors: the first scene cannot be loaded\n";
        return 1;
    }
    app::Host& host = *g.host;
    app::answerPageQueries(host);
    rt::sdl::SdlAudio& audio = *g.audio;
    g.loop = std::make_unique<rt::sdl::FrameLoop>(rt::sdl::FrameLoopParts{
        .window = *g.window,
        .renderer = *g.renderer,
        .engine = host.engine(),
        .step =
            [&host, &audio](float dt) {
                audio.update();
                host.step(dt);
            },
        .ads = host.services().houseAds(),
        .back = [&host] { game::backKey(host.engine()); },
    });
    rt::sdl::FrameLoop& loop = *g.loop;
    loop.onPresent = [&loop] {
        if (loop.framesDrawn() == 1) rt::web::firstFrameShown();
    };
    followThePage(g);
    rt::web::runPageLoop([&loop](float dt) { loop.frame(dt); });
    return 0;
}

}  // namespace

int main() {
    // Keys go to the game only while its canvas has the focus (a touch or click gives it), so
    // the browser's own keys keep working around it.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    // Lives as long as the page: main returns to the browser, which then calls the frames.
    static WebGame game;
    return start(game);
}
