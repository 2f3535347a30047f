// The system taking the game away and giving it back, on the real content with SDL_mixer on the
// dummy sound driver: the events are pushed into SDL's queue as the system would, and the test
// looks at what the player would find (the pause panel, the time scale) and at the mixer.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/game_lifecycle.h"
#include "app/host/host.h"
#include "platform/core/engine.h"
#include "platform/sdl/app_lifecycle.h"
#include "platform/sdl/sdl_audio.h"

namespace {

// Drives the real game through the events an operating system sends when it takes an application
// away. A fixture starts a host and a driver session. Each event is pushed into SDL's queue,
// polled back out and handed to the lifecycle object, and one frame runs before anything is
// checked. The checks read the pause panel through the driver, the time scale from the engine, and
// the hold from the audio object. The lifecycle must be opened after the host has started, since
// it is built from the engine and the audio. The last test needs no host and calls the lifecycle
// directly.
SDL_Event appEvent(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

SDL_Event windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class Lifecycle : public ::testing::Test {
  protected:
    void SetUp() override {
        // The final 0 means do not overwrite, so a sound driver already set in the environment
        // wins over the dummy one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
        app::HostOptions o;
        o.content = DOORS_SOURCE_DIR "/content";
        o.language = "en";
        o.ads = app::DriverOptions::adConfig("ready");
        auto sound = std::make_unique<rt::sdl::SdlAudio>(o.content / "sounds", nullptr);
        // The options take ownership of the sound below, so the plain pointer is taken first. It
        // stays usable only while the host lives.
        audio = sound.get();
        o.audio = std::move(sound);
        host = std::make_unique<app::Host>(std::move(o));
        ASSERT_TRUE(host->start());
        session = std::make_unique<app::DriverSession>(*host);
    }
    void TearDown() override {
        // The session was built on the host, so it goes first; SDL's events are shut down last.
        session.reset();
        host.reset();
        SDL_QuitSubSystem(SDL_INIT_EVENTS);
    }
    /// Opens the lifecycle, as the desktop game does, with the player's focus choice.
    void open(bool pauseWhenUnfocused) {
        lifecycle = std::make_unique<rt::sdl::AppLifecycle>(
            app::gameLifecycle(host->engine(), *audio, pauseWhenUnfocused));
    }
    /// The system sends `e`; the game handles its queue and runs a frame.
    void send(SDL_Event e) {
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        // Empties the whole queue, so events SDL queued by itself are handled too, in order,
        // before the frame runs.
        for (SDL_Event got; SDL_PollEvent(&got);) lifecycle->handle(got);
        ask("frames 1");
    }
    // No answer becomes an empty string, which fails a comparison with "ok" instead of throwing.
    std::string ask(const std::string& line) { return session->answer(line).value_or(""); }
    // Goes from the menu to a room by pressing what a player would, with waits after each press.
    // "Play" is first the button on the menu and at the end the name of the room's scene.
    void enterRoom() {
        ASSERT_EQ(ask("press Play"), "ok");
        ASSERT_EQ(ask("wait 1.2"), "ok");
        ASSERT_EQ(ask("press 1"), "ok");
        ASSERT_EQ(ask("wait 0.5"), "ok");
        ASSERT_EQ(ask("scene"), "Play");
    }
    // Searches the driver's reply as text, so a reply without the active mark counts as not on
    // show.
    bool pausePanelOnShow() { return ask("node panelPause").find("\"active\":true") != npos; }
    // Asks for both the audio object's own flag and the mixer's state. The checks that sound goes
    // on look at the flag alone.
    bool held() { return audio->held() && audio->mixerHeld(); }

    static constexpr size_t npos = std::string::npos;
    rt::sdl::SdlAudio* audio = nullptr;
    std::unique_ptr<app::Host> host;
    std::unique_ptr<app::DriverSession> session;
    std::unique_ptr<rt::sdl::AppLifecycle> lifecycle;
};

TEST_F(Lifecycle, TheBackgroundPausesTheRoomAndTheSoundAndTheForegroundKeepsThePause) {
    enterRoom();
    open(false);
    ASSERT_TRUE(audio->hasDevice());
    ASSERT_FALSE(pausePanelOnShow());

    send(appEvent(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_TRUE(pausePanelOnShow());
    EXPECT_EQ(host->engine().timeScale, 0);
    EXPECT_TRUE(held()) << "every sound is held";

    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(audio->held()) << "the sound goes on";
    EXPECT_TRUE(pausePanelOnShow()) << "the game waits for the player";
    EXPECT_EQ(host->engine().timeScale, 0);

    ASSERT_EQ(ask("press resume"), "ok");
    EXPECT_EQ(host->engine().timeScale, 1);
    EXPECT_FALSE(pausePanelOnShow());
}

// The parameter is the player's focus choice, so the test runs once with the pause opted out and
// once opted in.
class LifecycleFocus : public Lifecycle, public ::testing::WithParamInterface<bool> {};

TEST_P(LifecycleFocus, LosingTheFocusPausesOnlyWhenThePlayerAskedForIt) {
    const bool optIn = GetParam();
    enterRoom();
    open(optIn);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(pausePanelOnShow(), optIn);
    EXPECT_EQ(host->engine().timeScale, optIn ? 0 : 1);
    EXPECT_EQ(held(), optIn);
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_FALSE(audio->held());
    EXPECT_EQ(pausePanelOnShow(), optIn) << "a pause stays until the player resumes";
}

INSTANTIATE_TEST_SUITE_P(Choice, LifecycleFocus, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OptedIn" : "NotOptedIn"; });

TEST_F(Lifecycle, AMinimisedWindowHoldsTheSoundAndTheRoomGoesOn) {
    enterRoom();
    open(false);
    send(windowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(held());
    EXPECT_FALSE(pausePanelOnShow());
    EXPECT_EQ(host->engine().timeScale, 1);

    // Two reasons at once: the sound goes on only when both are over.
    send(appEvent(SDL_APP_WILLENTERBACKGROUND));
    // Minimising and the background each hold the sound. Restoring the window ends one hold and
    // the foreground event below ends the other.
    send(windowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(held()) << "still in the background";
    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(audio->held());
}

// On the menu the sound is held as in a room, but the time scale stays at 1.
TEST_F(Lifecycle, OnTheMenuTheBackgroundPausesNothingButTheSound) {
    open(false);
    send(appEvent(SDL_APP_WILLENTERBACKGROUND));
    EXPECT_EQ(ask("scene"), "Menu");
    EXPECT_EQ(host->engine().timeScale, 1);
    EXPECT_TRUE(held());
    send(appEvent(SDL_APP_DIDENTERFOREGROUND));
    EXPECT_FALSE(audio->held());
}

TEST(AppLifecycle, LowMemoryAndTerminatingReachTheFrontend) {
    int lowMemory = 0, terminated = 0;
    // Only two callbacks are named and the others keep their defaults, so the focus event below
    // must also pass without them.
    rt::sdl::AppLifecycle lifecycle(
        {.lowMemory = [&] { ++lowMemory; }, .terminate = [&] { ++terminated; }});
    lifecycle.handle(appEvent(SDL_APP_LOWMEMORY));
    lifecycle.handle(appEvent(SDL_APP_TERMINATING));
    lifecycle.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_EQ(lowMemory, 1);
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(lifecycle.soundHeld()) << "focus was not opted in";
}

}  // namespace
