// The texts of each language: tables read from every file of a language's folder, labels that
// name a key filled in when placed, and all of them (hidden ones too) again when the language
// changes, with every live behaviour told after the labels.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/texts.h"
#include "tests/core/core_world.h"

namespace {

using coretest::World;

const std::filesystem::path kFixture = DOORS_SOURCE_DIR "/tests/fixtures/core";

// Turns the null of a missing key or language into "(none)", so that the table of cases can expect
// a miss like any other text.
std::string find(rt::TextTables& t, const std::string& language, const std::string& key) {
    const std::string* text = t.find(language, key);
    return text ? *text : "(none)";
}

TEST(TextTables, EveryFileOfALanguageFolderIsReadAndItsProblemsReported) {
    rt::TextTables tables(kFixture);
    EXPECT_EQ(tables.languages(), (std::vector<std::string>{"en", "vi"}));
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{"en", "hello.title", "Hello"},
                                           {"en", "extra.word", "Door"},
                                           {"vi", "hello.line", "Chào buổi sáng"},
                                           {"vi", "extra.word", "Cửa"},
                                           // files are read in name order: extra before hello
                                           {"vi", "hello.title", "Lần nữa"},
                                           {"vi", "count", "(none)"},
                                           {"de", "hello.title", "(none)"}})
        EXPECT_EQ(find(tables, c.language, c.key), c.text) << c.language << " " << c.key;
    // This folder is not among the listed languages, so its table is asked for by name. Problems
    // gather as tables are read, and without this call the broken file would not be among them.
    tables.table("xx");
    std::vector<std::string> problems;
    for (const auto& p : tables.problems()) problems.push_back(p.file + ": " + p.message);
    // An assertion, because the lines below index into the list.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0], "texts/vi/extra.json: \"count\" must be a text");
    EXPECT_EQ(problems[1],
              "texts/vi/hello.json: \"hello.title\" is defined in "
              "texts/vi/extra.json too");
    // rfind from position 0 tests only how the message starts, so the parser's own details after
    // it may vary.
    EXPECT_EQ(problems[2].rfind("texts/xx/broken.json: malformed JSON", 0), 0u) << problems[2];
}

TEST(TextTables, AFolderWithoutALanguageListHasNoLanguages) {
    // This folder has no texts/languages.json. Building the tables still succeeds, and the missing
    // list is reported as a problem.
    rt::TextTables tables(kFixture / "scenes");
    EXPECT_TRUE(tables.languages().empty());
    ASSERT_EQ(tables.problems().size(), 1u);
    EXPECT_EQ(tables.problems()[0].file, "texts/languages.json");
}

class Texts : public ::testing::Test {
  protected:
    // The node must have a label, since the pointer is followed unchecked. Hidden nodes can be
    // read as well.
    std::string shown(const std::string& node) { return w.node(node).label->text; }
    World w;
};

TEST_F(Texts, LabelsShowTheirKeysTextWhenPlacedAndAgainAfterASwitch) {
    // Set before the load, so the first checks see labels filled in while being placed and not by
    // a switch.
    w.engine.setLanguage("en");
    ASSERT_TRUE(w.load("Texts"));
    w.frames(1);
    // Discards the events so far, so that the last check sees only what the switch to "vi" causes.
    w.takeEvents();
    EXPECT_EQ(shown("Title"), "Hello");
    EXPECT_EQ(shown("Line"), "Good morning") << "hidden labels are filled in too";
    EXPECT_EQ(shown("Placed"), "Door") << "a placed template's label given a key";
    EXPECT_EQ(shown("Fixed"), "42");
    EXPECT_EQ(shown("Missing"), "nowhere.key") << "a missing text shows its key";
    // Searches all log lines for a part of the message, so other lines and any text around it do
    // not matter.
    EXPECT_TRUE(std::any_of(w.logs.begin(), w.logs.end(), [](const std::string& l) {
        return l.find("no \"nowhere.key\" in the en table") != std::string::npos;
    }));

    w.engine.setLanguage("vi");
    EXPECT_EQ(w.engine.language(), "vi");
    // No frame runs between the switch and these checks: the labels must have changed by the time
    // setLanguage returns.
    EXPECT_EQ(shown("Title"), "Lần nữa");
    EXPECT_EQ(shown("Line"), "Chào buổi sáng");
    EXPECT_EQ(shown("Placed"), "Cửa");
    EXPECT_EQ(shown("Fixed"), "42") << "a literal text is left alone";
    // Comparing the whole list also shows that the listener is told once for one switch, not once
    // for each label.
    EXPECT_EQ(w.takeEvents(), std::vector<std::string>{"language Listener"});
}

TEST_F(Texts, ACopyPlacedAfterASwitchComesInTheNewLanguage) {
    ASSERT_TRUE(w.load("Texts"));
    w.engine.setLanguage("vi");
    const rt::Node* copy = w.engine.instantiateTemplate("Map/Word", nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->label->text, "literal") << "no key: the template's own text";
    // Title was loaded before the switch, so its copy must show the new language and not the text
    // it was first placed with.
    rt::Node* placed = w.engine.instantiate(w.node("Title"), nullptr);
    EXPECT_EQ(placed->label->text, "Lần nữa");
}

}  // namespace
