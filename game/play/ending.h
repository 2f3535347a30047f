#pragma once
// Ending: the closing scene shown once the last room is won. It is placed over the win panel
// (template "Ending/Ending"), so it is what the player sees first, whole and undimmed, and its
// own control leads on to the main menu; the win panel's controls stay under it as they are.
//
// Its fixed texts name their keys in the template (texts "ending.*"). The lines of the player's
// record are written here, from the texts `keys` in the player's language with the record taken
// from the store: "{doors}" (rooms passed without a skip), "{hints}" (rooms whose hint pages a
// stored hint opened) and "{skips}" (rooms skipped); again when the language changes. When it
// comes alive the two leaves of the way out open onto the light over `openSeconds`, and the
// `reveal` nodes appear one after another, `revealGap` seconds apart (the last is the way on).
// A tap anywhere on the ending (its "finish" handler) shows it whole at once.

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/part_ref.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace rt {
class Engine;
class Node;
class PrefStore;
}  // namespace rt

namespace game {

/// What the player did over the 42 rooms, as the store keeps it.
struct PlayerRecord {
    int doorsOpened = 0;
    int hintsUsed = 0;
    int roomsSkipped = 0;
};

PlayerRecord readPlayerRecord(const rt::PrefStore& prefs);

class Ending : public rt::Behaviour {
  public:
    static constexpr const char* kTemplate = "Ending/Ending";

    /// The lines of the record, and the text key of each at the same index.
    std::vector<rt::PartRef<rt::TextLabel>> labels;
    std::vector<std::string> keys;
    /// The two leaves of the way out: pictures drawn from their hinges, shrunk to nothing.
    rt::Ref<rt::Node> leftLeaf;
    rt::Ref<rt::Node> rightLeaf;
    std::vector<rt::Ref<rt::Node>> reveal;
    float openSeconds = 1.5f;
    float revealGap = 0.5f;

    /// Places the ending over `cover` (the win panel); logs and returns null when the template
    /// cannot be placed.
    static rt::Node* showOver(rt::Engine& engine, rt::Node* cover);

    void awake() override;
    void update(float dt) override;
    bool idle() const override { return !opening; }
    void onLanguageChanged() override;
    /// A tap on the ending: the press sound, and the whole scene at once if it is still
    /// unfolding.
    void finish();

    static void describe(rt::ClassBuilder<Ending>& c);

  private:
    rt::TimedSequence unfold();
    void writeRecord();

    void showWhole();

    float opened = 0;  // 0 closed … 1 open
    bool opening = false;
    bool whole = false;  // every reveal node is on show
};

}  // namespace game
