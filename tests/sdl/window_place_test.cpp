// Where the desktop window opens: fitted to the display's usable area below a title bar, in
// 9:16, never smaller than its minimum; and, run after run, where and how the player left it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/desktop/window_place.h"
#include "app/host/temp_folder.h"
#include "tests/support/run_doors.h"

namespace {

using app::WindowPlace;
using app::WindowRect;

void expectInside(const WindowRect& r, const WindowRect& usable) {
    EXPECT_GE(r.x, usable.x);
    EXPECT_GE(r.y, usable.y + WindowPlace::kTitleBar) << "the title bar is on the screen";
    EXPECT_LE(r.x + r.w, usable.x + usable.w);
    EXPECT_LE(r.y + r.h, usable.y + usable.h) << "the bottom is not cut";
}

TEST(WindowPlace, TheFirstWindowFitsTheUsableAreaIn9By16) {
    struct Case {
        WindowRect usable;
        const char* what;
    };
    const std::vector<Case> cases{
        {{0, 0, 1366, 728}, "a 1366 x 768 laptop with a task bar"},
        {{0, 27, 1920, 1053}, "a 1080p screen with a top panel"},
        {{1920, 0, 1080, 1880}, "a portrait screen right of another"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowRect r = WindowPlace::choose(nullptr, c.usable, 0, 0);
        expectInside(r, c.usable);
        EXPECT_NEAR(r.w * 16.0 / r.h, 9.0, 0.05) << r.w << " x " << r.h;
        EXPECT_LE(r.h, 960) << "never larger than asked";
    }
}

TEST(WindowPlace, AStoredPlaceIsKeptOrMovedBackOntoTheScreen) {
    const WindowRect usable{0, 0, 1366, 728};
    const WindowRect kept{100, 60, 360, 640};
    EXPECT_EQ(WindowPlace::choose(&kept, usable, 0, 0).x, 100);
    EXPECT_EQ(WindowPlace::choose(&kept, usable, 0, 0).h, 640);

    const WindowRect gone{3000, 900, 360, 640};  // on a display that is no longer there
    expectInside(WindowPlace::choose(&gone, usable, 0, 0), usable);
    const WindowRect huge{0, 0, 2000, 3000};
    expectInside(WindowPlace::choose(&huge, usable, 0, 0), usable);
    const WindowRect tiny{10, 50, 20, 30};
    const WindowRect grown = WindowPlace::choose(&tiny, usable, 0, 0);
    EXPECT_EQ(grown.w, WindowPlace::kMinWidth);
    EXPECT_EQ(grown.h, WindowPlace::kMinHeight);
}

/// Runs the QA driver's script `name` (tests/fixtures/sdl) on the data folder; its answers.
std::string drive(const std::filesystem::path& data, const std::string& name) {
    return testsupport::runDoors(DRIVER_EXE, {"--data", data.string(),
                                              DOORS_SOURCE_DIR "/tests/fixtures/sdl/" + name})
        .output;
}

TEST(WindowPlace, TheGameGivesTheNextWindowTheLastOnesPlaceAndFullScreen) {
    app::TempFolder data;
    const std::vector<std::string> run{"--data", data.path().string(), "--quit-after", "0.2"};
    ASSERT_EQ(testsupport::runDoors(DOORS_EXE, run).code, 0);
    EXPECT_EQ(drive(data.path(), "window.txt").find("unset"), std::string::npos)
        << "the first run kept its window's place";

    ASSERT_EQ(drive(data.path(), "window_left.txt"), "ok\nok\nok\nok\nok\n");
    ASSERT_EQ(testsupport::runDoors(DOORS_EXE, run).code, 0);
    EXPECT_EQ(drive(data.path(), "window.txt"), "100\n120\n360\n640\n1\n")
        << "the window opened full screen, and keeps the place it has out of full screen";
}

TEST(WindowPlace, QuittingAtTheFirstFrameStillKeepsThePlaceAndPrintsTheFigures) {
    // The sound device is then still opening on its thread, and the process ends without
    // waiting for it: what the run stored and printed must all be there.
    app::TempFolder data;
    const testsupport::DoorsRun r = testsupport::runDoors(
        DOORS_EXE, {"--data", data.path().string(), "--quit-after", "0", "--stats"});
    ASSERT_EQ(r.code, 0) << r.errors;
    EXPECT_NE(r.output.find("stats frames="), std::string::npos) << r.output;
    EXPECT_EQ(drive(data.path(), "window.txt").find("unset"), std::string::npos)
        << "the run kept its window's place";
}

}  // namespace
