#pragma once
// A touch trial: a fresh game brought to a state by driver lines, then either left alone or
// touched once, and watched for a second. Every frame from the state on is drawn into a draw
// list as the screen draws it (the house-ad banner and card included, and a tap goes to them
// first, as the desktop frontend sends it), so that two trials can be compared frame by frame:
// the game runs at a fixed step, and two runs draw alike until a touch makes a difference.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/services/local_ad_service.h"

namespace rt {
class Engine;
class Node;
}  // namespace rt

namespace contenttest {

class Game;

/// How a trial's game starts: the driver's lines from the main menu of a fresh game, its house
/// ads, and a template a frontend places over the scene after the lines (the desktop's quit
/// prompt), if any.
struct TrialStart {
    std::vector<std::string> lines;
    rt::LocalAdConfig ads;
    std::string placed;
};

/// The driver's default ads (ready, a show completes at once), or with `mode` "none" (nothing
/// ever loads) or "held" (ready, and a show stays on screen until it is closed).
rt::LocalAdConfig trialAds(const std::string& mode = "ready");

/// A touch: a tap at a point, or a finger resting on a draggable object.
struct Touch {
    std::string what;     // for the failure message: the control, and what the finger lands on
    std::string control;  // the name of the control aimed at
    rt::Vec2 at;
    std::string holdObject;  // empty for a tap
};

/// What a trial showed and sounded from its state on.
struct Watched {
    std::vector<std::uint64_t> drawn;  // the draw list's hash, frame by frame
    std::vector<std::string> sounds;   // the sound slots played, in order

    bool operator==(const Watched&) const = default;
};

/// How long a touch has to be answered.
constexpr int kWatchFrames = 60;
/// The frames a touch takes at most before the watch: a tap takes one, a rest takes one down,
/// about nine held and one up.
constexpr int kTouchFramesAtMost = 20;

class Trial {
  public:
    explicit Trial(const TrialStart& start);
    ~Trial();
    /// Every line of the start answered without an error.
    bool ok() const { return ok_; }
    bool won();
    rt::Engine& engine();
    rt::LocalAdService& ads();
    /// The line that failed, when one did.
    const std::string& failure() const { return failure_; }

    /// Runs `frames` frames untouched, then the watch.
    void leave(int frames);
    /// A tap goes down and up within one frame, as the driver's `tap`; a rest goes down, stays
    /// still and lets go. Then the watch.
    void touch(const Touch& t);
    const Watched& watched() const { return watched_; }

  private:
    struct Drawing;
    void finish();

    std::unique_ptr<Game> game_;
    std::unique_ptr<Drawing> drawing_;
    bool ok_ = true;
    std::string failure_;
    Watched watched_;
};

/// Whether the touched trial answered: it sounded or drew something the untouched one did not,
/// within as many frames. `refused`: a press the game turns down must say so, so the press
/// sound alone does not count.
bool answered(const Watched& touched, const Watched& untouched, bool refused = false);

/// Something of it is drawn: a picture or a text that is not wholly transparent.
bool shows(const rt::Node& n);
/// Its rectangle on the canvas holds the point.
bool covers(const rt::Node& n, rt::Vec2 at);
/// The top-most node at `at` that takes the finger (a button or a picture), or null.
const rt::Node* topAt(rt::Engine& engine, rt::Vec2 at);
/// `n` is `ancestor` or lies under it.
bool inside(const rt::Node& n, const rt::Node* ancestor);

}  // namespace contenttest
