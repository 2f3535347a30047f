/*
 * Carries out text commands against a running Host and gives one answer for each. answer trims and
 * splits the line, the private run looks the verb up in the table and checks the argument count,
 * and the chosen method does the work and returns the text. Each frame a command runs goes through
 * frame, so a runner set with runFramesWith gets them all. failed_, quit_ and soundsSeen_ carry
 * over from one command to the next. The host must outlive the session, which keeps only a
 * reference to it.
 */
#include "app/driver/driver_session.h"

#include <algorithm>
#include <exception>
#include <istream>
#include <limits>
#include <ostream>

#include <nlohmann/json.hpp>

#include "app/driver/command_line.h"
#include "app/driver/node_json.h"
#include "app/driver/node_path.h"
#include "app/driver/sound_slots.h"
#include "app/host/host.h"
#include "game/play/back_key.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace app {

using nlohmann::json;

namespace {

constexpr const char* kOk = "ok";
constexpr size_t kAnyCount = std::numeric_limits<size_t>::max();

// The prefix is more than wording: answer recognises a failed command by it, and that decides the
// exit code.
std::string error(const std::string& reason) {
    return "error: " + reason;
}

/// One line of JSON. Texts the game made invalid UTF-8 are written with replacement characters
/// instead of failing the answer.
std::string dump(const json& j) {
    return j.dump(-1, ' ', false, json::error_handler_t::replace);
}

/// The text of a button: its child 0's label, or nothing.
const std::string* buttonText(const rt::Node& n) {
    const rt::Node* c = n.child(0);
    return c && c->label ? &c->label->text : nullptr;
}

std::string pointText(rt::Vec2 p) {
    return "(" + dump(floatJson(p.x)) + ", " + dump(floatJson(p.y)) + ")";
}

}  // namespace

// One row of the command table. The argument limits do not count the verb, and both ends are
// included. All handlers share one signature, so a row can hold any of them; the second parameter
// is the whole trimmed line, for free text whose inner blanks the split words have lost.
struct DriverSession::Command {
    const char* verb;
    size_t minArgs;
    size_t maxArgs;
    const char* usage;
    std::string (DriverSession::*run)(const Words&, std::string_view);
};

// A handler may index w up to its minArgs without checking, because run refuses shorter lines
// first. Lowering a minimum here therefore needs a size check in the handler, like the one in
// dragFrom for its optional seconds.
const std::vector<DriverSession::Command>& DriverSession::commands() {
    static const std::vector<Command> table{
        {"scene", 0, 0, "scene", &DriverSession::scene},
        {"press", 1, kAnyCount, "press NAME [TEXT]", &DriverSession::press},
        {"tap", 2, 2, "tap X Y", &DriverSession::tap},
        {"hold", 2, 2, "hold NAME SECONDS", &DriverSession::hold},
        {"drag", 3, 4, "drag NAME X Y [SECONDS]", &DriverSession::drag},
        {"dragto", 2, 3, "dragto NAME TARGET [SECONDS]", &DriverSession::dragTo},
        {"key", 1, 1, "key back", &DriverSession::key},
        {"wait", 1, 1, "wait SECONDS", &DriverSession::wait},
        {"frames", 1, 1, "frames N", &DriverSession::frames},
        {"pref", 1, 1, "pref KEY", &DriverSession::pref},
        {"setpref", 2, 2, "setpref KEY VALUE", &DriverSession::setPref},
        {"load", 1, 1, "load SCENE", &DriverSession::load},
        {"node", 1, 1, "node NAME", &DriverSession::node},
        {"node*", 1, 1, "node* NAME", &DriverSession::nodeAny},
        {"count", 1, 1, "count NAME", &DriverSession::count},
        {"buttons", 0, 0, "buttons", &DriverSession::buttons},
        {"objects", 0, 0, "objects", &DriverSession::objects},
        {"get", 1, 1, "get CLASS.FIELD", &DriverSession::get},
        {"timescale", 0, 0, "timescale", &DriverSession::timescale},
        {"log", 0, 0, "log", &DriverSession::log},
        {"sounds", 0, 0, "sounds", &DriverSession::sounds},
        {"links", 0, 0, "links", &DriverSession::links},
        {"ads", 0, 0, "ads", &DriverSession::ads},
        {"quit", 0, 0, "quit", &DriverSession::quit},
    };
    return table;
}

DriverSession::DriverSession(Host& host, float step) : host_(host), step_(step) {}

std::optional<std::string> DriverSession::answer(std::string_view line) {
    if (isSkipped(line)) return std::nullopt;
    line = trimmed(line);
    // isSkipped has already turned away blank lines, so w holds at least one word and w.front() is
    // valid.
    Words w = words(line);
    std::string out;
    try {
        out = run(w.front(), w, line);
    } catch (const std::exception& e) {
        // An exception becomes an ordinary error answer, so it also sets failed_ below and the
        // next line can still be read.
        out = error(std::string("the command failed: ") + e.what());
    }
    if (out.rfind("error: ", 0) == 0) failed_ = true;
    return out;
}

bool DriverSession::run(std::istream& in, std::ostream& out) {
    // quit_ is tested before getline, so no line is taken from the input after quit. Each answer
    // is flushed at once, so a program that waits for it before sending its next command is not
    // left hanging.
    for (std::string line; !quit_ && std::getline(in, line);)
        if (auto a = answer(line)) out << *a << '\n' << std::flush;
    return !quit_;
}

std::string DriverSession::run(const std::string& verb, const Words& w, std::string_view line) {
    for (const Command& c : commands()) {
        if (verb != c.verb) continue;
        // The verb is not an argument: "drag Box 1" has 2, below the minimum of 3, and gets the
        // usage text.
        size_t args = w.size() - 1;
        if (args < c.minArgs || args > c.maxArgs) return error(std::string("usage: ") + c.usage);
        return (this->*c.run)(w, line);
    }
    return error("unknown command \"" + verb + "\"");
}

rt::Engine& DriverSession::engine() {
    return host_.engine();
}

void DriverSession::frame() {
    if (frameRunner_)
        frameRunner_(step_);
    else
        host_.step(step_);
}

void DriverSession::runFrames(long n) {
    for (; n > 0; --n) frame();
}

rt::Node* DriverSession::shownNode(const std::string& path) {
    auto found = nodesAt(engine(), path, true);
    return found.empty() ? nullptr : found.front();
}

// Callers ask this before they touch the pointer, so a refused gesture sends no input and runs no
// frame. An empty result means the pointer would be taken.
std::string DriverSession::pointerTargetError(rt::Vec2 at, const std::string& what) {
    const rt::Engine::PointerTarget target = engine().pointerTargetAt(at);
    if (target.button || target.draggable) return {};
    return error("nothing takes the pointer at " + what + pointText(at));
}

// From (0, 0) to (8, 0) in 4 moves, the pointer goes to x = 2, 4, 6 and 8, and 6 frames run in
// all, counting those for down and up. The last move uses `to` itself, so rounding in the
// interpolation cannot leave the pointer beside the target. With moves at 0 the pointer goes down
// and up in two frames.
void DriverSession::gesture(rt::Vec2 from, rt::Vec2 to, long moves) {
    engine().pointerDown(from);
    frame();
    for (long k = 1; k <= moves; ++k) {
        if (from != to) {
            float t = static_cast<float>(k) / static_cast<float>(moves);
            engine().pointerMove(k == moves ? to : from + (to - from) * t);
        }
        frame();
    }
    engine().pointerUp(to);
    frame();
}

// ---------------------------------------------------------------- commands

std::string DriverSession::scene(const Words&, std::string_view) {
    return engine().sceneName();
}

// Tries the shown nodes at the path in turn and presses the first that can be pressed and, if a
// text was given, carries exactly that text. "press Answer 7" passes over an "Answer" reading 17.
// The text comes from the raw line rather than from w, so double blanks inside it still count. At
// most one node is pressed.
std::string DriverSession::press(const Words& w, std::string_view line) {
    const std::string& name = w[1];
    const bool withText = w.size() > 2;
    const std::string text = restAfterWords(line, 2);
    for (rt::Node* n : nodesAt(engine(), name, true)) {
        if (!engine().canPress(*n)) continue;
        const std::string* label = buttonText(*n);
        if (withText && (!label || *label != text)) continue;
        engine().press(*n);
        frame();
        return kOk;
    }
    return error("nothing to press named " + name +
                 (withText ? " with text \"" + text + "\"" : ""));
}

std::string DriverSession::tap(const Words& w, std::string_view) {
    auto x = parseNumber(w[1]), y = parseNumber(w[2]);
    if (!x || !y) return error("tap X Y takes two numbers");
    rt::Vec2 at{static_cast<float>(*x), static_cast<float>(*y)};
    if (auto e = pointerTargetError(at, ""); !e.empty()) return e;
    engine().pointerDown(at);
    engine().pointerUp(at);
    frame();
    return kOk;
}

std::string DriverSession::hold(const Words& w, std::string_view) {
    auto seconds = parseNumber(w[2]);
    if (!seconds || *seconds < 0) return error("hold NAME SECONDS takes a number of seconds >= 0");
    rt::Node* n = shownNode(w[1]);
    if (!n) return error("no active node named " + w[1]);
    rt::Vec2 at = n->canvasPosition().xy();
    if (auto e = pointerTargetError(at, w[1] + " "); !e.empty()) return e;
    // Both ends are the same point, so gesture sends no pointerMove and only lets the frames pass.
    gesture(at, at, framesFor(*seconds, step_));
    return kOk;
}

// secondsAt is the index in w of the optional time: 4 for drag, whose target takes two words, and
// 3 for dragto, whose target takes one. Without it the drag lasts half a second, which is 2 moves
// at a step of 0.25.
std::string DriverSession::dragFrom(const Words& w, rt::Vec2 to, size_t secondsAt) {
    double seconds = 0.5;
    if (w.size() > secondsAt) {
        auto s = parseNumber(w[secondsAt]);
        if (!s || *s < 0) return error("the drag time must be a number of seconds >= 0");
        seconds = *s;
    }
    rt::Node* n = shownNode(w[1]);
    if (!n) return error("no active node named " + w[1]);
    rt::Vec2 from = n->canvasPosition().xy();
    if (auto e = pointerTargetError(from, w[1] + " "); !e.empty()) return e;
    // At least one move is needed even for 0 seconds; without it the pointer would go up at the
    // target without having been moved there.
    gesture(from, to, std::max(1L, framesFor(seconds, step_)));
    return kOk;
}

std::string DriverSession::drag(const Words& w, std::string_view) {
    auto x = parseNumber(w[2]), y = parseNumber(w[3]);
    if (!x || !y) return error("drag NAME X Y takes two numbers for the target");
    return dragFrom(w, {static_cast<float>(*x), static_cast<float>(*y)}, 4);
}

std::string DriverSession::dragTo(const Words& w, std::string_view) {
    rt::Node* target = shownNode(w[2]);
    if (!target) return error("no active node named " + w[2]);
    // The target's position is read once, before the pointer goes down, so a target that moves
    // during the drag is not followed.
    return dragFrom(w, target->canvasPosition().xy(), 3);
}

std::string DriverSession::key(const Words& w, std::string_view) {
    if (w[1] != "back") return error("usage: key back");
    // A replacement set with pressBackWith takes the place of the game's own back key; the two are
    // not both called. The frame afterwards runs in either case.
    if (backKey_)
        backKey_();
    else
        game::backKey(engine());
    frame();
    return kOk;
}

std::string DriverSession::wait(const Words& w, std::string_view) {
    auto seconds = parseNumber(w[1]);
    if (!seconds || *seconds < 0) return error("wait takes a number of seconds >= 0");
    runFrames(framesFor(*seconds, step_));
    return kOk;
}

std::string DriverSession::frames(const Words& w, std::string_view) {
    auto n = parseInt32(w[1]);
    if (!n || *n < 0) return error("frames takes a whole number >= 0");
    runFrames(*n);
    return kOk;
}

std::string DriverSession::pref(const Words& w, std::string_view) {
    rt::PrefStore& prefs = host_.prefs();
    // Asked first because getInt falls back to 0 here, which would look the same as a stored 0.
    if (!prefs.has(w[1])) return "unset";
    return std::to_string(prefs.getInt(w[1], 0));
}

std::string DriverSession::setPref(const Words& w, std::string_view) {
    auto value = parseInt32(w[2]);
    if (!value) return error("the value must be a 32-bit whole number");
    if (!host_.prefs().setInt(w[1], *value))
        return error("the store could not write " + w[1] + " to disk (kept for this run only)");
    return kOk;
}

std::string DriverSession::load(const Words& w, std::string_view) {
    if (!engine().loadScene(w[1])) return error("no scene named " + w[1] + " can be loaded");
    frame();
    return kOk;
}

std::string DriverSession::node(const Words& w, std::string_view) {
    rt::Node* n = shownNode(w[1]);
    return n ? dump(nodeJson(*n)) : error("no active node named " + w[1]);
}

// Unlike node, this passes false to nodesAt, so hidden nodes are found too; the first match is the
// one described.
std::string DriverSession::nodeAny(const Words& w, std::string_view) {
    auto found = nodesAt(engine(), w[1], false);
    return found.empty() ? error("no node named " + w[1]) : dump(nodeJson(*found.front()));
}

std::string DriverSession::count(const Words& w, std::string_view) {
    return std::to_string(nodesAt(engine(), w[1], true).size());
}

std::string DriverSession::buttons(const Words&, std::string_view) {
    // Starting from an array makes the answer [] when there are no buttons, where a default json
    // would print null. Each entry is a pair such as ["Play","Start"], with null for a button
    // without a label.
    json out = json::array();
    for (rt::Node* n : engine().pressableButtons()) {
        const std::string* text = buttonText(*n);
        out.push_back({n->name, text ? json(*text) : json(nullptr)});
    }
    return dump(out);
}

std::string DriverSession::objects(const Words&, std::string_view) {
    json out = json::array();
    for (rt::Node* n : engine().draggables()) {
        rt::Vec3 p = n->canvasPosition();
        out.push_back({n->name, {floatJson(p.x), floatJson(p.y)}});
    }
    return dump(out);
}

std::string DriverSession::get(const Words& w, std::string_view) {
    const std::string& what = w[1];
    // The first dot splits the name: "Door.open" gives class Door and field open, while ".open"
    // and "Door." are refused. Class and field are looked up before a live object, so a misspelt
    // name gets a different error from a class that has no instance now.
    size_t dot = what.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == what.size())
        return error("usage: get CLASS.FIELD");
    std::string cls = what.substr(0, dot), field = what.substr(dot + 1);
    const rt::ClassInfo* info = engine().registry().find(cls);
    if (!info) return error("unknown class " + cls);
    const rt::FieldInfo* f = info->field(field);
    if (!f) return error("class " + cls + " has no field " + field);
    rt::Behaviour* b = liveBehaviour(engine(), cls);
    if (!b) return error("no live " + cls);
    return dump(tidyNumbers(f->read(*b, [](const rt::Node& n) { return nodeJson(n); })));
}

std::string DriverSession::timescale(const Words&, std::string_view) {
    return dump(floatJson(engine().timeScale));
}

std::string DriverSession::log(const Words&, std::string_view) {
    return dump(host_.services().log().takeNew());
}

std::string DriverSession::sounds(const Words&, std::string_view) {
    rt::RecordingAudio* audio = host_.recordingAudio();
    if (!audio) return error("sounds are known only with the recording mixer");
    const auto& records = audio->records();
    std::vector<std::string> played;
    // With 5 records seen and 8 present, records 5, 6 and 7 are looked at. The min keeps the start
    // inside the list if it has become shorter. Records of other kinds are left out of the answer
    // but count as seen.
    for (size_t i = std::min(soundsSeen_, records.size()); i < records.size(); ++i)
        if (records[i].kind == rt::AudioRecord::Kind::OneShot) played.push_back(records[i].clip);
    soundsSeen_ = records.size();
    return dump(soundSlots(played, soundManagerClips(engine())));
}

std::string DriverSession::links(const Words&, std::string_view) {
    rt::RecordingLinkOpener* links = host_.services().recordingLinks();
    if (!links) return error("links are known only with the test services");
    return dump(links->takeNew());
}

std::string DriverSession::ads(const Words&, std::string_view) {
    rt::LocalAdService* service = host_.services().houseAds();
    if (!service) return error("the advertising service is not the house-ad service");
    rt::AdCounters c = service->counters();
    return dump(json{{"interstitialLoaded", c.interstitialLoaded},
                     {"interstitialsShown", c.interstitialsShown},
                     {"bannersRequested", c.bannersRequested},
                     {"bannerShown", c.bannerShown},
                     {"rewardedLoaded", c.rewardedLoaded},
                     {"rewardedShown", c.rewardedShown}});
}

std::string DriverSession::quit(const Words&, std::string_view) {
    // Only sets the flag; the reading loop still writes this command's "ok" and then stops.
    quit_ = true;
    return kOk;
}

}  // namespace app
