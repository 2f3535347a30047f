// The content checker beyond JSON: pictures and sounds that are missing or do not load, labels
// longer than are drawn, level records that cannot be won, rooms missing a wired field, and the
// nearest known name for a mistyped one. Each case is a small content folder written here.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/check/content_check.h"
#include "app/host/temp_folder.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

namespace fs = std::filesystem;

// Writes small content folders file by file, runs app::checkContent over them with the game's
// classes registered, and searches the report for expected lines. A test writes its files first
// and then calls expectReported, which reads the folder at that moment, so anything written later
// goes unseen. The search is one-sided: extra problems do not fail it, and a test that needs
// silence about a file has to look through the report itself. GoogleTest builds a new fixture
// object for each test, so each starts with its own folder object.
const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>"
    "<rect width='8' height='8' fill='#0f0'/></svg>";

// Byte k is the value shifted right by 8 * k bits, lowest byte first: 44100 is 0xAC44, so four
// bytes come out as 44 AC 00 00. Keep `bytes` at 4 or less, since shifting a 32-bit value by 32 is
// undefined.
std::string littleEndian(std::uint32_t v, int bytes) {
    std::string out;
    for (int k = 0; k < bytes; ++k) out += static_cast<char>((v >> (8 * k)) & 0xff);
    return out;
}

/// A mono 16-bit WAV whose data chunk claims `claimed` bytes and holds 100.
std::string wav(std::uint32_t claimed) {
    // The RIFF size 136 counts what follows it: 4 for "WAVE", 8 + 16 for the format chunk and 8 +
    // 100 for the data chunk. It stays at 136 whatever `claimed` says, so only the data chunk's
    // own length can be false. The byte rate 44100 is 22050 samples of 2 bytes on one channel.
    return "RIFF" + littleEndian(136, 4) + "WAVE" + "fmt " + littleEndian(16, 4) +
           littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(22050, 4) +
           littleEndian(44100, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data" +
           littleEndian(claimed, 4) + std::string(100, '\0');
}

class CheckMore : public ::testing::Test {
  protected:
    // Parent folders come first because ofstream does not create them. Binary mode keeps the WAV
    // bytes from newline translation, and the temporary stream closes at the end of its statement,
    // so the file is complete before the checker runs.
    void write(const std::string& rel, const std::string& bytes) {
        const fs::path file = folder.path() / rel;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    /// The checker's lines; every one of `expected` must be among them (as a prefix).
    void expectReported(const std::vector<std::string>& expected) {
        rt::Registry registry;
        game::registerClasses(registry);
        const app::CheckReport report = app::checkContent(folder.path(), registry);
        std::string all;
        // All lines are gathered up front so that a failed expectation can show what was reported
        // instead.
        for (const auto& line : report.problems) all += "\n  " + line;
        for (const std::string& e : expected) {
            bool found = false;
            // Order does not matter here, and one reported line may satisfy several expected
            // prefixes.
            for (const auto& line : report.problems) found |= line.rfind(e, 0) == 0;
            EXPECT_TRUE(found) << "missing: " << e << "\ngot:" << all;
        }
    }

    app::TempFolder folder{"doors-check-"};
};

TEST_F(CheckMore, PicturesSoundsAndLabelsThatTheRuntimeWouldNotShow) {
    write("sprites/ui/square.svg", kSquare);
    // The text stops inside its opening tag: the picture exists by name but cannot be drawn, which
    // must be reported differently from a name that is not there.
    write("sprites/ui/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8'");
    write("sounds/press.wav", wav(100));
    // The header claims 4294967040 bytes while 100 follow.
    write("sounds/liar.wav", wav(0xFFFFFF00u));
    write("scenes/S.json", R"({"nodes": [{"name": "Canvas", "children": [
        {"name": "Typo", "image": {"sprite": "ui/sqare"}},
        {"name": "Good", "image": {"sprite": "square"}, "audio": {"clip": "press"}},
        {"name": "Broken", "image": {"sprite": "ui/broken"}},
        {"name": "Animated", "animator": {"states": {"1": {"sprite": "ui/circle"}}}},
        {"name": "Quiet", "audio": {"clip": "pres"}},
        {"name": "Loud", "audio": {"clip": "liar"}},
        {"name": "Long", "text": {"text": ")" +
                               std::string(5000, 'a') + R"("}}]}]})");
    // Because entries are prefixes, the "Loud" one can stop before the figures, and the "Animated"
    // one would still match if a suggestion followed it.
    expectReported({
        "scenes/S.json: node Canvas/Typo: picture \"ui/sqare\" is not in sprites/ (did you mean "
        "\"ui/square\"?)",
        "scenes/S.json: node Canvas/Broken: sprite \"ui/broken\" cannot be rasterised",
        "scenes/S.json: node Canvas/Animated: picture \"ui/circle\" is not in sprites/",
        "scenes/S.json: node Canvas/Quiet: sound clip \"pres\" is not in sounds/ (did you mean "
        "\"press\"?)",
        "scenes/S.json: node Canvas/Loud: sound clip \"liar\" is not loaded: its header claims",
        "scenes/S.json: node Canvas/Long: text: 5000 bytes, but only the first 4096 are drawn",
    });
}

TEST_F(CheckMore, LevelRecordsThatCannotBeWon) {
    write("scenes/Play.json", R"({"nodes": []})");
    // Target asks for three answers and the list holds two.
    write("Level/lv1_1.json", R"({"number": 1, "Target": 3, "targetCurrentNumber": [1, 2]})");
    // Answers are counted from 1 in the messages, so "Z", at index 1, is reported as answer 2.
    write("Level/lv1_2.json", R"({"word": 1, "Target": 2, "targetCurrentWord": ["A", "Z"],
                                  "key": ["A", "B"]})");
    write("Level/lv1_3.json", R"({"number": 1, "Target": 1, "targetCurrentNumber": ["x"]})");
    // This record must pass: numbers may be written as strings, even with a leading space, and the
    // integer answer 4 has to match the key "4".
    write("Level/lv1_4.json", R"({"number": "1", "Target": " 2", "targetCurrentNumber": [4, "5"],
                                  "key": ["4", "5"]})");
    // Records exist for rooms 1 to 4 only. Rooms 5 and 42 stand for the rest, each reported under
    // the path its record would have.
    expectReported({
        "Level/lv1_1.json: \"targetCurrentNumber\" needs 3 answers (\"Target\"), has 2",
        "Level/lv1_2.json: answer 2 \"Z\" is on none of the keys in \"key\"",
        "Level/lv1_3.json: answer 1 of \"targetCurrentNumber\" is not an integer",
        "Level/lv1_5.json: room 5 has no level record",
        "Level/lv1_42.json: room 42 has no level record",
    });
    // expectReported cannot prove that something is absent, so the checker is run again here and
    // every line is searched for the file name.
    rt::Registry registry;
    game::registerClasses(registry);
    for (const auto& line : app::checkContent(folder.path(), registry).problems)
        EXPECT_EQ(line.find("lv1_4.json"), std::string::npos) << "a sound record: " << line;
}

TEST_F(CheckMore, MistypedNamesGetTheNearestKnownOne) {
    // This template exists so that the mistyped "Map/Parts/Dor" below has a near name to be
    // matched with.
    write("Map/Parts/Door.json", R"({"root": {"name": "Door"}})");
    // The number 1e39 fits a double but not a float, whose largest value is about 3.4e38, so it
    // parses as JSON and only a range check can catch it. Its node is the fifth child, hence
    // /children/4 in the expected path.
    write("scenes/S.json", R"({"nodes": [{"name": "Canvas", "children": [
        {"name": "A", "behaviours": [{"class": "MapLevle"}]},
        {"name": "B", "behaviours": [{"class": "GameManager", "fields": {"levle": 1}}]},
        {"name": "C", "button": {"onClick": ["GameManager.btnManger"]}},
        {"name": "D", "template": "Map/Parts/Dor"},
        {"name": "E", "pos": [1e39, 0]}]}]})");
    expectReported({
        "scenes/S.json: node Canvas/A: unknown class \"MapLevle\" (did you mean \"MapLevel\"?)",
        "scenes/S.json: node Canvas/B: class GameManager has no field \"levle\" (did you mean "
        "\"level\"?)",
        "scenes/S.json: node Canvas/C: class GameManager has no handler \"btnManger\" (did you "
        "mean \"btnManager\"?)",
        "scenes/S.json: node Canvas/D: template \"Map/Parts/Dor\" cannot be loaded (did you mean "
        "\"Map/Parts/Door\"?)",
        "scenes/S.json: the number at /nodes/0/children/4/pos/0 is too large for a float",
    });
}

/// Removes `field` from every `cls` behaviour in the node tree `node`.
void unwire(nlohmann::json& node, const std::string& cls, const std::string& field) {
    // contains() is asked first because operator[] on a non-const JSON object inserts a null for
    // an absent key, which would alter the room. Erasing a field that is not there does nothing.
    if (node.contains("behaviours"))
        for (auto& b : node["behaviours"])
            if (b.value("class", "") == cls && b.contains("fields")) b["fields"].erase(field);
    if (node.contains("children"))
        for (auto& c : node["children"]) unwire(c, cls, field);
}

// Takes the real first room from the source tree and spoils one field in a copy, so the expected
// line depends on that room keeping a MapLevel on its node Level1. The source file is only read;
// the changed room goes into the temporary folder.
TEST_F(CheckMore, ARoomWithoutItsAnswerPanelIsReported) {
    std::ifstream in(DOORS_SOURCE_DIR "/content/Map/Level1.json");
    nlohmann::json room = nlohmann::json::parse(in);
    unwire(room["root"], "MapLevel", "panelAnswer");
    write("Map/Level1.json", room.dump());
    write("scenes/Play.json", R"({"nodes": []})");
    expectReported({"Map/Level1.json: node Level1: MapLevel.panelAnswer must be wired"});
}

}  // namespace
