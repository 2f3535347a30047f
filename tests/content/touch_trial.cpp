/*
 * Plays a game up to a chosen state, records a hash of each frame's draw list and the sounds from
 * there on, and compares two such records to tell whether a touch had an effect. The constructor
 * runs the start lines first and installs the recording frame function afterwards, so the way to
 * the state is not recorded. Then leave() or touch() runs frames through that function and ends in
 * finish(), which collects the sounds. The free functions at the end look at nodes, to find what
 * is visible and what lies under a point.
 */
#include "tests/content/touch_trial.h"

#include <algorithm>
#include <cmath>

#include "app/driver/driver_options.h"
#include "app/driver/driver_session.h"
#include "app/host/host.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/sdl/ad_overlay.h"
#include "platform/sdl/animator_poses.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/draw_list_builder.h"
#include "tests/content/content_game.h"

namespace contenttest {

namespace {

// Seconds, as text because it is pasted into a driver line; at 60 frames a second it is nine
// frames.
constexpr const char* kTouchHold = "0.15";

/// The driver's answer to `sounds` ("[0,3]") as its entries.
std::vector<std::string> soundList(std::string answer) {
    std::vector<std::string> out;
    answer.erase(std::remove_if(answer.begin(), answer.end(),
                                [](char c) { return c == '[' || c == ']' || c == ' '; }),
                 answer.end());
    // Without a further comma the entry runs to the end: "0,3" gives "0" and "3". An empty list,
    // "[]", is an empty string by now and gives no entries.
    for (size_t from = 0; from < answer.size();) {
        const size_t comma = std::min(answer.find(',', from), answer.size());
        out.push_back(answer.substr(from, comma - from));
        from = comma + 1;
    }
    return out;
}

}  // namespace

rt::LocalAdConfig trialAds(const std::string& mode) {
    // "held" is the ready set-up with automatic completion turned off, so adConfig() is never
    // asked for a mode of that name.
    rt::LocalAdConfig c = app::DriverOptions::adConfig(mode == "held" ? "ready" : mode);
    if (mode == "held") c.autoComplete = false;
    return c;
}

/// The frame as the screen draws it: the scene, then the house-ad overlay.
struct Trial::Drawing {
    explicit Drawing(const rt::Engine& engine) : overlay(engine) {}
    // Must stay declared before the builder, which is constructed from it.
    rt::sdl::AnimatorPoses poses;
    rt::sdl::DrawListBuilder builder{poses};
    rt::sdl::AdOverlay overlay;
    rt::sdl::DrawList list;
};

Trial::Trial(const TrialStart& start) : game_(std::make_unique<Game>("en", start.ads)) {
    ok_ = game_->started();
    for (const std::string& line : start.lines) {
        // Stops at the first failing line, so failure_ names the cause and not what followed from
        // it.
        if (!ok_) break;
        const std::string answer = game_->ask(line);
        if (answer.rfind("error: ", 0) == 0) {
            ok_ = false;
            failure_ = line + " -> " + answer;
        }
    }
    if (ok_ && !start.placed.empty()) {
        if (!engine().instantiateTemplate(start.placed, nullptr)) {
            ok_ = false;
            failure_ = "the template " + start.placed + " cannot be placed";
        }
        game_->ask("frames 1");
    }
    game_->ask("sounds");
    drawing_ = std::make_unique<Drawing>(engine());
    // The function captures this, so a Trial must stay where it was made. The game steps before it
    // is drawn, so a hash shows the frame's result.
    game_->session().runFramesWith([this](float dt) {
        game_->host().step(dt);
        Drawing& d = *drawing_;
        d.poses.beginFrame(engine().time());
        d.list.clear();
        d.builder.build(engine(), d.list);
        d.poses.endFrame();
        d.overlay.addTo(d.list, ads());
        watched_.drawn.push_back(d.list.hash());
    });
}

// Defined here because Game and Drawing are incomplete types in the header, and unique_ptr needs
// them whole to delete them.
Trial::~Trial() = default;

bool Trial::won() {
    return game_->ask("get GameManager.gameOver") == "true";
}

rt::Engine& Trial::engine() {
    return game_->host().engine();
}

rt::LocalAdService& Trial::ads() {
    return *game_->host().services().houseAds();
}

void Trial::leave(int frames) {
    game_->ask("frames " + std::to_string(frames));
    finish();
}

void Trial::touch(const Touch& t) {
    if (!t.holdObject.empty()) {
        game_->ask("hold " + t.holdObject + " " + kTouchHold);
    } else {
        // The overlay is asked first; a press it takes never reaches the scene beneath.
        if (!drawing_->overlay.takesPress(t.at, ads())) {
            engine().pointerDown(t.at);
            engine().pointerUp(t.at);
        }
        game_->ask("frames 1");
    }
    finish();
}

void Trial::finish() {
    game_->ask("frames " + std::to_string(kWatchFrames));
    watched_.sounds = soundList(game_->ask("sounds"));
}

bool answered(const Watched& touched, const Watched& untouched, bool refused) {
    // Compares the stretch both trials have: 61 frames against 80 compares 61.
    const size_t frames = std::min(touched.drawn.size(), untouched.drawn.size());
    const bool drawnAlike =
        std::equal(touched.drawn.begin(), touched.drawn.begin() + frames, untouched.drawn.begin());
    if (!drawnAlike) return true;
    // What the touch sounded besides what sounds untouched (and, for a refusal, besides the one
    // press sound every control gives).
    std::vector<std::string> more = touched.sounds;
    // Removes one match per untouched sound, so repeats count. Touched 0, 3 against untouched 3
    // leaves 0, which is an answer, unless the press was refused and that 0 is taken off too.
    for (const std::string& s : untouched.sounds)
        if (auto it = std::find(more.begin(), more.end(), s); it != more.end()) more.erase(it);
    if (refused)
        if (auto it = std::find(more.begin(), more.end(), "0"); it != more.end()) more.erase(it);
    return !more.empty();
}

bool shows(const rt::Node& n) {
    const rt::Vec2 s = n.worldScale();
    if (s.x == 0 || s.y == 0) return false;  // a panel folded away
    if (n.image && n.image->color.a > 0) return true;
    if (n.label && !n.label->text.empty() && n.label->color.a > 0) return true;
    for (const auto& c : n.children())
        if (c->activeSelf() && shows(*c)) return true;
    return false;
}

bool covers(const rt::Node& n, rt::Vec2 at) {
    const rt::Vec2 c = n.canvasPosition().xy(), s = n.worldScale(), r = n.rectSize();
    // The absolute value keeps mirrored nodes, whose scale is negative, from getting a negative
    // size. Points on the edge count as inside.
    return std::abs(at.x - c.x) <= std::abs(r.x * s.x) / 2 &&
           std::abs(at.y - c.y) <= std::abs(r.y * s.y) / 2;
}

const rt::Node* topAt(rt::Engine& engine, rt::Vec2 at) {
    const rt::Node* top = nullptr;
    engine.forEachNode(true, [&](rt::Node& n) {
        // Later nodes overwrite earlier ones, so the last match in the engine's visiting order
        // wins.
        if ((n.button || (n.image && n.image->raycast)) && covers(n, at)) top = &n;
        return true;
    });
    return top;
}

bool inside(const rt::Node& n, const rt::Node* ancestor) {
    // The walk ends before the null above the root, so a null ancestor gives false.
    for (const rt::Node* p = &n; p; p = p->parent())
        if (p == ancestor) return true;
    return false;
}

}  // namespace contenttest
