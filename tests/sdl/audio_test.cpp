// The SDL_mixer backend on SDL's dummy sound driver: the music loops, effects overlap, and a
// mute switch silences a source's channels at once, whatever it is playing.

#include <SDL.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/audio.h"
#include "platform/core/engine.h"
#include "platform/sdl/sdl_audio.h"

namespace {

namespace fs = std::filesystem;

/// Writes a mono 16-bit WAV of a tone lasting `seconds`.
void writeTone(const fs::path& file, double seconds) {
    // A mono 16-bit sample takes two bytes, so a tone of 1.0 s has 22050 samples and 44100 bytes
    // of sound data, and the header fields below all follow from these numbers.
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * seconds);
    std::vector<std::int16_t> pcm(samples);
    // The wave swings between -8000 and 8000, well inside the 16-bit range, so the cast cannot
    // overflow. A step of 0.05 radians per sample gives a tone of about 175 Hz.
    for (std::uint32_t i = 0; i < samples; ++i)
        pcm[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.05));
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = samples * 2;
    out.write("RIFF", 4);
    // This size counts what follows it in the file: 4 bytes of "WAVE", 24 of the format chunk, 8
    // of the data chunk's header and then the samples. The 1.0 s tone writes 36 + 44100 = 44136.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Bytes per second, then bytes per sample frame, then bits per sample. They must agree with
    // the mono 16-bit layout above: 22050 * 2 = 44100, 2 and 16.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

// Gives a test its own folder with two clips and a log of what the audio backend reports. Tests
// compare the backend's own answers, such as channelsOf and isPlaying, with what SDL_mixer says
// when asked directly.
class AudioTest : public ::testing::Test {
  protected:
    // The last argument of setenv is 0, so a driver already chosen in the environment is kept.
    void SetUp() override {
        // The dummy driver: a sound device that plays into nothing, so every machine has one.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes that run side by side out of each other's folders.
        // Tests within one process reuse the name, which works because TearDown removes the folder
        // after each.
        folder = fs::temp_directory_path() / ("doors_audio_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        writeTone(folder / "loop.wav", 1.0);
        // Two seconds is long enough for a blip to be still sounding when a test counts its
        // channels.
        writeTone(folder / "blip.wav", 2.0);
    }
    void TearDown() override { fs::remove_all(folder); }
    // The callback writes into the fixture's log. The tests hold the returned object in a local
    // variable, so it is gone before the log is.
    std::unique_ptr<rt::sdl::SdlAudio> open() {
        return std::make_unique<rt::sdl::SdlAudio>(
            folder, [this](const std::string& l) { log.push_back(l); });
    }
    // Fields not set here keep their defaults; a test that needs a volume or a mute sets it on the
    // returned source.
    static rt::AudioSource source(unsigned id, const std::string& clip, bool loop = false) {
        rt::AudioSource s;
        s.id = id;
        s.clip = clip;
        s.loop = loop;
        return s;
    }
    static std::vector<int> volumes(const rt::sdl::SdlAudio& audio, const rt::AudioSource& s) {
        std::vector<int> out;
        // A volume of -1 makes Mix_Volume report the channel's volume without changing it. The
        // result has one entry per channel of the source, so its length also tells how many plays
        // are sounding.
        for (int ch : audio.channelsOf(s)) out.push_back(Mix_Volume(ch, -1));
        return out;
    }
    fs::path folder;
    std::vector<std::string> log;
};

TEST_F(AudioTest, MusicLoopsAndEffectsOverlap) {
    auto audio = open();
    ASSERT_TRUE(audio->hasDevice()) << (log.empty() ? "" : log.front());
    auto music = source(1, "loop", true);
    auto effects = source(2, "blip");
    audio->play(music);
    EXPECT_TRUE(audio->playsMusic(music));
    EXPECT_TRUE(audio->isPlaying(music));
    audio->playOneShot(effects, "blip");
    audio->playOneShot(effects, "blip");
    EXPECT_EQ(audio->channelsOf(effects).size(), 2u) << "two plays at once";
    EXPECT_FALSE(audio->isPlaying(effects)) << "one-shots are not the source's own play";

    auto second = source(3, "loop", true);  // music is taken: a looping channel instead
    audio->play(second);
    EXPECT_FALSE(audio->playsMusic(second));
    ASSERT_EQ(audio->channelsOf(second).size(), 1u);
    audio->play(second);  // a new play replaces the old one
    EXPECT_EQ(audio->channelsOf(second).size(), 1u);

    // Stopping the source ends its one-shots too, although isPlaying did not count them as its own
    // play.
    audio->stop(effects);
    audio->stop(music);
    EXPECT_TRUE(audio->channelsOf(effects).empty());
    EXPECT_FALSE(audio->isPlaying(music));
    // Asks the mixer itself. The second looping source was not stopped, but it sounds on a channel
    // and so does not count as music here.
    EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(AudioTest, MuteSilencesWhatTheSourcePlaysAtOnceAndUnmuteRestoresIt) {
    auto audio = open();
    ASSERT_TRUE(audio->hasDevice());
    auto music = source(1, "loop", true);
    auto effects = source(2, "blip");
    // Half volume makes a restored channel differ from a full one: 0.5 of the mixer's maximum of
    // 128 is the 64 expected at the end.
    effects.volume = 0.5f;
    audio->play(music);
    audio->playOneShot(effects, "blip");
    audio->playOneShot(effects, "blip");

    effects.mute = true;
    audio->applyMute(effects);
    EXPECT_EQ(volumes(*audio, effects), (std::vector<int>{0, 0}));
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME) << "the music source is not muted";

    music.mute = true;
    audio->applyMute(music);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_TRUE(audio->isPlaying(music)) << "a muted source plays on silently";

    audio->playOneShot(effects, "blip");  // a play while muted starts silent
    EXPECT_EQ(volumes(*audio, effects), (std::vector<int>{0, 0, 0}));

    effects.mute = false;
    audio->applyMute(effects);
    // The third play began while the source was muted, and it too must come up to 64: a silent
    // start may not lose the source's real volume.
    EXPECT_EQ(volumes(*audio, effects), (std::vector<int>{64, 64, 64}));
}

TEST_F(AudioTest, EngineMuteSwitchReachesTheMixer) {
    // Declared before the engine, which is handed a bare pointer to it below. Locals are destroyed
    // in reverse order, so the audio outlives the engine.
    auto audio = open();
    ASSERT_TRUE(audio->hasDevice());
    rt::Registry registry;
    rt::ContentStore content(DOORS_SOURCE_DIR "/tests/fixtures/sdl", registry);
    rt::Engine engine(registry, content);
    engine.setAudio(audio.get());
    ASSERT_TRUE(engine.loadScene("Sound"));
    engine.step(1.0f / 60);
    rt::Node& musicNode = *engine.find("Music");
    rt::Node& effectsNode = *engine.find("Effects");
    EXPECT_TRUE(audio->playsMusic(*musicNode.audio)) << "plays on awake";
    rt::playOneShot(effectsNode, "blip");

    rt::setMute(musicNode, true);
    rt::setMute(effectsNode, true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    EXPECT_EQ(volumes(*audio, *effectsNode.audio), (std::vector<int>{0}));
    rt::setMute(effectsNode, false);
    EXPECT_EQ(volumes(*audio, *effectsNode.audio), (std::vector<int>{64}));

    // The node is gone after this call, so effectsNode must not be used below.
    engine.destroyImmediate(effectsNode);
    engine.step(1.0f / 60);
    // Asking for -1 channels returns how many there are and changes nothing. The loop covers
    // effect channels only; music is not played on one of them.
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) EXPECT_FALSE(Mix_Playing(ch));
}

// With Deferred the object exists before its device does. The test asks for music, mutes it, and
// then checks that both wishes are honoured once the device is there.
TEST_F(AudioTest, DeviceOpenedInTheBackgroundStartsTheMusicAskedForMeanwhile) {
    auto audio = std::make_unique<rt::sdl::SdlAudio>(
        folder, [this](const std::string& l) { log.push_back(l); },
        rt::sdl::DeviceOpening::Deferred);
    auto music = source(1, "loop", true);
    auto effects = source(2, "blip");
    audio->play(music);
    audio->play(effects);  // not a loop: not heard, the device is not ready yet
    music.mute = true;
    audio->applyMute(music);
    EXPECT_TRUE(audio->isPlaying(music));
    EXPECT_TRUE(audio->opening());
    audio->openInBackground();
    // A second request while the first is under way must do no harm.
    audio->openInBackground();
    // Waits at most 500 * 10 ms, about 5 s, so an opening that never ends fails the assertion
    // below instead of hanging the run. update is called in each round, as a frame loop would do.
    for (int i = 0; i < 500 && audio->opening(); ++i) {
        SDL_Delay(10);
        audio->update();
    }
    ASSERT_FALSE(audio->opening());
    ASSERT_TRUE(audio->hasDevice());
    EXPECT_TRUE(audio->playsMusic(music));
    EXPECT_EQ(Mix_VolumeMusic(-1), 0) << "muted while it waited";
}

TEST_F(AudioTest, QuittingWhileTheDeviceOpensLeavesItClosedAndFreeForTheNextRun) {
    auto audio = std::make_unique<rt::sdl::SdlAudio>(
        folder, [this](const std::string& l) { log.push_back(l); },
        rt::sdl::DeviceOpening::Deferred);
    audio->openInBackground();
    audio.reset();  // the player quits on the first frame
    // The audio object no longer exists, so the state of the left-over opening is asked of a free
    // function. The wait is again limited to about 5 s.
    for (int i = 0; i < 500 && rt::sdl::abandonedSoundDeviceOpening(); ++i) SDL_Delay(10);
    ASSERT_FALSE(rt::sdl::abandonedSoundDeviceOpening());
    // SDL_WasInit returns 0 for a subsystem that is not initialised, so this proves the audio
    // subsystem was shut down again.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the opening thread closed what it opened";

    auto next = open();
    ASSERT_TRUE(next->hasDevice());
    auto music = source(1, "loop", true);
    next->play(music);
    EXPECT_TRUE(next->playsMusic(music));
}

TEST_F(AudioTest, MissingClipIsLoggedOnceAndPlaysNothing) {
    auto audio = open();
    auto effects = source(2, "nothing_here");
    audio->play(effects);
    audio->playOneShot(effects, "nothing_here");
    EXPECT_TRUE(audio->channelsOf(effects).empty());
    int lines = 0;
    // Adds 1 for each line that names the clip. Other lines in the log do not disturb the count,
    // and the two failed plays must share one line.
    for (auto& l : log) lines += l.find("nothing_here") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AudioTest, WithoutASoundDeviceTheGameRunsSilentAndSaysSoOnce) {
    // Override priority beats the SDL_AUDIODRIVER variable that SetUp puts in place. The hint is
    // needed only while the device is being opened, and it is reset straight afterwards so that
    // later tests get the dummy driver again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
    auto audio = open();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    EXPECT_FALSE(audio->hasDevice());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("runs silent"), std::string::npos);
    auto music = source(1, "loop", true);
    audio->play(music);
    EXPECT_TRUE(audio->isPlaying(music)) << "the game's view of its music stays the same";
    music.mute = true;
    audio->applyMute(music);
    audio->playOneShot(music, "blip");
    audio->stop(music);
    EXPECT_FALSE(audio->isPlaying(music));
    // Playing, muting and stopping without a device added nothing to the one line written at the
    // opening.
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
