#include "app/check/layout_check.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/check/label_texts.h"
#include "app/check/layout_zones.h"
#include "app/check/text_fit.h"
#include "platform/core/content.h"
#include "platform/core/node.h"

namespace app {

namespace fs = std::filesystem;

namespace {

enum class Kind { Room, Scene, Ad };

/// A control as the player meets it: where its hit area lies, and which hidden node (if any)
/// must be shown for it to be on screen with others.
struct Control {
    const rt::Node* node;
    Rect area;
    const rt::Node* layer;  // see layerOf; null: on show at the start
    const rt::Node* page;   // the page of a paged view it lies on, if any
    bool zoned;             // held to the zones of its file
};

/// Canvas placement of prototype nodes: scale 0 (a closed panel) counts as 1, a negative scale
/// mirrors the children to the other side as the game draws them, and the pages of a paged view
/// all lie over the view, as each is when it is turned to.
struct Placement {
    rt::Vec2 centre;
    rt::Vec2 scale;
};

Placement place(const rt::Node& n) {
    if (!n.parent()) return {{n.localPosition.x, n.localPosition.y}, {1, 1}};
    Placement p = place(*n.parent());
    auto openScale = [](float s) { return s == 0 ? 1.0f : s; };
    float x = n.localPosition.x;
    for (const rt::Node* up = n.parent(); up; up = up->parent())
        if (up->pages && up->pages->content.get() == n.parent() && up->pages->pageWidth > 0) {
            x -= std::round(x / up->pages->pageWidth) * up->pages->pageWidth;
            break;
        }
    p.centre = {p.centre.x + x * p.scale.x, p.centre.y + n.localPosition.y * p.scale.y};
    p.scale = {p.scale.x * openScale(n.localScale.x), p.scale.y * openScale(n.localScale.y)};
    return p;
}

Rect areaOf(const rt::Node& n, rt::Vec2 size, rt::Vec2 offset) {
    const Placement p = place(n);
    const float cx = p.centre.x + offset.x * p.scale.x, cy = p.centre.y + offset.y * p.scale.y;
    const float hw = std::abs(size.x * p.scale.x) / 2, hh = std::abs(size.y * p.scale.y) / 2;
    return {cx - hw, cy - hh, cx + hw, cy + hh};
}

/// The nearest node at or above `n` that is hidden, or scaled to 0 (a closed panel), at the
/// start: controls under different such nodes are never on show together for sure.
const rt::Node* layerOf(const rt::Node& n) {
    for (const rt::Node* up = &n; up; up = up->parent())
        if (!up->activeSelf() || up->localScale.x == 0 || up->localScale.y == 0) return up;
    return nullptr;
}

/// The page (a child of a paged view's content) that the node lies on, or null.
const rt::Node* pageOf(const rt::Node& n) {
    for (const rt::Node* up = &n; up && up->parent(); up = up->parent())
        for (const rt::Node* view = up->parent(); view; view = view->parent())
            if (view->pages && view->pages->content.get() == up->parent()) return up;
    return nullptr;
}

bool isAncestor(const rt::Node* a, const rt::Node* b) {
    for (const rt::Node* up = b->parent(); up; up = up->parent())
        if (up == a) return true;
    return false;
}

/// N for "Map/LevelN.json" (N of one or two digits), 0 for any other file.
int roomOf(const std::string& rel) {
    const std::string prefix = "Map/Level", suffix = ".json";
    if (rel.size() <= prefix.size() + suffix.size() || rel.rfind(prefix, 0) != 0 ||
        rel.compare(rel.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    const std::string digits =
        rel.substr(prefix.size(), rel.size() - prefix.size() - suffix.size());
    if (digits.size() > 2 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
    return std::stoi(digits);
}

std::string number(float v) {
    return std::to_string(static_cast<int>(std::lround(v)));
}

class LayoutChecker {
  public:
    LayoutChecker(const fs::path& root, const rt::Registry& registry, TextFit& fit)
        : root_(root), store_(root, registry), fit_(fit) {}

    std::vector<LayoutFinding> run() {
        if (!fit_.problem().empty()) add("", 0, "", "texts cannot be measured: " + fit_.problem());
        for (const auto& [rel, kind, room] : files()) {
            file_ = rel;
            room_ = room;
            kind_ = kind;
            const rt::Prototype* proto = kind == Kind::Scene
                                             ? store_.scene(fs::path(rel).stem().string())
                                             : store_.templ(rel.substr(0, rel.size() - 5));
            if (!proto) continue;  // the content check reports why
            std::vector<Control> controls;
            for (auto& r : proto->roots) {
                checkLabels(*r);
                collectControls(*r, controls);
            }
            checkControls(controls);
        }
        for (const auto& p : store_.texts().problems()) add(p.file, 0, "", p.message);
        return std::move(found_);
    }

  private:
    struct File {
        std::string rel;
        Kind kind;
        int room;
    };

    std::vector<File> files() const {
        std::vector<File> out;
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root_, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            if (!it->is_regular_file(ec) || it->path().extension() != ".json") continue;
            const std::string rel = fs::relative(it->path(), root_, ec).generic_string();
            if (const int room = roomOf(rel))
                out.push_back({rel, Kind::Room, room});
            else if (rel.rfind("scenes/", 0) == 0)
                out.push_back({rel, Kind::Scene, 0});
            else if (rel.rfind("Ads/", 0) == 0)
                out.push_back({rel, Kind::Ad, 0});
        }
        std::sort(out.begin(), out.end(),
                  [](const File& a, const File& b) { return a.rel < b.rel; });
        return out;
    }

    void add(const std::string& file, int room, const std::string& node, const std::string& msg) {
        found_.push_back({file, room, rt::ContentError{file, node, msg}.text()});
    }
    void add(const rt::Node& n, const std::string& msg) { add(file_, room_, n.path(), msg); }

    // ------------------------------------------------------------ texts

    void checkLabels(const rt::Node& root) {
        for (const auto& [node, texts] : labelTexts(root, store_.texts())) {
            for (const auto& [language, text] : texts.byLanguage) {
                if (!text) {
                    add(*node, "no " + language + " text for " + texts.what);
                    continue;
                }
                checkFit(*node, language, *text);
            }
            // A label on show that the canvas edge cuts. One hidden, or wholly off the canvas,
            // is a pattern that the room copies into place (a row of the guess history).
            const Rect box = areaOf(*node, node->rectSize(), {0, 0});
            if (kind_ != Kind::Ad && !layerOf(*node) && kCanvas.overlaps(box) &&
                !kCanvas.contains(box))
                add(*node, "the canvas edge cuts the label " + where(box));
            if (texts.source == LabelTexts::Source::Literal && readsAsWords(node->label->text))
                add(*node, "\"" + node->label->text +
                               "\" is drawn in one language only: give the label a text key");
        }
    }

    void checkFit(const rt::Node& n, const std::string& language, const std::string& text) {
        const rt::Vec2 box = n.rectSize();
        if (box.x <= 0 || box.y <= 0) {
            add(n, "the label has no size to fit its text in (give the node a \"size\")");
            return;
        }
        const auto over = fit_.overflow(text, *n.label, box);
        if (!over || (over->x < 1 && over->y < 1)) return;
        std::string how;
        if (over->x >= 1) how += number(over->x) + " wide";
        if (over->y >= 1)
            how += std::string(how.empty() ? "" : " and ") + number(over->y) + " tall";
        add(n, "the " + language + " text overflows its " + number(box.x) + " x " + number(box.y) +
                   " box by " + how + " at font size " + number(n.label->fontSize) + ": \"" +
                   text.substr(0, 60) + (text.size() > 60 ? "…" : "") + "\"");
    }

    // ------------------------------------------------------------ controls

    /// In a room, the chrome's own controls and the controls of its panels are not held to the
    /// room's zones.
    bool zoned(const rt::Node& n) const {
        if (kind_ != Kind::Room) return kind_ == Kind::Scene;
        for (const rt::Node* up = &n; up && up->parent(); up = up->parent()) {
            if (up->parent()->parent() == nullptr && up->name == "Chrome") return false;
            if (up->name.rfind("panel", 0) == 0) return false;
        }
        return true;
    }

    void collectControls(const rt::Node& n, std::vector<Control>& out) const {
        const bool pressed = n.button.has_value();
        const bool dragged =
            kind_ != Kind::Ad && n.trigger && n.trigger->enabled && !n.behaviours().empty();
        if (pressed)
            out.push_back({&n, areaOf(n, n.rectSize(), {0, 0}), layerOf(n), pageOf(n), zoned(n)});
        else if (dragged)
            out.push_back({&n, areaOf(n, n.trigger->size, n.trigger->offset), layerOf(n), pageOf(n),
                           zoned(n)});
        for (auto& c : n.children()) collectControls(*c, out);
    }

    void checkControls(const std::vector<Control>& controls) {
        for (const Control& c : controls) {
            const Rect& a = c.area;
            if (a.width() < kMinTouchTarget - 0.5f || a.height() < kMinTouchTarget - 0.5f)
                add(*c.node, "touch target " + number(a.width()) + " x " + number(a.height()) +
                                 ", under " + number(kMinTouchTarget) + " x " +
                                 number(kMinTouchTarget));
            if (!kCanvas.contains(a))
                add(*c.node, "control reaches outside the canvas " + where(a));
            if (!c.zoned) continue;
            if (a.overlaps(kBanner)) add(*c.node, "control lies in the banner zone " + where(a));
            if (kind_ != Kind::Room) continue;
            if (a.overlaps(kTopBar)) add(*c.node, "control lies in the top bar " + where(a));
            if (a.overlaps(kClueCard)) add(*c.node, "control lies under the clue card " + where(a));
        }
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) checkSpacing(controls[i], controls[j]);
    }

    void checkSpacing(const Control& a, const Control& b) {
        if (a.layer != b.layer || a.page != b.page || isAncestor(a.node, b.node) ||
            isAncestor(b.node, a.node))
            return;
        // A control wholly inside another's area is never beside it: either it lies on the other
        // (a card's button) or the other covers it (a cover that answers a tap until it is taken
        // off). Its own size is checked on its own.
        if (a.area.contains(b.area) || b.area.contains(a.area)) return;
        const float dx = (a.area.left + a.area.right - b.area.left - b.area.right) / 2;
        const float dy = (a.area.bottom + a.area.top - b.area.bottom - b.area.top) / 2;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d < kMinTouchTarget - 0.5f)
            add(*a.node, "control is " + number(d) + " from " + b.node->path() +
                             " (centre to centre), closer than " + number(kMinTouchTarget));
    }

    static std::string where(const Rect& a) {
        return "(" + number(a.left) + ", " + number(a.bottom) + ") … (" + number(a.right) + ", " +
               number(a.top) + ")";
    }

    fs::path root_;
    rt::ContentStore store_;
    TextFit& fit_;
    std::string file_;
    int room_ = 0;
    Kind kind_ = Kind::Scene;
    std::vector<LayoutFinding> found_;
};

}  // namespace

std::vector<LayoutFinding> checkLayout(const fs::path& root, const rt::Registry& registry,
                                       TextFit& fit) {
    return LayoutChecker(root, registry, fit).run();
}

std::vector<int> readRoomList(const fs::path& file, std::vector<std::string>& problems) {
    std::vector<int> rooms;
    std::ifstream in(file);
    if (!in) {
        problems.push_back(file.string() + ": cannot be read");
        return rooms;
    }
    std::string line;
    for (int at = 1; std::getline(in, line); ++at) {
        line = line.substr(0, line.find('#'));
        line.erase(std::remove_if(line.begin(), line.end(), ::isspace), line.end());
        if (line.empty()) continue;
        const bool digits = std::all_of(line.begin(), line.end(), ::isdigit) && line.size() <= 2;
        const int room = digits ? std::stoi(line) : 0;
        if (room < 1 || room > 42) {
            problems.push_back(file.string() + ":" + std::to_string(at) + ": \"" + line +
                               "\" is not a room number 1 … 42");
            continue;
        }
        rooms.push_back(room);
    }
    return rooms;
}

}  // namespace app
