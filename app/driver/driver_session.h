#pragma once
// DriverSession: the QA driver's commands (see the protocol in DRIVER.md) on a running Host,
// one input line at a time, one answer line per command. The doors-driver executable feeds it
// standard input or script files; tests and content tests drive the game in-process with it.
//
// Decisions where the protocol leaves room:
// - Words are separated by blanks and never quoted: node names have no spaces. The TEXT of
//   `press NAME TEXT` is the rest of the line, trimmed, spaces inside kept.
// - Commands that act (press, tap, load) run one frame after acting, as a real tap is handled
//   inside a frame; what the frame does at its end (removals, a scene load a handler asked for)
//   is then visible to the next command. A tap's pointer goes down and up within that frame.
// - hold / drag / dragto: the pointer goes down at the object's canvas position in one frame,
//   stays down for N = ceil(SECONDS / step) frames (drag: moving one N-th of the way each frame,
//   the last move exactly at the target; at least one move), then goes up in one more frame.
//   They, and tap, answer an error when nothing under the point takes the pointer (no pressable
//   button and no draggable object); a covering object takes it, as it would from a finger.
// - `key back` answers ok whether or not the key found something to press (on the main menu it
//   does nothing), as a real key press has no answer either.
// - wait SECONDS runs ceil(SECONDS / step) frames; frames N runs N frames.
// - `node` and `count` see only nodes on show; `node*` sees hidden ones too. On a path, every
//   segment is matched (`press Keys/Answer 7` finds the key "Answer" reading 7 among the
//   children "Answer" of every node "Keys").
// - setpref answers an error when the store could not write the value to disk (the value is
//   kept for this run only); pref answers `unset` for a key never written.
// - `sounds`: see app/driver/sound_slots.h. `links` and `ads` need the test services.
// - A command that throws answers "error: " and the reason; the session goes on.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Engine;
class Node;
struct Vec2;
}  // namespace rt

namespace app {

class Host;

class DriverSession {
  public:
    /// Drives `host`, which must have been started, with frames of `step` unscaled seconds.
    explicit DriverSession(Host& host, float step = 1.0f / 60);
    /// Runs every frame of the session through `frame` (given the step) instead of a bare host
    /// step: a frontend that draws passes its own frame, so its animations follow the script.
    void runFramesWith(std::function<void(float dt)> frame) { frameRunner_ = std::move(frame); }
    /// Presses the back key of `key back` through `press` instead of the game's own back key: a
    /// frontend with more to it (the desktop's quit prompt) passes its own.
    void pressBackWith(std::function<void()> press) { backKey_ = std::move(press); }

    /// The answer to one input line, or nothing for a blank line or a comment.
    std::optional<std::string> answer(std::string_view line);

    /// Answers every line of `in` on `out` until the input ends or `quit`; false after `quit`.
    bool run(std::istream& in, std::ostream& out);

    /// True once any command has answered with an error.
    bool failed() const { return failed_; }
    /// True once `quit` has been answered.
    bool quitting() const { return quit_; }
    /// The driver's exit code: 0 when no command failed, 1 otherwise.
    int exitCode() const { return failed_ ? 1 : 0; }

  private:
    using Words = std::vector<std::string>;
    struct Command;
    static const std::vector<Command>& commands();

    std::string scene(const Words&, std::string_view);
    std::string press(const Words&, std::string_view line);
    std::string tap(const Words&, std::string_view);
    std::string hold(const Words&, std::string_view);
    std::string drag(const Words&, std::string_view);
    std::string dragTo(const Words&, std::string_view);
    std::string key(const Words&, std::string_view);
    std::string wait(const Words&, std::string_view);
    std::string frames(const Words&, std::string_view);
    std::string pref(const Words&, std::string_view);
    std::string setPref(const Words&, std::string_view);
    std::string load(const Words&, std::string_view);
    std::string node(const Words&, std::string_view);
    std::string nodeAny(const Words&, std::string_view);
    std::string count(const Words&, std::string_view);
    std::string buttons(const Words&, std::string_view);
    std::string objects(const Words&, std::string_view);
    std::string get(const Words&, std::string_view);
    std::string timescale(const Words&, std::string_view);
    std::string log(const Words&, std::string_view);
    std::string sounds(const Words&, std::string_view);
    std::string links(const Words&, std::string_view);
    std::string ads(const Words&, std::string_view);
    std::string quit(const Words&, std::string_view);

    std::string run(const std::string& verb, const Words& w, std::string_view line);
    rt::Engine& engine();
    void frame();
    void runFrames(long n);
    /// The first node on show at `path`, or null.
    rt::Node* shownNode(const std::string& path);
    /// An error text when nothing at `at` takes the pointer, empty otherwise.
    std::string pointerTargetError(rt::Vec2 at, const std::string& what);
    /// Pointer down at `from` in one frame, `moves` frames each moving a share of the way to
    /// `to` (held still when from == to), then pointer up at `to` in one more frame.
    void gesture(rt::Vec2 from, rt::Vec2 to, long moves);
    std::string dragFrom(const Words& w, rt::Vec2 to, size_t secondsAt);

    Host& host_;
    float step_;
    std::function<void(float dt)> frameRunner_;  // empty: a host step
    std::function<void()> backKey_;              // empty: the game's own back key
    size_t soundsSeen_ = 0;                      // how many mixer records `sounds` has looked at
    bool failed_ = false;
    bool quit_ = false;
};

}  // namespace app
