// The element reveal (btnShowElement): the hidden things of a room. Controls show and hide the
// room's elements, show a child or the hint picture, play animation steps that set themselves
// back after a delay (closeAnimatorani), remove the four screws of a cover, and start the two
// per-frame effects (the "ani8" flight and the `lip` sweep). Every press plays the press sound;
// the reveal keeps working after the room is won. Names are compared exactly.
//
// Three ways of taking a control out of play stay apart here: hiding its node, switching off
// its button part (it ignores presses until switched on again, as "8" is during its second of
// animation) and making it non-interactable (the hint arrows, elsewhere).
//
// An element, screw or child number that the room does not have (a content mistake the checker
// should have caught) is logged with the room and the control, and the press changes nothing.

#include <string>

#include "game/menus/sound_manager.h"
#include "game/progress/current_room.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr rt::Color kTransparentWhite{1, 1, 1, 0};
constexpr int kElements = 6;
constexpr int kScrews = 4;
constexpr int kSweep = 3;       // `count` value that runs the lip sweep
constexpr int kSlotReveal = 4;  // sound slots
constexpr int kSlotReveal2 = 6;
constexpr int kSlotReveal3 = 7;
constexpr int kSlotReveal4 = 8;
constexpr rt::Vec3 kCoverAside{-528, -397, 0};  // where the last screw drops the cover

struct Reveal {
    MapLevel& room;
    rt::Node& control;

    void mistake(const std::string& problem) const {
        logRoomMistake(room.engine(), "MapLevel.btnShowElement", control.name, problem);
    }
    /// Element j (from 1) of listElement, or null after logging that the room lacks it.
    rt::Node* element(int j) const {
        const size_t i = static_cast<size_t>(j - 1);
        rt::Node* e = i < room.listElement.size() ? room.listElement[i].get() : nullptr;
        if (!e)
            mistake("the room has no element " + std::to_string(j) + " (" +
                    std::to_string(room.listElement.size()) + " in listElement)");
        return e;
    }
    /// Sets the "int" of `n`'s animator; false (logged) when it has none.
    bool setInt(rt::Node* n, int value, const std::string& what) const {
        if (!n || !n->animator) {
            mistake(what + " needs an animator");
            return false;
        }
        n->animator->setInteger("int", value);
        return true;
    }
    void showChild0(bool on) const {
        if (rt::Node* c = control.child(0))
            c->setActive(on);
        else
            mistake("needs a child 0 to " + std::string(on ? "show" : "hide"));
    }
};

void setButtonOn(rt::Node* n, bool on) {
    if (n && n->button) n->button->enabled = on;
}

/// Sound of "ani1" and "ani2" by room; most rooms play none.
int animationSound(int room) {
    switch (room) {
        case 34:
        case 42:
            return kSlotReveal4;
        case 7:
        case 9:
        case 20:
        case 21:
        case 30:
        case 39:
            return kSlotReveal2;
        default:
            return -1;
    }
}

/// "screws1" … "screws4": screw s comes out (its node hides) and its mark, child s + 1 of
/// element 1, fades; the fourth one out also drops the cover, child 1 of element 1, with the
/// animation of child 1 of the node named "1".
void removeScrew(const Reveal& r, int s) {
    MapLevel& m = r.room;
    rt::Node* cover = r.element(1);
    if (!cover) return;
    rt::Node* mark = cover->child(s + 1);
    if (!mark || !mark->image) {
        r.mistake("element 1 needs a picture on its child " + std::to_string(s + 1));
        return;
    }
    const bool last = m.number + 1 == kScrews;
    rt::Node* named1 = last ? m.engine().find("1") : nullptr;
    rt::Node* animated = named1 ? named1->child(1) : nullptr;
    if (last && (!animated || !animated->animator || !cover->child(1))) {
        r.mistake(
            "the last screw needs child 1 of element 1 and an animator on child 1 of the "
            "active node \"1\"");
        return;
    }

    m.number += 1;
    if (last) {
        SoundManager::play(m.engine(), kSlotReveal4);
        animated->animator->enabled = true;
        cover->child(1)->localPosition = kCoverAside;
    }
    // Out, the screw is gone from its hole: a tap there lands on what it held.
    r.control.setActive(false);
    mark->image->color = kTransparentWhite;
}

/// "ani8": the bird takes off (the flight runs while `count` is 1) and stops falling.
void releaseAni8(const Reveal& r) {
    r.room.count += 1;
    rt::Node& bird = r.control;
    if (bird.body) {
        bird.body->mass = 0;
        bird.body->gravityScale = 0;
        if (bird.trigger) bird.trigger->isTrigger = true;
    }
    setButtonOn(&bird, false);
}

}  // namespace

void MapLevel::btnShowElement() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    if (!pressed) return;
    const Reveal r{*this, *pressed};
    const std::string& name = pressed->name;

    if (auto j = numberAfter(name, "", 1, kElements)) {
        if (rt::Node* e = r.element(*j)) e->setActive(true);
    } else if (name == "bonsai") {
        if (rt::Node* e = r.element(1)) e->setActive(true);
    } else if (auto b = numberAfter(name, "back", 1, kElements)) {
        if (rt::Node* e = r.element(*b)) e->setActive(false);
    } else if (name == "7") {
        count = kSweep;
    } else if (name == "8") {
        rt::Node* eight = engine().find("8");
        if (r.setInt(pressed, 1, "the control")) {
            setButtonOn(eight, false);
            startSequence(closeAnimatorani(pressed, 0, 1.0f, eight));
        }
    } else if (name == "9" || name == "11") {
        r.showChild0(true);
    } else if (name == "10") {
        if (pressed->image)
            pressed->image->sprite = imageHints;
        else
            r.mistake("needs a picture to show the hint picture on");
    } else if (name == "ani1" || name == "ani2") {
        if (int slot = animationSound(currentRoom(engine().prefs())); slot >= 0)
            SoundManager::play(engine(), slot);
        if (pressed->animator)
            pressed->animator->enabled = true;
        else
            r.mistake("needs an animator to start");
    } else if (name == "ani3" || name == "ani4") {
        if (r.setInt(pressed, 1, "the control"))
            startSequence(closeAnimatorani(pressed, 0, 0.5f, nullptr));
        SoundManager::play(engine(), kSlotReveal3);
    } else if (name == "ani5") {
        SoundManager::play(engine(), kSlotReveal);
        rt::Node* ani6 = engine().find("ani6");
        if (r.setInt(ani6, 3, "an active node \"ani6\""))
            startSequence(closeAnimatorani(ani6, 4, 0.5f, nullptr));
    } else if (name == "ani6") {
        SoundManager::play(engine(), kSlotReveal);
        if (r.setInt(pressed, 1, "the control"))
            startSequence(closeAnimatorani(pressed, 2, 0.5f, nullptr));
    } else if (name == "ani7") {
        // Open once: afterwards the open cage answers a tap with the press sound only.
        if (pressed->animator && pressed->animator->enabled) return;
        SoundManager::play(engine(), kSlotReveal4);
        if (pressed->animator) pressed->animator->enabled = true;
        r.showChild0(false);
        if (_ani8)
            _ani8->setActive(true);
        else
            r.mistake("needs _ani8 wired to the node it frees");
    } else if (name == "ani8") {
        releaseAni8(r);
    } else if (auto s = numberAfter(name, "screws", 1, kScrews)) {
        removeScrew(r, *s);
    }
}

rt::TimedSequence MapLevel::closeAnimatorani(rt::Ref<rt::Node> job, int i, float time,
                                             rt::Ref<rt::Node> job1) {
    co_await rt::seconds(time);
    if (job && job->animator) job->animator->setInteger("int", i);
    setButtonOn(job1.get(), true);
}

}  // namespace game
