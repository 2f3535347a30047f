// Every touch is answered outside the rooms' own scenery: on the main menu, the room select, the
// top bar and clue card of a room, every panel of the play scene and of the room (pause, hint,
// skip, the video offers, the hint pages, the how-to panel, win, rating, the ending, loading),
// the desktop's quit prompt and the house banner and card, each in the states a player meets
// them in.
//
// For each screen and state of the table, the finger tries every control on show that takes the
// tap at its centre (and every one on show that does not, when nothing covers it: a control that
// looks pressable must be), each on its own fresh game brought to the state and compared frame
// by frame with the game left untouched: a touch must sound or change what is drawn. A press
// the game turns down in that state (a video that is not ready, a switch whose stored value is
// out of its range) must say so: the press sound alone is not enough. A locked room and a rating
// confirmed without a star are refused by the press sound alone, as they always were.
//
// While a panel is on show, a tap anywhere on the screen off its controls must not reach a
// control or a draggable object outside it: the room behind a panel is out of reach. The house
// ads hold the finger the same way: a tap on the banner, or anywhere on a card but its close
// control, never reaches the game (the banner is no control: it carries an "Ad" tag, no button).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/sdl/ad_overlay.h"
#include "tests/content/content_game.h"
#include "tests/content/touch_trial.h"

namespace contenttest {
namespace {

constexpr float kCanvasHalfWidth = 540, kCanvasHalfHeight = 960;
// The spacing of the points tried on a panel's empty parts.
constexpr float kProbeStep = 60;

using Lines = std::vector<std::string>;

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Lines kRoom1{"press Play", "wait 1.2", "press 1", "wait 0.5"};
const Lines kRoom1Won =
    kRoom1 + Lines{"drag Key 140 -589 0.8", "wait 0.2", "press open", "wait 3.5"};

/// The commands of a room's solution script, from the main menu to its win.
Lines solutionLines(int room) {
    std::ifstream in(solutionScript(room));
    Lines out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') out.push_back(line);
    return out;
}

struct Screen {
    const char* what;
    Lines lines;
    std::string panel;                 // the panel on show, whose empty parts hold the finger
    std::vector<std::string> refused;  // controls whose press is turned down here
    std::string ads = "ready";
    std::string placed = {};  // a template a frontend places over the scene
    bool nothingToPress = false;
};

const std::vector<Screen>& screens() {
    static const std::vector<Screen> table{
        {"the main menu on a first run", {}, "", {}},
        {"the quit prompt over the main menu", {}, "QuitPrompt", {}, "ready", "Desktop/QuitPrompt"},
        {"the main menu with a sound switch stored as neither on nor muted",
         {"setpref Sound 7", "load Menu", "frames 1"},
         "",
         {"Sound"}},
        {"the main menu with the banner", {"setpref LevelLock 3", "load Menu", "frames 1"}, "", {}},
        {"the room select on a first run", {"press Play", "wait 1.2"}, "", {}},
        {"the room select on its last page, rooms passed, skipped, open and locked",
         {"setpref LevelLock 30", "setpref Int4 1", "press Play", "wait 1.2"},
         "",
         {}},
        {"the room select turned back to its first page",
         {"setpref LevelLock 30", "press Play", "wait 1.2", "press Previous", "wait 1"},
         "",
         {}},
        {"room 1 with its clue open, no hint or skip in hand", kRoom1, "", {}},
        {"room 1 with its clue folded", kRoom1 + Lines{"press Clue"}, "", {}},
        {"room 1 with the banner", Lines{"setpref LevelLock 3"} + kRoom1, "", {}},
        {"the hint offer, a video ready", kRoom1 + Lines{"press Hint"}, "panelBuyHints", {}},
        {"the hint offer, no video", kRoom1 + Lines{"press Hint"}, "panelBuyHints", {}, "none"},
        {"the hint offer, no video, its notice up",
         kRoom1 + Lines{"press Hint", "press panelBuyHints/Show"},
         "panelBuyHints",
         {"Show"},
         "none"},
        {"a hint to spend",
         Lines{"setpref Hints 2"} + kRoom1 + Lines{"press Hint"},
         "panelHint",
         {}},
        {"the hint pages on their first page",
         Lines{"setpref listHint0 1"} + kRoom1 + Lines{"press Hint"},
         "panelShowHints",
         {}},
        {"the hint pages on their middle page",
         Lines{"setpref listHint0 1"} + kRoom1 + Lines{"press Hint", "press Right"},
         "panelShowHints",
         {}},
        {"the hint pages on their last page",
         Lines{"setpref listHint0 1"} + kRoom1 + Lines{"press Hint", "press Right", "press Right"},
         "panelShowHints",
         {}},
        {"the skip offer, a video ready", kRoom1 + Lines{"press Skip"}, "panelBuySkips", {}},
        {"the skip offer, no video, its notice up",
         kRoom1 + Lines{"press Skip", "press panelBuySkips/Show"},
         "panelBuySkips",
         {"Show"},
         "none"},
        {"a skip to spend",
         Lines{"setpref Skips 1"} + kRoom1 + Lines{"press Skip"},
         "panelSkip",
         {}},
        {"the pause panel", kRoom1 + Lines{"press Pause", "wait 0.2"}, "panelPause", {}},
        {"the pause panel with a music switch stored as neither on nor muted",
         Lines{"setpref Music 5"} + kRoom1 + Lines{"press Pause", "wait 0.2"},
         "panelPause",
         {"Music"}},
        {"the how-to panel", kRoom1 + Lines{"press OpenAnswer", "wait 0.5"}, "panelAnswer", {}},
        {"the win panel", kRoom1Won, "panelWin", {}},
        {"the rating prompt, no star chosen", Lines{"setpref Rate 4"} + kRoom1Won, "panelRate", {}},
        {"the rating prompt, three stars chosen",
         Lines{"setpref Rate 4"} + kRoom1Won + Lines{"press Start3"},
         "panelRate",
         {}},
        {"the rating prompt thanking for the stars",
         Lines{"setpref Rate 4"} + kRoom1Won + Lines{"press Start2", "press Confirm"},
         "panelRate",
         {}},
        {"the ending over the last room's win panel",
         solutionLines(42) + Lines{"wait 6"},
         "Ending",
         {}},
        {"the loading cover",
         kRoom1 + Lines{"press Pause", "press replay"},
         "panelLoading",
         {},
         "ready",
         "",
         true},
        {"a rewarded video on show",
         kRoom1 + Lines{"press Hint", "press panelBuyHints/Show", "frames 1"},
         "",
         {},
         "held"},
    };
    return table;
}

TrialStart startOf(const Screen& s) {
    return {s.lines, trialAds(s.ads), s.placed};
}

bool onCanvas(rt::Vec2 p) {
    return std::abs(p.x) < kCanvasHalfWidth && std::abs(p.y) < kCanvasHalfHeight;
}

/// The screen's own controls: everything on the menu and the room select; in a room, the
/// play scene's panels and the room's top bar, clue card, hint pages and how-to panel (the rest
/// of the room, the keypad included, is the rooms' own check).
bool isChrome(const rt::Node& n) {
    const game::MapLevel* room = game::MapLevel::instance.get();
    if (!room) return true;
    const rt::Node* roomRoot = &room->node();
    for (const rt::Node* p = &n; p; p = p->parent()) {
        if (p->name == "Panels" && !p->parent()) return true;
        if (p->parent() == roomRoot)
            return p->name == "Chrome" || p->name == "panelShowHints" || p->name == "panelAnswer";
    }
    return false;
}

/// What the finger tries on the screen now: while a house-ad card is on show, only its close
/// control (the card covers the game).
std::vector<Touch> screenTouches(Trial& trial) {
    if (trial.ads().showing()) {
        rt::sdl::AdOverlay overlay(trial.engine());
        return {{"the card's close control", "Close", overlay.closeControl().centre, {}}};
    }
    std::vector<Touch> out;
    rt::Engine& engine = trial.engine();
    engine.forEachNode(true, [&](rt::Node& n) {
        if (!n.button || !shows(n) || !isChrome(n)) return true;
        const rt::Vec2 at = n.canvasPosition().xy();
        if (!onCanvas(at)) return true;
        const rt::Node* taker = engine.buttonAt(at);
        const rt::Node* top = topAt(engine, at);
        if (taker == &n)
            out.push_back({n.name, n.name, at, {}});
        else if (taker && !shows(*taker))  // a bare hit area laid over it
            out.push_back({taker->name + " over " + n.name, taker->name, at, {}});
        else if (!taker && top && inside(*top, &n))  // on show, uncovered, and takes no tap
            out.push_back({n.name + " (takes no tap)", n.name, at, {}});
        return true;
    });
    return out;
}

bool within(const rt::sdl::CanvasRect& r, rt::Vec2 p) {
    return std::abs(p.x - r.centre.x) <= r.size.x / 2 && std::abs(p.y - r.centre.y) <= r.size.y / 2;
}

/// Where a tap that should be held reaches the game instead: anywhere on a house-ad card but its
/// close control, anywhere on the banner, and anywhere on the panel on show off its controls.
std::vector<std::string> fallThroughs(Trial& trial, const std::string& panelName) {
    std::vector<std::string> out;
    rt::Engine& engine = trial.engine();
    rt::LocalAdService& ads = trial.ads();
    rt::sdl::AdOverlay overlay(engine);
    const rt::Node* panel = panelName.empty() ? nullptr : engine.find(panelName);
    if (!panelName.empty() && !panel) return {"the panel " + panelName + " is not on show"};
    for (float y = -kCanvasHalfHeight + kProbeStep / 2; y < kCanvasHalfHeight; y += kProbeStep)
        for (float x = -kCanvasHalfWidth + kProbeStep / 2; x < kCanvasHalfWidth; x += kProbeStep) {
            const rt::Vec2 at{x, y};
            const std::string where =
                " at (" + std::to_string(int(x)) + ", " + std::to_string(int(y)) + ")";
            const bool onAd =
                ads.showing() ? !within(overlay.closeControl(), at)
                              : ads.isBannerShown() && within(rt::sdl::AdOverlay::bannerArea(), at);
            if (onAd) {
                // The card's close control is left out: a tap there ends the card.
                if (!overlay.takesPress(at, ads)) out.push_back("the game under the ad" + where);
                continue;
            }
            if (!panel || !covers(*panel, at)) continue;
            const rt::Engine::PointerTarget target = engine.pointerTargetAt(at);
            for (const rt::Node* taker : {target.button, target.draggable})
                if (taker && !inside(*taker, panel)) out.push_back(taker->path() + where);
        }
    return out;
}

class EveryTouchOnScreens : public ::testing::TestWithParam<size_t> {};

TEST_P(EveryTouchOnScreens, IsAnsweredAndPanelsHoldTheFinger) {
    const Screen& screen = screens()[GetParam()];
    SCOPED_TRACE(screen.what);
    std::vector<Touch> touches;
    {
        Trial here(startOf(screen));
        ASSERT_TRUE(here.ok()) << "cannot be brought there: " << here.failure();
        touches = screenTouches(here);
        ASSERT_TRUE(screen.nothingToPress || !touches.empty()) << "nothing to touch";
        for (const std::string& where : fallThroughs(here, screen.panel))
            ADD_FAILURE() << "a tap that should be held reaches " << where;
    }
    const auto untouched = [&] {
        Trial quiet(startOf(screen));
        quiet.leave(kTouchFramesAtMost);
        return quiet.watched();
    };
    const Watched quiet = untouched();
    ASSERT_EQ(quiet, untouched()) << "two untouched runs differ";
    for (const std::string& name : screen.refused)
        EXPECT_TRUE(std::any_of(touches.begin(), touches.end(),
                                [&](const Touch& t) { return t.control == name; }))
            << "the refused control " << name << " is not on show to be touched";
    for (const Touch& t : touches) {
        const bool refused = std::find(screen.refused.begin(), screen.refused.end(), t.control) !=
                             screen.refused.end();
        Trial touched(startOf(screen));
        touched.touch(t);
        EXPECT_TRUE(answered(touched.watched(), quiet, refused))
            << "a touch on " << t.what << " at (" << t.at.x << ", " << t.at.y << ") is "
            << (refused ? "turned down without a sign: only the press sound, nothing changes"
                        : "not answered: no sound, nothing changes");
    }
}

// A refused press shakes the control and leaves it where it stood, also in a paused room (the
// shake counts frames, not game time) and after two presses in quick succession.
TEST(RefusedPress, ShakesTheControlAndLeavesItWhereItStood) {
    struct Case {
        const char* what;
        Lines lines;
        std::string control;  // pressed twice, three frames apart
    };
    const std::vector<Case> cases{
        {"a paused room's music switch stored as 5",
         Lines{"setpref Music 5"} + kRoom1 + Lines{"press Pause", "wait 0.2"}, "Music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        ASSERT_TRUE(game.started());
        for (const std::string& line : c.lines) ASSERT_EQ(game.ask(line), "ok") << line;
        const rt::Node* control = game.host().engine().find(c.control);
        ASSERT_NE(control, nullptr);
        const rt::Vec3 stood = control->localPosition;
        ASSERT_EQ(game.ask("press " + c.control), "ok");
        ASSERT_EQ(game.ask("frames 3"), "ok");
        EXPECT_NE(control->localPosition.x, stood.x) << "it shakes";
        ASSERT_EQ(game.ask("press " + c.control), "ok");
        ASSERT_EQ(game.ask("frames 60"), "ok");
        EXPECT_EQ(control->localPosition, stood) << "it is back where it stood";
    }
}

/// The screen's description as a test name: "the pause panel" reads ThePausePanel.
std::string testName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name;
    bool wordStart = true;
    for (const char c : std::string(screens()[info.param].what)) {
        const bool letter = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (letter) name += wordStart ? static_cast<char>(std::toupper(c)) : c;
        wordStart = !letter;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryTouchOnScreens,
                         ::testing::Range<size_t>(0, screens().size()), testName);

}  // namespace
}  // namespace contenttest
