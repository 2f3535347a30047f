// The answer of every driver command, and its errors, on the fixture scene.

#include <sstream>

#include "tests/app/driver_fixture.h"

namespace apptest {
namespace {

// Sends text commands to a driver session on the fixture scene and compares the answers literally.
// The two table tests use ask() for one command at a time, and all rows of a table share one
// session, so a row sees whatever the rows before it changed. The other two hand session->run a
// whole stream and read back everything it wrote. The session's exit code is compared after the
// commands, since it sums up the run and not a single answer.
struct Case {
    const char* line;
    const char* answer;
};

TEST_F(DriverTest, EveryCommandAnswersOneLineInItsFormat) {
    // The order of the rows matters. The log, sounds, links and Clicker fields are read while
    // untouched, and "objects" expects Item at its starting place, so these stand before the rows
    // that hold, drag, tap and press. "load Other" replaces the scene the earlier rows need, and
    // "quit" ends the session.
    const Case cases[] = {
        {"scene", "Menu"},
        {"count Key", "3"},
        {"count Play", "1"},  // the one under the hidden panel is not on show
        {"count Nobody", "0"},
        {"pref Level", "unset"},
        {"setpref Level 5", "ok"},
        {"timescale", "1.0"},
        {"log", "[]"},
        {"sounds", "[]"},
        {"links", "[]"},
        {"get Clicker.count", "0"},
        {"get Clicker.ratio", "0.1"},
        {"get Clicker.flag", "true"},
        {"get Clicker.title", "\"hi\""},
        {"get Clicker.picture", "\"star\""},
        {"objects", "[[\"Item\",[300.0,500.0]]]"},
        {"ads",
         "{\"bannerShown\":false,\"bannersRequested\":0,\"interstitialLoaded\":false,"
         "\"interstitialsShown\":0,\"rewardedLoaded\":false,\"rewardedShown\":0}"},
        {"frames 3", "ok"},
        {"wait 0.5", "ok"},
        {"hold Item 0.1", "ok"},
        {"drag Item 0 0", "ok"},
        {"dragto Item Target 0", "ok"},
        {"tap 0 -500", "ok"},
        {"press Play", "ok"},
        {"load Other", "ok"},
        {"quit", "ok"},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.line), c.answer) << c.line;
    EXPECT_EQ(session->exitCode(), 0);
}

TEST_F(DriverTest, ErrorsSayWhyAndSetTheExitCode) {
    // Names that match nothing and names that match something unusable get the same "nothing to
    // press" answer. Coordinates are echoed with one decimal, so 500 900 becomes (500.0, 900.0).
    // "nan" has to be refused by a test for >= 0, as a test for < 0 is false for it and would let
    // it through. 2147483648 is one more than a signed 32-bit number can hold.
    const Case cases[] = {
        {"press Nobody", "error: nothing to press named Nobody"},
        {"press Key 9", "error: nothing to press named Key with text \"9\""},
        {"press Key 3", "error: nothing to press named Key with text \"3\""},  // not interactable
        {"press Off", "error: nothing to press named Off"},                    // button part off
        {"press Hidden/Play", "error: nothing to press named Hidden/Play"},    // not on show
        {"tap 500 900", "error: nothing takes the pointer at (500.0, 900.0)"},
        {"tap 200 0", "error: nothing takes the pointer at (200.0, 0.0)"},  // a dimmed key
        {"tap 1 x", "error: tap X Y takes two numbers"},
        {"hold Nobody 1", "error: no active node named Nobody"},
        {"hold Score 1", "error: nothing takes the pointer at Score (0.0, 800.0)"},
        {"hold Item -1", "error: hold NAME SECONDS takes a number of seconds >= 0"},
        {"drag Item 1", "error: usage: drag NAME X Y [SECONDS]"},
        {"drag Item 1 2 -3", "error: the drag time must be a number of seconds >= 0"},
        {"dragto Item Nobody", "error: no active node named Nobody"},
        {"key home", "error: usage: key back"},
        {"key", "error: usage: key back"},
        {"wait", "error: usage: wait SECONDS"},
        {"wait -1", "error: wait takes a number of seconds >= 0"},
        {"wait nan", "error: wait takes a number of seconds >= 0"},
        {"frames 1.5", "error: frames takes a whole number >= 0"},
        {"setpref Level x", "error: the value must be a 32-bit whole number"},
        {"setpref Level 2147483648", "error: the value must be a 32-bit whole number"},
        {"load Nowhere", "error: no scene named Nowhere can be loaded"},
        {"node Hidden", "error: no active node named Hidden"},
        {"node* Nobody", "error: no node named Nobody"},
        {"get Clicker", "error: usage: get CLASS.FIELD"},
        {"get Nobody.x", "error: unknown class Nobody"},
        {"get Clicker.nothing", "error: class Clicker has no field nothing"},
        {"get PageButtons.view", "error: no live PageButtons"},
        {"scene now", "error: usage: scene"},
        {"fly", "error: unknown command \"fly\""},
    };
    for (const Case& c : cases) EXPECT_EQ(ask(c.line), c.answer) << c.line;
    // This is read once after the whole table, so it shows that errors lead to 1 but not which row
    // did it.
    EXPECT_EQ(session->exitCode(), 1);
}

TEST_F(DriverTest, CommentsAndBlankLinesGetNoAnswer) {
    // Six lines go in and two are commands. Those carry a carriage return, a leading tab, repeated
    // spaces and trailing spaces, none of which may reach the command's name or arguments.
    std::istringstream in("# a comment\n\n   \n  # indented comment\nscene\r\n\tcount   Key  \n");
    std::ostringstream out;
    // True means the input ran out without a quit, so the session could take more.
    EXPECT_TRUE(session->run(in, out));
    EXPECT_EQ(out.str(), "Menu\n3\n");
    EXPECT_EQ(session->exitCode(), 0);
}

TEST_F(DriverTest, TheSessionGoesOnAfterAnErrorAndStopsAtQuit) {
    // The second "scene" comes after "quit" and must stay unanswered, which is why Menu appears
    // once in the expected output.
    std::istringstream in("press Nobody\nscene\nquit\nscene\n");
    std::ostringstream out;
    EXPECT_FALSE(session->run(in, out));
    EXPECT_EQ(out.str(), "error: nothing to press named Nobody\nMenu\nok\n");
    // The earlier error decides the exit code; neither the later successes nor the quit resets it.
    EXPECT_EQ(session->exitCode(), 1);
    EXPECT_TRUE(session->quitting());
}

}  // namespace
}  // namespace apptest
