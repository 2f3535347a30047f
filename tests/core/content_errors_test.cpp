// Content mistakes: each one gives a ContentError that names the file and the node's path, and
// loading goes on safely (a broken file is refused, a broken entry is left out). One small file
// set per case, written to a folder of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/core/part_ref.h"

namespace {

// The behaviour that the test files wire up. It has one field for each kind of value the cases get
// wrong: a reference to a node, to a part and to a behaviour, an integer, a number and a list of
// texts.
class Probe : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> target;
    rt::PartRef<rt::TextLabel> label;
    rt::Ref<Probe> other;
    int count = 0;
    float ratio = 0;
    std::vector<std::string> names;
    // Does nothing when called; it is here so that "Probe.pressed" names a real handler, and a
    // case can then go wrong in the handler's target alone.
    void pressed() {}
    // The quoted names are the ones the JSON files use and the error messages repeat, as in
    // "Probe.count". Renaming one here means changing the cases below as well.
    static void describe(rt::ClassBuilder<Probe>& c) {
        c.field("target", &Probe::target)
            .field("label", &Probe::label)
            .field("other", &Probe::other)
            .field("count", &Probe::count)
            .field("ratio", &Probe::ratio)
            .field("names", &Probe::names)
            .handler("pressed", &Probe::pressed);
    }
};

// The text is written to disk as it stands, so it may be broken JSON on purpose.
struct File {
    std::string path;  // under the content root
    std::string text;
};

// One mistake and the error it must give. `file` and `node` have to match exactly, while `says`
// may be found anywhere in the message. `files` may be empty, which is how a missing file is
// tested.
struct Case {
    const char* what;
    std::vector<File> files;
    std::string load;  // "scene:NAME" or "template:PATH"
    std::string file;  // the file the error names
    std::string node;  // the node path it names ("" for the whole file)
    std::string says;  // part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.what;
}

/// A scene file with one root "A" holding `child` (a node JSON) under it.
File sceneWith(const std::string& child) {
    // `child` is pasted in unchecked, so it may be no node at all, such as 7, or several nodes
    // separated by commas. The closing part ends, in order, A's children, A, the "nodes" list and
    // the file's object.
    return {"scenes/S.json", R"({"nodes": [{"name": "A", "children": [)" + child + "]}]}"};
}
/// A scene whose node "A/B" carries a Probe with these fields, beside "A/Plain".
File probeWith(const std::string& fields) {
    // `fields` is the inside of a JSON object without its braces, for example "count": 3. Plain
    // has an id but neither a text nor a behaviour, so a reference to "#plain" finds its node and
    // then fails on the part it wants.
    return sceneWith(R"({"name": "B", "behaviours": [{"class": "Probe", "fields": {)" + fields +
                     R"(}}]}, {"name": "Plain", "id": "plain"})");
}

/// A node "N" with `depth` levels of single children under it.
std::string nestedNodes(int depth) {
    // Each level opens two JSON containers, an object and its "children" list. With depth 5000
    // that makes 10000, plus the four that sceneWith opens around them and the Leaf object itself:
    // the 10005 levels the case expects in the message.
    std::string text;
    for (int i = 0; i < depth; ++i) text += R"({"name": "N", "children": [)";
    text += R"({"name": "Leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

/// Templates T0 … T(n−1), each placing the next one under its root.
std::vector<File> chainOfTemplates(int n) {
    std::vector<File> files;
    for (int i = 0; i < n; ++i) {
        // For i = 0 and n = 12 the file reads {"root": {"name": "R0", "children": [{"template":
        // "T1"}]}}. The last one, T11, has no children, so the chain ends and is not a cycle. T0
        // to T7 are the eight allowed levels, which is why the error is expected at T8.json.
        const std::string child =
            i + 1 < n ? R"(, "children": [{"template": "T)" + std::to_string(i + 1) + R"("}])" : "";
        files.push_back({"T" + std::to_string(i) + ".json",
                         R"({"root": {"name": "R)" + std::to_string(i) + "\"" + child + "}}"});
    }
    return files;
}

// The table behind the parameterised test, with each row in the field order of Case. An error
// about a whole file has an empty node path. A child that is not an object is reported at its
// parent, "A", and a child without a name at "A/". List positions count from zero: in "pos":
// [3e38, -1e39] the first number still fits a float, whose limit is about 3.4e38, so the error
// points to /pos/1.
const std::vector<Case>& cases() {
    // A local static is built at the first call, so the suite's instantiation can use it during
    // static initialisation without depending on the order of globals. In the two-template cycle,
    // loading A places B and B places A again, so the error belongs to the node in B that closes
    // the circle.
    static const std::vector<Case> all{
        // whole files
        {"malformed JSON",
         {{"scenes/S.json", R"({"nodes": [{"name": "A",, }]})"}},
         "scene:S",
         "scenes/S.json",
         "",
         "malformed JSON"},
        {"a number beyond the double range",
         {sceneWith(R"({"name": "B", "pos": [1e400, 0]})")},
         "scene:S",
         "scenes/S.json",
         "",
         "number overflow"},
        {"a number beyond the float range",
         {sceneWith(R"({"name": "B", "pos": [3e38, -1e39]})")},
         "scene:S",
         "scenes/S.json",
         "",
         "the number at /nodes/0/children/0/pos/1 is too large for a float"},
        {"nested far too deep",
         {sceneWith(nestedNodes(5000))},
         "scene:S",
         "scenes/S.json",
         "",
         "nested 10005 levels deep, more than the 256 allowed"},
        {"templates placed in each other too deep", chainOfTemplates(12), "template:T0", "T8.json",
         "", "templates placed inside each other more than 8 deep"},
        {"not an object",
         {{"scenes/S.json", "[1, 2]"}},
         "scene:S",
         "scenes/S.json",
         "",
         "must hold a JSON object"},
        {"scene without nodes",
         {{"scenes/S.json", R"({"root": {}})"}},
         "scene:S",
         "scenes/S.json",
         "",
         "needs a \"nodes\" list"},
        {"template without root",
         {{"Map/T.json", R"({"nodes": []})"}},
         "template:Map/T",
         "Map/T.json",
         "",
         "needs a \"root\" object"},
        {"missing scene", {}, "scene:Gone", "scenes/Gone.json", "", "file not found"},
        // nodes and their parts
        {"node not an object",
         {sceneWith("7")},
         "scene:S",
         "scenes/S.json",
         "A",
         "a node must be a JSON object"},
        {"node without a name",
         {sceneWith(R"({"pos": [0, 0]})")},
         "scene:S",
         "scenes/S.json",
         "A/",
         "needs a \"name\""},
        {"unknown key",
         {sceneWith(R"({"name": "B", "colour": 1})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "unknown key \"colour\""},
        {"position of the wrong type",
         {sceneWith(R"({"name": "B", "pos": "left"})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "\"pos\" expects [x, y]"},
        {"flag of the wrong type",
         {sceneWith(R"({"name": "B", "active": "no"})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "\"active\" expects true or false"},
        {"children not a list",
         {sceneWith(R"({"name": "B", "children": {}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "\"children\" expects a list of nodes"},
        {"unknown key in a part",
         {sceneWith(R"({"name": "B", "text": {"txt": "x"}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "unknown key \"txt\" in \"text\""},
        {"bad colour",
         {sceneWith(R"({"name": "B", "image": {"color": "#12"}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "is not #RRGGBB"},
        {"animator state not a number",
         {sceneWith(R"({"name": "B", "animator": {"states": {"one": {}}}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "animator state \"one\" must be an integer"},
        {"id used twice",
         {sceneWith(R"({"name": "B", "id": "x"}, {"name": "C", "id": "x"})")},
         "scene:S",
         "scenes/S.json",
         "A/C",
         "id \"x\" is used twice"},
        // behaviours and their fields
        {"unknown class",
         {sceneWith(R"({"name": "B", "behaviours": [{"class": "Nope"}]})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "unknown class \"Nope\""},
        {"behaviour not an object",
         {sceneWith(R"({"name": "B", "behaviours": ["Probe"]})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "a behaviour is {\"class\""},
        {"unknown field",
         {probeWith(R"("nope": 1)")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "class Probe has no field \"nope\""},
        {"integer field given text",
         {probeWith(R"("count": "three")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.count: expects an integer"},
        {"integer field out of range",
         {probeWith(R"("count": 5000000000)")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.count: expects an integer"},
        {"number field given a flag",
         {probeWith(R"("ratio": true)")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.ratio: expects a number"},
        {"list entry of the wrong type",
         {probeWith(R"("names": ["a", 2])")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.names: entry 1: expects a text"},
        // references
        {"broken #id",
         {probeWith(R"("target": "#ghost")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.target: no node with id \"ghost\""},
        {"broken path",
         {probeWith(R"("target": "A/Missing")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.target: no node at path \"A/Missing\""},
        {"child number out of range",
         {probeWith(R"("target": "A/#9")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "no node at path \"A/#9\""},
        {"child number that is not a number",
         {probeWith(R"("target": "A/#x")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "no node at path \"A/#x\""},
        {"reference to a node without the part",
         {probeWith(R"("label": "#plain")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "Probe.label: node A/Plain has no text label"},
        {"reference to a node without the behaviour",
         {probeWith(R"("other": "#plain")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "has no behaviour of the expected class"},
        {"reference to a missing template",
         {probeWith(R"("target": "@Map/Gone")")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "template \"Map/Gone\" cannot be loaded"},
        // button handlers
        {"unknown handler",
         {sceneWith(R"({"name": "B", "button": {"onClick": ["Probe.nope"]}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "class Probe has no handler \"nope\""},
        {"handler of an unknown class",
         {sceneWith(R"({"name": "B", "button": {"onClick": ["Nope.go"]}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "unknown class \"Nope\" in handler \"Nope.go\""},
        {"handler without its class",
         {sceneWith(R"({"name": "B", "button": {"onClick": ["go"]}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "handler \"go\" must read Class.handler"},
        {"handler target broken",
         {sceneWith(
             R"({"name": "B", "button": {"onClick": [{"handler": "Probe.pressed", "target": "#ghost"}]}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "handler target: no node with id \"ghost\""},
        {"handler target without the class",
         {sceneWith(
             R"({"name": "B", "id": "b", "button": {"onClick": [{"handler": "Probe.pressed", "target": "#b"}]}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "handler target A/B has no Probe"},
        // paged views
        {"paged view without content",
         {sceneWith(R"({"name": "B", "pages": {}})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "a paged view needs \"content\""},
        {"paged view opening past its last page",
         {sceneWith(
             R"({"name": "B", "pages": {"content": "A/B/C", "startPage": 3}, "children": [{"name": "C", "children": [{"name": "P0"}, {"name": "P1"}]}]})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "startPage 3 is not one of the 2 pages"},
        // templates
        {"placed template missing",
         {sceneWith(R"({"name": "B", "template": "Map/Gone"})")},
         "scene:S",
         "scenes/S.json",
         "A/B",
         "template \"Map/Gone\" cannot be loaded"},
        {"template that places itself",
         {{"Map/Self.json",
           R"({"root": {"name": "Self", "children": [{"name": "Again", "template": "Map/Self"}]}})"}},
         "template:Map/Self",
         "Map/Self.json",
         "Self/Again",
         "template \"Map/Self\" cannot be loaded"},
        {"cycle of two templates",
         {{"Map/A.json",
           R"({"root": {"name": "RA", "children": [{"name": "ToB", "template": "Map/B"}]}})"},
          {"Map/B.json",
           R"({"root": {"name": "RB", "children": [{"name": "ToA", "template": "Map/A"}]}})"}},
         "template:Map/A",
         "Map/B.json",
         "RB/ToA",
         "template \"Map/A\" cannot be loaded"},
    };
    return all;
}

// Creates a new empty folder, which the caller must remove. The random number keeps test processes
// that run side by side apart; `what` adds just its length to the name, so its characters need not
// be valid in a path.
std::filesystem::path freshFolder(const std::string& what) {
    static std::mt19937_64 rng{std::random_device{}()};
    auto dir = std::filesystem::temp_directory_path() /
               ("doors-content-" + std::to_string(rng()) + "-" + std::to_string(what.size()));
    std::filesystem::create_directories(dir);
    return dir;
}

// Holds what the store and the engine are built on. Both are locals of the test body, so they are
// gone before TearDown deletes the folder and before the registry is destroyed.
class ContentErrors : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        // Probe has to be registered before anything loads, or every case that uses it would
        // report an unknown class in place of its own mistake.
        registry.add<Probe>("Probe");
        root = freshFolder(GetParam().what);
        for (const File& f : GetParam().files) {
            // An ofstream does not create folders, so "scenes" or "Map" has to exist first. The
            // temporary stream closes at the end of its statement, so the text is on disk before
            // the test reads it.
            std::filesystem::create_directories((root / f.path).parent_path());
            std::ofstream(root / f.path) << f.text;
        }
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    rt::Registry registry;
    std::filesystem::path root;
};

TEST_P(ContentErrors, NameTheFileAndTheNodeAndNeverCrash) {
    const Case& c = GetParam();
    // Declared before the store and the engine because their log callbacks hold a reference to it,
    // and locals are destroyed in reverse order.
    std::vector<std::string> logs;
    rt::ContentStore content(root, registry, [&](const std::string& l) { logs.push_back(l); });
    rt::Engine engine(registry, content, [&](const std::string& l) { logs.push_back(l); });
    const bool isScene = c.load.starts_with("scene:");
    // Cuts at the first colon: "template:Map/T" gives "Map/T".
    const std::string name = c.load.substr(c.load.find(':') + 1);

    // Loading and playing what could be loaded is safe, whatever the mistake.
    if (isScene) {
        // The result is not checked, because it depends on the mistake: a broken file is refused,
        // while a broken entry is left out and the rest of the scene loads.
        engine.loadScene(name);
    } else {
        engine.instantiateTemplate(name, nullptr);
    }
    // One frame runs whatever was built, so a behaviour with an unset reference or a node with a
    // part left out is also played, not just loaded.
    engine.step(1.0f / 60);

    bool found = false;
    std::string all;
    // One mistake may lead to several errors, so a single full match is enough. File, node and
    // message must all match in the same error. All the texts are collected so that a failure
    // shows what was reported instead.
    for (const rt::ContentError& e : content.errors()) {
        all += "\n  " + e.text();
        found |=
            e.file == c.file && e.node == c.node && e.message.find(c.says) != std::string::npos;
    }
    EXPECT_TRUE(found) << "expected " << c.file << " / " << c.node << ": " << c.says
                       << "\ngot:" << all;
    EXPECT_FALSE(logs.empty()) << "every mistake reaches the log";
}

INSTANTIATE_TEST_SUITE_P(Cases, ContentErrors, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name, so "broken #id" becomes "broken__id". Two cases must not turn
                             // into the same name, as names in a suite have to be unique. The cast
                             // is needed because isalnum is undefined for negative char values.
                             std::string n;
                             for (char ch : std::string(info.param.what))
                                 n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return n;
                         });

TEST(ContentWiring, FieldsOfEveryKindAreWiredFromTheFile) {
    rt::Registry registry;
    registry.add<Probe>("Probe");
    auto root = freshFolder("wiring");
    std::filesystem::create_directories(root / "scenes");
    // Covers the three ways to write a reference: a path ending in a child number, an "#id" and a
    // plain path. The two Slots share a name, so only the number can pick the second. Manager
    // comes before Helper, so its "other" points to a node further on in the file and cannot be
    // resolved until that node exists.
    std::ofstream(root / "scenes/Wired.json") << R"({"nodes": [
        {"name": "Canvas", "children": [
            {"name": "Title", "id": "title", "text": {"text": "Xin chào"}},
            {"name": "Panel", "children": [{"name": "Slot"}, {"name": "Slot"}]}]},
        {"name": "Manager", "behaviours": [{"class": "Probe", "fields": {
            "target": "Canvas/Panel/#1", "label": "#title", "other": "Helper",
            "count": -2147483648, "ratio": 0.25, "names": ["a", "b"]}}]},
        {"name": "Helper", "behaviours": [{"class": "Probe"}]}]})";
    std::vector<std::string> logs;
    rt::ContentStore content(root, registry, [&](const std::string& l) { logs.push_back(l); });
    rt::Engine engine(registry, content);
    ASSERT_TRUE(engine.loadScene("Wired"));
    // Compared with an empty list instead of asking empty(), so that a failure prints the
    // messages.
    EXPECT_EQ(logs, std::vector<std::string>{});

    // Helper carries a Probe too; the checks below rely on getting the one on Manager, which comes
    // first in the scene.
    auto* probe = engine.find<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->target.get(), engine.find("Panel")->child(1));
    ASSERT_TRUE(probe->label);
    EXPECT_EQ(probe->label->text, "Xin chào");
    EXPECT_EQ(probe->label.node(), engine.find("Title")) << "the live node, not the parsed one";
    EXPECT_EQ(probe->other.get(), engine.find("Helper")->get<Probe>());
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied. It is the lowest value the field can hold, next to the out-of-range
    // case in the table above.
    EXPECT_EQ(probe->count, -2147483647 - 1);
    // 0.25 is exact in binary, so it can be compared for equality here as a float and below as a
    // JSON number.
    EXPECT_EQ(probe->ratio, 0.25f);
    EXPECT_EQ(probe->names, (std::vector<std::string>{"a", "b"}));

    // Read back as the QA driver and the checker read them: nodes through the given writer.
    const rt::ClassInfo* info = registry.find("Probe");
    ASSERT_NE(info, nullptr);
    // The caller decides how a node appears in JSON; here it is its path.
    const rt::NodeWriter pathOf = [](const rt::Node& n) { return nlohmann::json(n.path()); };
    // The target was given as "Canvas/Panel/#1" but reads back by name, as "Canvas/Panel/Slot",
    // which is the same text for both Slots. The label reads back as the path of its node, not as
    // the text it shows.
    const std::vector<std::pair<std::string, nlohmann::json>> readBack = {
        {"target", "Canvas/Panel/Slot"}, {"label", "Canvas/Title"}, {"other", "Helper"},
        {"count", -2147483648},          {"ratio", 0.25},           {"names", {"a", "b"}}};
    for (const auto& [field, value] : readBack) {
        const rt::FieldInfo* f = info->field(field);
        ASSERT_NE(f, nullptr) << field;
        EXPECT_EQ(f->read(*probe, pathOf), value) << field;
    }
    // A cleared reference has to read as JSON null, without a node being handed to the writer.
    probe->other = nullptr;
    EXPECT_EQ(info->field("other")->read(*probe, pathOf), nullptr) << "an unset reference";
    std::filesystem::remove_all(root);
}

TEST(ContentErrorsScene, ABrokenSceneFileIsRefusedAndTheSceneOnShowStays) {
    rt::Registry registry;
    auto root = freshFolder("refused");
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes/Good.json") << R"({"nodes": [{"name": "Here"}]})";
    // The text stops inside the list, so it cannot be parsed and the whole file is refused, unlike
    // a file with one bad entry.
    std::ofstream(root / "scenes/Bad.json") << R"({"nodes": [)";
    rt::ContentStore content(root, registry);
    rt::Engine engine(registry, content);
    ASSERT_TRUE(engine.loadScene("Good"));
    EXPECT_FALSE(engine.loadScene("Bad"));
    // Name and tree are checked separately: a refused load must neither take over the scene's name
    // nor remove the nodes on show.
    EXPECT_EQ(engine.sceneName(), "Good");
    EXPECT_NE(engine.find("Here"), nullptr);
    std::filesystem::remove_all(root);
}

}  // namespace
