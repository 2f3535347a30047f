#pragma once
// The optional parts a node can carry: text label, picture, button, animator, audio source,
// physics body, trigger area and paged scroll view. Parts are plain data owned by their node;
// the frame loop, the physics step, the mixer and the frontends read them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/observer.h"

namespace rt {

class Node;
class Behaviour;

/// A picture asset, by name (the file name under content/sprites without extension).
struct SpriteRef {
    std::string name;
    bool empty() const { return name.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};

enum class TextAlign { Center, Left, Right };

struct TextLabel {
    std::string text;
    /// The text's key in the language tables (see texts.h); empty for a literal text or one
    /// that the game writes itself.
    std::string key;
    float fontSize = 40;
    Color color{0, 0, 0, 1};
    TextAlign align = TextAlign::Center;
    bool bold = false;
};

enum class FillMethod { None, Horizontal, Vertical, Radial };

struct ImageView {
    SpriteRef sprite;
    Color color;     // tint, multiplied with the sprite (a plain rectangle when no sprite)
    float fill = 1;  // 0 … 1, how much of the picture is drawn by fillMethod
    FillMethod fillMethod = FillMethod::None;
    bool fillFromEnd = false;  // fill from the right / top / clockwise end instead
    /// Drawn in the picture's own proportions, as large as fits the rectangle and centred in it,
    /// instead of stretched to the rectangle (a hint picture shown in a box of another shape).
    bool preserveAspect = false;
    float corner = 0;     // rounded corner radius in canvas units, for plain rectangles
    bool raycast = true;  // takes taps (and so blocks what lies under it)
};

/// A handler bound to a button: a behaviour class and one of its registered handlers. The target
/// node holds the behaviour; when it is null the first live behaviour of that class in the scene
/// is used at press time (a room template's key bound to a controller of the scene).
struct ButtonBinding {
    std::string className;
    std::string handler;
    Ref<Node> target;
};

struct ButtonControl {
    bool interactable = true;  // a non-interactable button looks dimmed and ignores presses
    bool enabled = true;       // the button part itself; off means the control ignores presses
    std::vector<ButtonBinding> onClick;
};

/// One state of an animator, chosen by the value of its "int" parameter. All fields are
/// optional changes applied on top of the node while the state is current.
struct AnimatorState {
    std::optional<std::string> sprite;
    Vec3 offset;         // added to the drawn position (canvas units)
    float rotation = 0;  // added rotation, degrees
    Vec2 scale{1, 1};    // multiplies the drawn scale
    float shake = 0;     // degrees of a back-and-forth wobble
    float spin = 0;      // degrees per second
    float pulse = 0;     // relative scale amplitude of a breathing pulse
    float alpha = 1;     // multiplies the drawn opacity
    float fadeIn = 0;    // seconds over which the state's changes ease in
};

struct AnimatorHandle {
    bool enabled = true;
    std::map<std::string, int> params;
    std::map<int, AnimatorState> states;  // keyed by the "int" parameter

    int getInteger(const std::string& name) const {
        auto it = params.find(name);
        return it == params.end() ? 0 : it->second;
    }
    /// Out of line: the map's insertion code is compiled once, not in every file that sets one.
    void setInteger(const std::string& name, int value);
};

/// A sound player on a node: a clip that can loop, a mute flag, one-shot plays.
/// Plays go through the engine's audio output (see platform/core/audio_out.h).
struct AudioSource {
    std::string clip;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // plays once, when its node first comes alive
    float volume = 1;
    unsigned id = 0;  // set by the engine: the mixer's handle for this source
};

enum class BodyType { Static, Kinematic, Dynamic };

struct PhysicsBody {
    BodyType type = BodyType::Dynamic;
    float mass = 1;
    float gravityScale = 1;
};

/// A box contact area (world-aligned, size and offset in canvas units). While enabled and its
/// node is active it reports other areas entering and leaving to the node's behaviours.
struct TriggerArea {
    Vec2 size{100, 100};
    Vec2 offset;
    bool enabled = true;
    bool isTrigger = true;  // false: a solid box that other bodies collide with
};

/// A horizontally paged scroll view: the content node's children are its pages, each `pageWidth`
/// canvas units wide. The view moves the content so that page `page` is centred, eases between
/// pages, and keeps the page indicator's children highlighted.
struct PagedScrollView {
    Ref<Node> content;
    Ref<Node> indicator;  // optional: child i is lit while page i is on show
    float pageWidth = 1080;
    int startPage = 0;
    bool enabled = true;
    int page = 0;
    float scroll = 0;  // current content offset in pages (eases towards page)
    Color dotOn{1, 1, 1, 1};
    Color dotOff{1, 1, 1, 0.35f};

    int pageCount() const;
    /// Eases to page p (clamped to the pages there are).
    void goTo(int p);
    /// Shows page p at once, no easing.
    void jumpTo(int p);
    /// Back to the first page at once, no easing.
    void reinitialise();
};

}  // namespace rt
