// The content check of the room mechanisms' controls (dials, knobs, sequences, tiles, flash
// buttons, cards): run by doors-check on every room controller of a template. It walks the
// template, finds every button bound to a mechanism handler and checks what a template can get
// wrong: a control name the handler does not act on (its presses would only play the press
// sound), a control that lacks a part or behaviour the handler uses, and entries of `btnNum`,
// `level9`, `level7` and `listGameobj` that the handler addresses. The level record is not known
// here, so whether a slot exists in the room's answer is checked in play (logged there).

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "game/objects/level4.h"
#include "game/objects/level9.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/node_tree.h"
#include "platform/core/node.h"

namespace game {

namespace {

using Report = std::function<void(std::string)>;

// Also the upper bound for sequence buttons in checkSequence, so a change here moves both name
// ranges. The report texts spell the ranges out and have to be edited along with these constants.
constexpr int kDials = 6;
constexpr int kKnobs = 4;
constexpr int kSwitches = 9;
constexpr int kFlashButtons = 4;
constexpr size_t kSequencePictures = 2;
constexpr size_t kButtonPictures = 7;
constexpr size_t kCardPictures = 2;
// The same entries as kLastCards in map_level_pairs.cpp, which turns these cards up after the
// sixth pair. The two lists must change together.
constexpr size_t kLastCardEntries[] = {4, 5, 7, 14};

std::string control(const rt::Node& button, const std::string& handler) {
    return "control " + button.path() + " (" + handler + ")";
}

// Compares node addresses, not names, so another button with the same name does not count as
// listed.
bool listed(const std::vector<rt::PartRef<rt::ButtonControl>>& list, const rt::Node& n) {
    return std::any_of(list.begin(), list.end(), [&](auto& b) { return b.node() == &n; });
}

// Turns a control's number, counted from 1, into an index from 0: k = 3 reads entry 2. Null means
// either that the list is too short or that the entry is not wired; callers report both the same
// way.
rt::Node* btnNumEntry(const MapLevel& room, int k) {
    const size_t i = static_cast<size_t>(k - 1);
    return i < room.btnNum.size() ? room.btnNum[i].node() : nullptr;
}

// The room goes unused here, but the parameter has to stay so that the function fits ControlCheck.
// The three tests are independent, so one dial can give three reports.
void checkDial(const MapLevel&, const rt::Node& b, const std::string& h, const Report& report) {
    if (!numberAfter(b.name, "", 1, kDials))
        report(control(b, h) +
               ": a dial is named 1 to 6; this one would only play the press sound");
    if (!b.get<Level4>()) report(control(b, h) + ": a dial needs a Level4 to hold its step");
    if (!b.animator) report(control(b, h) + ": a dial needs an animator to show its step");
}

// Num and button controls with the same number address the same btnNum entry: Num2 and button2
// both need entry 1. Only the button kind needs pictures.
void checkKnobOrPicture(const MapLevel& room, const rt::Node& b, const std::string& h,
                        const Report& report) {
    if (b.name == "Cancel") return;
    const auto knob = numberAfter(b.name, "Num", 1, kKnobs);
    const auto picture = numberAfter(b.name, "button", 1, kKnobs);
    if (!knob && !picture) {
        report(control(b, h) + ": is none of Num1 … Num4, button1 … button4, Cancel");
        return;
    }
    const int k = knob ? *knob : *picture;
    rt::Node* target = btnNumEntry(room, k);
    if (!target) {
        report(control(b, h) + ": turns btnNum entry " + std::to_string(k - 1) +
               ", which is not wired");
        // Stops here because the picture test below reads through target.
        return;
    }
    if (picture && !target->image)
        report(control(b, h) + ": btnNum entry " + std::to_string(k - 1) + " has no picture");
    if (picture && room.level7.size() < kButtonPictures)
        report(control(b, h) + ": a picture button needs 7 pictures in level7, it has " +
               std::to_string(room.level7.size()));
}

void checkSequence(const MapLevel& room, const rt::Node& b, const std::string& h,
                   const Report& report) {
    if (!numberAfter(b.name, "", 1, kDials))
        report(control(b, h) +
               ": a sequence button is named 1 to 6; this one would only play "
               "the press sound");
    if (!b.image) report(control(b, h) + ": a sequence button needs a picture to light");
    if (!listed(room.btnNum, b))
        report(control(b, h) + ": is not in btnNum, so a wrong press would leave it lit");
    // This looks at the room's list but runs for each sequence button, so one short level7 is
    // reported as many times as there are such buttons.
    if (room.level7.size() < kSequencePictures)
        report(control(b, h) + ": level7 needs the unlit and the lit picture, it has " +
               std::to_string(room.level7.size()));
}

void checkTile(const MapLevel& room, const rt::Node& b, const std::string& h,
               const Report& report) {
    if (b.name == "Cancel") return;
    // "btn" acts on the level9 tiles rather than on itself, so it is the tiles that need a Level9,
    // and the branch returns before the switch tests.
    if (b.name == "btn") {
        if (room.level9.empty()) report(control(b, h) + ": level9 has no tiles to flip");
        for (size_t i = 0; i < room.level9.size(); ++i) {
            const rt::Node* tile = room.level9[i].get();
            const std::string entry = "level9 entry " + std::to_string(i);
            // The null test has to come first: the parent comparison below reads through tile and
            // is reached only when the tile exists and has its Level9.
            if (!tile || !tile->get<Level9>())
                report(control(b, h) + ": " + entry + " is not a tile with a Level9");
            else if (tile->parent() != b.parent())
                report(control(b, h) + ": " + entry +
                       " has another parent, so their positions do not compare");
        }
        return;
    }
    if (!numberAfter(b.name, "button", 1, kSwitches)) {
        report(control(b, h) + ": is none of btn, button1 … button9, Cancel");
        return;
    }
    if (!b.get<Level9>()) report(control(b, h) + ": a switch needs a Level9 to hold its state");
}

void checkFlashButton(const MapLevel&, const rt::Node& b, const std::string& h,
                      const Report& report) {
    if (!numberAfter(b.name, "", 1, kFlashButtons))
        report(control(b, h) +
               ": a flash button is named 1 to 4; this one would only play the "
               "press sound");
    // setLit skips a button without an animator silently, so in play the flash sounds would be
    // heard with nothing lighting up.
    if (!b.animator) report(control(b, h) + ": a flash button needs an animator to light");
}

void checkCard(const MapLevel&, const rt::Node& b, const std::string& h, const Report& report) {
    if (b.name != "btn") {
        report(control(b, h) + ": a card is named btn; this one would only play the press sound");
        // A misnamed card is reported for its name alone; missing parts show up only once the name
        // is right.
        return;
    }
    if (!b.image) report(control(b, h) + ": a card needs a picture");
    if (!b.animator) report(control(b, h) + ": a card needs an animator to turn");
    const rt::Node* symbol = b.child(0);
    // isPair treats a card without a symbol label as matching nothing, so such a card could never
    // be cleared from the table.
    if (!symbol || !symbol->label)
        report(control(b, h) + ": a card needs its symbol label on child 0");
}

// What pair matching needs of the room as a whole, reported once per room.
void checkCardRoom(const MapLevel& room, const Report& report) {
    // The bound is tested before the entry is read, so a short level9 gives one report for each
    // missing card.
    for (size_t entry : kLastCardEntries)
        if (entry >= room.level9.size() || !room.level9[entry])
            report("mapLevel26: level9 entry " + std::to_string(entry) +
                   " must be a card (the last four cards are entries 4, 5, 7 and 14)");
    if (room.level7.size() < kCardPictures)
        report("mapLevel26: level7 needs the back and the face picture, it has " +
               std::to_string(room.level7.size()));
    if (!room.effect) report("mapLevel26: effect must be wired (copied where a pair vanishes)");
    // showLv26On judges a try when the list holds exactly two cards. With one entry wired
    // beforehand, the first card tapped would be judged against it; with two, mapLevel26 would
    // refuse every tap.
    if (!room.listGameobj.empty())
        report("mapLevel26: listGameobj must start empty (it holds the cards of a try)");
}

using ControlCheck = void (*)(const MapLevel&, const rt::Node&, const std::string&, const Report&);

// Built on the first call and kept, so the find and end calls in checkMechanisms work on the same
// map. Keys must match the bound handler name exactly, including case: "maplevel9" but
// "mapLevel26". A new mechanism is checked only once it has an entry here.
const std::map<std::string, ControlCheck>& controlChecks() {
    static const std::map<std::string, ControlCheck> checks{
        {"maplevel4", checkDial},          {"maplevel5", checkDial}, {"maplevel7", checkSequence},
        {"maplevel8", checkKnobOrPicture}, {"maplevel9", checkTile}, {"btnLv12", checkFlashButton},
        {"mapLevel26", checkCard}};
    return checks;
}

}  // namespace

void MapLevel::checkMechanisms(const MapLevel& room,
                               const std::function<void(std::string)>& report) {
    std::set<std::string> used;
    eachNode(topOf(room.node()), [&](const rt::Node& n) {
        if (!n.button) return;
        // Each binding is checked separately, so a button bound to two mechanism handlers must
        // satisfy both.
        for (const rt::ButtonBinding& binding : n.button->onClick) {
            if (binding.className != "MapLevel") continue;
            auto check = controlChecks().find(binding.handler);
            // Handlers without an entry, such as btnShowElement or btnLv10, are passed over
            // without a report.
            if (check == controlChecks().end()) continue;
            check->second(room, n, binding.handler, report);
            used.insert(binding.handler);
        }
    });
    // Waits until the walk is over, so the room-wide needs are reported once however many cards
    // are bound, and not at all in a room without cards.
    if (used.count("mapLevel26")) checkCardRoom(room, report);
}

}  // namespace game
