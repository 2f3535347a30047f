// Registers btnManager and btnShowElement, and teaches the content checker what they need: it
// walks the room template from the MapLevel node, finds every control bound to one of the two
// handlers and checks that its name is one the handler acts on and that the entries, children
// and parts the name addresses are in the template. The answer model lives in the level record,
// which the template does not see: whether the record has a slot for each wheel is left to the
// handler, which logs a missing one in play.

#include <functional>
#include <set>
#include <string>

#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/node_tree.h"
#include "platform/core/class_builder.h"
#include "platform/core/node.h"

namespace game {

namespace {

using Report = std::function<void(std::string)>;

constexpr int kElements = 6;
// kWheels, kTaps and kSwitchPictures repeat limits that map_level_buttons.cpp keeps in its own
// unnamed namespace. A change to the wheel range, the taps or the light pictures must be made in
// both places, or the checker and btnManager will disagree.
constexpr int kWheels = 4;
constexpr int kScrews = 4;
constexpr int kTaps = 4;
constexpr size_t kSwitchPictures = 4;

// A button can carry several bindings, so one match among them is enough. The class is compared
// too, because another class may have a handler of the same name.
bool boundTo(const rt::Node& n, const std::string& handler) {
    if (!n.button) return false;
    for (auto& b : n.button->onClick)
        if (b.className == "MapLevel" && b.handler == handler) return true;
    return false;
}

// The walk goes on after a match, so the !found test is what keeps the first node visited when
// several share the name. Returns null when there is none.
const rt::Node* findNamed(const rt::Node& root, const std::string& name) {
    const rt::Node* found = nullptr;
    eachNode(root, [&](const rt::Node& n) {
        if (!found && n.name == name) found = &n;
    });
    return found;
}

bool hasLabel(const rt::Node* n) {
    return n && n->label;
}

/// One control bound to a handler, with a report that names it.
struct Control {
    // The members are borrowed, so a Control must not outlive the visit in checkControls that
    // builds it.
    const MapLevel& room;
    const rt::Node& node;
    const char* handler;
    const Report& report;

    void problem(const std::string& what) const {
        report("control " + node.path() + " (" + handler + "): " + what);
    }
    void needsAnimator() const {
        if (!node.animator) problem("needs an animator");
    }
    void needsChild0() const {
        if (!node.child(0)) problem("needs a child 0");
    }
    void needsPicture() const {
        if (!node.image) problem("needs a picture");
    }
    // Takes the 1-based number from the control's name. A list that is too short and an entry left
    // unwired are both reported here and give null, so callers add no report of their own and only
    // stop if they need the node.
    const rt::Node* element(int j) const {
        const size_t i = static_cast<size_t>(j - 1);
        const rt::Node* e = i < room.listElement.size() ? room.listElement[i].get() : nullptr;
        if (!e)
            problem("addresses element " + std::to_string(j) + ", but listElement has " +
                    std::to_string(room.listElement.size()) + " entries");
        return e;
    }
};

// Reads button without a null test, which holds because boundTo has already required one. With
// three pages "Left" must start non-interactable and "Right" may start enabled; with one page or
// none both must start non-interactable, since turnHintPage switches an arrow off only after a
// step has succeeded.
void checkHintArrow(const Control& c, bool right) {
    const size_t pages = c.room.listHints.size();
    const bool startsAtEnd = !right || pages <= 1;
    if (startsAtEnd && c.node.button->interactable)
        c.problem(std::string("must start non-interactable: ") +
                  (right ? "the hint pages have one page" : "the first page is on show"));
    const rt::Node* root = &c.room.node();
    // turnHintPage looks up the opposite arrow by name to show it again after a step; without it
    // the player could not turn back.
    if (!findNamed(*root, right ? "Left" : "Right"))
        c.problem(std::string("needs the other arrow \"") + (right ? "Left" : "Right") +
                  "\" in the room");
}

void checkWheel(const Control& c, int k) {
    const size_t i = static_cast<size_t>(k - 1);
    const auto& wheels = c.room.btnNum;
    if (i >= wheels.size() || !wheels[i]) {
        c.problem("addresses wheel " + std::to_string(k) + ", but btnNum has " +
                  std::to_string(wheels.size()) + " entries");
        return;
    }
    if (!hasLabel(wheels[i].node()->child(0)))
        c.problem("wheel " + std::to_string(k) + " needs a label on its child 0");
}

// The number picks the same index in two lists: "Num372" gives k = 2, so entry 1 of level9 is the
// view and entry 1 of listGameobj its content.
void checkRollingWheel(const Control& c, int k) {
    const size_t i = static_cast<size_t>(k - 1);
    const MapLevel& m = c.room;
    const rt::Node* view = i < m.level9.size() ? m.level9[i].get() : nullptr;
    const rt::Node* content = i < m.listGameobj.size() ? m.listGameobj[i].get() : nullptr;
    if (!view || !view->pages) {
        c.problem("addresses rolling wheel " + std::to_string(k) +
                  ", but level9 has no paged view there (" + std::to_string(m.level9.size()) +
                  " entries)");
        return;
    }
    if (!content) {
        c.problem("addresses rolling wheel " + std::to_string(k) +
                  ", but listGameobj has no content there (" +
                  std::to_string(m.listGameobj.size()) + " entries)");
        return;
    }
    // rollWheel writes the digits through listGameobj but scrolls the view from level9. If the two
    // belonged to different wheels, the new digits would land on pages this view does not show.
    // The page checks below still run after this report.
    if (view->pages->content.get() != content)
        c.problem("rolling wheel " + std::to_string(k) +
                  ": the paged view's content is not entry " + std::to_string(k) +
                  " of listGameobj");
    // Page 1 receives the digit before the press and page 2 the new one, so both labels must
    // exist.
    for (int page = 0; page < 2; ++page) {
        const rt::Node* p = content->child(page);
        if (!hasLabel(p && p->child(0) ? p->child(0)->child(0) : nullptr))
            c.problem("rolling wheel " + std::to_string(k) + " needs page " +
                      std::to_string(page + 1) + " with a label on its child 0's child 0");
    }
}

void checkButtonsControl(const Control& c) {
    const MapLevel& m = c.room;
    const std::string& name = c.node.name;
    // These names need nothing from the room's lists. "Close" and "close" are separate entries
    // because names are compared exactly; "On" and "close" only play the press sound, yet are
    // accepted here instead of being reported as doing nothing.
    static const std::set<std::string> plain{"Hint", "Skip", "Close", "Cancel",
                                             "open", "On",   "close"};
    if (plain.count(name)) return;
    if (name == "Right" || name == "Left") return checkHintArrow(c, name == "Right");
    if (name == "level4") return c.needsPicture();
    if (name == "level5") {
        // tapCounter shows children 0 to 3, one per tap, and solves the room only on the fourth.
        if (c.node.childCount() < kTaps)
            c.problem("needs " + std::to_string(kTaps) + " children to show, has " +
                      std::to_string(c.node.childCount()));
        return;
    }
    if (name == "PassLevel1") {
        // passLevel1 skips an unwired panel without logging it, so the gap is reported only here.
        if (!m.panelAnswer1) c.problem("needs panelAnswer1 wired");
        return;
    }
    if (name == "Off") {
        if (m.level7.size() < kSwitchPictures)
            c.problem("needs 4 pictures in level7, the room has " +
                      std::to_string(m.level7.size()));
        // lightSwitch logs too few pictures but passes over an unwired dark, lip or switch picture
        // in silence. None of these tests returns early, so one run lists every gap.
        if (!m.dark) c.problem("needs dark wired");
        if (!m.lip || !m.lip->image) c.problem("needs lip wired to a picture");
        return c.needsPicture();
    }
    // Tested before "Num", in the same order as btnManager, because a rolling wheel's name also
    // begins with "Num".
    if (auto k = numberAfter(name, "Num37", 1, kWheels)) return checkRollingWheel(c, *k);
    if (auto k = numberAfter(name, "Num", 1, kWheels)) return checkWheel(c, *k);
    c.problem("btnManager does nothing for this name");
}

void checkScrew(const Control& c, int s) {
    c.needsPicture();
    const rt::Node* cover = c.element(1);
    if (!cover) return;
    // Child 1 is the cover, so the marks start at child 2: screw 1 uses child 2 and screw 4 uses
    // child 5.
    const rt::Node* mark = cover->child(s + 1);
    if (!mark || !mark->image)
        c.problem("element 1 needs a picture on its child " + std::to_string(s + 1));
    if (!cover->child(1)) c.problem("element 1 needs the cover on its child 1");
    const rt::Node* named1 = findNamed(c.room.node(), "1");
    if (!named1 || !named1->child(1) || !named1->child(1)->animator)
        c.problem("the last screw needs a node \"1\" with an animator on its child 1");
}

void checkRevealControl(const Control& c) {
    const MapLevel& m = c.room;
    const std::string& name = c.node.name;
    // Bare numbers stop at 6 here; "7" to "11" are matched as whole names further down.
    if (auto j = numberAfter(name, "", 1, kElements)) {
        // Called for its report alone; the node it returns is not needed.
        c.element(*j);
    } else if (auto b = numberAfter(name, "back", 1, kElements)) {
        c.element(*b);
    } else if (name == "bonsai") {
        c.element(1);
    } else if (name == "7") {
        if (!m.lip || !m.lip->image) c.problem("needs lip wired to a picture");
    } else if (name == "8" || name == "ani1" || name == "ani2" || name == "ani3" ||
               name == "ani4" || name == "ani6") {
        c.needsAnimator();
    } else if (name == "9" || name == "11") {
        c.needsChild0();
    } else if (name == "10") {
        c.needsPicture();
    } else if (name == "ani5") {
        // The animator is required on another node, found by name, and not on the pressed control.
        const rt::Node* ani6 = findNamed(m.node(), "ani6");
        if (!ani6 || !ani6->animator) c.problem("needs a node \"ani6\" with an animator");
    } else if (name == "ani7") {
        c.needsAnimator();
        c.needsChild0();
        if (!m._ani8) c.problem("needs _ani8 wired");
    } else if (name == "ani8") {
        // Nothing to address: the flight finds "ani8" and flies it to `dark`.
        if (!m.dark) c.problem("needs dark wired as the flight's destination");
    } else if (auto s = numberAfter(name, "screws", 1, kScrews)) {
        checkScrew(c, *s);
    } else {
        c.problem("btnShowElement does nothing for this name");
    }
}

void checkControls(const MapLevel& m, const Report& report) {
    // The two tests are independent: a control bound to both handlers is checked against both sets
    // of names, so a name known to one alone is still reported for the other.
    eachNode(m.node(), [&](const rt::Node& n) {
        if (boundTo(n, "btnManager")) checkButtonsControl({m, n, "btnManager", report});
        if (boundTo(n, "btnShowElement")) checkRevealControl({m, n, "btnShowElement", report});
    });
}

}  // namespace

void MapLevel::describeButtons(rt::ClassBuilder<MapLevel>& c) {
    // These strings must stay equal to the ones checkControls passes to boundTo; if one is renamed
    // alone, its controls are no longer matched and go unchecked. felt has no check because it
    // only plays the press sound, whatever the control is called.
    c.handler("btnManager", &MapLevel::btnManager)
        .handler("btnShowElement", &MapLevel::btnShowElement)
        .handler("felt", &MapLevel::felt)
        .check(checkControls);
}

}  // namespace game
