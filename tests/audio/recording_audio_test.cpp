/*
 * Checks the mixer that plays nothing and writes down each request instead. A request becomes a
 * record stamped by a clock the test controls, and the mixer also remembers per source whether a
 * loop is running and which mute flag it last applied. That memory decides whether isPlaying()
 * holds and whether a repeated mute or release is recorded again.
 */
#include "platform/audio/recording_audio.h"

#include <gtest/gtest.h>

#include "platform/core/parts.h"

namespace {

using Kind = rt::AudioRecord::Kind;

class RecordingAudioTest : public ::testing::Test {
  protected:
    // The mixer reads this through the lambda each time it makes a record, so assigning to it
    // between calls moves the recorded time.
    double now = 0;
    rt::RecordingAudio audio{[this] { return now; }};
    // Ids are set by hand because no engine is there to hand them out. They must differ, since the
    // mixer tells sources apart by id.
    rt::AudioSource music{.clip = "theme", .loop = true, .id = 1};
    rt::AudioSource effects{.clip = "", .id = 2};
};

TEST_F(RecordingAudioTest, RecordsEveryRequestWithItsTimeSourceClipAndFlags) {
    audio.play(music);
    now = 0.5;
    audio.playOneShot(effects, "click");
    audio.playOneShot(effects, "door");
    now = 1.25;
    music.mute = true;
    audio.applyMute(music);
    audio.stop(music);

    // The values are kind, time, source id, clip, loop and muted. The one-shots carry the
    // requested clip, as `effects` has none of its own. The stop is marked muted too, because the
    // flag was still set when it was made.
    std::vector<rt::AudioRecord> expected{
        {Kind::Play, 0.0, 1, "theme", true, false},
        {Kind::OneShot, 0.5, 2, "click", false, false},
        {Kind::OneShot, 0.5, 2, "door", false, false},
        {Kind::Mute, 1.25, 1, "theme", true, true},
        {Kind::Stop, 1.25, 1, "theme", true, true},
    };
    EXPECT_EQ(audio.records(), expected);
}

TEST_F(RecordingAudioTest, AMutedSourceIsStillRecordedAsPlayedMarkedMuted) {
    effects.mute = true;
    audio.playOneShot(effects, "win");
    // Muting here sets only the flag, with no applyMute(), so the records hold just the two plays,
    // each reading the flag at the time of the request.
    music.mute = true;
    audio.play(music);
    ASSERT_EQ(audio.records().size(), 2u);
    EXPECT_TRUE(audio.records()[0].muted);
    EXPECT_EQ(audio.records()[0].clip, "win");
    EXPECT_TRUE(audio.records()[1].muted);
    EXPECT_TRUE(audio.isPlaying(music)) << "a muted loop still runs, unheard";
}

TEST_F(RecordingAudioTest, RecordsSinceLastReadHandsOutEachRecordOnce) {
    EXPECT_TRUE(audio.recordsSinceLastRead().empty());
    audio.playOneShot(effects, "a");
    audio.playOneShot(effects, "b");
    auto first = audio.recordsSinceLastRead();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[1].clip, "b");
    // Reading moves a mark past a and b, so a second read is empty and the one after it returns
    // only c.
    EXPECT_TRUE(audio.recordsSinceLastRead().empty());
    audio.playOneShot(effects, "c");
    auto second = audio.recordsSinceLastRead();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].clip, "c");
    EXPECT_EQ(audio.records().size(), 3u) << "reading does not forget the full history";
}

TEST_F(RecordingAudioTest, OnlyAMuteFlagThatChangedIsRecorded) {
    music.mute = true;
    audio.applyMute(music);
    // The mixer compares the flag with the one it applied last. Of the four calls in this test
    // only the first and the third bring a change, so two records remain.
    audio.applyMute(music);  // the screen applies the stored switch again: no change
    music.mute = false;
    audio.applyMute(music);
    audio.applyMute(music);
    ASSERT_EQ(audio.records().size(), 2u);
    EXPECT_TRUE(audio.records()[0].muted);
    EXPECT_FALSE(audio.records()[1].muted);
}

TEST_F(RecordingAudioTest, IsPlayingFollowsLoopingPlays) {
    struct Case {
        const char* what;
        // The source is passed by reference and may be altered, as the last case does when it
        // clears `loop` between two plays.
        std::function<void(rt::RecordingAudio&, rt::AudioSource&)> act;
        bool playing;
    };
    const std::vector<Case> cases{
        {"never played", [](auto&, auto&) {}, false},
        {"looping play", [](auto& a, auto& s) { a.play(s); }, true},
        {"stopped",
         [](auto& a, auto& s) {
             a.play(s);
             a.stop(s);
         },
         false},
        {"released",
         [](auto& a, auto& s) {
             a.play(s);
             a.release(s);
         },
         false},
        {"one-shot on a looping source leaves the loop running",
         [](auto& a, auto& s) {
             a.play(s);
             a.playOneShot(s, "click");
         },
         true},
        {"replaced by a play that does not loop",
         [](auto& a, auto& s) {
             a.play(s);
             s.loop = false;
             a.play(s);
         },
         false},
    };
    for (const Case& c : cases) {
        // A new mixer for each case, because the source always has id 7 and would otherwise
        // inherit a running loop from the case before. No clock is given, as times play no part
        // here.
        rt::RecordingAudio fresh;
        rt::AudioSource src{.clip = "theme", .loop = true, .id = 7};
        c.act(fresh, src);
        EXPECT_EQ(fresh.isPlaying(src), c.playing) << c.what;
    }
}

TEST_F(RecordingAudioTest, ReleaseIsRecordedOnlyForSourcesTheMixerHasSeen) {
    // Nothing was ever requested for this source, so there is nothing to let go and no record.
    // `music` has been played, so its first release is recorded after the play, and a second one
    // leaves the count at 2.
    audio.release(effects);
    EXPECT_TRUE(audio.records().empty());
    audio.play(music);
    audio.release(music);
    ASSERT_EQ(audio.records().size(), 2u);
    EXPECT_EQ(audio.records()[1].kind, Kind::Release);
    audio.release(music);
    EXPECT_EQ(audio.records().size(), 2u) << "a source is released once";
}

TEST_F(RecordingAudioTest, DescribesARecordOnOneLine) {
    // Time is printed with three decimals, then kind, source id and clip. "loop" and "muted"
    // appear only when set, and an empty clip is shown as "-" so that the column is never missing.
    EXPECT_EQ(rt::describe({Kind::Play, 1.5, 3, "theme", true, true}),
              "1.500 play #3 theme loop muted");
    EXPECT_EQ(rt::describe({Kind::OneShot, 0, 2, "click", false, false}),
              "0.000 one-shot #2 click");
    EXPECT_EQ(rt::describe({Kind::Stop, 2, 4, "", false, false}), "2.000 stop #4 -");
}

}  // namespace
