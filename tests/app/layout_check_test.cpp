// The layout rules on a small fixture folder (tests/fixtures/app/layout): a room, a scene and an
// ad card, each breaking one rule per node (one of them placed through a mirrored parent, as the
// game places it), and the nodes that the rules leave alone: the chrome's own controls, a
// control under a hidden node, a control under a cover that takes the tap, a scene's top bar,
// digits on a label.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/check/layout_check.h"
#include "app/check/text_fit.h"
#include "app/host/install_layout.h"
#include "app/host/temp_folder.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

// Findings name their files relative to this folder, as in "Map/Level3.json".
const std::string kLayout = DOORS_SOURCE_DIR "/tests/fixtures/app/layout";

TEST(LayoutCheck, ReportsEachBrokenRuleWithItsFileNodeAndMeasure) {
    rt::Registry registry;
    game::registerClasses(registry);
    app::TextFit fit(app::fontIn(DOORS_SOURCE_DIR "/content"));
    // Without a readable font the text measurements below would be missing, so the test stops here
    // instead of reporting a confusing list.
    ASSERT_EQ(fit.problem(), "");
    std::vector<std::string> lines;
    for (const app::LayoutFinding& f : app::checkLayout(kLayout, registry, fit)) {
        lines.push_back(f.line);
        // A finding carries the room number only when it comes from a room file; the ad card and
        // the menu scene report 0.
        EXPECT_EQ(f.room, f.file == "Map/Level3.json" ? 3 : 0) << f.line;
    }
    // Order counts, since the lists are compared index by index: the ad card, then the room, then
    // the scene. Boxes are given as two opposite corners in canvas units, so Lamp from (230, 530)
    // to (370, 670) is 140 x 140 around (300, 600). Knob's box is Edge's with x negated, 430 to
    // 570 becoming -570 to -430, which comes out only if the mirrored parent is applied before
    // measuring.
    const std::vector<std::string> expected = {
        "Ads/Card.json: node Card/Close: touch target 120 x 120, under 132 x 132",
        "Map/Level3.json: node Level3/Chrome/Clue/Text: no vi text for the clue (languageEl / "
        "languageVn)",
        "Map/Level3.json: node Level3/Sign: \"Hello there\" is drawn in one language only: give "
        "the label a text key",
        "Map/Level3.json: node Level3/Help: no vi text for help text 0 (ENG / VN)",
        "Map/Level3.json: node Level3/Board: the canvas edge cuts the label (400, -140) … (600, "
        "-60)",
        "Map/Level3.json: node Level3/Screw: touch target 64 x 64, under 132 x 132",
        "Map/Level3.json: node Level3/Lamp: control lies under the clue card (230, 530) … (370, "
        "670)",
        "Map/Level3.json: node Level3/Edge: control reaches outside the canvas (430, 230) … (570, "
        "370)",
        "Map/Level3.json: node Level3/Mirror/Knob: control reaches outside the canvas (-570, 230) "
        "… (-430, 370)",
        "Map/Level3.json: node Level3/Left: control is 100 from Level3/Right (centre to centre), "
        "closer than 132",
        "scenes/Menu.json: node Canvas/Play/Caption: no vi text for key \"menu.play\"",
        "scenes/Menu.json: node Canvas/Wide: the en text overflows its 200 x 50 box by",
        "scenes/Menu.json: node Canvas/Play: control lies in the banner zone (-150, -930) … (150, "
        "-790)",
    };
    // Has to be an ASSERT: the loop below indexes `lines` by the length of `expected` and would
    // run past the end of a shorter list.
    ASSERT_EQ(lines.size(), expected.size()) << testing::PrintToString(lines);
    // Only the start of each line is compared, so the Wide entry can stop at "by" and leave out
    // the measured overflow, which depends on the font.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]) << i;
}

TEST(LayoutCheck, AFontThatCannotBeReadIsOneProblemNotACrash) {
    rt::Registry registry;
    game::registerClasses(registry);
    app::TextFit fit("/nowhere/font.ttf");
    EXPECT_NE(fit.problem(), "");
    const auto findings = app::checkLayout(kLayout, registry, fit);
    // front() on an empty vector is undefined, so the test must stop here if nothing was found.
    ASSERT_FALSE(findings.empty());
    EXPECT_NE(findings.front().line.find("texts cannot be measured"), std::string::npos);
}

TEST(LayoutCheck, ARoomListReadsNumbersAndReportsAnythingElse) {
    app::TempFolder folder;
    const auto file = folder.path() / "pending.txt";
    std::ofstream(file) << "# rooms not laid out yet\n3\n\n 12 \n43\nseven\n";
    std::vector<std::string> problems;
    EXPECT_EQ(app::readRoomList(file, problems), (std::vector<int>{3, 12}));
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find(":5: \"43\" is not a room number"), std::string::npos);
    EXPECT_NE(problems[1].find(":6: \"seven\""), std::string::npos);
}

TEST(LayoutCheck, PendingRoomsAreHeldBackByDoorsCheck) {
    app::TempFolder folder;
    // The unnamed stream is closed at the end of the statement, so the list is complete before the
    // program reads it.
    std::ofstream(folder.path() / "pending.txt") << "3\n";
    // "2>&1" comes after the file redirection, so both streams land in out.txt and the checks
    // below need not know which one carries a message.
    const std::string base = "'" CHECK_PATH "' --pending '" +
                             (folder.path() / "pending.txt").string() + "' '" + kLayout + "' > '" +
                             (folder.path() / "out.txt").string() + "' 2>&1";
    // Only a failure to launch stops the test; the program's exit code is not compared.
    ASSERT_NE(std::system(base.c_str()), -1);
    std::ifstream in(folder.path() / "out.txt");
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Room 3 is pending, so its Screw finding must not be listed, while the menu scene belongs to
    // no room and is still reported. The held back room appears only in the closing count.
    EXPECT_EQ(all.find("Level3/Screw"), std::string::npos) << all;
    EXPECT_NE(all.find("Canvas/Play: control lies in the banner zone"), std::string::npos) << all;
    EXPECT_NE(all.find("layout problems in the 1 rooms still pending"), std::string::npos) << all;
}

}  // namespace
