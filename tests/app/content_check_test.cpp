// The content checker on a clean and a broken fixture folder, in-process and as doors-check.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/check/content_check.h"
#include "game/register_classes.h"
#include "platform/core/class_builder.h"
#include "platform/core/registry.h"

namespace {

// Runs app::checkContent on prepared fixture folders and compares the report with fixed lines and
// counts, then starts the doors-check executable on the same folder to tie the report to an exit
// code: 0 without problems, 1 with them. The in-process runs use registry(), which adds Captioned
// to the game's classes. That addition does not reach the separate process, whose lines are thrown
// away and whose exit code alone is compared.
const std::string kCheck = DOORS_SOURCE_DIR "/tests/fixtures/app/check";

/// A behaviour with authored texts, for the text check of behaviour fields.
class Captioned : public rt::Behaviour {
  public:
    std::string caption;
    std::vector<std::string> lines;
    // One field is a single string and the other a list, so the text check can meet both shapes.
    static void describe(rt::ClassBuilder<Captioned>& c) {
        c.field("caption", &Captioned::caption).field("lines", &Captioned::lines);
    }
};

rt::Registry registry() {
    rt::Registry r;
    game::registerClasses(r);
    // The string is the class name by which content files refer to the behaviour.
    r.add<Captioned>("Captioned");
    return r;
}

// The single quotes keep a path with spaces in one piece for the shell; the path itself must not
// contain a single quote. std::system returns a wait status, not an exit code, so it is unpacked,
// and -1 stands for a process that did not exit normally.
int checkExitCode(const std::string& folder) {
    std::string cmd = "'" CHECK_PATH "' '" + folder + "' > /dev/null 2>&1";
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ContentCheck, CleanContentHasNoProblems) {
    rt::Registry r = registry();
    app::CheckReport report = app::checkContent(kCheck + "/clean", r);
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.scenes, 1);
    EXPECT_EQ(report.templates, 1);
    EXPECT_EQ(report.records, 4);  // the level record, the language list and two text tables
    EXPECT_EQ(checkExitCode(kCheck + "/clean"), 0);
}

TEST(ContentCheck, ReportsEachProblemWithItsFileAndNode) {
    rt::Registry r = registry();
    app::CheckReport report = app::checkContent(kCheck + "/broken", r);
    const std::string nfc = "not in precomposed form (NFC): write it as ";
    // The list is ordered, since entries are compared index by index. One node may appear more
    // than once: Canvas/Broken is listed for the unknown id and again, later, for the view that is
    // therefore not set.
    const std::vector<std::string> expected = {
        "Level/lv1_1.json: entry /hint/0: " + nfc + "\"Gợi ý\"",
        "Level/lv1_2.json: must be a JSON object (a template needs a \"root\")",
        "Level/lv1_3.json: malformed JSON: ",
        // A label's text is made NFC when it is loaded, and the loader reports it first.
        "Map/Level1.json: node Room/Title: text: " + nfc + "\"Phòng tết\"",
        "Map/Level1.json: node Room/Buttons: PageButtons: view must name a node with a paged view",
        "Map/Level2.json: node Room/Sign: Captioned.caption: " + nfc + "\"Phòng\"",
        "scenes/Bad.json: malformed JSON: ",
        "scenes/Menu.json: node Canvas/Ghost: unknown class \"Phantom\"",
        "scenes/Menu.json: node Canvas/Wired: class PageButtons has no field \"nope\"",
        "scenes/Menu.json: node Canvas/Key: class PageButtons has no handler \"explode\"",
        "scenes/Menu.json: node Canvas/Title: text: " + nfc + "\"Xin chào\"",
        "scenes/Menu.json: node Canvas/Broken: PageButtons.view: no node with id \"missing\"",
        "scenes/Menu.json: node Canvas/Wired: PageButtons: view must name a node with a paged view",
        "scenes/Menu.json: node Canvas/Broken: PageButtons: view must name a node with a paged "
        "view",
    };
    // This has to stop the test on a mismatch, because the loop below indexes the problems by the
    // expected count.
    ASSERT_EQ(report.problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(report.problems[i].substr(0, expected[i].size()), expected[i]) << i;
    EXPECT_EQ(report.scenes, 2);
    EXPECT_EQ(report.templates, 2);
    EXPECT_EQ(report.records, 2);  // the malformed file is counted as nothing
    EXPECT_EQ(checkExitCode(kCheck + "/broken"), 1);
}

TEST(ContentCheck, AFolderThatIsNotThereIsAProblem) {
    rt::Registry r = registry();
    app::CheckReport report = app::checkContent(kCheck + "/nowhere", r);
    // Exactly one line is wanted: a folder that does not exist must not set off further complaints
    // about what it lacks.
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("not a content folder"), std::string::npos);
    EXPECT_EQ(checkExitCode(kCheck + "/nowhere"), 1);
}

}  // namespace
