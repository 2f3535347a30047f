#pragma once
// Turns the engine's node tree into a DrawList: every active node in tree order (scene roots,
// then the roots that survive scene loads), each drawing its picture and then its text, its
// children after it, so later nodes cover earlier ones, as buttons are hit last-on-top.
//
// A node's drawn pose is its own transform with its animator's pose on top (animator_poses.h);
// children follow their parent's drawn pose, so a spinning door carries its handle. A button
// that is not interactable draws its picture dimmed. The pages of a paged scroll view are
// clipped to the view's rectangle. Invisible things (no alpha, empty fill, empty text) and
// things wholly outside the canvas are left out of the list.

#include "platform/sdl/animator_poses.h"
#include "platform/sdl/draw_list.h"

namespace rt {
class Engine;
class Node;
}  // namespace rt

namespace rt::sdl {

/// The tint a non-interactable button's picture is multiplied by.
inline constexpr Color kDimmedTint{0.78f, 0.78f, 0.78f, 0.5f};

class DrawListBuilder {
  public:
    explicit DrawListBuilder(AnimatorPoses& poses) : poses_(poses) {}

    /// Appends the engine's whole tree to `out`.
    void build(const Engine& engine, DrawList& out);
    /// Appends one subtree drawn from the canvas origin (tests and tools).
    void buildTree(const Node& root, DrawList& out);
    /// Whether a paged view seen by the last build was still easing between pages.
    bool pagesEasing() const { return pagesEasing_; }

  private:
    struct Pose {
        Vec2 position;
        Vec2 scale{1, 1};      // the nodes' own scales
        Vec2 animScale{1, 1};  // what animators add on top
        float rotation = 0;
        float alpha = 1;
        int clip = -1;
    };
    void visit(const Node& n, const Pose& parent, DrawList& out);
    void addPicture(const Node& n, const Pose& p, const AnimatedPose& a, DrawList& out);
    void addText(const Node& n, const Pose& p, DrawList& out);

    AnimatorPoses& poses_;
    bool pagesEasing_ = false;
};

}  // namespace rt::sdl
