// The engine's audio path end to end: sources that play when their node comes alive, removed
// nodes that release their sources, and muting from game code, seen through the recording
// mixer.
#include <gtest/gtest.h>

#include "platform/audio/recording_audio.h"
#include "platform/core/audio.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"

namespace {

using Kind = rt::AudioRecord::Kind;

/// Mutes its node's source when it comes alive, as a room object applies the sound switch.
class MuteOnAwake : public rt::Behaviour {
  public:
    void awake() override { rt::setMute(node(), true); }
    static void describe(rt::ClassBuilder<MuteOnAwake>&) {}
};

/// Plays a one-shot on a wired source, as the sound player does.
class Clicker : public rt::Behaviour {
  public:
    rt::PartRef<rt::AudioSource> source;
    void click() { rt::playOneShot(source, "click"); }
    static void describe(rt::ClassBuilder<Clicker>& c) {
        c.field("source", &Clicker::source).handler("click", &Clicker::click);
    }
};

rt::Registry makeRegistry() {
    rt::Registry r;
    r.add<MuteOnAwake>("MuteOnAwake");
    r.add<Clicker>("Clicker");
    return r;
}

class EngineAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.setAudio(&audio);
        ASSERT_TRUE(engine.loadScene("Room"));
        ASSERT_TRUE(logs.empty()) << logs.front();
    }
    rt::Node& node(const std::string& name) {
        rt::Node* n = engine.findAny(name);
        EXPECT_NE(n, nullptr) << name;
        return *n;
    }
    /// The records made since the last call, as readable lines.
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        for (auto& r : audio.recordsSinceLastRead()) {
            std::string line = rt::describe(r);
            out.push_back(line.substr(line.find(' ') + 1));  // without the time
        }
        return out;
    }
    std::string id(const std::string& name) { return "#" + std::to_string(node(name).audio->id); }

    rt::Registry registry = makeRegistry();
    // Outlives the engine, which releases the sources of the scene it tears down.
    rt::RecordingAudio audio{[this] { return engine.unscaledTime(); }};
    std::vector<std::string> logs;
    rt::ContentStore content{DOORS_SOURCE_DIR "/tests/fixtures/audio", registry,
                             [this](const std::string& l) { logs.push_back(l); }};
    rt::Engine engine{registry, content, [this](const std::string& l) { logs.push_back(l); }};
};

TEST_F(EngineAudio, SourcesThatPlayOnAwakePlayWhenTheSceneComesAliveAfterTheAwakes) {
    // Every awake of the load runs first (Beep's behaviour mutes it), then the plays, in tree
    // order; Beep's play is recorded muted.
    EXPECT_EQ(heard(), (std::vector<std::string>{"mute " + id("Beep") + " beep muted",
                                                 "play " + id("Music") + " theme loop",
                                                 "play " + id("Beep") + " beep muted"}));
    EXPECT_TRUE(rt::isPlaying(node("Music")));
    EXPECT_FALSE(rt::isPlaying(node("Hum"))) << "hidden at load: not alive yet";
}

TEST_F(EngineAudio, AHiddenSourcePlaysWhenFirstShownAndNeverAgain) {
    heard();
    rt::Node& hum = node("Hum");
    hum.setActive(true);
    EXPECT_EQ(heard(), (std::vector<std::string>{"play " + id("Hum") + " hum loop"}));
    hum.setActive(false);
    hum.setActive(true);
    hum.setParent(&node("Music"));
    EXPECT_TRUE(heard().empty()) << "shown again or moved: it has had its play on awake";
}

TEST_F(EngineAudio, MovingAPlayingNodeKeepsItsSourceHandle) {
    rt::Node& music = node("Music");
    const unsigned before = music.audio->id;
    music.setParent(&node("Canvas"));
    EXPECT_EQ(music.audio->id, before);
    EXPECT_TRUE(rt::isPlaying(music));
}

TEST_F(EngineAudio, ARemovedNodeReleasesItsSource) {
    heard();
    const std::string music = id("Music");
    engine.destroy(node("Music"));
    EXPECT_TRUE(heard().empty()) << "removal at the end of the frame";
    engine.step(1.0f / 60);
    EXPECT_EQ(heard(), (std::vector<std::string>{"release " + music + " theme loop"}));

    const std::string beep = id("Beep");
    engine.destroyImmediate(node("Canvas"));  // the source under it goes too
    EXPECT_EQ(heard(), (std::vector<std::string>{"release " + beep + " beep muted"}));
}

TEST_F(EngineAudio, ASceneLoadReleasesTheOldSceneButNotAPersistentSource) {
    rt::Node& music = node("Music");
    engine.markPersistent(music);
    heard();
    const std::string beep = id("Beep");
    ASSERT_TRUE(engine.loadScene("Other"));
    EXPECT_EQ(heard(), (std::vector<std::string>{"release " + beep + " beep muted"}));
    ASSERT_EQ(engine.find("Music"), &music);
    EXPECT_TRUE(rt::isPlaying(music));
    ASSERT_TRUE(engine.loadScene("Room"));
    EXPECT_TRUE(rt::isPlaying(music)) << "the new scene's own copy does not restart it";
}

TEST_F(EngineAudio, MutingFromGameCodeIsAppliedAtOnceAndPlaysStayRecorded) {
    heard();
    rt::Node& effects = node("Effects");
    auto* clicker = effects.get<Clicker>();
    ASSERT_NE(clicker, nullptr);
    const std::string src = id("Effects");

    clicker->click();
    rt::setMute(effects, true);
    clicker->click();
    effects.audio->mute = false;  // the flag set directly, then applied through the mixer
    engine.audio()->applyMute(*effects.audio);
    EXPECT_EQ(heard(), (std::vector<std::string>{
                           "one-shot " + src + " click", "mute " + src + " click muted",
                           "one-shot " + src + " click muted", "mute " + src + " click"}));
}

TEST_F(EngineAudio, RecordsCarryTheEngineTimeWhichAPauseDoesNotStop) {
    for (int i = 0; i < 30; ++i) engine.step(1.0f / 60);
    engine.timeScale = 0;
    for (int i = 0; i < 30; ++i) engine.step(1.0f / 60);
    audio.recordsSinceLastRead();
    node("Effects").get<Clicker>()->click();
    auto records = audio.recordsSinceLastRead();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_NEAR(records[0].time, 1.0, 1e-5);
    EXPECT_DOUBLE_EQ(audio.records().front().time, 0.0) << "the scene's plays at load";
}

TEST_F(EngineAudio, AHiddenOrRemovedNodeDoesNotPlayAndTheLogSaysWhy) {
    heard();
    rt::Node& hum = node("Hum");
    rt::play(hum);
    rt::playOneShot(hum, "x");
    EXPECT_TRUE(heard().empty());
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_NE(logs[0].find("Canvas/Hum is not active"), std::string::npos) << logs[0];

    rt::PartRef<rt::AudioSource> ref(&node("Effects"));
    engine.destroyImmediate(node("Effects"));
    heard();
    rt::playOneShot(ref, "click");  // the field reads empty now
    EXPECT_FALSE(rt::isPlaying(ref));
    EXPECT_TRUE(heard().empty());
}

TEST_F(EngineAudio, ASourceAddedToALiveNodeGetsItsOwnHandle) {
    rt::Node& late = node("Canvas").addChild("Late");
    late.audio.emplace(rt::AudioSource{.clip = "late", .loop = true});
    rt::play(late);
    EXPECT_TRUE(rt::isPlaying(late));
    EXPECT_FALSE(rt::isPlaying(node("Effects"))) << "handles are not shared";
    EXPECT_NE(late.audio->id, 0u);
}

}  // namespace
