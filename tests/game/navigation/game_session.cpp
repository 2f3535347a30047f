/*
 * Drives a hosted game by pressing its controls and stepping frames, then reads back what was
 * stored, played and logged. The constructor fills the preferences, starts the host and discards
 * the startup log and audio. enterRoom builds on enterSelect, and both reach controls through
 * press, which resolves names with find. winRoom needs a room already on show, because it types
 * through the live game manager. heard and records drain one stream, so a call to either uses up
 * what the other would have returned.
 */
#include "tests/game/navigation/game_session.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "game/menus/sound_manager.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace game_test {

rt::LocalAdConfig watchedAds(rt::AdMode mode) {
    rt::LocalAdConfig c;
    c.mode = mode;
    c.autoComplete = true;
    return c;
}

GameSession::GameSession(const Stored& stored, rt::LocalAdConfig ads) {
    app::HostOptions o;
    o.content = DOORS_SOURCE_DIR "/tests/fixtures/game";
    o.ads = ads;
    host_ = std::make_unique<app::Host>(std::move(o));
    for (auto& [key, value] : stored) host_->prefs().setInt(key, value);
    EXPECT_TRUE(host_->start(kFrame));
    startTime_ = clock().now();
    EXPECT_EQ(scene(), "Menu");
    logLines();
    records();
}

void GameSession::enterSelect() {
    press("Play");
    runFor(1.0);
    EXPECT_EQ(scene(), "Select");
    frame();
}

void GameSession::enterRoom(int room) {
    enterSelect();
    press(std::to_string(room));
    frame();
    // A fatal assertion leaves this function but not the calling test, whose next gm() then throws
    // if no manager is live.
    ASSERT_EQ(scene(), "Play");
    for (auto& e : host_->content().errors()) ADD_FAILURE() << "fixture content: " << e.text();
    logLines();
    records();
}

void GameSession::winRoom() {
    // The keypad rooms name their answer-panel control "btn", the others "OpenAnswer".
    press(find("btn") ? "btn" : "OpenAnswer");
    runFor(0.3);
    for (char digit : std::string("1234")) {
        rt::Node* key = nullptr;
        // Keys are matched by the text of their first child, so their order in btnKey does not
        // matter; empty entries are skipped.
        for (auto& k : gm().btnKey)
            if (k && k->child(0)->label->text == std::string(1, digit)) key = k.get();
        ASSERT_NE(key, nullptr) << "no key " << digit;
        EXPECT_TRUE(engine().press(*key));
    }
    // The win must be set by the fourth press itself, with no frame between; the panel gets three
    // seconds and one spare frame.
    ASSERT_TRUE(gm().gameOver);
    runFor(3.0 + kFrame);
    ASSERT_TRUE(gm().panelWin->activeInHierarchy());
}

// Looked up afresh on every call because a scene change replaces the manager; don't keep the
// reference across one.
game::GameManager& GameSession::gm() {
    game::GameManager* g = game::GameManager::instanceGame.get();
    if (!g) {
        ADD_FAILURE() << "no live GameManager in scene " << scene();
        throw std::runtime_error("no live GameManager");
    }
    return *g;
}

game::MapLevel& GameSession::room() {
    game::MapLevel* m = game::MapLevel::instance.get();
    if (!m) {
        ADD_FAILURE() << "no live MapLevel in scene " << scene();
        throw std::runtime_error("no live MapLevel");
    }
    return *m;
}

// For "PanelWin/replay" the engine finds PanelWin, then its child replay is looked up; a missing
// or inactive child ends the walk with null.
rt::Node* GameSession::find(const std::string& name) const {
    std::stringstream path(name);
    std::string part;
    std::getline(path, part, '/');
    rt::Node* node = host_->engine().find(part);
    while (node && std::getline(path, part, '/')) {
        rt::Node* child = node->childNamed(part);
        node = child && child->activeInHierarchy() ? child : nullptr;
    }
    return node;
}

void GameSession::press(const std::string& name) {
    rt::Node* node = find(name);
    if (!node) {
        ADD_FAILURE() << "nothing active named " << name << " in scene " << scene();
        return;
    }
    EXPECT_TRUE(host_->engine().press(*node)) << name << " cannot be pressed";
}

int GameSession::stored(const std::string& key, int fallback) {
    return host_->prefs().getInt(key, fallback);
}

std::vector<rt::AudioRecord> GameSession::records() {
    return host_->recordingAudio()->recordsSinceLastRead();
}

// Records that are not one-shots on the sound manager's source, such as mutes, are dropped and
// cannot be read again.
std::vector<std::string> GameSession::heard() {
    std::vector<std::string> clips;
    const unsigned effects = game::SoundManager::instance->source->id;
    for (auto& r : records())
        if (r.kind == rt::AudioRecord::Kind::OneShot && r.source == effects)
            clips.push_back(r.clip);
    return clips;
}

std::vector<std::string> GameSession::logLines() {
    return host_->services().log().takeNew();
}

// The slot is the position in the table, so it must lie from 0 ("press") to 14 ("drag").
std::string clipOfSlot(int slot) {
    static const char* clips[] = {"press", "door",      "win1",      "wrong",     "reveal1",
                                  "win2",  "reveal2",   "reveal3",   "reveal4",   "unused",
                                  "flash", "firework1", "firework2", "door_open", "drag"};
    return clips[slot];
}

}  // namespace game_test
