#pragma once
// MapLevel: the room controller, carried on the root of every room template "Map/LevelN".
//
// It comes alive after the play scene's set-up has placed the template (so the answer model of
// GameManager is complete by then), shows the room title and the hint / skip counters, picks
// the clue and help texts by the language on show (again when the player switches), hands the hint
// picture to the play scene and resets the door; its last set-up steps belong to the room mechanics
// (the keypad first). Once per frame it runs the room's effects: the "ani8" flight, the `lip` sweep
// and room 4's hold timer.
//
// The play scene, the room objects and the room mechanics reach it through `instance` and read
// and write its public fields directly. One source file per concern: map_level.cpp (set-up,
// door, answer panel, pause), map_level_effects.cpp (per-frame effects), map_level_keypad.cpp
// (answer keypad and guess history), map_level_buttons.cpp (the general room buttons),
// map_level_reveal.cpp (the element reveal), map_level_balls.cpp (the balloons), and one file
// each for the dials, tiles, flashes and pairs named below; map_level_control_check.cpp and
// map_level_mechanism_check.cpp check the controls bound to them.

#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/part_ref.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace game {

class GameManager;

class MapLevel : public rt::Behaviour {
  public:
    /// The room controller of the room on show; null once it is gone.
    static rt::Ref<MapLevel> instance;
    /// Per-frame effect: 1 = the "ani8" flight, 3 = the `lip` sweep, anything else = none.
    int count = 0;
    /// General state counter; among others the keypad's cursor (index of the next slot).
    int number = 0;
    int countlv7 = 0;
    int numberSkips = 0;
    int numberHints = 0;
    int numberlv41 = 0;
    /// 1 once this room's hint is unlocked.
    int numberShowHints = 0;
    int nextHelp = 0;

  private:
    rt::Ref<GameManager> gameManager;  // the scene's play controller, found at set-up

  public:
    rt::Ref<rt::Node> door;  // its animator's "int": 0 rest, 1 rattling, 2 open
    rt::Ref<rt::Node> panelAnswer;
    rt::Ref<rt::Node> panelAnswer1;  // carries a picture
    rt::Ref<rt::Node> lip;           // carries a picture whose fill the sweep changes
    rt::Ref<rt::Node> dark;
    rt::Ref<rt::Node> dark1;
    /// The room's slot nodes: typed answer slots (label + animator), wheels, markers.
    std::vector<rt::Ref<rt::Node>> level9;
    std::vector<rt::PartRef<rt::ButtonControl>> btnNum;
    std::vector<rt::SpriteRef> level7;
    std::vector<rt::Ref<rt::Node>> listGameobj;
    rt::Ref<rt::Node> effect;
    rt::Ref<rt::Node> _ani8;
    std::string languageVn;
    std::string languageEl;
    rt::SpriteRef imageHints;
    rt::PartRef<rt::TextLabel> txtLevel;
    rt::PartRef<rt::TextLabel> txtHints;
    rt::PartRef<rt::TextLabel> txtSkips;
    rt::PartRef<rt::TextLabel> txtClueHints;  // may be absent
    std::vector<rt::Ref<rt::Node>> listElement;
    /// Direction of the next `lip` sweep: true empties the picture, false fills it.
    bool start = false;
    bool startlv34 = false;
    rt::Ref<rt::Node> panelShowHints;
    std::vector<std::string> VN;
    std::vector<std::string> ENG;
    std::vector<rt::PartRef<rt::TextLabel>> txtHelp;
    std::vector<rt::Ref<rt::Node>> listHints;

    /// Sets up the room (see the top of this file).
    void awake() override;
    /// The per-frame room effects.
    void update(float dt) override;
    /// No flight, no sweep and no hold in room 4 under way.
    bool idle() const override;
    /// Shows the clue and help texts of the language the player switched to.
    void onLanguageChanged() override;

    /// Asks the play scene to open the answer panel, unless the room is won.
    void btn();
    /// Rattles the door: "int" 1, back to 0 half a second later; nothing once the room is won.
    void animatorDoor();
    /// Pauses the game (time scale 0) and shows the play scene's pause panel; only the press
    /// sound once the room is won or while the scene is changing.
    void back();
    rt::TimedSequence closeAnimatorDoor();

    /// Keypad set-up: shows the cursor at the start in the rooms that want it.
    void maplv10();
    /// The keypad's key handler: type, delete, clear, submit a guess.
    void btnLv10();

    /// The general room buttons (hint and skip offers, hint pages, answer-panel cancel, one-press
    /// solutions, tap counter, light switch, wheels), by the name of the control pressed last;
    /// once the room is won, only the press sound.
    void btnManager();
    /// A tap on a thing of the room that has nothing to do, or nothing yet: a cover that is
    /// not off, the picture of a close-up. The press sound only, so that the tap is felt.
    void felt();
    /// The element reveal (elements, hint picture, animation steps, screws, the flight and the
    /// sweep), by the name of the control pressed last; it keeps working after the win.
    void btnShowElement();
    /// After `time` seconds: `job`'s "int" becomes `i` and `job1` (if any) takes presses again.
    rt::TimedSequence closeAnimatorani(rt::Ref<rt::Node> job, int i, float time,
                                       rt::Ref<rt::Node> job1);
    /// A draggable item (`job2`) touched ball `job`, named by its number: the ball pops and its
    /// marks fade; at the fifth ball the code shows and `job2` stops.
    void closeAni8(rt::Node& job, rt::Node& job2);
    /// Registers btnManager and btnShowElement and the check of the controls bound to them.
    static void describeButtons(rt::ClassBuilder<MapLevel>& c);

    // ---- Dials, knobs and press sequences (map_level_dials.cpp) ----
    // Each press plays the press sound first. A control addressing a slot that the answer
    // model lacks is logged and changes nothing.
    /// Dial "1" … "6": turns it two steps and records the value of its first step by table A.
    void maplevel4();
    /// Dial "1" … "6": the same turn, recorded by table B.
    void maplevel5();
    /// Sequence button "1" … "6": lights when it is the next of the answer, else resets all.
    void maplevel7();
    /// Knob "Num1" … "Num4", picture button "button1" … "button4", "Cancel" (closes the panel).
    void maplevel8();
    /// Turns dial `job`: one step at once, a second one 0.4 seconds later, then idle again.
    rt::TimedSequence showanimatorlv4(rt::Ref<rt::Node> job);
    /// 0.3 seconds after a wrong sequence press: every button unlit, the sequence from the start.
    rt::TimedSequence showlv7();

    // ---- Toggle tiles (map_level_tiles.cpp) ----
    /// "btn" flips its row and column of `level9`; "button1" … "button9" flip a switch slot;
    /// "Cancel" closes the answer panel. Works after the win too.
    void maplevel9();

    // ---- Flash-count buttons (map_level_flashes.cpp) ----
    /// Set-up: in room 16 every marker of `level9` starts unlit ("int" 0).
    void showlv12();
    /// Flash button "1" … "4": flashes as many times as that digit of the answer; a press
    /// while it is still counting is only heard.
    void btnLv12();
    /// One flash of button `job` (0.5 s lit, 0.4 s dark), then the next, until `flashesShown`
    /// reaches its digit.
    rt::TimedSequence animationLv12(rt::Ref<rt::Node> job, int flashesShown);

    // ---- Pair matching (map_level_pairs.cpp) ----
    /// Card "btn": turns it up; the second card of a try is judged against the first.
    void mapLevel26();
    /// Turns card `job` face up and, for the second card of a try, judges the pair.
    rt::TimedSequence showLv26On(rt::Ref<rt::Node> job);
    /// Turns the two cards of a failed try face down again and ends the try.
    rt::TimedSequence showLv26Off();

    static void describe(rt::ClassBuilder<MapLevel>& c);

  private:
    /// True once the play scene reports the room won.
    bool won() const;
    /// The clue and help texts of the current language into their labels.
    void showTexts(int room);
    /// Adds the seven typed digits as a row of the guess history, then checks them.
    void submitGuess();

    /// True when slot k (from 1) is in the answer model; otherwise logs that `control`, pressed
    /// for handler `who`, addresses a slot the room does not have.
    bool hasSlot(int k, const std::string& who, const rt::Node& control) const;
    /// Records value v for slot k: `num`, then `listNumberTrue` by whether it is right; a right
    /// slot asks the play scene whether the room is won (not again once it is). Slot k must exist.
    void recordSlot(int k, int value);
    /// A dial press for handler `who`, its value read from the dial's step by `table`.
    void pressDial(const char* who, int (*table)(int step));
    /// The content check of the mechanisms' controls (map_level_mechanism_check.cpp).
    static void checkMechanisms(const MapLevel& room,
                                const std::function<void(std::string)>& report);

    /// The flash buttons still counting (map_level_flashes.cpp), and taking one out of them.
    std::vector<rt::Ref<rt::Node>> flashing;
    void stopFlashing(const rt::Node& button);

    float time = 0;  // room 4's hold timer, in seconds
};

}  // namespace game
