// Pair matching: a memory game of face-down cards named "btn". The player turns up two cards
// per try (`listGameobj` holds the cards of the try on show); two cards whose symbols (the label
// on child 0) have the same text and the same colour vanish, each leaving a copy of `effect`;
// two that differ turn face down again. A card that is face up, and every card until a try is
// over, takes the tap and refuses it: the press sound, nothing turns.
// The judgement is heard: a pair plays the reveal chime, two cards that differ the wrong sound.
// Each vanishing card leaves its effect 35 units right of and above where it stood on screen.
// When the sixth pair has vanished, the four cards at `level9` entries 4, 5, 7 and 14 (which
// pair with nothing) turn up by themselves, lock and line up in a column at x = −70, and `lip`
// is shown. The mechanism only reveals; how the room is then solved is up to the room.
//
// Timing of a try, from the press on its second card: face on show at 0.25 s, judged at 0.5 s;
// a failed try starts turning back at 0.75 s, shows the backs at 1.0 s and is over at 1.25 s.

#include <array>
#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/room/map_level.h"
#include "game/room/room_mistake.h"
#include "platform/core/engine.h"

namespace game {

namespace {

constexpr double kTurnStep = 0.25;  // seconds between the steps of a turn
constexpr int kPairsToFind = 6;
constexpr const char* kHandler = "MapLevel.mapLevel26";
constexpr size_t kBack = 0;
constexpr size_t kFace = 1;
constexpr rt::Vec3 kEffectOffset{35, 35, 0};
constexpr int kWrongSound = 3;  // two cards that differ
constexpr int kPairSound = 6;   // a pair found

// The cards that pair with nothing, by `level9` entry, and where each ends in the column.
struct LastCard {
    size_t entry;
    rt::Vec3 place;
};
constexpr std::array kLastCards{LastCard{4, {-70, -210, 0}}, LastCard{5, {-70, 70, 0}},
                                LastCard{7, {-70, -70, 0}}, LastCard{14, {-70, 210, 0}}};

void setTurning(rt::Node& card, bool turning) {
    if (card.animator) card.animator->setInteger("int", turning ? 1 : 0);
}

const rt::TextLabel* symbolOf(const rt::Node& card) {
    const rt::Node* symbol = card.child(0);
    return symbol && symbol->label ? &*symbol->label : nullptr;
}

// Two colours are the same when the sum of the squared differences of their parts is below
// 1e-10.
bool sameColour(const rt::Color& a, const rt::Color& b) {
    const double dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10;
}

// Shows a card's face or back picture, with its symbol on show only on the face; a missing
// picture is logged and leaves the card's picture as it is.
void showSide(rt::Engine& engine, rt::Node& card, const std::vector<rt::SpriteRef>& pictures,
              size_t side) {
    if (side < pictures.size() && card.image)
        card.image->sprite = pictures[side];
    else
        logRoomMistake(engine, kHandler, card.name,
                       "has no picture " + std::to_string(side) + " in level7");
    if (rt::Node* symbol = card.child(0)) symbol->setActive(side == kFace);
}

// A card without a symbol matches nothing.
bool isPair(const rt::Node& first, const rt::Node& second) {
    const rt::TextLabel* a = symbolOf(first);
    const rt::TextLabel* b = symbolOf(second);
    return a && b && a->text == b->text && sameColour(a->color, b->color);
}

}  // namespace

void MapLevel::mapLevel26() {
    SoundManager::play(engine(), 0);
    rt::Node* card = engine().pressedLast();
    if (!card || !gameManager || gameManager->gameOver) return;
    // Once the sixth pair is found the four cards left over turn up by themselves: a tap then
    // must not start a try that would turn them face down again.
    if (card->name != "btn" || listGameobj.size() >= 2 || number >= kPairsToFind) return;
    for (const auto& turned : listGameobj)
        if (turned.get() == card) return;
    startSequence(showLv26On(card));
}

rt::TimedSequence MapLevel::showLv26On(rt::Ref<rt::Node> job) {
    setTurning(*job, true);
    listGameobj.push_back(job);
    co_await rt::seconds(kTurnStep);
    if (!job) co_return;
    showSide(engine(), *job, level7, kFace);
    co_await rt::seconds(kTurnStep);
    if (!job) co_return;
    setTurning(*job, false);
    if (listGameobj.size() != 2 || listGameobj[1].get() != job.get()) co_return;

    rt::Node* first = listGameobj[0].get();
    if (!first || !isPair(*first, *job)) {
        SoundManager::play(engine(), kWrongSound);
        startSequence(showLv26Off());
        co_return;
    }
    ++number;
    SoundManager::play(engine(), kPairSound);
    for (rt::Node* card : {first, job.get()}) {
        rt::Node* canvas = gameManager ? gameManager->canvas.get() : nullptr;
        rt::Node* copy = effect ? engine().instantiate(*effect, canvas) : nullptr;
        // The card's own position is local to its group; the copy goes under the canvas, so it
        // is placed by where the card is on screen.
        if (copy)
            copy->setCanvasPosition(card->canvasPosition() + kEffectOffset);
        else
            logRoomMistake(engine(), kHandler, card->name, "has no effect to leave behind");
        engine().destroy(*card);
    }
    listGameobj.clear();
    if (number != kPairsToFind) co_return;

    // The end: the four cards that pair with nothing turn up by themselves, lock and line up.
    std::vector<rt::Ref<rt::Node>> last;
    for (const LastCard& c : kLastCards) {
        rt::Node* card = c.entry < level9.size() ? level9[c.entry].get() : nullptr;
        if (!card)
            logRoomMistake(engine(), kHandler, "level9",
                           "has no card at entry " + std::to_string(c.entry) + " to reveal");
        last.push_back(card);
    }
    for (auto& card : last)
        if (card) setTurning(*card, true);
    co_await rt::seconds(kTurnStep);
    for (auto& card : last)
        if (card) showSide(engine(), *card, level7, kFace);
    co_await rt::seconds(kTurnStep);
    for (auto& card : last)
        if (card) setTurning(*card, false);
    co_await rt::seconds(kTurnStep);
    if (lip) lip->setActive(true);
    for (size_t i = 0; i < last.size(); ++i)
        if (last[i]) last[i]->localPosition = kLastCards[i].place;
}

rt::TimedSequence MapLevel::showLv26Off() {
    co_await rt::seconds(kTurnStep);
    for (auto& card : listGameobj)
        if (card) setTurning(*card, true);
    co_await rt::seconds(kTurnStep);
    for (auto& card : listGameobj)
        if (card) showSide(engine(), *card, level7, kBack);
    co_await rt::seconds(kTurnStep);
    for (auto& card : listGameobj)
        if (card) setTurning(*card, false);
    listGameobj.clear();
}

}  // namespace game
