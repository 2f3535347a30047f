/*
 * Walks the node tree depth first, passing each node's accumulated pose down to its children by
 * value, so siblings don't affect one another. visit combines the parent's pose with the node's
 * transform and then its animator's pose, and addPicture and addText turn the result into items.
 * Items refer to clip areas by index into the output list, so entries already in that list must
 * stay in place while a build appends to it.
 */
#include "platform/sdl/draw_list_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/engine.h"
#include "platform/core/node.h"

namespace rt::sdl {

namespace {

// Turns counter-clockwise with y pointing up: (1, 0) by 90 degrees becomes (0, 1).
Vec2 rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const double r = degrees * std::numbers::pi / 180.0;
    const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vec2 times(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}

Color times(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// Whether a box of this centre and size (any rotation) can touch the canvas.
bool mayShow(Vec2 centre, Vec2 size) {
    // Half the diagonal is the furthest any corner gets from the centre at any angle: a 60 by 80
    // box reaches 50. The test may keep a box that misses the canvas, but does not drop one that
    // touches it.
    const float reach = 0.5f * std::hypot(size.x, size.y);
    return std::abs(centre.x) - reach <= kCanvasWidth / 2 &&
           std::abs(centre.y) - reach <= kCanvasHeight / 2;
}

// Works on edges and converts back to centre and size: spans -50..50 and 30..90 share 30..50, so
// centre 40 and size 20. Areas that don't overlap get size 0 rather than a negative one.
CanvasRect intersect(const CanvasRect& a, const CanvasRect& b) {
    const float l = std::max(a.centre.x - a.size.x / 2, b.centre.x - b.size.x / 2);
    const float r = std::min(a.centre.x + a.size.x / 2, b.centre.x + b.size.x / 2);
    const float bot = std::max(a.centre.y - a.size.y / 2, b.centre.y - b.size.y / 2);
    const float top = std::min(a.centre.y + a.size.y / 2, b.centre.y + b.size.y / 2);
    return {{(l + r) / 2, (bot + top) / 2}, {std::max(0.0f, r - l), std::max(0.0f, top - bot)}};
}

}  // namespace

void DrawListBuilder::build(const Engine& engine, DrawList& out) {
    // visit only ever sets this flag, so it has to be cleared before each walk.
    pagesEasing_ = false;
    for (Node* root : engine.roots())
        if (root->activeSelf()) visit(*root, Pose{}, out);
}

void DrawListBuilder::buildTree(const Node& root, DrawList& out) {
    pagesEasing_ = false;
    if (root.activeSelf()) visit(root, Pose{}, out);
}

void DrawListBuilder::visit(const Node& n, const Pose& parent, DrawList& out) {
    Pose p;
    const Vec2 parentScale = times(parent.scale, parent.animScale);
    // The local position is scaled first and then turned, both by the parent's values. Under a
    // parent scaled by 2 and turned 90 degrees, a child at (10, 0) lands 20 units above it.
    p.position =
        parent.position +
        rotated(times({n.localPosition.x, n.localPosition.y}, parentScale), parent.rotation);
    // The two scales stay apart down the tree because an item's size uses only this one. An
    // animated scale then changes animScale and leaves size steady.
    p.scale = times(parent.scale, {n.localScale.x, n.localScale.y});
    p.animScale = parent.animScale;
    p.rotation = parent.rotation + n.rotation;
    p.alpha = parent.alpha;
    p.clip = parent.clip;

    const AnimatedPose a = poses_.poseOf(n);
    p.position = p.position + a.offset;
    p.rotation += a.rotation;
    p.animScale = times(p.animScale, a.scale);
    p.alpha *= a.alpha;

    // Both are added before the page area is set up below, so the view's own picture and text use
    // the clip it inherited; only its children get the new one.
    if (n.image) addPicture(n, p, a, out);
    if (n.label) addText(n, p, out);

    if (n.pages) {
        if (n.pages->scroll != static_cast<float>(n.pages->page)) pagesEasing_ = true;
        const Vec2 rect = n.rectSize();
        CanvasRect area{p.position,
                        {std::abs(rect.x * p.scale.x * p.animScale.x),
                         std::abs(rect.y * p.scale.y * p.animScale.y)}};
        // Narrowed by the inherited area, so a paged view inside another cannot show anything
        // beyond the outer one.
        if (p.clip >= 0) area = intersect(out.clips[p.clip], area);
        out.clips.push_back(area);
        p.clip = static_cast<int>(out.clips.size()) - 1;
    }
    for (const auto& child : n.children())
        if (child->activeSelf()) visit(*child, p, out);
}

void DrawListBuilder::addPicture(const Node& n, const Pose& p, const AnimatedPose& a,
                                 DrawList& out) {
    const ImageView& im = *n.image;
    Color color = im.color;
    if (n.button && !n.button->interactable) color = times(color, kDimmedTint);
    // Fading and dimming multiply: an opaque picture on a disabled button at pose alpha 0.5 ends
    // up with 0.25.
    color.a *= p.alpha;
    if (color.a <= 0) return;
    if (im.fillMethod != FillMethod::None && im.fill <= 0) return;

    const Vec2 rect = n.rectSize();
    DrawItem d;
    d.kind = DrawKind::Picture;
    d.centre = p.position;
    d.size = {std::abs(rect.x * p.scale.x), std::abs(rect.y * p.scale.y)};
    d.animScale = {std::abs(p.animScale.x), std::abs(p.animScale.y)};
    if (d.size.x <= 0 || d.size.y <= 0) return;
    if (!mayShow(d.centre, times(d.size, d.animScale))) return;
    d.rotation = p.rotation;
    // Sizes are stored as absolute values, so the sign survives only here. Two negative scales
    // cancel out and leave the item unmirrored.
    d.flipX = p.scale.x * p.animScale.x < 0;
    d.flipY = p.scale.y * p.animScale.y < 0;
    d.color = color;
    d.clip = p.clip;
    d.sprite = a.sprite ? std::string_view(*a.sprite) : std::string_view(im.sprite.name);
    // The smaller scale is used: a corner of 8 under scale (2, 0.5) becomes 4.
    d.corner = im.corner * std::min(std::abs(p.scale.x), std::abs(p.scale.y));
    d.fillMethod = im.fillMethod;
    d.fill = std::clamp(im.fill, 0.0f, 1.0f);
    d.fillFromEnd = im.fillFromEnd;
    d.keepAspect = im.preserveAspect;
    out.items.push_back(d);
}

void DrawListBuilder::addText(const Node& n, const Pose& p, DrawList& out) {
    const TextLabel& t = *n.label;
    if (t.text.empty() || t.fontSize <= 0) return;
    Color color = t.color;
    color.a *= p.alpha;
    if (color.a <= 0) return;

    const Vec2 rect = n.rectSize();
    DrawItem d;
    d.kind = DrawKind::Text;
    d.centre = p.position;
    d.size = {std::abs(rect.x * p.scale.x), std::abs(rect.y * p.scale.y)};
    d.animScale = {std::abs(p.animScale.x), std::abs(p.animScale.y)};
    // Follows the vertical scale only; a horizontal stretch widens the wrapping box but not the
    // letters.
    d.fontSize = t.fontSize * std::abs(p.scale.y);
    if (d.fontSize <= 0) return;
    d.rotation = p.rotation;
    d.flipX = p.scale.x * p.animScale.x < 0;
    d.flipY = p.scale.y * p.animScale.y < 0;
    d.color = color;
    d.clip = p.clip;
    d.text = t.text;
    d.align = t.align;
    d.bold = t.bold;
    out.items.push_back(d);
}

}  // namespace rt::sdl
