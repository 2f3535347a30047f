// Every touch is answered: in every room, from a fresh start and again after each move of its
// solution, a tap on anything the player can press is felt: a sound plays, or something drawn
// changes (the frame's draw list is read, as the screen draws it).
//
// What the finger tries, at each step, anywhere in the room's part of the screen (the stage and
// the keypad well; not the top bar, the clue card or the banner):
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
#include <cstdint>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/driver/driver_session.h"
#include "app/host/host.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/sdl/animator_poses.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/draw_list_builder.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

// The room's part of the screen, canvas units: from the bottom of the keypad well to the top of
// the stage.
constexpr float kPlayLeft = -540, kPlayRight = 540, kPlayBottom = -790, kPlayTop = 585;
// How long a touch has to be answered, and how long a finger rests on a draggable object.
constexpr int kWatchFrames = 60;
constexpr const char* kTouchHold = "0.15";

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

/// A touch: a tap at a point, or a finger resting on a draggable object.
struct Touch {
    std::string what;  // for the failure message: the control, and what the finger lands on
    rt::Vec2 at;
    std::string holdObject;  // empty for a tap
};

/// A fresh game in the room, brought to a step of its solution, that records what every frame
/// draws from then on.
class Trial {
  public:
    Trial(int room, const std::vector<std::string>& moves) {
        ok_ = game_.started() && game_.enterRoom(room);
        for (const std::string& line : moves)
            if (ok_ && game_.ask(line).rfind("error: ", 0) == 0) ok_ = false;
        game_.ask("sounds");
        game_.session().runFramesWith([this](float dt) {
            game_.host().step(dt);
            rt::Engine& engine = game_.host().engine();
            poses_.beginFrame(engine.time());
            list_.clear();
            builder_.build(engine, list_);
            poses_.endFrame();
            drawn_.push_back(list_.hash());
        });
    }
    bool ok() const { return ok_; }
    bool won() { return game_.ask("get GameManager.gameOver") == "true"; }
    rt::Engine& engine() { return game_.host().engine(); }

    /// Runs `frames` frames untouched, then the watch.
    void leave(int frames) {
        game_.ask("frames " + std::to_string(frames));
        finish();
    }
    /// A tap goes down and up within one frame, as the driver's `tap`; a rest goes down, stays
    /// still and lets go. Then the watch.
    void touch(const Touch& t) {
        if (t.holdObject.empty()) {
            engine().pointerDown(t.at);
            engine().pointerUp(t.at);
            game_.ask("frames 1");
        } else {
            game_.ask("hold " + t.holdObject + " " + kTouchHold);
        }
        finish();
    }
    /// The draw list's hash of every frame since the trial was brought to its step.
    const std::vector<std::uint64_t>& drawn() const { return drawn_; }
    /// The sound slots played since the trial was brought to its step (the driver's `sounds`).
    const std::string& sounds() const { return sounds_; }

    /// What the finger can try now (see the top of this file).
    std::vector<Touch> touches() {
        std::vector<Touch> out;
        std::set<std::pair<int, int>> seen;
        game::MapLevel* room = game::MapLevel::instance.get();
        const rt::Node* roomRoot = room ? &room->node() : nullptr;
        auto add = [&](const std::string& what, rt::Vec2 at, const std::string& hold = {}) {
            if (!inPlayArea(at)) return;
            if (!seen.emplace(std::lround(at.x), std::lround(at.y)).second) return;
            out.push_back({what, at, hold});
        };
        // A tap where no control takes it, on a picture of the room that is not the shade of a
        // close-up or panel (the room under a shade is out of reach).
        auto addCovered = [&](const std::string& what, rt::Vec2 at) {
            const rt::Engine::PointerTarget target = engine().pointerTargetAt(at);
            if (target.button || target.draggable) return;
            const rt::Node* top = topAt(at);
            if (top && !isShade(*top)) add(what + " under " + describe(*top), at);
        };
        engine().forEachNode(true, [&](rt::Node& n) {
            if (!n.button || !shows(n)) return true;
            const rt::Vec2 at = n.canvasPosition().xy();
            const rt::Node* taker = engine().buttonAt(at);
            if (taker == &n)
                add(n.name, at);
            else if (taker && !shows(*taker))  // a bare hit area laid over it
                add(taker->name + " over " + n.name, at);
            else if (!taker && inside(n, roomRoot))
                addCovered(n.name, at);
            return true;
        });
        // Its middle, and a point towards each corner.
        if (room)
            for (const auto& element : room->listElement) {
                if (!element || !element->activeInHierarchy() || !shows(*element) ||
                    isShade(*element))
                    continue;
                const rt::Vec2 c = element->canvasPosition().xy();
                const rt::Vec2 s = element->worldScale(), r = element->rectSize();
                const float dx = 0.35f * r.x * s.x, dy = 0.35f * r.y * s.y;
                for (const rt::Vec2 at : {c, c + rt::Vec2{-dx, dy}, c + rt::Vec2{dx, dy},
                                          c + rt::Vec2{-dx, -dy}, c + rt::Vec2{dx, -dy}})
                    addCovered("the shown " + element->name, at);
            }
        for (rt::Node* n : engine().draggables())
            if (shows(*n) && engine().draggableAt(n->canvasPosition().xy()) == n)
                add(n->name + " (touched)", n->canvasPosition().xy(), n->name);
        return out;
    }

  private:
    /// The top-most node at `at` that takes the finger (a button or a picture), or null.
    const rt::Node* topAt(rt::Vec2 at) {
        const rt::Node* top = nullptr;
        engine().forEachNode(true, [&](rt::Node& n) {
            if ((n.button || (n.image && n.image->raycast)) && covers(n, at)) top = &n;
            return true;
        });
        return top;
    }
    static bool covers(const rt::Node& n, rt::Vec2 at) {
        const rt::Vec2 c = n.canvasPosition().xy(), s = n.worldScale(), r = n.rectSize();
        return std::abs(at.x - c.x) <= std::abs(r.x * s.x) / 2 &&
               std::abs(at.y - c.y) <= std::abs(r.y * s.y) / 2;
    }
    /// Something of it is drawn: a picture or a text that is not wholly transparent.
    static bool shows(const rt::Node& n) {
        const rt::Vec2 s = n.worldScale();
        if (s.x == 0 || s.y == 0) return false;  // a panel folded away
        if (n.image && n.image->color.a > 0) return true;
        if (n.label && !n.label->text.empty() && n.label->color.a > 0) return true;
        for (const auto& c : n.children())
            if (c->activeSelf() && shows(*c)) return true;
        return false;
    }
    /// As wide as the canvas: the shade behind a close-up or a panel.
    static bool isShade(const rt::Node& n) {
        return std::abs(n.rectSize().x * n.worldScale().x) >= kPlayRight - kPlayLeft;
    }
    static std::string describe(const rt::Node& n) {
        return n.name + (n.button ? " (switched off)" : "");
    }
    static bool inside(const rt::Node& n, const rt::Node* roomRoot) {
        for (const rt::Node* p = &n; p; p = p->parent())
            if (p == roomRoot) return true;
        return false;
    }
    void finish() {
        game_.ask("frames " + std::to_string(kWatchFrames));
        sounds_ = game_.ask("sounds");
    }

    Game game_;
    bool ok_ = false;
    rt::sdl::AnimatorPoses poses_;
    rt::sdl::DrawListBuilder builder_{poses_};
    rt::sdl::DrawList list_;
    std::vector<std::uint64_t> drawn_;
    std::string sounds_;
};

// The frames a touch takes at most before the watch: a tap takes one, a rest takes one down,
// about nine held and one up.
constexpr int kTouchFramesAtMost = 20;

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
            Trial here(room, moves);
            ASSERT_TRUE(here.ok()) << "room " << room << " cannot be brought " << step;
            if (here.won()) break;
            touches = here.touches();
        }
        const auto untouched = [&] {
            Trial quiet(room, moves);
            quiet.leave(kTouchFramesAtMost);
            return std::make_pair(quiet.drawn(), quiet.sounds());
        };
        const auto quiet = untouched();
        ASSERT_EQ(quiet, untouched())
            << "room " << room << " " << step << ": two untouched runs differ";
        for (const Touch& t : touches) {
            Trial touched(room, moves);
            touched.touch(t);
            const std::vector<std::uint64_t>& drawn = touched.drawn();
            ASSERT_LE(drawn.size(), quiet.first.size()) << "the untouched run is watched as long";
            const std::vector<std::uint64_t> alone(quiet.first.begin(),
                                                   quiet.first.begin() + drawn.size());
            EXPECT_TRUE(touched.sounds() != quiet.second || drawn != alone)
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
