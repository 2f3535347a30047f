// doors-driver as scripts run it: a separate process reading files or standard input.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/host/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// DOORS_SOURCE_DIR has to be a string literal, because it is joined to the path by literal
// concatenation.
const std::string kPlain = DOORS_SOURCE_DIR "/tests/fixtures/app/plain";

struct DriverRun {
    // The driver's own exit code as passed on by the shell, or -1 when the shell did not exit
    // normally. -1 lies outside the 0 to 255 of real exit codes, so no expected code can match it
    // by accident.
    int exitCode;
    std::string out;
};

// Each test gets a fresh scratch folder, which holds its scripts and the captured output. Runs
// within a test share out.txt, and the shell truncates it each time, so a DriverRun carries the
// text itself and not the path.
class DriverExecutable : public ::testing::Test {
  protected:
    /// Writes `text` to a script file in the scratch folder and returns its path.
    std::string script(const std::string& name, const std::string& text) {
        fs::path p = scratch.path() / name;
        // The unnamed stream closes at the end of this statement, so the text is on disk before a
        // driver is started on it. Using a name twice in one test overwrites the earlier script.
        std::ofstream(p) << text;
        return p.string();
    }

    /// Runs the driver with `args` (a shell command line tail) and collects its output.
    DriverRun drive(const std::string& args, const std::string& env = "") {
        fs::path out = scratch.path() / "out.txt";
        // `env` stands in front as a shell assignment that holds for this one command. A "< file"
        // inside `args` still works, as the output redirection follows it. Standard error is
        // dropped, so `out` holds only what the driver prints to standard output.
        std::string cmd =
            env + " '" DRIVER_PATH "' " + args + " > '" + out.string() + "' 2>/dev/null";
        int status = std::system(cmd.c_str());
        std::ifstream in(out);
        std::stringstream text;
        text << in.rdbuf();
        // std::system returns a wait status, not an exit code: a driver that exits with 2 has to
        // be unpacked with WEXITSTATUS before it compares equal to 2.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    app::TempFolder scratch;
};

TEST_F(DriverExecutable, AGivenDataFolderKeepsProgressForTheNextRun) {
    app::TempFolder data;
    // The trailing space matters, since a script path or a redirection is appended directly.
    const std::string opts = "--content '" + kPlain + "' --data '" + data.path().string() + "' ";
    DriverRun first = drive(opts + script("first.txt", "setpref Level 7\npref Level\nscene\n"));
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.out, "ok\n7\nMenu\n");
    EXPECT_TRUE(fs::exists(data.path() / "prefs.db"));

    // This script arrives on standard input instead of as a file argument. The 7 can only come
    // from the data folder, because this run sets nothing.
    DriverRun second = drive(opts + "< '" + script("second.txt", "pref Level\n") + "'");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.out, "7\n");
}

TEST_F(DriverExecutable, WithoutADataFolderEachRunStartsAfreshAndLeavesNothingBehind) {
    app::TempFolder tmp;
    // The folder starts empty, so anything a run left in it would fail the is_empty check at the
    // end.
    const std::string env = "TMPDIR='" + tmp.path().string() + "'";
    DriverRun first =
        drive("--content '" + kPlain + "' " + script("a.txt", "setpref Level 7\n"), env);
    EXPECT_EQ(first.exitCode, 0);
    DriverRun second = drive("--content '" + kPlain + "' " + script("b.txt", "pref Level\n"), env);
    EXPECT_EQ(second.out, "unset\n");
    EXPECT_TRUE(fs::is_empty(tmp.path()));
}

TEST_F(DriverExecutable, ExitsOneAfterAnErrorAndReadsFilesInOrderUntilQuit) {
    const std::string opts = "--content '" + kPlain + "' ";
    // The failed press does not end the script: the node command after it must still answer, and
    // the error shows up only in the exit code.
    DriverRun failed = drive(opts + script("e.txt", "press Nobody\nnode Hello\n"));
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.out.substr(0, failed.out.find('\n')), "error: nothing to press named Nobody");
    EXPECT_NE(failed.out.find("\"text\":\"hello\""), std::string::npos) << failed.out;

    // The comment line gets no answer, scene prints Menu and quit prints ok. Neither the second
    // scene in q1.txt nor the whole of q2.txt may run, or there would be another Menu.
    DriverRun quit = drive(opts + script("q1.txt", "# first\nscene\nquit\nscene\n") + " " +
                           script("q2.txt", "scene\n"));
    EXPECT_EQ(quit.exitCode, 0);
    EXPECT_EQ(quit.out, "Menu\nok\n");

    DriverRun both =
        drive(opts + script("b1.txt", "scene\n") + " " + script("b2.txt", "count Hello\n"));
    EXPECT_EQ(both.out, "Menu\n1\n");
}

TEST_F(DriverExecutable, ExitsTwoWhenItCannotStart) {
    const std::string cases[] = {
        "--ads sometimes",
        "--lang fr",
        "--step 0",
        "--bogus 1",
        "--content",
        "--content '" + kPlain + "' '" + (scratch.path() / "missing.txt").string() + "'",
        "--content '" + scratch.path().string() + "'",  // no Menu scene there
    };
    for (const std::string& args : cases) {
        // With empty input, a driver that started by mistake would reach the end of its script at
        // once instead of waiting on the terminal.
        DriverRun r = drive(args + " < /dev/null");
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}

}  // namespace
