// The room's general buttons (btnManager): the hint and skip offers, the hint pages and their
// arrows, the answer panel's cancel, the one-press solutions, the tap counter, the light switch
// and the digit, letter and rolling digit wheels. Every press plays the press sound; once the
// room is won nothing else happens. The pressed control's name is compared exactly.
//
// A name that ends in a number addresses the list entry at that number − 1 ("Num3": btnNum[2]
// and slot 3 of the answer model). When the room lacks that entry (a content mistake the checker
// should have caught) the press is logged with the room and the control and changes nothing.
//
// Letter wheels step a counter per slot in the answer model's `num`, which the play scene
// creates only for number answers. A room whose answer is a word alone gets its counters from
// its first letter-wheel press: one zeroed `num` and `listNumberTrue` entry per word slot, all
// at once, so the room is won only when every letter is right.

#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/room/control_names.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr rt::Color kArrowHidden{0.9333f, 0.9215f, 0.89f, 0};
constexpr rt::Color kArrowShown{0.247f, 0.247f, 0.247f, 1};
constexpr rt::Color kOpaqueWhite{1, 1, 1, 1};
constexpr int kTapsToSolve = 4;
constexpr int kSwitchPictures = 4;  // level7: lip dark, lip lit, switch off, switch on
constexpr int kLetters = 26;
constexpr int kWheels = 4;

/// One press of btnManager: the room, its play scene and the control pressed.
struct Press {
    MapLevel& room;
    GameManager& game;
    rt::Node& control;

    void mistake(const std::string& problem) const {
        logRoomMistake(room.engine(), "MapLevel.btnManager", control.name, problem);
    }
};

void show(const rt::Ref<rt::Node>& n, bool on) {
    if (n) n->setActive(on);
}

bool has(size_t index, size_t size) {
    return index < size;
}

rt::TextLabel* labelOf(rt::Node* n) {
    return n && n->label ? &*n->label : nullptr;
}

void openHint(const Press& p) {
    if (p.room.numberShowHints != 0)
        show(p.room.panelShowHints, true);
    else if (p.room.numberHints < 1)
        show(p.game.panelBuyHints, true);
    else
        show(p.game.panelHint, true);
}

void offerSkip(const Press& p) {
    show(p.room.numberSkips < 1 ? p.game.panelBuySkips : p.game.panelSkip, true);
}

void setArrow(rt::Node& arrow, bool shown) {
    if (arrow.image) arrow.image->color = shown ? kArrowShown : kArrowHidden;
    if (arrow.button) arrow.button->interactable = shown;
}

/// "Right" (step +1) and "Left" (step −1). The arrows at the ends are non-interactable, so a
/// step past the pages is a template mistake: it is logged and the page stays.
void turnHintPage(const Press& p, int step) {
    MapLevel& m = p.room;
    const int pages = static_cast<int>(m.listHints.size());
    const int next = m.nextHelp + step;
    if (next < 0 || next >= pages) {
        p.mistake("the hint pages have no page " + std::to_string(next + 1) + " (" +
                  std::to_string(pages) + " in listHints)");
        return;
    }
    m.nextHelp = next;
    const bool atEnd = step > 0 ? m.nextHelp == pages - 1 : m.nextHelp == 0;
    if (atEnd) setArrow(p.control, false);
    const bool otherWay = step > 0 ? m.nextHelp >= 1 : m.nextHelp < pages - 1;
    if (otherWay) {
        const char* otherName = step > 0 ? "Left" : "Right";
        if (rt::Node* other = m.engine().find(otherName))
            setArrow(*other, true);
        else
            p.mistake(std::string("no active arrow \"") + otherName + "\" to show");
    }
    for (int i = 0; i < pages; ++i)
        if (rt::Node* page = m.listHints[static_cast<size_t>(i)].get())
            page->setActive(i == m.nextHelp);
}

/// "level5": each tap shows the next child of the control; the fourth solves the room.
void tapCounter(const Press& p) {
    MapLevel& m = p.room;
    rt::Node* mark = p.control.child(m.number);
    if (!mark) {
        p.mistake("tap " + std::to_string(m.number + 1) + " needs a child " +
                  std::to_string(m.number) + " to show (" + std::to_string(p.control.childCount()) +
                  " children)");
        return;
    }
    m.number += 1;
    mark->setActive(true);
    if (m.number >= kTapsToSolve) {
        m.number = kTapsToSolve;
        p.game.checklv9();
    }
}

void passLevel1(const Press& p) {
    p.control.setActive(false);
    show(p.room.panelAnswer1, true);
    for (auto& slot : p.room.level9)
        if (slot && slot->animator) slot->animator->setInteger("int", 0);
}

/// "Off": `number` 0 means the light is on. Off shows the dark and the dark pictures.
void lightSwitch(const Press& p) {
    MapLevel& m = p.room;
    if (m.level7.size() < kSwitchPictures) {
        p.mistake("the light switch needs 4 pictures in level7, the room has " +
                  std::to_string(m.level7.size()));
        return;
    }
    const bool goesDark = m.number != 0;
    show(m.dark, goesDark);
    if (m.lip && m.lip->image) m.lip->image->sprite = m.level7[goesDark ? 0 : 1];
    if (p.control.image) p.control.image->sprite = m.level7[goesDark ? 2 : 3];
    m.number = goesDark ? 0 : 1;
}

/// A word-only room's letter wheels need a counter per word slot; see the top of this file.
void ensureLetterCounters(GameManager& g) {
    if (g._gettWord <= 0 || g._getNumber > 0 || !g.num.empty() || !g.listNumberTrue.empty()) return;
    g.num.assign(g.answerTrueString.size(), 0);
    g.listNumberTrue.assign(g.answerTrueString.size(), 0);
}

void markSlot(GameManager& g, size_t i, bool right) {
    g.listNumberTrue[i] = right ? 1 : 0;
    if (right) g.checkTrue2();
}

/// "Num1" … "Num4": a digit step in number rooms, then a letter step in word rooms.
void turnWheel(const Press& p, int k) {
    GameManager& g = p.game;
    const size_t i = static_cast<size_t>(k - 1);
    const std::string wheel = "wheel " + std::to_string(k);
    if (!has(i, p.room.btnNum.size()) || !p.room.btnNum[i]) {
        p.mistake("the room has no " + wheel + " (" + std::to_string(p.room.btnNum.size()) +
                  " in btnNum)");
        return;
    }
    rt::TextLabel* label = labelOf(p.room.btnNum[i].node()->child(0));
    if (!label) {
        p.mistake(wheel + " needs a label on its child 0");
        return;
    }
    const bool digits = g._getNumber > 0;
    const bool letters = g._gettWord > 0;
    if (letters) ensureLetterCounters(g);
    const bool counted = has(i, g.num.size()) && has(i, g.listNumberTrue.size());
    if ((digits && !(counted && has(i, g.answerTrue.size()))) ||
        (letters && !(counted && has(i, g.answerTrueString.size())))) {
        p.mistake("the answer has no slot " + std::to_string(k) + " for " + wheel + " (" +
                  std::to_string(g.listNumberTrue.size()) + " slots)");
        return;
    }
    if (letters && g.alphabet.size() < kLetters) {
        p.mistake("letter wheels need " + std::to_string(kLetters) +
                  " letters in the play scene's alphabet, it has " +
                  std::to_string(g.alphabet.size()));
        return;
    }

    if (digits) {
        int& value = g.num[i];
        value += 1;
        if (value > 9) value = 0;
        label->text = std::to_string(value);
        markSlot(g, i, value == g.answerTrue[i]);
    }
    if (letters) {
        // The counter holds the letter of the next press. A counter outside the alphabet
        // (only a number step can move it there) starts the letters again.
        int& value = g.num[i];
        if (value > kLetters - 1 || value < 0) value = 0;
        const std::string& letter = g.alphabet[static_cast<size_t>(value)];
        label->text = letter;
        markSlot(g, i, letter == g.answerTrueString[i]);
        value += 1;
    }
}

/// "Num371" … "Num374": the wheel's paged view starts again on its first page, which shows the
/// digit before the press, and rolls on to its second page, which shows the new digit.
void rollWheel(const Press& p, int k) {
    GameManager& g = p.game;
    MapLevel& m = p.room;
    const size_t i = static_cast<size_t>(k - 1);
    rt::Node* view = has(i, m.level9.size()) ? m.level9[i].get() : nullptr;
    rt::Node* content = has(i, m.listGameobj.size()) ? m.listGameobj[i].get() : nullptr;
    const std::string wheel = "rolling wheel " + std::to_string(k);
    if (!view || !view->pages || !content) {
        p.mistake(wheel + " needs a paged view in level9 and its content in listGameobj (" +
                  std::to_string(m.level9.size()) + " and " + std::to_string(m.listGameobj.size()) +
                  " entries)");
        return;
    }
    auto pageLabel = [&](int page) {
        rt::Node* n = content->child(page);
        return labelOf(n && n->child(0) ? n->child(0)->child(0) : nullptr);
    };
    rt::TextLabel* before = pageLabel(0);
    rt::TextLabel* after = pageLabel(1);
    if (!before || !after) {
        p.mistake(wheel + " needs two pages, each with a label on its child 0's child 0");
        return;
    }
    if (!has(i, g.num.size()) || !has(i, g.answerTrue.size()) || !has(i, g.listNumberTrue.size())) {
        p.mistake("the answer has no slot " + std::to_string(k) + " for " + wheel + " (" +
                  std::to_string(g.listNumberTrue.size()) + " slots)");
        return;
    }

    view->pages->reinitialise();
    int& value = g.num[i];
    value += 1;
    before->text = std::to_string(value - 1);
    if (value > 9) value = 0;
    after->text = std::to_string(value);
    markSlot(g, i, value == g.answerTrue[i]);
    view->pages->goTo(1);
}

}  // namespace

void MapLevel::btnManager() {
    SoundManager::play(engine(), 0);
    GameManager* game = gameManager.get();
    rt::Node* pressed = engine().pressedLast();
    if (!game || !pressed) return;
    if (game->gameOver) return;
    const Press p{*this, *game, *pressed};
    const std::string& name = pressed->name;

    if (name == "Hint") {
        openHint(p);
    } else if (name == "Skip") {
        offerSkip(p);
    } else if (name == "Close") {
        show(panelShowHints, false);
    } else if (name == "Right") {
        turnHintPage(p, +1);
    } else if (name == "Left") {
        turnHintPage(p, -1);
    } else if (name == "Cancel") {
        game->isPanelAnswer = 2;
    } else if (name == "open") {
        game->checklv9();
    } else if (name == "level4") {
        if (pressed->image) pressed->image->color = kOpaqueWhite;
        game->checklv9();
    } else if (name == "level5") {
        tapCounter(p);
    } else if (name == "PassLevel1") {
        passLevel1(p);
    } else if (name == "Off") {
        lightSwitch(p);
    } else if (auto k = numberAfter(name, "Num37", 1, kWheels)) {
        rollWheel(p, *k);
    } else if (auto w = numberAfter(name, "Num", 1, kWheels)) {
        turnWheel(p, *w);
    }
    // "On", "close" and every other name: the press sound only.
}

void MapLevel::felt() {
    SoundManager::play(engine(), 0);
}

}  // namespace game
