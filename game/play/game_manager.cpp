// The play scene's set-up: the current room, its background, its template and its answer model.
#include "game/play/game_manager.h"

#include <algorithm>
#include <string>

#include "game/ads/ads_manager.h"
#include "game/progress/contants.h"
#include "game/progress/level_handler.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

rt::Ref<GameManager> GameManager::instanceGame;

namespace {

// Rooms whose slots all start as not right, even where the right value is the starting 0.
bool startsUnsolved(int room) {
    return room == 18 || room == 20 || room == 23 || room == 26;
}

// More answer slots than any room could show: a larger "Target" is a broken record.
constexpr int kMaxSlots = 64;

}  // namespace

// The strings are the names the scene's wiring goes by, so they have to stay in step with it, odd
// spellings such as "backGroud" included.
void GameManager::describe(rt::ClassBuilder<GameManager>& c) {
    c.field("numberTrue", &GameManager::numberTrue)
        .field("numberTarget", &GameManager::numberTarget)
        .field("level", &GameManager::level)
        .field("_gettWord", &GameManager::_gettWord)
        .field("_getNumber", &GameManager::_getNumber)
        .field("isPanelAnswer", &GameManager::isPanelAnswer)
        .field("levelLock", &GameManager::levelLock)
        .field("panelWin", &GameManager::panelWin)
        .field("canvas", &GameManager::canvas)
        .field("effect1", &GameManager::effect1)
        .field("effect2", &GameManager::effect2)
        .field("effect3", &GameManager::effect3)
        .field("effect4", &GameManager::effect4)
        .field("effect5", &GameManager::effect5)
        .field("panelPause", &GameManager::panelPause)
        .field("panelRate", &GameManager::panelRate)
        .field("panelBuyHints", &GameManager::panelBuyHints)
        .field("panelBuySkips", &GameManager::panelBuySkips)
        .field("answerTrue", &GameManager::answerTrue)
        .field("listNumberTrue", &GameManager::listNumberTrue)
        .field("num", &GameManager::num)
        .field("answerTrueString", &GameManager::answerTrueString)
        .field("alphabet", &GameManager::alphabet)
        .field("btnKey", &GameManager::btnKey)
        .field("gameOver", &GameManager::gameOver)
        .field("backGroud", &GameManager::backGroud)
        .field("panelHint", &GameManager::panelHint)
        .field("panelSkip", &GameManager::panelSkip)
        .field("panelLoading", &GameManager::panelLoading)
        .field("spritesBg", &GameManager::spritesBg)
        .field("spriteHints", &GameManager::spriteHints)
        .field("spriteSound", &GameManager::spriteSound)
        .field("spriteMusic", &GameManager::spriteMusic)
        .field("spriteRate", &GameManager::spriteRate)
        .field("btnSound", &GameManager::btnSound)
        .field("btnMusic", &GameManager::btnMusic)
        .field("countSound", &GameManager::countSound)
        .field("countMusic", &GameManager::countMusic)
        .field("countRate", &GameManager::countRate)
        .field("numberStar", &GameManager::numberStar)
        .field("numberToRate", &GameManager::numberToRate)
        .field("btnRate", &GameManager::btnRate)
        .field("txtContentRate", &GameManager::txtContentRate)
        .field("txtTitleRate", &GameManager::txtTitleRate)
        .field("txtNotifyHints", &GameManager::txtNotifyHints)
        .field("txtNotifySkips", &GameManager::txtNotifySkips)
        .field("_numberTrue", &GameManager::_numberTrue)
        .field("txtHints", &GameManager::txtHints)
        .field("number", &GameManager::number)
        .field("answer", &GameManager::answer)
        .field("btnClose", &GameManager::btnClose);
    describeNavigation(c);
}

void GameManager::awake() {
    // backKey() reaches the controller through this reference to ask sceneChanging(), and treats
    // null as no play scene.
    instanceGame = this;
    AdsManager::showBannerWhenUnlocked(engine());

    rt::PrefStore& prefs = engine().prefs();
    // The lock may stand one past the last room, which is how a player who has passed every room
    // is recorded. `level` has to name a real room, so its upper bound is one lower. Both are read
    // before the set-up calls below, which use `level` to find their picture, template and record.
    levelLock = readInRange(Contants::LevelLock, 1, LevelHandler::kRoomCount + 1);
    level = readInRange(Contants::Levels, 1, LevelHandler::kRoomCount);

    showBackground();
    placeRoom();
    readAnswerModel();
    labelKeys();

    countMusic = prefs.getInt(Contants::music, 0);
    countSound = prefs.getInt(Contants::sound, 0);
    // The two counts must be loaded before these calls, which apply them to the switches and the
    // sources.
    changeVolumeMusic();
    changeVolumeSound();

    countRate = prefs.getInt(Contants::rate, 1);
    numberToRate = prefs.getInt(Contants::numberRate, 5);
    // The replacement is held in memory only; the stored value stays as it was, so the line is
    // logged again at the next set-up.
    if (numberToRate <= 0) {
        log("stored \"" + Contants::numberRate + "\" " + std::to_string(numberToRate) +
            " is not a rating period; using 5");
        numberToRate = 5;
    }
}

int GameManager::readInRange(const std::string& key, int low, int high) const {
    // The default of 1 lies inside both ranges awake() asks for, so a new player's empty store
    // logs nothing. A stored room of 50 is used as 42 and logged, without being written back.
    const int stored = engine().prefs().getInt(key, 1);
    const int value = std::clamp(stored, low, high);
    if (value != stored)
        log("stored \"" + key + "\" " + std::to_string(stored) + " is outside " +
            std::to_string(low) + " … " + std::to_string(high) + "; the play scene uses " +
            std::to_string(value));
    return value;
}

void GameManager::showBackground() {
    // Room 1 takes entry 0. Too short a list leaves the scene's own picture in place.
    const size_t index = static_cast<size_t>(level - 1);
    if (index >= spritesBg.size()) {
        log("no background picture for room " + std::to_string(level) + " (" +
            std::to_string(spritesBg.size()) + " in spritesBg)");
        return;
    }
    if (backGroud && backGroud->image) backGroud->image->sprite = spritesBg[index];
}

void GameManager::placeRoom() {
    if (!canvas) log("no canvas: the room is placed at the scene's root");
    // Room 7 loads "Map/Level7". Without a canvas the parent is null.
    rt::Node* room =
        engine().instantiateTemplate("Map/Level" + std::to_string(level), canvas.get());
    if (!room) return;  // the engine has logged the missing template
    // These values replace whatever position, scale and size the template's root carries, so
    // editing them there has no effect in play.
    room->localPosition = {0, 0, 0};
    room->localScale = {1, 1, 1};
    room->sizeDelta = {4, 4};
}

// Builds the lists by appending and does not clear them first, so it must run once per controller;
// a second call would double the slots. A record may ask for number slots, word slots, both or
// neither, and both kinds take their count from the same "Target".
void GameManager::readAnswerModel() {
    const int index = level - 1;
    _getNumber = getNumber(index);
    if (_getNumber >= 1) {
        numberTarget = slotCount(index);
        // The three lists grow together, so one index addresses the same slot in each of them.
        for (int i = 0; i < numberTarget; ++i) {
            answerTrue.push_back(getTargetNumber(index, i));
            listNumberTrue.push_back(0);
            num.push_back(0);
        }
        // Slots start at 0, so one whose answer is 0 is right from the outset. Answers 0 and 4
        // give listNumberTrue 1 and 0; in room 18 the same answers would give 0 and 0. A slot
        // holding kUnreachableAnswer cannot match here.
        if (!startsUnsolved(level))
            for (size_t i = 0; i < num.size(); ++i)
                if (num[i] == answerTrue[i]) listNumberTrue[i] = 1;
    }
    _gettWord = gettWord(index);
    if (_gettWord >= 1) {
        numberTarget = slotCount(index);
        // Word slots get only their right text; num and listNumberTrue gain no entries for them.
        for (int i = 0; i < numberTarget; ++i) answerTrueString.push_back(getTargetWord(index, i));
    }
}

int GameManager::slotCount(int index) const {
    const int target = getTarget(index);
    // Only the upper end is limited. A target of 0 or less is returned unchanged, and the loops in
    // readAnswerModel() then add no slots.
    if (target <= kMaxSlots) return target;
    log("level record of room " + std::to_string(index + 1) + ": \"Target\" " +
        std::to_string(target) + " is more slots than a room can have; using " +
        std::to_string(kMaxSlots));
    return kMaxSlots;
}

void GameManager::labelKeys() {
    for (size_t i = 0; i < btnKey.size(); ++i) {
        rt::Node* key = btnKey[i].get();
        // A null entry and a key without children both end up in the log branch, and the loop goes
        // on, so one badly wired key does not leave the others without captions.
        rt::Node* caption = key ? key->child(0) : nullptr;
        if (!caption || !caption->label) {
            log("key " + std::to_string(i) + " of btnKey has no caption label on its child 0");
            continue;
        }
        // A room with fewer "key" entries than there are keys leaves the spare ones with an empty
        // caption, replacing any text authored in the scene.
        caption->label->text = getKey(level - 1, static_cast<int>(i));
    }
}

void GameManager::log(const std::string& line) const {
    engine().services().log().write("GameManager: " + line);
}

}  // namespace game
