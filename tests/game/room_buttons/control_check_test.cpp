// The content checker on the fixture rooms: the controls bound to btnManager and
// btnShowElement, the balls and the jugs must address what their room has.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/check/content_check.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

namespace fs = std::filesystem;
// DOORS_SOURCE_DIR has to be a string literal, because it is joined to the path next to it at
// compile time.
const fs::path kFixtures = DOORS_SOURCE_DIR "/tests/fixtures/game";

/// A content folder holding only the given fixture files, removed with it.
class ContentCopy {
  public:
    // The folder name is built from the running test's name, so this must be constructed inside a
    // test; outside one, current_test_info() is null. Two copies alive in the same test would
    // share a folder, and the second would wipe the first.
    explicit ContentCopy(const std::vector<std::string>& files) {
        root_ = fs::temp_directory_path() /
                ("room-check-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted earlier run may have left, so that no stray room gets
        // checked.
        fs::remove_all(root_);
        for (const std::string& f :
             {std::string("Rooms/Frame.json"), std::string("Effects/Puff.json")})
            copy(f);
        for (const std::string& f : files) copy(f);
    }
    ~ContentCopy() { fs::remove_all(root_); }
    const fs::path& root() const { return root_; }

  private:
    void copy(const std::string& rel) {
        // copy_file does not create folders, so the parent must exist first. Files keep their
        // relative path, which the checker's messages then show.
        fs::create_directories((root_ / rel).parent_path());
        fs::copy_file(kFixtures / rel, root_ / rel, fs::copy_options::overwrite_existing);
    }
    fs::path root_;
};

// Registers the game's classes in a new registry on each call, so one check leaves nothing behind
// for the next.
std::vector<std::string> problems(const ContentCopy& content) {
    rt::Registry registry;
    game::registerClasses(registry);
    return app::checkContent(content.root(), registry).problems;
}

// Both texts must be on the same line. Searching for them separately would accept a problem
// reported against the wrong control.
bool reported(const std::vector<std::string>& lines, const std::string& a, const std::string& b) {
    for (auto& l : lines)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

TEST(ControlCheck, TheFixtureRoomsThatArePlayedPass) {
    std::vector<std::string> rooms;
    for (int n : {11, 21, 22, 24, 28, 29, 32, 33, 34, 35, 36, 38, 39})
        rooms.push_back("Map/Level" + std::to_string(n) + ".json");
    // The temporary ContentCopy lives until the end of the full statement, so its folder still
    // exists while problems() runs. Comparing with an empty list prints the messages when a room
    // fails.
    EXPECT_EQ(problems(ContentCopy(rooms)), std::vector<std::string>{});
}

TEST(ControlCheck, EveryMistakeOfRoom25IsFoundWithItsControl) {
    const auto lines = problems(ContentCopy({"Map/Level25.json"}));
    struct Expected {
        const char* control;
        const char* problem;
    };
    // Fragments of the expected lines, one entry for each problem; screws2 has three of them. The
    // slash in "/6" ties the match to a node named 6, where a bare 6 could match other text.
    const Expected expected[] = {
        {"Num4 (btnManager)", "addresses wheel 4, but btnNum has 3 entries"},
        {"Num374 (btnManager)", "level9 has no paged view there"},
        {"/6 (btnShowElement)", "addresses element 6, but listElement has 2 entries"},
        {"back5 (btnShowElement)", "addresses element 5"},
        {"screws2 (btnShowElement)", "element 1 needs a picture on its child 3"},
        {"screws2 (btnShowElement)", "element 1 needs the cover on its child 1"},
        {"screws2 (btnShowElement)", "needs a node \"1\""},
        {"level5 (btnManager)", "needs 4 children to show, has 2"},
        {"Off (btnManager)", "needs 4 pictures in level7, the room has 2"},
        {"Right (btnManager)", "must start non-interactable: the hint pages have one page"},
        {"ElementItems", "a ball is named by its number, 1 to 5"},
        {"Items", "capacity as a decimal number"},
    };
    for (const Expected& e : expected)
        EXPECT_TRUE(reported(lines, e.control, e.problem)) << e.control << ": " << e.problem << "\n"
                                                           << ::testing::PrintToString(lines);
    for (auto& l : lines) EXPECT_NE(l.find("Map/Level25.json"), std::string::npos) << l;
    // The loop above finds missing reports, and this count finds extra ones: twelve mistakes must
    // give exactly twelve lines. A new mistake in Level25.json needs an entry here as well.
    EXPECT_EQ(lines.size(), std::size(expected)) << ::testing::PrintToString(lines);
}

}  // namespace
