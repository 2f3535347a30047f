// What the driver's commands do to the game, seen as a player (and a script) would see it.

#include <set>

#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"
#include "tests/app/driver_fixture.h"
#include "tests/app/fixture_classes.h"

namespace apptest {
namespace {

using nlohmann::json;

// Issues driver commands and checks their effect from two sides: through the answers of other
// commands, and directly on the host's engine, clock and preference file. Counts of frames follow
// from a step of 1/60 second, so a command lasting 0.5 s is expected to give 30 held frames. The
// log, sounds and links commands empty their lists when they answer, so asking twice gives
// different results. The item() helper looks the node up again on each call and dereferences it
// unchecked, so Item must be in the current scene.
Dragged& item(app::Host& host) {
    return *host.engine().find("Item")->get<Dragged>();
}

TEST_F(DriverTest, PressRunsTheBoundHandlerAsATapWould) {
    EXPECT_EQ(ask("press Play"), "ok");
    // The next line dereferences the pointer, so a null has to end the test here.
    ASSERT_NE(host->engine().pressedLast(), nullptr);
    EXPECT_EQ(host->engine().pressedLast()->name, "Play");
    EXPECT_EQ(ask("get Clicker.count"), "1");
    EXPECT_EQ(askJson("node Score")["text"], "1");
    EXPECT_EQ(ask("log"), "[\"clicked\"]");
    // The first "log" took the entry away, so the second finds nothing.
    EXPECT_EQ(ask("log"), "[]");
}

TEST_F(DriverTest, PressWithTextPicksTheButtonWhoseLabelReadsIt) {
    EXPECT_EQ(ask("press Key 2"), "ok");
    EXPECT_EQ(ask("get Clicker.lastKey"), "\"2\"");
    EXPECT_EQ(ask("press Key"), "ok");  // no text: the first pressable one
    EXPECT_EQ(ask("get Clicker.lastKey"), "\"1\"");
    // Runs of spaces count as one separator, so the text compared with the label is "2" without
    // padding.
    EXPECT_EQ(ask("press   Key    2   "), "ok");
    EXPECT_EQ(ask("get Clicker.lastKey"), "\"2\"");
}

TEST_F(DriverTest, PathsNameChildrenByNameAndByNumber) {
    // Numbers after # count children from 0: Panel/#1/#0 is the first child of the second key and
    // reads "2". A path by name takes the first match, so Panel/Key/Caption reads "1", while count
    // finds all three.
    EXPECT_EQ(askJson("node Panel/#1/#0")["text"], "2");
    EXPECT_EQ(askJson("node Panel/Key/Caption")["text"], "1");
    EXPECT_EQ(ask("count Panel/Key/Caption"), "3");
    EXPECT_EQ(ask("press Panel/#1"), "ok");
    EXPECT_EQ(ask("get Clicker.lastKey"), "\"2\"");
    EXPECT_EQ(ask("press Panel/Key 1"), "ok");
    EXPECT_EQ(ask("get Clicker.lastKey"), "\"1\"");
    // "node*" also finds nodes that are not on show, whereas "node" treats the same path as if
    // nothing were there.
    json hidden = askJson("node* Hidden/Play");
    EXPECT_EQ(hidden["path"], "Canvas/Hidden/Play");
    EXPECT_EQ(hidden["active"], false);
    EXPECT_EQ(ask("node Hidden/Play"), "error: no active node named Hidden/Play");
    // An index past the last child, and a child asked of a node that has none, are ordinary
    // errors.
    EXPECT_EQ(ask("node Panel/#7"), "error: no active node named Panel/#7");
    EXPECT_EQ(ask("node Panel/#1/#0/#0"), "error: no active node named Panel/#1/#0/#0");
}

TEST_F(DriverTest, NodeJsonHasTheKeysOfThePartsTheNodeHas) {
    const std::set<std::string> base{"name",  "tag",   "active",   "path",    "pos",
                                     "world", "scale", "rotation", "children"};
    // Starts from a copy of the base keys, so each case names only what its parts add.
    auto with = [&](std::initializer_list<const char*> more) {
        std::set<std::string> keys = base;
        keys.insert(more.begin(), more.end());
        return keys;
    };
    // The sets must be equal, so a key too many fails just like one too few; a new key in the node
    // answer has to be entered here.
    const std::pair<const char*, std::set<std::string>> cases[] = {
        {"Target", base},
        {"Play", with({"sprite", "color", "fill", "interactable", "buttonOn"})},
        {"Play/Label", with({"text", "fontSize", "textColor"})},
        {"Pause", with({"interactable", "buttonOn"})},
        {"Dial", with({"int", "animatorOn"})},
        {"Pages", with({"page"})},
    };
    for (const auto& [name, keys] : cases) {
        std::set<std::string> got;
        // The JSON needs a name of its own: items() only refers to the object, and a temporary
        // would be gone before the loop body ran.
        json node = askJson(std::string("node ") + name);
        for (auto& [k, v] : node.items()) got.insert(k);
        EXPECT_EQ(got, keys) << name;
    }

    json play = askJson("node Play");
    EXPECT_EQ(play["pos"], json({0.0, -500.0, 0.0}));
    // The division gives about -2.604, which has no exact binary form, so this needs a tolerance
    // where the whole numbers around it do not.
    EXPECT_NEAR(play["world"][1].get<double>(), -500.0 / 192, 1e-6);
    EXPECT_EQ(play["scale"], json({1.0, 1.0, 1.0}));
    // An image without a picture still has the sprite key, with null as its value.
    EXPECT_EQ(play["sprite"], nullptr);
    EXPECT_EQ(play["color"], json({0.0, 1.0, 0.0, 1.0}));
    EXPECT_EQ(play["children"], json({"Label"}));
    EXPECT_EQ(play["buttonOn"], true);
    json label = askJson("node Play/Label");
    EXPECT_EQ(label["fontSize"], 60.0);
    EXPECT_EQ(label["textColor"], json({1.0, 1.0, 1.0, 1.0}));
    EXPECT_EQ(askJson("node Dial")["int"], 2);
    EXPECT_EQ(askJson("node Pages")["page"], 1);
    EXPECT_EQ(askJson("node Panel/#2")["interactable"], false);
    EXPECT_EQ(askJson("node Off")["buttonOn"], false);
}

TEST_F(DriverTest, WaitRunsFramesOfTheStepAndMovesTheClockUnscaled) {
    rt::Clock& clock = host->services().clock();
    const double before = clock.now();
    const auto frame = host->engine().frame();
    EXPECT_EQ(ask("wait 240"), "ok");
    // The clock advances in 14400 small steps, so rounding adds up and the tolerance is wider than
    // for the single second below.
    EXPECT_NEAR(clock.now() - before, 240, 1e-3);
    EXPECT_EQ(host->engine().frame() - frame, 240u * 60);

    EXPECT_EQ(ask("press Pause"), "ok");
    EXPECT_EQ(ask("timescale"), "0.0");
    // With the time scale at 0 the two clocks must part: the service clock gains a second while
    // the engine's time stays exactly equal, with no tolerance needed.
    const double scaled = host->engine().time();
    const double paused = clock.now();
    EXPECT_EQ(ask("wait 1"), "ok");
    EXPECT_NEAR(clock.now() - paused, 1, 1e-4);
    EXPECT_EQ(host->engine().time(), scaled);
}

TEST_F(DriverTest, FramesRunsExactlyThatMany) {
    // Frames may already have run before the test, so only the difference is compared. "frames 0"
    // is valid and must add none.
    const auto frame = host->engine().frame();
    EXPECT_EQ(ask("frames 7"), "ok");
    EXPECT_EQ(host->engine().frame() - frame, 7u);
    EXPECT_EQ(ask("frames 0"), "ok");
    EXPECT_EQ(host->engine().frame() - frame, 7u);
}

TEST_F(DriverTest, SetprefWritesTheStoreAtOnce) {
    EXPECT_EQ(ask("pref Level"), "unset");
    EXPECT_EQ(ask("setpref Level 5"), "ok");
    EXPECT_EQ(ask("pref Level"), "5");
    EXPECT_EQ(ask("setpref Hints -2147483648"), "ok");
    EXPECT_EQ(ask("pref Hints"), "-2147483648");
    // A second reader of the same file sees the values without the host closing its store.
    rt::PrefStore other(host->dataFolder() / "prefs.db", [](const std::string&) {});
    EXPECT_EQ(other.getInt("Level", 0), 5);
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied only after the literal had taken a wider type.
    EXPECT_EQ(other.getInt("Hints", 0), -2147483647 - 1);
}

TEST_F(DriverTest, HoldKeepsThePointerDownStillForTheTime) {
    EXPECT_EQ(ask("hold Item 0.5"), "ok");
    EXPECT_EQ(item(*host).downs, 1);
    // Half a second at 60 frames per second gives 30 held frames, between one press and one
    // release.
    EXPECT_EQ(item(*host).helds, 30);
    EXPECT_EQ(item(*host).ups, 1);
    EXPECT_EQ(askJson("node Item")["pos"], json({300.0, 500.0, 0.0}));
    EXPECT_FALSE(host->engine().pointerIsDown());
}

TEST_F(DriverTest, DragMovesThePointerAlongTheLineAndReleasesAtTheTarget) {
    EXPECT_EQ(ask("drag Item -300 500 0.25"), "ok");
    // 0.25 s gives 15 frames.
    EXPECT_EQ(item(*host).helds, 15);
    EXPECT_EQ(item(*host).ups, 1);
    EXPECT_EQ(askJson("node Item")["pos"], json({-300.0, 500.0, 0.0}));
    EXPECT_EQ(ask("objects"), "[[\"Item\",[-300.0,500.0]]]");

    EXPECT_EQ(ask("drag Item 300 500 0"), "ok");  // no time still moves once
    EXPECT_EQ(askJson("node Item")["pos"], json({300.0, 500.0, 0.0}));

    EXPECT_EQ(ask("dragto Item Target"), "ok");
    // The counter runs on through the test: 15 from the first drag, 1 from the drag without time,
    // and 30 from this one, which shows that dragto without a time takes half a second.
    EXPECT_EQ(item(*host).helds, 15 + 1 + 30);
    EXPECT_EQ(askJson("node Item")["pos"], askJson("node Target")["pos"]);
}

TEST_F(DriverTest, TapGoesToWhatIsUnderThePoint) {
    EXPECT_EQ(ask("tap 0 -500"), "ok");
    EXPECT_EQ(ask("get Clicker.count"), "1");
    // The point 0 0 lies on the second key, so the tap is checked by what that key's handler
    // stored.
    EXPECT_EQ(ask("tap 0 0"), "ok");
    EXPECT_EQ(ask("get Clicker.lastKey"), "\"2\"");
    EXPECT_EQ(ask("tap 300 500"), "ok");
    EXPECT_EQ(item(*host).downs, 1);
    EXPECT_EQ(item(*host).ups, 1);
}

TEST_F(DriverTest, ButtonsListsWhatPressCouldPressInSceneOrder) {
    // Null stands for a button without a label. The third Key, Off and the Play under Hidden are
    // left out because press would refuse them too. Arrays compare in order, so this also fixes
    // the scene order.
    EXPECT_EQ(askJson("buttons"), json::parse(R"([["Key","1"],["Key","2"],["Play","Play"],
        ["Pause",null],["Link",null],["Ad",null],["Other",null],["Mystery",null]])"));
}

TEST_F(DriverTest, GetAnswersNodesAsNodeJson) {
    json target = askJson("get Clicker.target");
    EXPECT_EQ(target["name"], "Item");
    EXPECT_EQ(target["path"], "Canvas/Item");
    // A field holding a list of nodes answers with an array of the same node objects, in the
    // list's order.
    json items = askJson("get Clicker.items");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]["name"], "Item");
    EXPECT_EQ(items[1]["name"], "Target");
    EXPECT_EQ(askJson("get Clicker.score")["text"], "0");
}

TEST_F(DriverTest, SoundsListsTheSlotsPlayedSinceTheLastCall) {
    ask("press Play");
    EXPECT_EQ(ask("sounds"), "[2]");
    EXPECT_EQ(ask("sounds"), "[]");
    // These two answers are ignored on purpose; the "sounds" that follows must report both clips,
    // slot 0 for the key and slot 2 for Play.
    ask("press Key 1");
    ask("press Play");
    EXPECT_EQ(ask("sounds"), "[0,2]");
    ask("press Mystery");  // a clip that is in no slot shows by its name
    EXPECT_EQ(ask("sounds"), "[\"mystery\"]");
}

TEST_F(DriverTest, LinksListsTheLinksOpenedSinceTheLastCall) {
    ask("press Link");
    EXPECT_EQ(ask("links"), "[\"market://details?id=doors.test\"]");
    EXPECT_EQ(ask("links"), "[]");
}

TEST_F(DriverTest, AdsFollowTheAdvertisingMode) {
    const std::pair<const char*, bool> cases[] = {
        {"ready", true}, {"none", false}, {"fail", false}};
    for (const auto& [mode, loaded] : cases) {
        // The mode is given when the host is opened, so each row opens again. "none" and "fail"
        // both leave nothing loaded, and this test does not tell them apart.
        open(app::DriverOptions::adConfig(mode));
        ask("press Ad");
        EXPECT_EQ(askJson("ads")["interstitialLoaded"], loaded) << mode;
    }
}

TEST_F(DriverTest, LoadReplacesTheSceneAndRunsAFrame) {
    EXPECT_EQ(ask("load Other"), "ok");
    EXPECT_EQ(ask("scene"), "Other");
    // The new scene's Clicker has already started when "load" answers, so a script can use the
    // scene without waiting a frame first.
    EXPECT_EQ(ask("get Clicker.started"), "1");
    EXPECT_EQ(ask("count Play"), "0");
}

TEST_F(DriverTest, AHandlerThatLoadsASceneHasLoadedItByTheNextCommand) {
    // No wait stands between the two commands: press itself must run far enough for the scene
    // change to be complete.
    EXPECT_EQ(ask("press Other"), "ok");
    EXPECT_EQ(ask("scene"), "Other");
}

}  // namespace
}  // namespace apptest
