// Every touch is answered: in every room, from a fresh start and again after each move of its
// solution, a tap on anything the player can press is felt: a sound plays, or something drawn
// changes (the frame's draw list is read, as the screen draws it).
//
// What the finger tries, at each step, anywhere in the room's part of the screen (the stage and
// the keypad well; the top bar, the clue card, the panels and the banner are the screens' check,
// every_touch_screens_test.cpp):
// - every button on show that takes the tap at its centre, or the bare hit area laid over it;
// - every control of the room that is on show but does not take it there: one under a cover,
//   one switched off or not ready yet (the tap lands on whatever covers it, or on it);
// - every thing the room has brought out (an open drawer, a close-up), at its middle and towards
//   its corners;
// - every object that takes drags, touched and let go without a move.
// The shade behind a close-up or a panel (as wide as the screen) is not tried: what lies under
// it is out of reach, and the shade is no thing to press.
//
// Each touch is tried on its own fresh game brought to the step, and compared frame by frame
// with the same game left untouched for as long: the game runs at a fixed step, so the two runs
// draw alike until the touch makes a difference. The room's own animations are not mistaken
// for an answer, and the two untouched runs are checked to agree.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "tests/content/content_game.h"
#include "tests/content/touch_trial.h"

namespace contenttest {
namespace {

// The room's part of the screen, canvas units: from the bottom of the keypad well to the top of
// the stage.
constexpr float kPlayLeft = -540, kPlayRight = 540, kPlayBottom = -790, kPlayTop = 585;

bool inPlayArea(rt::Vec2 p) {
    return p.x > kPlayLeft && p.x < kPlayRight && p.y > kPlayBottom && p.y < kPlayTop;
}

bool isAction(const std::string& line) {
    for (const char* verb : {"press ", "tap ", "hold ", "drag ", "dragto ", "key "})
        if (line.rfind(verb, 0) == 0) return true;
    return false;
}

/// The room's moves in its solution script: the lines after "# In the room.", comments and
/// blank lines left out.
std::vector<std::string> roomLines(int room) {
    std::ifstream in(solutionScript(room));
    std::vector<std::string> out;
    bool inRoom = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("# In the room.", 0) == 0) inRoom = true;
        if (!inRoom || line.empty() || line[0] == '#') continue;
        out.push_back(line);
    }
    return out;
}

/// From the main menu into the room as a player goes (the rooms before it passed), then the
/// moves.
TrialStart inRoom(int room, const std::vector<std::string>& moves) {
    TrialStart start{{}, trialAds(), {}};
    if (room > 1) start.lines.push_back("setpref LevelLock " + std::to_string(room));
    for (const std::string& line : {std::string("press Play"), std::string("wait 1.2"),
                                    "press " + std::to_string(room), std::string("wait 0.5")})
        start.lines.push_back(line);
    start.lines.insert(start.lines.end(), moves.begin(), moves.end());
    return start;
}

/// As wide as the canvas: the shade behind a close-up or a panel.
bool isShade(const rt::Node& n) {
    return std::abs(n.rectSize().x * n.worldScale().x) >= kPlayRight - kPlayLeft;
}

std::string describe(const rt::Node& n) {
    return n.name + (n.button ? " (switched off)" : "");
}

/// What the finger can try in the room now (see the top of this file).
std::vector<Touch> roomTouches(rt::Engine& engine) {
    std::vector<Touch> out;
    std::set<std::pair<int, int>> seen;
    game::MapLevel* room = game::MapLevel::instance.get();
    const rt::Node* roomRoot = room ? &room->node() : nullptr;
    auto add = [&](const std::string& what, const std::string& control, rt::Vec2 at,
                   const std::string& hold = {}) {
        if (!inPlayArea(at)) return;
        if (!seen.emplace(std::lround(at.x), std::lround(at.y)).second) return;
        out.push_back({what, control, at, hold});
    };
    // A tap where no control takes it, on a picture of the room that is not the shade of a
    // close-up or panel (the room under a shade is out of reach).
    auto addCovered = [&](const std::string& what, const std::string& control, rt::Vec2 at) {
        const rt::Engine::PointerTarget target = engine.pointerTargetAt(at);
        if (target.button || target.draggable) return;
        const rt::Node* top = topAt(engine, at);
        if (top && !isShade(*top)) add(what + " under " + describe(*top), control, at);
    };
    engine.forEachNode(true, [&](rt::Node& n) {
        if (!n.button || !shows(n)) return true;
        const rt::Vec2 at = n.canvasPosition().xy();
        const rt::Node* taker = engine.buttonAt(at);
        if (taker == &n)
            add(n.name, n.name, at);
        else if (taker && !shows(*taker))  // a bare hit area laid over it
            add(taker->name + " over " + n.name, taker->name, at);
        else if (!taker && inside(n, roomRoot))
            addCovered(n.name, n.name, at);
        return true;
    });
    // Its middle, and a point towards each corner.
    if (room)
        for (const auto& element : room->listElement) {
            if (!element || !element->activeInHierarchy() || !shows(*element) || isShade(*element))
                continue;
            const rt::Vec2 c = element->canvasPosition().xy();
            const rt::Vec2 s = element->worldScale(), r = element->rectSize();
            const float dx = 0.35f * r.x * s.x, dy = 0.35f * r.y * s.y;
            for (const rt::Vec2 at : {c, c + rt::Vec2{-dx, dy}, c + rt::Vec2{dx, dy},
                                      c + rt::Vec2{-dx, -dy}, c + rt::Vec2{dx, -dy}})
                addCovered("the shown " + element->name, element->name, at);
        }
    for (rt::Node* n : engine.draggables())
        if (shows(*n) && engine.draggableAt(n->canvasPosition().xy()) == n)
            add(n->name + " (touched)", n->name, n->canvasPosition().xy(), n->name);
    return out;
}

class EveryTouch : public ::testing::TestWithParam<int> {};

TEST_P(EveryTouch, IsAnsweredBySoundOrSight) {
    const int room = GetParam();
    const std::vector<std::string> lines = roomLines(room);
    ASSERT_FALSE(lines.empty()) << "room " << room << " has a solution script";
    std::vector<std::string> moves;
    std::string step = "at the start";
    for (size_t next = 0;;) {
        // One game at a time: the room controller and the sound player are the game's only ones.
        std::vector<Touch> touches;
        {
            Trial here(inRoom(room, moves));
            ASSERT_TRUE(here.ok())
                << "room " << room << " cannot be brought " << step << ": " << here.failure();
            if (here.won()) break;
            touches = roomTouches(here.engine());
        }
        const auto untouched = [&] {
            Trial quiet(inRoom(room, moves));
            quiet.leave(kTouchFramesAtMost);
            return quiet.watched();
        };
        const Watched quiet = untouched();
        ASSERT_EQ(quiet, untouched())
            << "room " << room << " " << step << ": two untouched runs differ";
        for (const Touch& t : touches) {
            Trial touched(inRoom(room, moves));
            touched.touch(t);
            ASSERT_LE(touched.watched().drawn.size(), quiet.drawn.size())
                << "the untouched run is watched as long";
            EXPECT_TRUE(answered(touched.watched(), quiet))
                << "room " << room << " " << step << ": a touch on " << t.what << " at (" << t.at.x
                << ", " << t.at.y << ") is not answered: no sound, nothing changes";
        }
        // On to the next step: the next move of the solution and the lines that follow it up to
        // the move after.
        if (next >= lines.size()) break;
        step = "after `" + lines[next] + "`";
        do moves.push_back(lines[next++]);
        while (next < lines.size() && !isAction(lines[next]));
    }
}

// Every room, finished or not: an unanswered touch is a fault wherever it is.
INSTANTIATE_TEST_SUITE_P(Rooms, EveryTouch, ::testing::Range(1, 43),
                         [](const auto& info) { return "Room" + std::to_string(info.param); });

}  // namespace
}  // namespace contenttest
