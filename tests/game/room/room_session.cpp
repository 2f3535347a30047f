/*
 * Starts the game on the fixture content, opens one room and lets a test act as the player and
 * read back the outcome. The constructor stores the progress, loads the play scene and steps one
 * frame, after which room() and play() reach the live objects through their static instances.
 * Presses go straight to the engine, while time moves only through frames() and wait(). sounds()
 * and log() hand over what is new since their last call, so reading them also clears them for the
 * next check.
 */
#include "tests/game/room/room_session.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/menus/sound_manager.h"
#include "platform/audio/recording_audio.h"
#include "platform/store/pref_store.h"

namespace roomtest {

namespace {

app::HostOptions hostOptions(const std::string& language) {
    app::HostOptions h;
    h.content = DOORS_SOURCE_DIR "/tests/fixtures/game";
    h.language = language;
    return h;
}

}  // namespace

RoomSession::RoomSession(int room, const std::string& language, const StoredValues& stored)
    : host_(hostOptions(language)) {
    EXPECT_TRUE(host_.start());
    // Stored values must be in place before "Play" loads, because the room reads them as it opens.
    // `stored` runs after "Level" is set and can therefore replace it.
    if (room != 0) host_.prefs().setInt("Level", room);
    if (stored) stored(host_.prefs());
    EXPECT_TRUE(engine().loadScene("Play"));
    host_.step(1.0f / 60);
    for (auto& e : host_.content().errors()) ADD_FAILURE() << e.text();
    EXPECT_TRUE(game::MapLevel::instance) << "the room template was not placed";
    // Drops what launching and opening the room produced, so a test's first reading holds just its
    // own actions.
    sounds();
    log();
}

game::MapLevel& RoomSession::room() const {
    return *game::MapLevel::instance;
}

game::GameManager& RoomSession::play() const {
    return *game::GameManager::instanceGame;
}

rt::Node& RoomSession::node(const std::string& name) {
    rt::Node* n = host_.engine().find(name);
    EXPECT_NE(n, nullptr) << "no active node named " << name;
    // EXPECT_NE records the failure but carries on, and a reference cannot be null, so the throw
    // ends the test here.
    if (!n) throw std::runtime_error("no active node named " + name);
    return *n;
}

void RoomSession::press(const std::string& name) {
    EXPECT_TRUE(engine().press(node(name))) << name << " cannot be pressed";
}

void RoomSession::pressKey(const std::string& name, const std::string& caption) {
    rt::Node* key = nullptr;
    // Keys share one node name and differ by the caption on their first child. Returning false
    // ends the walk at the first match.
    engine().forEachNode(true, [&](rt::Node& n) {
        rt::Node* c = n.name == name ? n.child(0) : nullptr;
        if (c && c->label && c->label->text == caption) key = &n;
        return key == nullptr;
    });
    ASSERT_NE(key, nullptr) << "no key " << name << " reading " << caption;
    EXPECT_TRUE(engine().press(*key));
}

void RoomSession::type(const std::string& keyName, const std::string& digits) {
    for (char d : digits) pressKey(keyName, std::string(1, d));
}

void RoomSession::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) host_.step(dt);
}

std::vector<int> RoomSession::sounds() {
    std::vector<int> out;
    const auto& clips = game::SoundManager::instance->audioClips;
    for (auto& r : host_.recordingAudio()->recordsSinceLastRead()) {
        if (r.kind != rt::AudioRecord::Kind::OneShot) continue;
        // A sound is reported as its clip's index in audioClips, which is the number the tests
        // compare.
        auto it = std::find(clips.begin(), clips.end(), r.clip);
        out.push_back(it == clips.end() ? -1 : static_cast<int>(it - clips.begin()));
    }
    return out;
}

std::vector<std::string> RoomSession::slotTexts() const {
    std::vector<std::string> out;
    // A missing slot or label gives "?" and keeps its place, so the indexes still match the slots.
    for (auto& s : room().level9) out.push_back(s && s->label ? s->label->text : "?");
    return out;
}

std::vector<int> RoomSession::slotCursor() const {
    std::vector<int> out;
    for (auto& s : room().level9)
        out.push_back(s && s->animator ? s->animator->getInteger("int") : -1);
    return out;
}

std::vector<std::string> RoomSession::log() {
    return host_.services().log().takeNew();
}

}  // namespace roomtest
