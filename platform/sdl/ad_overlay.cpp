/*
 * Draws the banner and the advertisement card after whatever the draw list already holds, and
 * decides which presses they take. addTo asks the ad service what shows, then builds the matching
 * template copy, or plain boxes and texts when there is none. banner and card load their copy on
 * first use and remember the outcome, failed or not. closeControl gives the plain card and
 * takesPress the same rectangle.
 */
#include "platform/sdl/ad_overlay.h"

#include <cmath>

#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/node.h"
#include "platform/services/local_ad_service.h"

namespace rt::sdl {

namespace {

constexpr float kBannerHeight = kCanvasWidth * 50 / 320;
const Vec2 kCardSize{900, 1300};
const Vec2 kCloseSize{120, 120};
const Color kInk{0.29f, 0.2f, 0.16f, 1};

// A point exactly on the edge counts as inside.
bool inside(const CanvasRect& r, Vec2 p) {
    return std::abs(p.x - r.centre.x) <= r.size.x / 2 && std::abs(p.y - r.centre.y) <= r.size.y / 2;
}

DrawItem box(Vec2 centre, Vec2 size, Color color, float corner = 0) {
    DrawItem d;
    d.kind = DrawKind::Picture;
    d.centre = centre;
    d.size = size;
    d.color = color;
    d.corner = corner;
    return d;
}

DrawItem text(Vec2 centre, Vec2 size, std::string_view s, float fontSize, Color color) {
    DrawItem d;
    d.kind = DrawKind::Text;
    d.centre = centre;
    d.size = size;
    d.text = s;
    d.fontSize = fontSize;
    d.color = color;
    return d;
}

/// The first node called `name` in the subtree, depth first.
Node* findNamed(Node& n, const std::string& name) {
    if (n.name == name) return &n;
    for (const auto& c : n.children())
        if (Node* found = findNamed(*c, name)) return found;
    return nullptr;
}

/// The rewarded video's countdown line; the table's "{seconds}" stands for the seconds left.
std::string countdownText(const Engine& engine, const AdShowing& s) {
    if (s.format != AdFormat::Rewarded) return "";
    if (s.secondsUntilReward <= 0) return engine.text("ads.card.earned");
    std::string line = engine.text("ads.card.countdown");
    // Rounding up keeps a running countdown from showing 0: 4.2 reads 5 and 0.3 reads 1, and from
    // 0 down the earned text above takes over.
    const std::string seconds = std::to_string(static_cast<int>(std::ceil(s.secondsUntilReward)));
    // Only the first placeholder is filled in; a translation without one is shown unchanged.
    if (auto at = line.find("{seconds}"); at != std::string::npos)
        line.replace(at, std::string("{seconds}").size(), seconds);
    return line;
}

std::string kindText(const Engine& engine, bool rewarded) {
    return engine.text(rewarded ? "ads.card.rewarded" : "ads.card.kind");
}

}  // namespace

AdOverlay::AdOverlay(const Engine& engine) : engine_(engine) {}

AdOverlay::~AdOverlay() = default;

CanvasRect AdOverlay::bannerArea() {
    // The canvas origin is its centre, so half the banner's height above the lower edge puts the
    // strip flush with the bottom.
    return {{0, -kCanvasHeight / 2 + kBannerHeight / 2}, {kCanvasWidth, kBannerHeight}};
}

CanvasRect AdOverlay::closeControl() {
    // card() has to run first, since it is what loads the template and sets close_. This makes the
    // control usable even before the card was drawn.
    if (card() && close_) {
        const Vec3 p = close_->canvasPosition();
        const Vec2 scale = close_->worldScale();
        const Vec2 rect = close_->rectSize();
        // A mirrored node has a negative scale; the absolute value keeps the size positive, as the
        // hit test needs.
        return {{p.x, p.y}, {std::abs(rect.x * scale.x), std::abs(rect.y * scale.y)}};
    }
    return {{kCardSize.x / 2 - kCloseSize.x / 2 - 30, kCardSize.y / 2 - kCloseSize.y / 2 - 30},
            kCloseSize};
}

std::unique_ptr<Node> AdOverlay::load(const std::string& path, Vec2 centre) {
    const Prototype* t = engine_.content().templ(path);
    if (!t || t->roots.empty()) {
        engine_.log("house ads: template " + path + " cannot be loaded; drawing a plain one");
        return nullptr;
    }
    // Only the template's first root is copied, and the caller owns the copy, so later text
    // changes go to the copy.
    auto copy = cloneTree(*t->roots.front(), engine_.content().registry());
    copy->localPosition = {centre.x, centre.y, 0};
    return copy;
}

void AdOverlay::showLanguage(Copy& copy) {
    if (!copy.root || copy.language == engine_.language()) return;
    // Recorded so that the texts are applied once per language switch, not on every call.
    copy.language = engine_.language();
    engine_.applyTexts(*copy.root);
}

Node* AdOverlay::banner() {
    if (!banner_.tried) {
        // Set before loading, so a failed load is logged once and not tried again each frame.
        banner_.tried = true;
        banner_.root = load("Ads/Banner", bannerArea().centre);
    }
    showLanguage(banner_);
    return banner_.root.get();
}

Node* AdOverlay::card() {
    if (card_.tried) {
        showLanguage(card_);
        return card_.root.get();
    }
    card_.tried = true;
    card_.root = load("Ads/Card", {0, 0});
    if (!card_.root) return nullptr;
    Node* kind = findNamed(*card_.root, "Kind");
    Node* countdown = findNamed(*card_.root, "Countdown");
    Node* close = findNamed(*card_.root, "Close");
    // addTo writes through both labels without testing them, so a card lacking either is refused
    // here. A Close without a size would leave no area to press.
    const bool usable = kind && kind->label && countdown && countdown->label && close &&
                        close->rectSize().x > 0 && close->rectSize().y > 0;
    if (!usable) {
        engine_.log(
            "house ads: Ads/Card needs the text labels \"Kind\" and \"Countdown\" and a sized "
            "\"Close\"; drawing a plain card");
        card_.root.reset();
        return nullptr;
    }
    // Stored only once the card has passed the check, so they refer to nodes of a copy that is
    // kept.
    kind_ = kind;
    countdown_ = countdown;
    close_ = close;
    showLanguage(card_);
    return card_.root.get();
}

void AdOverlay::addTo(DrawList& out, const LocalAdService& ads) {
    poses_.beginFrame(0);
    if (ads.isBannerShown()) {
        if (Node* b = banner())
            builder_.buildTree(*b, out);
        else
            addPlainBanner(out);
    }
    if (const auto showing = ads.showing()) {
        const bool rewarded = showing->format == AdFormat::Rewarded;
        // The shade covers the whole canvas and comes after the banner, so it darkens the banner
        // too.
        out.items.push_back(box({0, 0}, {kCanvasWidth, kCanvasHeight}, {0, 0, 0, 0.8f}));
        countdownText_ = countdownText(engine_, *showing);
        if (Node* c = card()) {
            // card() may just have refilled the keyed labels for a new language, so these two
            // texts are written after it, on every frame.
            kind_->label->text = kindText(engine_, rewarded);
            countdown_->label->text = countdownText_;
            builder_.buildTree(*c, out);
        } else {
            addPlainCard(out, rewarded);
        }
    }
    poses_.endFrame();
}

void AdOverlay::addPlainBanner(DrawList& out) {
    const CanvasRect b = bannerArea();
    out.items.push_back(box(b.centre, b.size, {0.16f, 0.16f, 0.18f, 1}));
    title_ = engine_.text("ads.banner.title");
    out.items.push_back(text(b.centre, b.size, title_, 44, {1, 1, 1, 0.9f}));
}

void AdOverlay::addPlainCard(DrawList& out, bool rewarded) {
    out.items.push_back(box({0, 0}, kCardSize, {1, 0.96f, 0.9f, 1}, 48));
    title_ = kindText(engine_, rewarded);
    pitch_ = engine_.text("ads.card.title");
    out.items.push_back(text({0, 360}, {760, 120}, title_, 80, kInk));
    out.items.push_back(text({0, 60}, {760, 300}, pitch_, 56, {kInk.r, kInk.g, kInk.b, 0.7f}));
    if (rewarded) out.items.push_back(text({0, -320}, {760, 100}, countdownText_, 64, kInk));
    const CanvasRect c = closeControl();
    // A corner of half the width, 60 for the 120 square, rounds the box into a disc. Presses are
    // still tested against the full square.
    out.items.push_back(box(c.centre, c.size, kInk, c.size.x / 2));
    out.items.push_back(text(c.centre, c.size, "\u2715", 64, {1, 1, 1, 1}));
}

bool AdOverlay::takesPress(Vec2 canvas, LocalAdService& ads) {
    if (ads.showing()) {
        if (inside(closeControl(), canvas)) ads.close();
        // While an advertisement shows, a press anywhere on the canvas is taken, even beside the
        // card; only one on the close control ends it.
        return true;
    }
    return ads.isBannerShown() && inside(bannerArea(), canvas);
}

}  // namespace rt::sdl
