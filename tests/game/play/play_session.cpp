/*
 * Starts a whole game host on the fixture content and steers it to the first frame of the play
 * scene, then lets tests press keys and read back slots, sounds, log lines and stored values. The
 * live controllers are looked up through their static instances on each call, so the accessors
 * follow a scene reload. Reading sounds or log lines consumes them, so each read starts where the
 * last one ended.
 */
#include "tests/game/play/play_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "game/menus/sound_manager.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace play_test {

PlaySession::PlaySession(const Stored& stored, const Overrides& overrides,
                         std::function<void(rt::Registry&)> addClasses) {
    app::HostOptions o;
    o.content = DOORS_SOURCE_DIR "/tests/fixtures/game";
    o.addClasses = std::move(addClasses);
    host_ = std::make_unique<app::Host>(std::move(o));
    for (auto& [key, value] : stored) host_->prefs().setInt(key, value);
    // Override files have to be on disk before the start below, because the level catalogue reads
    // them once at launch.
    for (auto& [room, text] : overrides)
        std::ofstream(host_->dataFolder() / ("lv1_" + std::to_string(room) + ".txt")) << text;
    EXPECT_TRUE(host_->start(kFrame));
    enterPlay();
}

void PlaySession::enterPlay() {
    EXPECT_TRUE(engine().loadScene("Play"));
    frame();
    // Content errors become non-fatal failures, so a broken fixture is reported as such beside
    // whatever the test then finds.
    for (auto& e : host_->content().errors()) ADD_FAILURE() << "fixture content: " << e.text();
}

void PlaySession::reloadPlay() {
    enterPlay();
}

game::GameManager& PlaySession::gm() {
    game::GameManager* g = game::GameManager::instanceGame.get();
    if (!g) throw std::runtime_error("no live GameManager");
    return *g;
}

game::MapLevel& PlaySession::room() {
    game::MapLevel* m = game::MapLevel::instance.get();
    if (!m) throw std::runtime_error("no live MapLevel");
    return *m;
}

void PlaySession::type(const std::string& keys) {
    for (char c : keys) {
        // The search has no early exit, so the last key with a matching caption wins. A key with
        // an empty caption cannot match a one-character string. If a character has no key, the
        // earlier ones have already been pressed.
        rt::Node* found = nullptr;
        for (auto& key : gm().btnKey)
            if (key && key->child(0)->label->text == std::string(1, c)) found = key.get();
        if (!found) throw std::runtime_error(std::string("no key captioned ") + c);
        EXPECT_TRUE(engine().press(*found));
    }
}

std::string PlaySession::slotText(int i) {
    return room().level9.at(static_cast<size_t>(i))->label->text;
}

int PlaySession::slotCursor(int i) {
    return room().level9.at(static_cast<size_t>(i))->animator->getInteger("int");
}

std::vector<Heard> PlaySession::heard() {
    std::vector<Heard> out;
    const unsigned effects = game::SoundManager::instance->source->id;
    // Reading drains the recording, so records dropped by this filter are gone too.
    for (auto& r : host_->recordingAudio()->recordsSinceLastRead())
        if (r.kind == rt::AudioRecord::Kind::OneShot && r.source == effects)
            out.push_back({r.clip, r.time});
    return out;
}

std::vector<std::string> PlaySession::logLines() {
    return host_->services().log().takeNew();
}

int PlaySession::stored(const std::string& key, int fallback) {
    return host_->prefs().getInt(key, fallback);
}

std::string clipOfSlot(int slot) {
    static const std::vector<std::string> clips{
        "press",   "door",   "win1",  "wrong",     "reveal1",   "win2",      "reveal2", "reveal3",
        "reveal4", "unused", "flash", "firework1", "firework2", "door_open", "drag"};
    return clips.at(static_cast<size_t>(slot));
}

// The parts must share one line, in whatever order. With no parts, the first line matches; with no
// lines, the result is false.
bool anyLineHas(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
    for (auto& line : lines) {
        bool all = true;
        for (auto& p : parts) all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace play_test
