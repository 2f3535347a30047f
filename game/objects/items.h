#pragma once
// Items: a room object that the player presses, drags and lets go, and that reacts to the
// trigger areas it touches. What a drag does is chosen by the drag mode `count`:
//   0   follows the finger sideways, with the drag sound on the first held frame of each press;
//   1   a sideways slider kept within ±140 canvas units of its parent;
//   2+  hangs 2 world units above the finger and goes back where it was pressed on release;
//       letting go over a target (`start`, `ball`) acts by the item's `level`: room 1 opens the
//       lock, 30 fills the glass, 36 pours (items_pouring.cpp), 38 wakes the keypad; the key
//       of room 1's kind and the card of room 38 are used up there and stay hidden.
// In rooms 4 and 5 (the stored current room) the item does not follow the finger: room 4's
// press and release feed the room controller's hold timer (its `number`: 1 pressed, 2
// released); room 5's slider-mode item (count below 2) is the bolt, which slides only while the
// finger is in the band from −1.3 to −0.3 world units high, stays within ±154, and solves the
// room at its right end. A free item in room 5 is dragged as in any room.
// Pointer positions are the runtime's world units (the screen is 10 units tall).
//
// Contacts (items_contacts.cpp): a first touch of a "bonsai" starts openAni8, which removes
// the room's slot nodes one each 0.1 seconds; a first touch of a "ball" pops it through the
// room controller's closeAni8; the target tags set `start` and `ball`.

#include <functional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/observer.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace game {

class MapLevel;

class Items : public rt::Behaviour {
  public:
    /// The item that came alive last; null once it is gone.
    static rt::Ref<Items> instance;

  private:
    rt::Ref<MapLevel> gameManager;  // the room controller, found when the item comes alive
    rt::Vec3 pos;                   // local position at the last press; restored on release

  public:
    /// True while the item is over a target; in room 5, true once the bolt reached its end.
    bool start = false;
    /// The room the item belongs to, as its template writes it; selects the drop's effect.
    int level = 0;
    /// The drag mode: 0 sideways, 1 slider within ±140, 2+ free, returns.
    int count = 0;
    /// Slot nodes removed by openAni8 so far; in room 5, times the bolt reached its end.
    int number = 0;
    /// Held frames since the last release.
    int numberMove = 0;
    rt::SpriteRef lv2;  // the picture a drop in room 1 puts on the target
    /// Room 36: what the jug holds, 0 … its capacity (the number on its child 1 label).
    int countpail = 0;
    /// The last target the item entered (a tagged object); kept after leaving it.
    rt::Ref<rt::Node> ball;

    void awake() override;
    void onPointerDown() override;
    void onPointerHeld() override;
    void onPointerUp() override;
    void onTriggerEnter(rt::Node& other) override;
    void onTriggerLeave(rt::Node& other) override;

    /// Removes the room's next slot node after 0.1 s and starts itself again; once none is
    /// left, stops the item (animator and contact area off, rotation reset).
    rt::TimedSequence openAni8();
    /// After 0.5 s: the animator off and the item back at its press position.
    rt::TimedSequence closeAni8();

    static void describe(rt::ClassBuilder<Items>& c);

  private:
    /// The content check: the parts and labels the item's mode and level need (items_check.cpp).
    static void checkItem(const Items& item, const std::function<void(std::string)>& report);

    void dragByMode(rt::Vec3 pointer);
    void slideBolt(rt::Vec3 pointer);
    /// The drop over `target` by the item's level; true when it used the item up (room 1's kind
    /// puts the item's picture on the target, room 38's wakes the keypad with it).
    bool dropOn(rt::Node& target);

    // ---- Pouring (items_pouring.cpp) ----
    /// Room 36: this jug, let go over `target`, fills, empties or pours into it.
    void pour(rt::Node& target);
    /// The jug's capacity from its child 1 label; 0 (and the jug emptied) when it is not a
    /// decimal number.
    int capacity();
    /// Shows `amount` on the jug's child 3 label and as the fill of its "Water" picture, out of
    /// `full`.
    void showAmount(rt::Node& jug, int amount, int full);
    /// A pour that does not fit: the wrong-answer sound, and the jug shakes.
    void refusePour();
    rt::TimedSequence shake();
};

}  // namespace game
