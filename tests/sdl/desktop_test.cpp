// The doors executable as people run it: its command line, the back key's control, screenshots
// with the colours content puts where it puts them, and a clear message without a display.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include "tests/support/run_doors.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/desktop/desktop_options.h"
#include "game/play/back_key.h"
#include "tests/sdl/sdl_world.h"
#include "tests/support/shipped_font.h"

namespace sdltest {
namespace {

namespace fs = std::filesystem;

const std::string kFixtures = DOORS_SOURCE_DIR "/tests/fixtures/sdl";

// The parser returns either the options or a message as a string, and the tests tell success from
// failure by which of the two the variant holds.
TEST(DesktopOptions, ReadsEveryOptionAndRefusesNonsense) {
    // Both ways of giving a value are covered: as the next argument, and joined with an equals
    // sign as in --data=d.
    auto parsed =
        app::parseDesktopOptions({"--content", "c", "--data=d", "--lang", "vi", "--renderer",
                                  "software", "--window", "700x900", "--screenshot", "s.png",
                                  "--after", "1.5", "--script", "x.txt", "--scene", "Play"});
    ASSERT_TRUE(std::holds_alternative<app::DesktopOptions>(parsed));
    const auto& o = std::get<app::DesktopOptions>(parsed);
    EXPECT_EQ(o.content, "c");
    EXPECT_EQ(o.data, "d");
    EXPECT_EQ(o.language, "vi");
    EXPECT_EQ(o.renderer, rt::sdl::RendererWish::Software);
    EXPECT_EQ(o.windowWidth, 700);
    EXPECT_EQ(o.windowHeight, 900);
    EXPECT_EQ(o.screenshot, "s.png");
    EXPECT_DOUBLE_EQ(o.after, 1.5);
    EXPECT_EQ(o.script, "x.txt");
    EXPECT_EQ(o.scene, "Play");

    // Unknown names, missing values and bad values are refused. "--after 2" and "--script x.txt"
    // are well formed and were accepted above next to --screenshot; on their own they are errors.
    const std::vector<std::vector<std::string>> wrong{
        {"--bogus"},         {"--content"},           {"--window", "700"},
        {"--window", "0x5"}, {"--renderer", "metal"}, {"--after", "-1"},
        {"--after", "2"},    {"--script", "x.txt"},   {"--quit-after", "soon"},
    };
    for (const auto& args : wrong)
        EXPECT_TRUE(std::holds_alternative<std::string>(app::parseDesktopOptions(args))) << args[0];
}

// Walks down the order of precedence: after each press the control that took it is hidden, and the
// next call must reach the one behind it. The counters show which button was pressed.
TEST(BackKey, PressesTheOpenPanelsDismissalThenBackThenPause) {
    SdlWorld world;
    ASSERT_TRUE(world.load("Back"));
    world.frame();
    rt::Engine& e = world.engine();
    TapCounter& c = *world.counter();
    EXPECT_TRUE(game::backKey(e));
    EXPECT_EQ(c.resumes, 1) << "the panel's resume, not its dimmed Close, nor the collapsed, "
                               "transparent or covered dismissals drawn over it";
    EXPECT_EQ(c.taps, 0);
    e.find("Panel")->setActive(false);
    EXPECT_TRUE(game::backKey(e));
    EXPECT_EQ(c.backs, 1);
    e.find("back")->setActive(false);
    EXPECT_TRUE(game::backKey(e));
    EXPECT_EQ(c.taps, 1) << "the room's Pause";
    EXPECT_EQ(e.pressedLast(), e.find("Pause"));
    e.find("Pause")->setActive(false);
    // With nothing left to press, the function reports that the key was not used.
    EXPECT_FALSE(game::backKey(e));
}

/// Runs the doors executable with `args`, SDL's video driver as given (empty: unset).
/// Runs doors on fixture content, which has no font of its own: the game's shipped font is given.
testsupport::DoorsRun runDoors(std::vector<std::string> args,
                               const std::string& videoDriver = "offscreen") {
    // The arguments are taken by value, so the font can be appended to this copy. Tests that
    // choose their own font or send a signal call testsupport::runDoors directly.
    args.insert(args.end(), {"--font", kShippedFont});
    return testsupport::runDoors(DOORS_EXE, args, videoDriver);
}

// The executable runs as a separate process, so the picture file is the only way its drawing
// reaches the test. The fixture owns both the file and the surface loaded from it.
class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        png = fs::temp_directory_path() / ("doors_shot_" + std::to_string(getpid()) + ".png");
    }
    // Removing a file that does not exist is not an error, so tests that expect no picture need no
    // special case.
    void TearDown() override {
        if (shot) SDL_FreeSurface(shot);
        fs::remove(png);
    }
    /// Loads the written picture; false when there is none.
    bool load() {
        SDL_Surface* raw = IMG_Load(png.c_str());
        if (!raw) return false;
        // Converted to one known layout of 32 bits per pixel, whatever the file holds, because at
        // reads the pixels as whole numbers. The raw surface is freed whether or not the
        // conversion worked. An earlier shot is not freed here, so a test that loads twice frees
        // the first one itself.
        shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(raw);
        return shot != nullptr;
    }
    /// The colour at canvas point (x, y) of a 1080 x 1920 screenshot.
    Rgb at(float x, float y) const {
        // The canvas has its origin in the middle with y upwards, while the picture starts at the
        // top left with y downwards. Point (-300, 600) is pixel (240, 360). There is no range
        // check: x must lie from -540 up to but not including 540, and y above -960 and up to 960.
        const int px = static_cast<int>(x + 540), py = static_cast<int>(960 - y);
        // The pitch is the length of a row in bytes and may include padding, so it is divided by 4
        // to step in pixels rather than using the width.
        const Uint32 v = static_cast<const Uint32*>(shot->pixels)[py * (shot->pitch / 4) + px];
        return {static_cast<int>((v >> 16) & 0xff), static_cast<int>((v >> 8) & 0xff),
                static_cast<int>(v & 0xff)};
    }
    fs::path png;
    SDL_Surface* shot = nullptr;
};

TEST_F(Screenshot, WritesTheSceneAtFullCanvasSize) {
    testsupport::DoorsRun r =
        runDoors({"--content", kFixtures, "--scene", "Pictures", "--screenshot", png.string()});
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_TRUE(load());
    // One pixel per canvas unit, which is what the conversion in at relies on.
    EXPECT_EQ(shot->w, 1080);
    EXPECT_EQ(shot->h, 1920);
    EXPECT_TRUE(near(at(-300, 600), {255, 0, 0}));
    EXPECT_TRUE(near(at(50, 600), {0, 255, 0}));
    EXPECT_TRUE(near(at(-350, 200), {0, 0, 255}));
    EXPECT_TRUE(near(at(-250, 200), {0, 0, 0}));
}

TEST_F(Screenshot, PlaysTheScriptBeforeTakingThePicture) {
    testsupport::DoorsRun r =
        runDoors({"--content", kFixtures, "--scene", "Plain", "--screenshot", png.string(),
                  "--script", kFixtures + "/screenshot_script.txt", "--after", "0.2"});
    ASSERT_EQ(r.code, 0) << r.errors;
    ASSERT_TRUE(load());
    EXPECT_TRUE(near(at(-300, 600), {255, 0, 0}));
}

TEST_F(Screenshot, AScriptsWaitRunsTheAnimationsAsTheWindowWould) {
    // The blind rolls up over 3 s: after the script's "wait 3" it is up, as after --after 3.
    for (const std::vector<std::string>& run :
         {std::vector<std::string>{"--script", kFixtures + "/wait_script.txt"},
          std::vector<std::string>{"--after", "3"}}) {
        // Names the option in a failure message, so one can tell which of the two runs went wrong.
        SCOPED_TRACE(run.front());
        std::vector<std::string> args{"--content", kFixtures,      "--scene",
                                      "Blind",     "--screenshot", png.string()};
        args.insert(args.end(), run.begin(), run.end());
        testsupport::DoorsRun r = runDoors(args);
        ASSERT_EQ(r.code, 0) << r.errors;
        ASSERT_TRUE(load());
        EXPECT_TRUE(near(at(0, 0), {0x20, 0x30, 0x40})) << "the blind has left its place";
        EXPECT_TRUE(near(at(0, 600), {255, 0, 0})) << "it is up";
        // Frees the picture before the next round loads another. The null pointer keeps TearDown
        // from freeing it a second time.
        SDL_FreeSurface(shot);
        shot = nullptr;
    }
}

// A bad command does not stop the run: the error names the script and its line, the exit code is
// 1, and the picture is still written.
TEST_F(Screenshot, FailingScriptCommandIsReportedAndTheExitCodeSaysSo) {
    testsupport::DoorsRun r =
        runDoors({"--content", kFixtures, "--scene", "Plain", "--screenshot", png.string(),
                  "--script", kFixtures + "/failing_script.txt"});
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.errors.find("failing_script.txt:1: error:"), std::string::npos) << r.errors;
    ASSERT_TRUE(load()) << "the picture is still written";
    EXPECT_TRUE(near(at(0, 0), {0x20, 0x30, 0x40}));
}

// A screenshot run is often started by a tool with a time limit: SIGTERM and SIGINT must end it
// at once, even while it is still playing minutes of frames.
TEST_F(Screenshot, StopsPromptlyOnSigtermAndSigint) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        // The long --after keeps the process busy with frames, far longer than the test could
        // wait, so only the signal can end it in time. The font is given by hand because this call
        // goes past the local helper.
        const testsupport::DoorsRun r =
            testsupport::runDoors(DOORS_EXE,
                                  {"--content", kFixtures, "--scene", "Plain", "--screenshot",
                                   png.string(), "--after", "100000", "--font", kShippedFont},
                                  "offscreen", {signal, 0.5});
        // Follows the shell's convention for a process ended by a signal: SIGTERM is 15 and gives
        // 143, SIGINT is 2 and gives 130.
        EXPECT_EQ(r.code, 128 + signal) << r.errors;
        EXPECT_LT(r.secondsAfterSignal, 2.0);
        EXPECT_FALSE(fs::exists(png)) << "no picture from a stopped run";
    }
}

TEST_F(Screenshot, MissingSceneOrScriptFailsClearly) {
    testsupport::DoorsRun r =
        runDoors({"--content", kFixtures, "--scene", "Nowhere", "--screenshot", png.string()});
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.errors.find("Nowhere"), std::string::npos) << r.errors;
    // The scene is valid this time, so the failure can only come from the script that is not
    // there.
    r = runDoors({"--content", kFixtures, "--scene", "Plain", "--screenshot", png.string(),
                  "--script", "/nonexistent/script.txt"});
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.errors.find("cannot read"), std::string::npos) << r.errors;
}

TEST_F(Screenshot, WithoutItsFontTheGameDoesNotStart) {
    // Two ways to have no usable font: a path that does not exist, and a file that exists but is
    // not a font. Both must stop the start with the same kind of message.
    for (const char* font : {"/nonexistent/font.ttf", DOORS_SOURCE_DIR "/README.md"}) {
        SCOPED_TRACE(font);
        const testsupport::DoorsRun r =
            testsupport::runDoors(DOORS_EXE, {"--content", kFixtures, "--scene", "Plain",
                                              "--screenshot", png.string(), "--font", font});
        EXPECT_EQ(r.code, 1);
        EXPECT_NE(r.errors.find("the font"), std::string::npos) << r.errors;
        EXPECT_FALSE(fs::exists(png)) << "nothing drawn without text";
    }
}

TEST(Desktop, WithoutADisplayItSaysSoAndExitsNonZero) {
    // Asks for the x11 driver and no screenshot, so the program has to open a real window, which
    // fails where there is no display.
    testsupport::DoorsRun r = runDoors({"--content", kFixtures, "--scene", "Plain"}, "x11");
    EXPECT_NE(r.code, 0);
    EXPECT_LT(r.code, 128) << "an exit, not a crash";
    EXPECT_NE(r.errors.find("no display: try doors-driver or --screenshot"), std::string::npos)
        << r.errors;
}

TEST(Desktop, RunsAWindowAndQuitsWhenAsked) {
    // The run gets a data folder of its own under the temporary directory, so it does not touch
    // the saved progress of someone who plays on this machine.
    testsupport::DoorsRun r =
        runDoors({"--content", kFixtures, "--scene", "Plain", "--quit-after", "0.3", "--data",
                  (fs::temp_directory_path() / "doors_desktop_run").string()});
    // The process has ended by now, so the folder can go before the checks.
    fs::remove_all(fs::temp_directory_path() / "doors_desktop_run");
    EXPECT_EQ(r.code, 0) << r.errors;
    EXPECT_NE(r.errors.find("renderer: software"), std::string::npos) << r.errors;
}

}  // namespace
}  // namespace sdltest
