#pragma once
// MenuManager: the room select's controller (scene "Select"). When the screen comes alive it
// reads the stored progress once and builds the grid: every room button is renamed to its room
// number ("1" … "42"), labelled with two digits ("01" … "42") and shows one of three pictures
// (locked, passed, or open: the room to play next or a skipped one). The paged view that holds
// the buttons opens on its second page once more than 21 rooms are unlocked.
//
// A press on a room button plays that room when it is unlocked; a locked room only logs "No".
// The screen changes no progress but the current room ("Level").
//
// Stored values from outside the game: "LevelLock" outside 1 … 43 is used clamped (and logged),
// so the first room can always be played; a button whose name is not a room number 1 … 42 only
// plays the press sound and logs.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"

namespace game {

class MenuManager : public rt::Behaviour {
  public:
    /// The room buttons in room order: entry N − 1 is room N's. Each carries a picture and a
    /// child 0 with the number label.
    std::vector<rt::Ref<rt::Node>> listLevel;
    /// Per room, entry N − 1: the stored skip flag "Int" + (N − 1), read when the screen comes
    /// alive.
    std::vector<int> listInt;
    std::vector<rt::SpriteRef> listSpirte;  // [0] locked, [1] passed, [2] open
    int levelUnLock = 0;                    // the stored current room, "Level"
    int LevelLock = 0;                      // the stored highest unlocked room, "LevelLock"

    /// Builds the grid and opens the paged view on its page.
    void awake() override;

    /// Bound to every room button: plays the pressed room when it is unlocked.
    void play();
    /// Bound to the back control: to the main menu.
    void back();

    static void describe(rt::ClassBuilder<MenuManager>& c);

  private:
    void buildButton(size_t index);
    void showPicture(rt::Node& button, size_t entry);
    /// Opens the view holding the room buttons on its first or second page.
    void openPage();
    void log(const std::string& line) const;
};

}  // namespace game
