#pragma once
// ClueCard: the room's clue card, which the player can fold away into a small tab and open
// again, so that the top of the room shows. On a room's first visit the card is open; on later
// visits it is as the player last left it (stored, so a restart keeps it). Carried by the shared
// chrome (Map/Parts/Chrome); the card and the tab both bind their press to `toggle`.

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/registry.h"

namespace game {

class ClueCard : public rt::Behaviour {
  public:
    rt::Ref<rt::Node> card;  // the open card (the clue text lies on it)
    rt::Ref<rt::Node> tab;   // shown instead of the card while it is folded away

    void awake() override;
    /// Folds the card away, or opens it again; the choice is stored.
    void toggle();

    static void describe(rt::ClassBuilder<ClueCard>& c);

  private:
    void show(bool open);
};

}  // namespace game
