// The level catalogue as the game loads it at launch: a content folder of 42 built-in records
// (room N's says "Target": N) and a data folder that may hold override files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "game/progress/level_handler.h"
#include "game/progress/override_file.h"

namespace {

namespace fs = std::filesystem;
using game::LevelHandler;
using nlohmann::json;

// The parent folder is created first because a file stream does not create it. Binary mode keeps
// line endings and byte order marks exactly as the test spelled them.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The room number appears in both Target and key, so a record that lands in the wrong place fails
// the comparison. Room 7 gives Target 7 and key ["k7"].
json builtInRecord(int room) {
    return {{"number", 1}, {"Target", room}, {"key", {"k" + std::to_string(room)}}};
}

// Gives each test its own content and data folders, filled with 42 valid records and no overrides.
// A test alters the files first and then calls launch(), since the catalogue is read at that
// moment.
class LevelCatalogue : public ::testing::Test {
  protected:
    LevelCatalogue() {
        // The folder must exist before the copy, as copy_file does not create missing parents.
        fs::create_directories(content_.path() / "scenes");
        fs::copy_file(DOORS_SOURCE_DIR "/tests/fixtures/game/scenes/Menu.json",
                      content_.path() / "scenes/Menu.json");
        for (int room = 1; room <= 42; ++room) writeBuiltIn(room, builtInRecord(room).dump());
    }

    void writeBuiltIn(int room, const std::string& text) {
        writeFile(content_.path() / ("Level/lv1_" + std::to_string(room) + ".json"), text);
    }
    void removeBuiltIn(int room) {
        fs::remove(content_.path() / ("Level/lv1_" + std::to_string(room) + ".json"));
    }
    fs::path overridePath(int room) const {
        return data_.path() / ("lv1_" + std::to_string(room) + ".txt");
    }
    void writeOverride(int room, const std::string& bytes) { writeFile(overridePath(room), bytes); }

    /// Launches the game (the Menu scene with its persistent controllers, one frame).
    app::Host& launch() {
        app::HostOptions o;
        o.content = content_.path();
        o.data = data_.path();
        host_ = std::make_unique<app::Host>(std::move(o));
        EXPECT_TRUE(host_->start());
        return *host_;
    }

    /// The log lines the catalogue wrote since the last call.
    std::vector<std::string> catalogueLog() {
        // Taking the new lines empties the log, so lines from other sources are discarded here.
        // Tests that need the result more than once keep it in a variable.
        std::vector<std::string> out;
        for (auto& line : host_->services().log().takeNew())
            if (line.starts_with("LevelHandler")) out.push_back(line);
        return out;
    }

    // Members are destroyed in reverse order, so the host, declared last, goes before the folders
    // it was given.
    app::TempFolder content_{"doors-content-"};
    app::TempFolder data_{"doors-data-"};
    std::unique_ptr<app::Host> host_;
};

TEST_F(LevelCatalogue, WithoutOverridesEveryRoomHasItsBuiltInRecord) {
    launch();
    ASSERT_EQ(LevelHandler::jsonMapList.size(), 42u);
    // Rooms count from 1 and record indexes from 0, hence room - 1 throughout these tests.
    for (int room = 1; room <= 42; ++room)
        EXPECT_EQ(LevelHandler::record(room - 1), builtInRecord(room)) << "room " << room;
    EXPECT_TRUE(catalogueLog().empty());
}

TEST_F(LevelCatalogue, AnOverrideFileReplacesOnlyItsRoomWhole) {
    // The override leaves out "number" and "key", so a merge with the built-in record would leave
    // those fields behind and fail the comparison below.
    writeOverride(7, R"({"word": 1, "Target": 2, "targetCurrentWord": ["A", "B"]})");
    launch();
    EXPECT_EQ(LevelHandler::record(6),
              json({{"word", 1}, {"Target", 2}, {"targetCurrentWord", {"A", "B"}}}));
    for (int room = 1; room <= 42; ++room)
        if (room != 7) {
            EXPECT_EQ(LevelHandler::record(room - 1), builtInRecord(room)) << "room " << room;
        }
    EXPECT_TRUE(catalogueLog().empty());
}

struct OverrideText {
    const char* what;
    std::string bytes;
};

// The parameter comes through WithParamInterface because TestWithParam would bring in
// ::testing::Test a second time beside the fixture's own.
class OverrideEncoding : public LevelCatalogue,
                         public ::testing::WithParamInterface<OverrideText> {};

// Lines are joined end to end, so a line break inside a string value is dropped, not replaced.
TEST_P(OverrideEncoding, LoadsAsIfWrittenOnOneLine) {
    // A raw line break inside a JSON string is invalid, so the lines have to be joined before
    // parsing. That turns "a", break, "b" into "ab", whichever line ending the file uses.
    writeOverride(3, GetParam().bytes);
    launch();
    EXPECT_EQ(LevelHandler::record(2), json({{"number", 1}, {"Target", 3}, {"key", {"ab", "c"}}}));
    EXPECT_TRUE(catalogueLog().empty());
}

// Follows the FF FE mark with each character and a zero byte, so "{" becomes FF FE 7B 00. This
// holds for ASCII input only.
std::string utf16le(const std::string& ascii) {
    std::string out = "\xFF\xFE";
    // The braces build a string of two characters; parentheses would select the
    // count-and-character constructor.
    for (char c : ascii) out += std::string{c, '\0'};
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    LevelCatalogue, OverrideEncoding,
    ::testing::Values(
        OverrideText{"lf",
                     "{\n  \"number\": 1,\n  \"Target\": 3,\n  \"key\": [\"a\nb\", \"c\"]\n}\n"},
        OverrideText{"crlf",
                     "{\r\n\"number\": 1,\r\n\"Target\": 3,\r\n\"key\": [\"a\r\nb\", \"c\"]}"},
        OverrideText{"cr", "{\r\"number\": 1,\r\"Target\": 3,\r\"key\": [\"a\rb\", \"c\"]}\r"},
        OverrideText{"utf8_bom",
                     "\xEF\xBB\xBF{\"number\": 1, \"Target\": 3, \"key\": [\"a\nb\", \"c\"]}"},
        OverrideText{"utf16le_bom",
                     utf16le("{\"number\": 1,\r\n\"Target\": 3, \"key\": [\"a\nb\", \"c\"]}")}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(LevelCatalogue, AnUnusableOverrideFileFallsBackToTheBuiltInRecordAndIsLogged) {
    fs::create_directories(overridePath(5));  // exists, but cannot be read as a file
    // Rooms 6 and 9 hold text the parser rejects, while room 8 holds valid JSON of the wrong type.
    // That is why the first two messages go on with a bracketed detail and room 8's does not.
    writeOverride(6, "{\"number\": 1, \"Target\": ");
    writeOverride(8, "[1, 2, 3]");
    writeOverride(9, "");
    launch();
    for (int room : {5, 6, 8, 9})
        EXPECT_EQ(LevelHandler::record(room - 1), builtInRecord(room)) << "room " << room;
    // Entries are in room order because they are matched to the log by index. Those ending in an
    // open bracket stop before the parser's own wording.
    const std::vector<std::string> expected{
        overridePath(5).string() + " is not a regular file; room 5 uses its built-in record",
        overridePath(6).string() + " does not hold a JSON object (",
        overridePath(8).string() + " does not hold a JSON object; room 8 uses its built-in record",
        overridePath(9).string() + " does not hold a JSON object ("};
    const auto log = catalogueLog();
    ASSERT_EQ(log.size(), expected.size());
    for (size_t i = 0; i < log.size(); ++i)
        EXPECT_NE(log[i].find(expected[i]), std::string::npos) << log[i];
}

// Anything may be put in the data folder under an override's name; what is not a record of a
// sane size is refused with a log line, and the start neither blocks nor runs out of memory.
TEST_F(LevelCatalogue, HostileOverrideFilesAreRefusedAndTheBuiltInRecordsKept) {
    // The brackets take 60,000 bytes, which keeps the file under the 65,536-byte limit, so it is
    // the nesting check that refuses it.
    const std::string deep = std::string(30'000, '[') + std::string(30'000, ']');
    // Opening a FIFO for reading normally blocks until a writer appears, and /dev/zero never ends,
    // so both have to be refused by file type before their contents are read.
    ASSERT_EQ(mkfifo(overridePath(2).c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", overridePath(3));
    // The text around the filler makes this file 13 bytes larger than the limit.
    writeOverride(4, "{\"key\": [\"" + std::string(game::kMaxOverrideBytes, 'k') + "\"]}");
    writeOverride(5, "{\"number\": 1, \"Target\": 1, \"key\": " + deep + "}");
    // 1e400 is valid JSON syntax but exceeds the range of a double.
    writeOverride(6, "{\"number\": 1, \"Target\": 1e400}");
    fs::create_symlink(data_.path() / "nowhere", overridePath(7));
    launch();
    const std::vector<std::pair<int, std::string>> refusals{{2, "is not a regular file"},
                                                            {3, "is not a regular file"},
                                                            {4, "is larger than 65536 bytes"},
                                                            {5, "is nested deeper than 64 levels"},
                                                            {6, "number overflow"},
                                                            {7, "cannot be opened"}};
    const auto log = catalogueLog();
    ASSERT_EQ(log.size(), refusals.size()) << ::testing::PrintToString(log);
    for (size_t i = 0; i < refusals.size(); ++i) {
        const auto& [room, why] = refusals[i];
        EXPECT_EQ(LevelHandler::record(room - 1), builtInRecord(room)) << "room " << room;
        EXPECT_NE(log[i].find(overridePath(room).string()), std::string::npos) << log[i];
        EXPECT_NE(log[i].find(why), std::string::npos) << log[i];
    }
}

TEST_F(LevelCatalogue, ARoomWithNoUsableRecordGetsAnEmptyOne) {
    removeBuiltIn(9);
    removeBuiltIn(10);
    // Room 10 fails twice, first on its override and then on the missing built-in record, so three
    // rooms yield four log lines.
    writeOverride(10, "not json");
    writeBuiltIn(11, "\"just a text\"");
    launch();
    for (int room : {9, 10, 11}) {
        EXPECT_EQ(LevelHandler::record(room - 1), json::object()) << "room " << room;
        // value() throws on JSON that is not an object, so the empty record must be an object for
        // defaults to work.
        EXPECT_EQ(LevelHandler::record(room - 1).value("Target", 0), 0);
    }
    // Room 12 still has its own record, which shows that the failed rooms keep their places in the
    // list.
    EXPECT_EQ(LevelHandler::record(11), builtInRecord(12));
    const auto log = catalogueLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_NE(log[0].find("room 9 has no record"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find(overridePath(10).string()), std::string::npos) << log[1];
    EXPECT_NE(log[2].find("room 10 has no record"), std::string::npos) << log[2];
    EXPECT_NE(log[3].find("Level/lv1_11 does not hold a JSON object"), std::string::npos) << log[3];
}

TEST_F(LevelCatalogue, ARoomIndexOutsideTheCatalogueReadsAnEmptyRecord) {
    launch();
    // Valid indexes run from 0 to 41, so these are the nearest ones outside on either side.
    EXPECT_EQ(LevelHandler::record(-1), json::object());
    EXPECT_EQ(LevelHandler::record(42), json::object());
}

// Counts the holders in the node tree, because the static instance would not reveal a second one.
// Each comparison adds 0 or 1.
int holders(rt::Engine& e) {
    int n = 0;
    e.forEachNode(false, [&](rt::Node& node) {
        n += node.get<LevelHandler>() != nullptr;
        return true;
    });
    return n;
}

TEST_F(LevelCatalogue, ALaterHolderRemovesItselfAndTheRecordsStayThoseOfTheFirstLoad) {
    app::Host& host = launch();
    LevelHandler* first = LevelHandler::instance.get();
    ASSERT_NE(first, nullptr);
    writeOverride(7, R"({"number": 1, "Target": 99})");  // read only at the next run

    // Loading Menu again brings in a second holder, and the step gives it a frame before the
    // count.
    ASSERT_TRUE(host.engine().loadScene("Menu"));
    host.step(1.0f / 60);

    EXPECT_EQ(holders(host.engine()), 1);
    EXPECT_EQ(LevelHandler::instance.get(), first);
    EXPECT_EQ(LevelHandler::record(6), builtInRecord(7));
}

TEST_F(LevelCatalogue, TheCatalogueGoesWithItsHolder) {
    launch();
    ASSERT_FALSE(LevelHandler::jsonMapList.empty());
    // The instance and the list are static and outlive the host, so without this clearing they
    // would carry over into the next test in the process.
    host_.reset();
    EXPECT_FALSE(LevelHandler::instance);
    EXPECT_TRUE(LevelHandler::jsonMapList.empty());
}

}  // namespace
