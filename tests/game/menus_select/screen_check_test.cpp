// The content checker on the menu screens: what the main menu and the room select need of their
// scenes is reported before the game runs, never found out in play.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/check/content_check.h"
#include "app/host/temp_folder.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

namespace fs = std::filesystem;
// Builds small content folders, runs the content checker over them with the game's classes
// registered and looks at the problems it lists; no host is started. One test copies working
// fixture screens and expects an empty list, the other writes broken scenes and expects one
// problem for each defect.
const fs::path kFixtures = DOORS_SOURCE_DIR "/tests/fixtures/game";

std::vector<std::string> problemsOf(const fs::path& root) {
    rt::Registry registry;
    game::registerClasses(registry);
    return app::checkContent(root, registry).problems;
}

// Matches part of a line, so the expected texts needn't repeat whole messages.
bool reported(const std::vector<std::string>& lines, const std::string& part) {
    for (auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

TEST(ScreenCheck, TheFixtureMenuAndRoomSelectPass) {
    app::TempFolder content("doors-screens-");
    for (const char* f : {"scenes/Menu.json", "scenes/Select.json", "Select/RoomButton.json"}) {
        // copy_file doesn't create missing folders, so the parent has to exist first.
        fs::create_directories((content.path() / f).parent_path());
        fs::copy_file(kFixtures / f, content.path() / f);
    }
    EXPECT_EQ(problemsOf(content.path()), std::vector<std::string>{});
}

TEST(ScreenCheck, BrokenScreensAreReportedOneProblemALine) {
    app::TempFolder content("doors-screens-");
    fs::create_directories(content.path() / "scenes");
    // Five defects: two buttons instead of 42, one "listInt" entry for two buttons, two pictures
    // instead of three, button b without a label, and a grid outside a paged view.
    std::ofstream(content.path() / "scenes/Select.json") << R"({"nodes": [
        {"name": "Grid", "children": [
          {"name": "a", "id": "a", "image": {}, "children": [{"name": "n", "text": {}}]},
          {"name": "b", "id": "b", "image": {}}]},
        {"name": "MenuManager", "behaviours": [{"class": "MenuManager", "fields": {
          "listLevel": ["#a", "#b"], "listInt": [0], "listSpirte": ["x", "y"]}}]}]})";
    // Four defects: one sound picture instead of two, no music pictures, a sound button without an
    // image, and no music button.
    std::ofstream(content.path() / "scenes/Menu.json") << R"({"nodes": [
        {"name": "Sound", "id": "s", "button": {}},
        {"name": "Menu", "behaviours": [{"class": "Menu", "fields": {
          "spriteSound": ["on"], "btnSound": "#s"}}]}]})";
    const auto problems = problemsOf(content.path());
    for (const char* expected :
         {"listLevel has 2 room buttons, not 42", "listInt needs an entry for each of the 2",
          "listSpirte needs three pictures", "room button 2 (Grid/b) has no number label",
          "the room buttons must lie on a paged view", "spriteSound needs two pictures",
          "spriteMusic needs two pictures", "btnSound must be wired to a button with a picture",
          "btnMusic must be wired"})
        EXPECT_TRUE(reported(problems, expected)) << expected;
    // 5 + 4 = 9. The loop alone would miss extra or repeated reports, and the count catches them.
    EXPECT_EQ(problems.size(), 9u);
}

}  // namespace
