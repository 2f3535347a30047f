#pragma once
// GameManager: the play scene's controller, the controller of the one room on show.
//
// When the play scene comes alive (awake) it reads the current room from the stored progress,
// shows its background, places the room template "Map/LevelN" under the canvas and builds the
// answer model from the room's level record; the room template's own controllers come alive
// after that and find the model complete. It then checks answers, plays the win and failure
// sequences and runs the answer panel's open / close animation.
//
// Answer model, one entry per answer slot, slot k at index k − 1:
//   answerTrue        the right value of each number slot
//   num               the value the player has set (0 at the start)
//   listNumberTrue    1 where the slot counts as right
//   answerTrueString  the right text of each word slot
//
// One source file per concern: game_manager.cpp (set-up), game_manager_records.cpp (the level
// record accessors), game_manager_answers.cpp (the checks, the unlock rule, the wrong-answer
// path), game_manager_win.cpp (the win sequence), game_manager_panel.cpp (the answer panel),
// game_manager_switches.cpp (music and sound), game_manager_navigation.cpp (the play scene's
// panels and the ways out of the room).

#include <limits>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/observer.h"
#include "platform/core/part_ref.h"
#include "platform/core/parts.h"
#include "platform/core/registry.h"
#include "platform/core/sequence.h"

namespace game {

class GameManager : public rt::Behaviour {
  public:
    /// The right value given to a number slot whose record entry is missing or not an integer:
    /// no key or mechanism produces it, and such a slot never counts as right, so the room
    /// cannot be won by accident.
    static constexpr int kUnreachableAnswer = std::numeric_limits<int>::min();

    /// The controller of the play scene on show; set at set-up, null once it is gone.
    static rt::Ref<GameManager> instanceGame;
    int numberTrue = 0;
    int numberTarget = 0;
    int level = 0;
    int _gettWord = 0;
    int _getNumber = 0;
    /// Request to the answer-panel animation: 0 none, 1 open, 2 close.
    int isPanelAnswer = 0;
    int levelLock = 0;
    rt::Ref<rt::Node> panelWin;
    rt::Ref<rt::Node> canvas;
    rt::Ref<rt::Node> effect1;
    rt::Ref<rt::Node> effect2;
    rt::Ref<rt::Node> effect3;
    rt::Ref<rt::Node> effect4;
    rt::Ref<rt::Node> effect5;
    rt::Ref<rt::Node> panelPause;
    rt::Ref<rt::Node> panelRate;
    rt::Ref<rt::Node> panelBuyHints;
    rt::Ref<rt::Node> panelBuySkips;
    std::vector<int> answerTrue;
    std::vector<int> listNumberTrue;
    std::vector<int> num;
    std::vector<std::string> answerTrueString;
    std::vector<std::string> alphabet;
    /// The on-screen keys; child 0 of each carries the key's caption.
    std::vector<rt::Ref<rt::Node>> btnKey;
    bool gameOver = false;
    rt::Ref<rt::Node> backGroud;  // carries the background picture
    rt::Ref<rt::Node> panelHint;
    rt::Ref<rt::Node> panelSkip;
    rt::Ref<rt::Node> panelLoading;
    std::vector<rt::SpriteRef> spritesBg;    // entry N − 1 belongs to room N
    rt::Ref<rt::Node> spriteHints;           // carries the room's hint picture
    std::vector<rt::SpriteRef> spriteSound;  // [0] on, [1] muted
    std::vector<rt::SpriteRef> spriteMusic;  // [0] on, [1] muted
    std::vector<rt::SpriteRef> spriteRate;   // [0] empty star, [1] full star
    rt::PartRef<rt::ButtonControl> btnSound;
    rt::PartRef<rt::ButtonControl> btnMusic;
    int countSound = 0;
    int countMusic = 0;
    int countRate = 0;
    int numberStar = 0;
    int numberToRate = 0;
    std::vector<rt::PartRef<rt::ButtonControl>> btnRate;
    rt::PartRef<rt::TextLabel> txtContentRate;
    rt::PartRef<rt::TextLabel> txtTitleRate;
    rt::PartRef<rt::TextLabel> txtNotifyHints;
    rt::PartRef<rt::TextLabel> txtNotifySkips;
    int _numberTrue = 0;
    // Declared for the scene's wiring; no step of the game reads them.
    rt::PartRef<rt::TextLabel> txtHints;
    int number = 0;
    std::vector<rt::Ref<rt::Node>> answer;
    rt::Ref<rt::Node> btnClose;

    /// The play scene's set-up (see the top of this file).
    void awake() override;
    /// The answer panel's open / close animation.
    void update(float dt) override;
    /// The answer panel is neither opening nor closing.
    bool idle() const override { return isPanelAnswer != 1 && isPanelAnswer != 2; }

    // Level record of room index `level` (N − 1); `i` is a slot or key index from 0.
    int getNumber(int level) const;
    int getTarget(int level) const;
    int gettWord(int level) const;
    /// Entry i of "targetCurrentNumber" as an integer; kUnreachableAnswer (and a log line naming
    /// the room) when it is missing or not an integer.
    int getTargetNumber(int level, int i) const;
    /// Entry i of "targetCurrentWord" as text; empty when missing.
    std::string getTargetWord(int level, int i) const;
    /// Entry i of "key" as text; empty when missing.
    std::string getKey(int level, int i) const;

    /// A typed answer is complete: compares the slot texts with the answer; wins or fails.
    void checkTrue();
    /// A per-slot mechanism changed a slot: wins once every entry of listNumberTrue is 1.
    void checkTrue2();
    /// The room's own mechanism reports it solved: wins.
    void checklv9();

    /// The win sequence: sounds, panel close, door, effects and fireworks, then the win panel.
    rt::TimedSequence showEffect();
    rt::TimedSequence showfirework();
    /// The red wrong-answer notice, shown 0.5 seconds after a wrong answer until the slots empty
    /// 2 seconds after it.
    rt::TimedSequence showfail();
    /// Empties the answer slots and puts the cursor back on slot 0 after `time` seconds.
    rt::TimedSequence failGame(float time);

    /// Applies countMusic / countSound (0 on, 1 muted) to the switch picture and the source;
    /// any other value changes nothing.
    void changeVolumeMusic();
    void changeVolumeSound();

    static void describe(rt::ClassBuilder<GameManager>& c);

  private:
    float time = 0;  // the answer panel's current scale

    /// The stored value of `key` (default 1) clamped to low … high, logged when it was outside.
    int readInRange(const std::string& key, int low, int high) const;
    void showBackground();
    void placeRoom();
    void readAnswerModel();
    /// "Target" of the record, at most a sane number of slots.
    int slotCount(int index) const;
    void labelKeys();
    /// A count of the record ("number", "Target", "word"): 0 when missing or not an integer.
    int readCount(int level, const char* key) const;
    void applyUnlockRule();
    /// Writes a progress value to the store at once; a failed write is logged.
    void store(const std::string& key, int value);
    void log(const std::string& line) const;

    // ---- In-room panels and navigation (game_manager_navigation.cpp) ----------------------
    // Leaving the room (back, replay, next, home, a spent stored skip) shows the loading cover
    // and loads the next scene 0.2 seconds later. The first such press sets `leaving`; until the
    // scene changes, every later press that would move progress or leave again (the four
    // navigation controls, spending a stored hint or skip, asking for a video) only plays the
    // press sound, so two quick "next" presses advance one room. A player's double tap is no
    // mistake, so it writes no log line.
  public:
    /// The play scene's own panel controls, by the pressed control's name: pause, switches and
    /// the stored hint and skip while the room is played; only the rating prompt once it is won.
    void btnManager();
    /// The hint offer: "Show" asks for a rewarded video that grants a hint, "Cancel" closes.
    void btnBuyHints();
    /// The skip offer: "Show" asks for a rewarded video that grants a skip, "Cancel" closes.
    void btnBuySkips();
    /// Leaves for the room select.
    void back();
    /// Plays the room again from its stored state.
    void replay();
    /// Moves on to the next room under the advance rule (room 42 reloads itself).
    void next();
    /// Leaves for the main menu.
    void home();
    /// Opens the app's page in the platform's app store ("market://details?id=" + package).
    void showRate();
    /// Waits 0.2 seconds of scaled time, then loads `scene` in place of the play scene.
    rt::TimedSequence showScene(std::string scene);

    /// True once a way out of the room has begun: the loading cover is up and the next scene
    /// loads shortly. The pause control and the back key do nothing then.
    bool sceneChanging() const { return leaving; }

    static void describeNavigation(rt::ClassBuilder<GameManager>& c);

  private:
    bool leaving = false;  // a scene change has begun; see above
    void leaveFor(const std::string& scene, bool advance);
    void requestFullAds();
    void applyAdvanceRule();
    void flipSwitch(int& count, const std::string& key, void (GameManager::*apply)());
    void spendHint();
    void spendSkip();
    void offerVideo(int reward, rt::Ref<rt::Node>& offer);
    void chooseStars(int stars);
    void confirmRating(rt::Node* pressed);
    void showThanks(rt::Node* pressed);
    void closeRating();
};

}  // namespace game
