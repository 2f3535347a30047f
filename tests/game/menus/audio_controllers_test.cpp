// The persistent music and sound controllers of the Menu fixture scene, as the game uses them:
// effects by slot number, mute switches, and a scene that carries its own copies loaded again.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/host/host.h"
#include "app/host/temp_folder.h"
#include "game/menus/music_manager.h"
#include "game/menus/sound_manager.h"
#include "platform/audio/recording_audio.h"

namespace {

namespace fs = std::filesystem;
using game::MusicManager;
using game::SoundManager;
using Kind = rt::AudioRecord::Kind;

// Starts a host on the fixture content and drives the music and sound managers through their
// static functions, reading the results from the recording audio and the log. Setup drops the
// records and log lines of the start, so a test sees only what it caused itself. Reading either
// one also empties it for the next read, which lets loops check one step at a time. The test
// without a controller builds its own host, because the fixture's scene brings both controllers
// along.
class AudioControllers : public ::testing::Test {
  protected:
    AudioControllers() {
        app::HostOptions o;
        o.content = DOORS_SOURCE_DIR "/tests/fixtures/game";
        host_ = std::make_unique<app::Host>(std::move(o));
        // ASSERT macros can't be used in a constructor because they return, so a failed start is
        // only recorded here.
        EXPECT_TRUE(host_->start());
        audio().recordsSinceLastRead();
        host_->services().log().takeNew();
    }

    rt::RecordingAudio& audio() { return *host_->recordingAudio(); }
    // Looked up through the instance on each call, so after a scene reload it gives the source of
    // the controller in force then.
    unsigned effectsSource() const { return SoundManager::instance->source->id; }
    unsigned musicSource() const { return MusicManager::instance->source->id; }

    // Counts nodes that carry the behaviour, each adding 1 or 0. A second controller left in the
    // scene shows up as 2 even when the static instance pointer still looks right.
    int count(const std::string& className) {
        int n = 0;
        host_->engine().forEachNode(false, [&](rt::Node& node) {
            n += node.behaviourOfClass(className) != nullptr;
            return true;
        });
        return n;
    }

    std::unique_ptr<app::Host> host_;
};

// No frame is stepped between the plays, so all three carry the same time and must appear as
// separate one-shots in call order.
TEST_F(AudioControllers, ASlotPlaysItsClipOnceOnTheEffectsSourceAndPlaysOverlap) {
    SoundManager::play(host_->engine(), 11);
    SoundManager::play(host_->engine(), 12);
    SoundManager::play(host_->engine(), 0);
    const auto records = audio().recordsSinceLastRead();
    ASSERT_EQ(records.size(), 3u);
    const std::vector<std::string> clips{"firework1", "firework2", "press"};
    for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].kind, Kind::OneShot);
        EXPECT_EQ(records[i].source, effectsSource());
        EXPECT_EQ(records[i].clip, clips[i]);
        EXPECT_EQ(records[i].time, records[0].time);
        EXPECT_FALSE(records[i].muted);
    }
}

TEST_F(AudioControllers, ASlotOutsideTheClipListIsLoggedAndPlaysNothing) {
    // -1 lies below the list, 15 and 99 beyond its end. The log is emptied on each pass, so
    // exactly one line belongs to each slot.
    for (int slot : {-1, 15, 99}) {
        SoundManager::play(host_->engine(), slot);
        EXPECT_TRUE(audio().recordsSinceLastRead().empty()) << slot;
        const auto log = host_->services().log().takeNew();
        ASSERT_EQ(log.size(), 1u) << slot;
        EXPECT_NE(log[0].find("no clip in slot " + std::to_string(slot)), std::string::npos)
            << log[0];
    }
}

TEST_F(AudioControllers, MutedEffectsAreStillPlayedButSilent) {
    SoundManager::setMuted(true);
    SoundManager::play(host_->engine(), 3);
    SoundManager::setMuted(false);
    SoundManager::play(host_->engine(), 3);
    const auto records = audio().recordsSinceLastRead();
    // Switching the mute leaves a record too: mute on, silent effect, mute off, audible effect
    // make four.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].kind, Kind::Mute);
    EXPECT_TRUE(records[0].muted);
    EXPECT_EQ(records[1].kind, Kind::OneShot);
    EXPECT_TRUE(records[1].muted);
    EXPECT_EQ(records[2].kind, Kind::Mute);
    EXPECT_FALSE(records[2].muted);
    EXPECT_EQ(records[3].kind, Kind::OneShot);
    EXPECT_FALSE(records[3].muted);
    for (auto& r : records) EXPECT_EQ(r.source, effectsSource());
}

TEST_F(AudioControllers, MutingTheMusicLeavesTheEffectsAlone) {
    MusicManager::setMuted(true);
    SoundManager::play(host_->engine(), 0);
    const auto records = audio().recordsSinceLastRead();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].kind, Kind::Mute);
    EXPECT_EQ(records[0].source, musicSource());
    EXPECT_TRUE(records[0].muted);
    EXPECT_FALSE(records[1].muted);
    EXPECT_TRUE(MusicManager::instance->source->mute);
    EXPECT_FALSE(SoundManager::instance->source->mute);
}

TEST_F(AudioControllers, LoadingTheMenuAgainKeepsTheFirstControllersAndOneMusicTrack) {
    // Raw pointers are kept from before the reload so that the same objects, not just equal ones,
    // can be recognised afterwards.
    MusicManager* music = MusicManager::instance.get();
    SoundManager* sound = SoundManager::instance.get();
    ASSERT_NE(music, nullptr);
    ASSERT_NE(sound, nullptr);

    ASSERT_TRUE(host_->engine().loadScene("Menu"));
    // Gives the load and the removal of the newly loaded copies a frame to happen before anything
    // is counted.
    host_->step(1.0f / 60);

    EXPECT_EQ(MusicManager::instance.get(), music);
    EXPECT_EQ(SoundManager::instance.get(), sound);
    EXPECT_EQ(count("MusicManager"), 1);
    EXPECT_EQ(count("SoundManager"), 1);
    // The copy went before its music source could start a second track.
    for (auto& r : audio().recordsSinceLastRead()) EXPECT_NE(r.kind, Kind::Play) << r;
    SoundManager::play(host_->engine(), 1);
    // The loop above has emptied the records, so entry 0 is this effect. at() throws if nothing
    // was played, where an index would read past the end.
    EXPECT_EQ(audio().recordsSinceLastRead().at(0).source, effectsSource());
}

TEST(AudioControllersMissing, PlayingWithoutASoundControllerIsLoggedAndHarmless) {
    app::TempFolder content("doors-content-");
    fs::create_directories(content.path() / "scenes");
    // The scene holds only a canvas, so no controller exists. The temporary stream closes at the
    // end of the statement, so the file is complete before the host reads it.
    std::ofstream(content.path() / "scenes/Bare.json") << R"({"nodes": [{"name": "Canvas"}]})";
    app::HostOptions o;
    o.content = content.path();
    o.firstScene = "Bare";
    app::Host host(std::move(o));
    ASSERT_TRUE(host.start());
    host.services().log().takeNew();

    SoundManager::play(host.engine(), 0);
    SoundManager::setMuted(true);
    MusicManager::setMuted(true);

    EXPECT_TRUE(host.recordingAudio()->records().empty());
    const auto log = host.services().log().takeNew();
    // Three calls, one line: playing an effect reports the missing controller, while the two mute
    // switches do nothing and stay quiet.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("no sound controller, slot 0 not played"), std::string::npos) << log[0];
}

}  // namespace
