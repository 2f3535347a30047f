// The play scene's own panels and the ways out of a room: pause and resume, the music and sound
// switches, spending a stored hint or skip, the two video offers, the rating prompt, and back,
// replay, next and home through the loading cover and the 0.2-second scene change.
//
// Every handler plays the press sound (slot 0) first; the four navigation controls play it after
// asking for the full-screen advertisement, as the way out is ordered.
#include <string>

#include "game/ads/ads_manager.h"
#include "game/ads/game_settings.h"
#include "game/chrome/refusal.h"
#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/contants.h"
#include "game/progress/current_room.h"
#include "game/progress/level_handler.h"
#include "game/room/map_level.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

namespace {

const std::string kStorePage = "market://details?id=";

void show(const rt::Ref<rt::Node>& node, bool on) {
    if (node) node->setActive(on);
}

std::string pressedName(const rt::Engine& engine) {
    const rt::Node* pressed = engine.pressedLast();
    return pressed ? pressed->name : std::string();
}

/// The star count of a rating control "Start1" … "Start5", or 0 for any other name.
int starsOf(const std::string& name) {
    if (name.size() != 6 || name.compare(0, 5, "Start") != 0) return 0;
    const char digit = name[5];
    return digit >= '1' && digit <= '5' ? digit - '0' : 0;
}

}  // namespace

void GameManager::describeNavigation(rt::ClassBuilder<GameManager>& c) {
    c.handler("btnManager", &GameManager::btnManager)
        .handler("btnBuyHints", &GameManager::btnBuyHints)
        .handler("btnBuySkips", &GameManager::btnBuySkips)
        .handler("back", &GameManager::back)
        .handler("replay", &GameManager::replay)
        .handler("next", &GameManager::next)
        .handler("home", &GameManager::home);
}

// ---------------------------------------------------------------- panel controls

void GameManager::btnManager() {
    SoundManager::play(engine(), 0);
    rt::Node* pressed = engine().pressedLast();
    const std::string name = pressedName(engine());
    if (gameOver) {
        if (const int stars = starsOf(name)) {
            chooseStars(stars);
        } else if (name == "Confirm") {
            confirmRating(pressed);
        } else if (name == "CloseRate") {
            closeRating();
        }
        return;
    }
    if (name == "resume") {
        engine().timeScale = 1;
        show(panelPause, false);
    } else if (name == "Music") {
        flipSwitch(countMusic, Contants::music, &GameManager::changeVolumeMusic);
    } else if (name == "Sound") {
        flipSwitch(countSound, Contants::sound, &GameManager::changeVolumeSound);
    } else if (name == "Cancel") {
        show(panelHint, false);
    } else if (name == "Show") {
        spendHint();
    } else if (name == "Close") {
        if (MapLevel* room = MapLevel::instance.get()) show(room->panelShowHints, false);
    } else if (name == "CancelSkip") {
        show(panelSkip, false);
    } else if (name == "ShowSkip") {
        spendSkip();
    }
}

void GameManager::flipSwitch(int& count, const std::string& key, void (GameManager::*apply)()) {
    if (count != 0 && count != 1) {  // a value from outside the game: the switch rests
        log(switchOutOfRange(key, count));
        startSequence(shakeRefused(engine().pressedLast()));
        return;
    }
    count = count == 1 ? 0 : 1;
    store(key, count);
    (this->*apply)();
}

void GameManager::btnBuyHints() {
    offerVideo(1, panelBuyHints);
}

void GameManager::btnBuySkips() {
    offerVideo(2, panelBuySkips);
}

void GameManager::offerVideo(int reward, rt::Ref<rt::Node>& offer) {
    SoundManager::play(engine(), 0);
    const std::string name = pressedName(engine());
    if (name == "Cancel") {
        show(offer, false);
        return;
    }
    if (name != "Show" || leaving) return;
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        log("no advertising controller: no video can be offered");
        return;
    }
    // With no video ready the offer shows its notice; asked again, the notice shakes, so the
    // second refusal is seen as well as the first.
    rt::Node* notice = (reward == 1 ? txtNotifyHints : txtNotifySkips).node();
    const bool refusedBefore = notice && notice->activeInHierarchy() && !ads->isHaveReward();
    ads->numberReward = reward;
    ads->showRewardAdsVideo();
    if (refusedBefore) startSequence(shakeRefused(notice));
}

// ---------------------------------------------------------------- stored hint and skip

void GameManager::spendHint() {
    if (leaving) return;
    MapLevel* room = MapLevel::instance.get();
    if (!room) {
        log("no room on show: no hint spent");
        return;
    }
    // The store is the truth: an edit from outside the game may have emptied it since the room
    // was set up. Nothing is spent then, so the counter never goes below 0.
    const int stored = engine().prefs().getInt(Contants::hint, 0);
    if (room->numberHints < 1 || stored < 1) {
        log("no hint held (room " + std::to_string(room->numberHints) + ", stored " +
            std::to_string(stored) + "): nothing spent");
        show(panelHint, false);
        return;
    }
    room->numberHints = room->numberHints - 1;
    if (room->numberHints == 0 && room->txtHints.node()) room->txtHints.node()->setActive(false);
    if (room->txtHints) room->txtHints->text = std::to_string(room->numberHints);
    store(Contants::hint, room->numberHints);
    show(panelHint, false);
    room->numberShowHints = 1;
    store("listHint" + std::to_string(currentRoom(engine().prefs()) - 1), 1);
    show(room->panelShowHints, true);
}

void GameManager::spendSkip() {
    if (leaving) return;
    MapLevel* room = MapLevel::instance.get();
    if (!room) {
        log("no room on show: no skip spent");
        return;
    }
    const int stored = engine().prefs().getInt(Contants::skip, 0);
    if (room->numberSkips < 1 || stored < 1) {
        log("no skip held (room " + std::to_string(room->numberSkips) + ", stored " +
            std::to_string(stored) + "): nothing spent");
        show(panelSkip, false);
        return;
    }
    leaving = true;
    show(panelLoading, true);
    requestFullAds();
    room->numberSkips = room->numberSkips - 1;
    if (room->numberSkips == 0 && room->txtSkips.node()) room->txtSkips.node()->setActive(false);
    if (room->txtSkips) room->txtSkips->text = std::to_string(room->numberSkips);
    store(Contants::skip, room->numberSkips);
    store(Contants::listInt + std::to_string(level - 1), 1);
    show(panelSkip, false);
    applyUnlockRule();
    applyAdvanceRule();
    startSequence(showScene("Play"));
}

// ---------------------------------------------------------------- rating prompt

void GameManager::chooseStars(int stars) {
    numberStar = stars;
    if (spriteRate.size() < 2) {
        log("spriteRate needs an empty and a full star picture");
        return;
    }
    for (size_t i = 0; i < btnRate.size(); ++i) {
        rt::Node* star = btnRate[i].node();
        if (!star || !star->image) continue;
        star->image->sprite = spriteRate[static_cast<int>(i) < numberStar ? 1 : 0];
    }
}

void GameManager::confirmRating(rt::Node* pressed) {
    if (numberStar < 1) return;  // no star chosen yet: the press is ignored
    countRate = -8;
    store(Contants::rate, -8);
    if (numberStar >= 4) {
        showRate();
        show(panelRate, false);
    } else {
        showThanks(pressed);
    }
}

void GameManager::showThanks(rt::Node* pressed) {
    // Keyed, so the thanks read in the player's language, and again after a language switch.
    const auto say = [this](rt::TextLabel& label, const char* key) {
        label.key = key;
        label.text = engine().text(key);
    };
    if (txtTitleRate) say(*txtTitleRate, "play.rate.thanks.title");
    if (txtContentRate) {
        txtContentRate->color = {1, 0, 0, 1};
        txtContentRate->fontSize = 70;
        txtContentRate.node()->localPosition = {0, -37, 0};
        say(*txtContentRate, "play.rate.thanks.text");
    }
    for (auto& star : btnRate)
        if (star.node()) star.node()->setActive(false);
    if (pressed) pressed->setActive(false);
}

void GameManager::closeRating() {
    numberToRate = 10;
    store(Contants::numberRate, 10);
    show(panelRate, false);
}

void GameManager::showRate() {
    const std::string package = readGameSettings(engine()).packageIdentifier;
    if (package.empty()) {
        log("no store package identifier in the settings: the store page is not opened");
        return;
    }
    if (!engine().services().links().open(kStorePage + package))
        log("the store page " + kStorePage + package + " could not be opened");
}

// ---------------------------------------------------------------- leaving the room

void GameManager::back() {
    leaveFor("Select", false);
}

void GameManager::replay() {
    leaveFor("Play", false);
}

void GameManager::next() {
    leaveFor("Play", true);
}

void GameManager::home() {
    leaveFor("Menu", false);
}

void GameManager::leaveFor(const std::string& scene, bool advance) {
    if (leaving) {
        SoundManager::play(engine(), 0);
        return;
    }
    leaving = true;
    engine().timeScale = 1;
    show(panelLoading, true);
    requestFullAds();
    SoundManager::play(engine(), 0);
    if (advance) applyAdvanceRule();
    startSequence(showScene(scene));
}

rt::TimedSequence GameManager::showScene(std::string scene) {
    co_await rt::seconds(0.2);
    if (engine().loadScene(scene)) co_return;
    // The engine has logged why; the player stays in the room and may try again.
    leaving = false;
    show(panelLoading, false);
}

void GameManager::requestFullAds() {
    if (AdsManager* ads = AdsManager::Instance()) ads->showFullAds();
}

void GameManager::applyAdvanceRule() {
    if (level >= LevelHandler::kRoomCount || level > levelLock) return;
    level = level + 1;
    store(Contants::Levels, level);
}

}  // namespace game
