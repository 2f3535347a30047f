// The room controller's set-up and its door, answer-panel and pause controls.

#include "game/room/map_level.h"

#include <string>

#include "game/menus/sound_manager.h"
#include "game/play/game_manager.h"
#include "game/progress/contants.h"
#include "game/progress/current_room.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game {

// Each controller that comes alive takes this over without a test, unlike LevelHandler, whose
// first holder stays.
rt::Ref<MapLevel> MapLevel::instance;

// Ties the text names of fields and handlers to the members. gameManager is left out because
// awake() looks it up in the scene. The checks only report what is wrong with the wiring; the code
// that uses these parts still tests most of them for null.
void MapLevel::describe(rt::ClassBuilder<MapLevel>& c) {
    c.field("count", &MapLevel::count)
        .field("number", &MapLevel::number)
        .field("countlv7", &MapLevel::countlv7)
        .field("numberSkips", &MapLevel::numberSkips)
        .field("numberHints", &MapLevel::numberHints)
        .field("numberlv41", &MapLevel::numberlv41)
        .field("numberShowHints", &MapLevel::numberShowHints)
        .field("nextHelp", &MapLevel::nextHelp)
        .field("door", &MapLevel::door)
        .field("panelAnswer", &MapLevel::panelAnswer)
        .field("panelAnswer1", &MapLevel::panelAnswer1)
        .field("lip", &MapLevel::lip)
        .field("dark", &MapLevel::dark)
        .field("dark1", &MapLevel::dark1)
        .field("level9", &MapLevel::level9)
        .field("btnNum", &MapLevel::btnNum)
        .field("level7", &MapLevel::level7)
        .field("listGameobj", &MapLevel::listGameobj)
        .field("effect", &MapLevel::effect)
        .field("_ani8", &MapLevel::_ani8)
        .field("languageVn", &MapLevel::languageVn)
        .field("languageEl", &MapLevel::languageEl)
        .field("imageHints", &MapLevel::imageHints)
        .field("txtLevel", &MapLevel::txtLevel)
        .field("txtHints", &MapLevel::txtHints)
        .field("txtSkips", &MapLevel::txtSkips)
        .field("txtClueHints", &MapLevel::txtClueHints)
        .field("listElement", &MapLevel::listElement)
        .field("start", &MapLevel::start)
        .field("startlv34", &MapLevel::startlv34)
        .field("panelShowHints", &MapLevel::panelShowHints)
        .field("VN", &MapLevel::VN)
        .field("ENG", &MapLevel::ENG)
        .field("txtHelp", &MapLevel::txtHelp)
        .field("listHints", &MapLevel::listHints)
        .handler("btn", &MapLevel::btn)
        .handler("animatorDoor", &MapLevel::animatorDoor)
        .handler("back", &MapLevel::back)
        .handler("btnLv10", &MapLevel::btnLv10)
        .handler("maplevel4", &MapLevel::maplevel4)
        .handler("maplevel5", &MapLevel::maplevel5)
        .handler("maplevel7", &MapLevel::maplevel7)
        .handler("maplevel8", &MapLevel::maplevel8)
        .handler("maplevel9", &MapLevel::maplevel9)
        .handler("btnLv12", &MapLevel::btnLv12)
        .handler("mapLevel26", &MapLevel::mapLevel26)
        .check([](const MapLevel& m, const std::function<void(std::string)>& report) {
            if (!m.door || !m.door->animator)
                report("door must be wired to a node with an animator");
            if (!m.txtLevel) report("txtLevel must be wired");
            if (!m.txtHints) report("txtHints must be wired");
            if (!m.txtSkips) report("txtSkips must be wired");
            if (m.imageHints.empty()) report("imageHints must name a picture");
            if (!m.panelShowHints) report("panelShowHints must be wired");
            if (m.listHints.empty()) report("listHints needs at least one hint page");
            // Both languages are measured against the labels: three labels with two VN texts are
            // reported, while spare texts are not.
            if (m.VN.size() < m.txtHelp.size() || m.ENG.size() < m.txtHelp.size())
                report("VN and ENG need a text for each of the " +
                       std::to_string(m.txtHelp.size()) + " txtHelp labels");
        })
        .check(&MapLevel::checkMechanisms);
    // btnManager and btnShowElement are missing from the list above because they are registered
    // here, on the same builder.
    describeButtons(c);
}

namespace {

// A count of 3 shows "3"; a count of 0 hides the label's whole node. This function never turns the
// node on again, so code that raises the count from 0 has to do that itself.
void showNumber(const rt::PartRef<rt::TextLabel>& label, int value) {
    if (!label) return;
    label->text = std::to_string(value);
    if (value == 0) label.node()->setActive(false);
}

}  // namespace

// The order matters at the end: the counters, the play controller and the hint flag are all in
// place before the keypad and flash set-up run.
void MapLevel::awake() {
    instance = this;
    rt::PrefStore& prefs = engine().prefs();
    numberHints = prefs.getInt(Contants::hint, 0);
    numberSkips = prefs.getInt(Contants::skip, 0);
    showNumber(txtHints, numberHints);
    showNumber(txtSkips, numberSkips);
    gameManager = engine().find<GameManager>();

    const int room = currentRoom(prefs);
    if (txtLevel) txtLevel->text = "Room " + std::to_string(room);
    // The key counts rooms from 0, so room 5 reads "listHint4". Clamping the room first keeps the
    // key between "listHint0" and "listHint41". A key never stored reads 0, a locked hint.
    numberShowHints = prefs.getInt("listHint" + std::to_string(room - 1), 0);

    showTexts(room);

    if (gameManager && gameManager->spriteHints && gameManager->spriteHints->image)
        gameManager->spriteHints->image->sprite = imageHints;
    if (door && door->animator) door->animator->setInteger("int", 0);

    maplv10();
    showlv12();
}

// The room's own texts come in two lists, English and Vietnamese; any other language shows the
// English ones.
void MapLevel::showTexts(int room) {
    // Only the exact code "vi" selects the Vietnamese texts.
    const bool vietnamese = engine().language() == "vi";
    if (txtClueHints) txtClueHints->text = vietnamese ? languageVn : languageEl;
    const std::vector<std::string>& helpTexts = vietnamese ? VN : ENG;
    for (size_t i = 0; i < txtHelp.size(); ++i) {
        // An unwired label is skipped but still uses up its index, so the labels after it keep
        // their own texts.
        if (!txtHelp[i]) continue;
        // Once one index is past the end, so are the later ones. The loop stops after a single log
        // line, and the remaining labels keep the text they had.
        if (i >= helpTexts.size()) {
            engine().services().log().write("MapLevel: room " + std::to_string(room) + " has no " +
                                            (vietnamese ? "VN" : "ENG") + " text for txtHelp " +
                                            std::to_string(i));
            break;
        }
        txtHelp[i]->text = helpTexts[i];
    }
}

// The texts are chosen again from the lists already held, so nothing is reloaded; the room number
// serves only the log line for a missing text.
void MapLevel::onLanguageChanged() {
    showTexts(currentRoom(engine().prefs()));
}

// Only a request is set here, and the panel itself is not touched. The sound comes before the
// test, so a press is heard even when it is refused.
void MapLevel::btn() {
    SoundManager::play(engine(), 0);
    if (gameManager && !gameManager->gameOver) gameManager->isPanelAnswer = 1;
}

// Without a play controller the room counts as not won, so the door can still rattle.
bool MapLevel::won() const {
    return gameManager && gameManager->gameOver;
}

void MapLevel::animatorDoor() {
    if (won()) return;  // the door stands open for good
    // The next `lip` sweep will therefore fill the picture.
    start = false;
    SoundManager::play(engine(), 1);
    if (door && door->animator) door->animator->setInteger("int", 1);
    // The sequence carries the delayed return to rest, so this handler ends at once and the door
    // is still rattling when it does.
    startSequence(closeAnimatorDoor());
}

// The door is tested again after the wait, because it may have gone during that half second.
rt::TimedSequence MapLevel::closeAnimatorDoor() {
    co_await rt::seconds(0.5);
    if (door && door->animator) door->animator->setInteger("int", 0);
}

// The controller is tested for null first, since the scene-change test calls into it. This is
// stricter than animatorDoor(), which works without a controller.
void MapLevel::back() {
    SoundManager::play(engine(), 0);
    // Once the room is won the win panel is on its way and the pause panel's resume would serve
    // nothing (a won room's panel controls serve only the rating prompt), so there is no pause;
    // nor while the room is being left, behind the loading cover.
    if (!gameManager || won() || gameManager->sceneChanging()) return;
    // Set only after the early return, so a refused press never stops the game's time.
    engine().timeScale = 0;
    if (gameManager && gameManager->panelPause) gameManager->panelPause->setActive(true);
}

}  // namespace game
