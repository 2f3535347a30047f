// The content checker on templates whose mechanism controls are wired right (clean) and wrong
// (broken): one finding per mistake, naming the file, the room controller and the control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/check/content_check.h"
#include "game/register_classes.h"
#include "platform/core/registry.h"

namespace {

// Runs the content checker over two fixture folders and compares what it reports. check()
// registers the game's classes in a new registry and hands it to checkContent with the folder's
// path. The clean folder must give four templates and no problems, the broken one exactly the
// listed messages in the listed order.
const std::string kFolder = DOORS_SOURCE_DIR "/tests/fixtures/mechanism_check";

// `folder` is a name inside kFolder. The classes are registered before the check receives the
// registry, and each call has its own, so the tests share no registrations.
app::CheckReport check(const std::string& folder) {
    rt::Registry registry;
    game::registerClasses(registry);
    return app::checkContent(kFolder + "/" + folder, registry);
}

TEST(MechanismCheck, ControlsWiredAsTheirHandlersNeedPass) {
    const app::CheckReport report = check("clean");
    // Guards against an empty pass: a folder in which no template was found would have no problems
    // either.
    EXPECT_EQ(report.templates, 4);
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
}

TEST(MechanismCheck, ReportsEachMistakeWithItsControl) {
    const std::string room1 = "Map/Level1.json: node Room: MapLevel: ";
    const std::string room2 = "Map/Level2.json: node Room: MapLevel: ";
    const std::string room3 = "Map/Level3.json: node Room: MapLevel: ";
    const std::string room4 = "Map/Level4.json: node Room: MapLevel: ";
    // Shared ending of the messages about a control whose name its handler does not know.
    const std::string anyName = "would only play the press sound";
    // One control can have several findings: Room/2 lacks both its Level4 and its animator, and
    // Room/Seq gives three. Control names count from 1 but list entries from 0, so Num3 is
    // reported with btnNum entry 2. The Level9 finding on Room/Loose has no MapLevel prefix
    // because it names that node and its own class.
    const std::vector<std::string> expected = {
        // The room controller's own check still runs beside the mechanisms'.
        room1 + "door must be wired to a node with an animator",
        room1 + "control Room/7 (maplevel4): a dial is named 1 to 6; this one " + anyName,
        room1 + "control Room/2 (maplevel5): a dial needs a Level4 to hold its step",
        room1 + "control Room/2 (maplevel5): a dial needs an animator to show its step",
        room1 +
            "control Room/button1 (maplevel8): a picture button needs 7 pictures in level7, "
            "it has 2",
        room1 + "control Room/Num3 (maplevel8): turns btnNum entry 2, which is not wired",
        room1 + "control Room/Knob (maplevel8): is none of Num1 … Num4, button1 … button4, Cancel",
        room1 + "control Room/3 (maplevel7): is not in btnNum, so a wrong press would leave it lit",
        room1 + "control Room/Seq (maplevel7): a sequence button is named 1 to 6; this one " +
            anyName,
        room1 + "control Room/Seq (maplevel7): a sequence button needs a picture to light",
        room1 +
            "control Room/Seq (maplevel7): is not in btnNum, so a wrong press would leave it lit",
        room2 +
            "control Room/Grid/btn (maplevel9): level9 entry 1 has another parent, so their "
            "positions do not compare",
        room2 + "control Room/Grid/btn (maplevel9): level9 entry 2 is not a tile with a Level9",
        room2 + "control Room/Grid/Plain (maplevel9): is none of btn, button1 … button9, Cancel",
        room2 + "control Room/Loose (maplevel9): is none of btn, button1 … button9, Cancel",
        room2 + "control Room/button10 (maplevel9): is none of btn, button1 … button9, Cancel",
        room2 + "control Room/button2 (maplevel9): a switch needs a Level9 to hold its state",
        "Map/Level2.json: node Room/Loose: Level9: sprite needs the unlit and the lit picture, "
        "has 1",
        room3 + "control Room/5 (btnLv12): a flash button is named 1 to 4; this one " + anyName,
        room3 + "control Room/1 (btnLv12): a flash button needs an animator to light",
        room4 + "control Room/btn (mapLevel26): a card needs its symbol label on child 0",
        room4 + "control Room/card (mapLevel26): a card is named btn; this one " + anyName,
        room4 +
            "mapLevel26: level9 entry 7 must be a card (the last four cards are entries 4, 5, "
            "7 and 14)",
        room4 +
            "mapLevel26: level9 entry 14 must be a card (the last four cards are entries 4, "
            "5, 7 and 14)",
        room4 + "mapLevel26: level7 needs the back and the face picture, it has 1",
        room4 + "mapLevel26: effect must be wired (copied where a pair vanishes)",
        room4 + "mapLevel26: listGameobj must start empty (it holds the cards of a try)",
    };
    // Compares whole lists, so an extra, missing, reworded or reordered message fails. A new check
    // that also fires on these templates needs its line added at the right place above.
    EXPECT_EQ(check("broken").problems, expected);
}

}  // namespace
