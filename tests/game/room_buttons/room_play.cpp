/*
 * Runs the game inside a host on fixture content, so that tests act through the engine as a player
 * would. The constructor fills the store, starts the host and loads the play scene; after that,
 * presses and pointer moves go to the engine while time passes only through the host's frames. The
 * pointer calls share one remembered position and belong in the order down, move, release. Results
 * are read from the live game objects, and sounds and log lines are handed out once, so each read
 * covers what happened since the one before.
 */
#include "tests/game/room_buttons/room_play.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/menus/sound_manager.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/services/services.h"
#include "platform/store/pref_store.h"

namespace room_test {

RoomPlay::RoomPlay(int room, const std::map<std::string, int>& stored) {
    app::HostOptions o;
    o.content = DOORS_SOURCE_DIR "/tests/fixtures/game";
    host_ = std::make_unique<app::Host>(std::move(o));
    host_->prefs().setInt("Level", room);
    host_->prefs().setInt("LevelLock", room);
    // Written after the two level keys, so a test can override those as well, and before the
    // start, so the game finds the values in place.
    for (auto& [key, value] : stored) host_->prefs().setInt(key, value);
    EXPECT_TRUE(host_->start(kFrame));
    EXPECT_TRUE(engine().loadScene("Play"));
    frame();
    // Content errors are reported as test failures but do not stop the constructor, so all of them
    // are listed.
    for (auto& e : host_->content().errors()) ADD_FAILURE() << "fixture content: " << e.text();
    // Empties both records, so a test's first read holds only what the test itself caused.
    sounds();
    log();
}

game::GameManager& RoomPlay::gm() {
    if (!game::GameManager::instanceGame) throw std::runtime_error("no live GameManager");
    return *game::GameManager::instanceGame;
}

game::MapLevel& RoomPlay::room() {
    if (!game::MapLevel::instance) throw std::runtime_error("no live MapLevel");
    return *game::MapLevel::instance;
}

rt::Node& RoomPlay::node(const std::string& name) {
    rt::Node* n = engine().find(name);
    if (!n) {
        ADD_FAILURE() << "no node on show named " << name;
        // A reference has to be returned, so there is no way to go on without a node. The failure
        // above puts the missing name in the test report.
        throw std::runtime_error("no node " + name);
    }
    return *n;
}

rt::Node& RoomPlay::anyNode(const std::string& name) {
    rt::Node* n = engine().findAny(name);
    if (!n) {
        ADD_FAILURE() << "no node named " << name;
        throw std::runtime_error("no node " + name);
    }
    return *n;
}

bool RoomPlay::press(const std::string& name) {
    rt::Node* n = engine().find(name);
    // False covers a name that is not on show as well as a control that refuses the press. Neither
    // fails the test, which lets callers expect a refusal.
    return n && engine().press(*n);
}

void RoomPlay::pressTimes(const std::string& name, int times) {
    for (int i = 0; i < times; ++i) EXPECT_TRUE(press(name)) << name << " press " << i + 1;
}

void RoomPlay::frame(float dt) {
    host_->step(dt);
}

void RoomPlay::runFor(double seconds) {
    host_->runFor(seconds, kFrame);
}

void RoomPlay::pointerDownOn(const std::string& name) {
    pointer_ = node(name).canvasPosition().xy();
    engine().pointerDown(pointer_);
    frame();
}

void RoomPlay::moveTo(rt::Vec2 to, double seconds) {
    // At least one step, so a time of 0 moves straight to the target in one frame and never
    // divides by zero. The default 0.25 s gives 15 steps, with t going from 1/15 to 1.
    const long steps = std::max(1L, app::framesFor(seconds, kFrame));
    const rt::Vec2 from = pointer_;
    for (long i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Worked out from the fixed starting point each time, so rounding errors do not add up
        // along the way.
        pointer_ = from + (to - from) * t;
        engine().pointerMove(pointer_);
        frame();
    }
}

void RoomPlay::release() {
    engine().pointerUp(pointer_);
    frame();
}

void RoomPlay::drag(const std::string& name, std::initializer_list<rt::Vec2> path) {
    pointerDownOn(name);
    // Each point gets its own move of the default length. With an empty path the pointer goes down
    // and up in the same place.
    for (rt::Vec2 p : path) moveTo(p);
    release();
}

rt::Node& RoomPlay::place(const std::string& path) {
    rt::Node* n = engine().instantiateTemplate(path, &room().node());
    if (!n) throw std::runtime_error("cannot place " + path);
    frame();
    return *n;
}

std::vector<int> RoomPlay::sounds() {
    std::vector<int> out;
    game::SoundManager* player = game::SoundManager::instance.get();
    for (auto& r : host_->recordingAudio()->recordsSinceLastRead()) {
        // Keeps one-shot sounds from the sound manager's own source. Without a sound manager the
        // result is empty, though the records have been read all the same.
        if (!player || r.kind != rt::AudioRecord::Kind::OneShot || r.source != player->source->id)
            continue;
        // Stays -1 for a clip that is in no slot, so an unknown sound still shows up in the list.
        // A clip held by several slots is given the last of them.
        int slot = -1;
        for (size_t i = 0; i < player->audioClips.size(); ++i)
            if (player->audioClips[i] == r.clip) slot = static_cast<int>(i);
        out.push_back(slot);
    }
    return out;
}

std::vector<std::string> RoomPlay::log() {
    return host_->services().log().takeNew();
}

bool anyLineHas(const std::vector<std::string>& lines, std::initializer_list<std::string> parts) {
    for (auto& line : lines) {
        // The parts may stand in any order but must share one line. With no parts, any line at all
        // is a match; with no lines the answer is false.
        bool all = true;
        for (auto& p : parts) all = all && line.find(p) != std::string::npos;
        if (all) return true;
    }
    return false;
}

}  // namespace room_test
