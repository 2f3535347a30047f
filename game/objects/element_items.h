#pragma once
// ElementItems: the contact marker of an object that the draggable items react to. The items
// count their contacts with a marked "bonsai" or "ball" object in `count` and act on the first
// one only. The marker itself enlarges the label of an "image" object while the two overlap
// (a magnifying glass over fine print, a torch's light over scratched digits): the other
// object's child 0 label, not its own.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/registry.h"

namespace game {

class ElementItems : public rt::Behaviour {
  public:
    /// How many times a draggable item's trigger area has entered this object's; only grows.
    int count = 0;
    rt::Ref<rt::Node> ball;  // a reference the template may set; no step reads it
    /// The font sizes of an "image" object's label while this marker is over it, and after.
    float litSize = 50;
    float restSize = 10;
    /// True: the reveal chime sounds the first time each "image" object is lit, so that a
    /// find is heard.
    bool chime = false;

    /// A finger on the marked object itself (a balloon, the bonsai): it does not move, but the
    /// press sound tells the touch was felt.
    void onPointerDown() override;
    /// An "image" object entering: its child 0 label grows to font size `litSize`.
    void onTriggerEnter(rt::Node& other) override;
    /// An "image" object leaving: its child 0 label shrinks to font size `restSize`.
    void onTriggerLeave(rt::Node& other) override;

    static void describe(rt::ClassBuilder<ElementItems>& c);

  private:
    std::vector<rt::Ref<rt::Node>> lit;  // the "image" objects lit so far, for the chime
};

}  // namespace game
