// The play scene's set-up as the player meets it: which room is built from the stored progress,
// the answer model taken from the room's level record, the key captions, the switches and the
// rating counters, and the order in which the room's own controllers come alive.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "game/menus/music_manager.h"
#include "game/menus/sound_manager.h"
#include "platform/core/class_builder.h"
#include "platform/core/engine.h"
#include "tests/game/play/play_session.h"

namespace play_test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

std::string roomTitle(PlaySession& s) {
    return s.room().txtLevel->text;
}

TEST(PlaySetUp, AnEmptyStoreBuildsRoomOneWithSwitchesOnAndDefaultRatingCounters) {
    PlaySession s;
    auto& gm = s.gm();
    EXPECT_EQ(gm.level, 1);
    EXPECT_EQ(gm.levelLock, 1);
    EXPECT_EQ(roomTitle(s), "Room 1");
    EXPECT_EQ(gm.countMusic, 0);
    EXPECT_EQ(gm.countSound, 0);
    EXPECT_EQ(gm.countRate, 1);
    EXPECT_EQ(gm.numberToRate, 5);
    EXPECT_FALSE(gm.gameOver);
    EXPECT_EQ(gm.isPanelAnswer, 0);
    EXPECT_EQ(gm.backGroud->image->sprite.name, "bg_room1");
    EXPECT_EQ(gm.btnMusic.node()->image->sprite.name, "music_on");
    EXPECT_EQ(gm.btnSound.node()->image->sprite.name, "sound_on");
}

TEST(PlaySetUp, TheRoomTemplateIsPlacedUnderTheCanvasAtItsOrigin) {
    PlaySession s({{"Level", 10}, {"LevelLock", 12}});
    rt::Node& placed = s.room().node();
    EXPECT_EQ(placed.parent(), s.gm().canvas.get());
    EXPECT_EQ(placed.localPosition, (rt::Vec3{0, 0, 0}));
    EXPECT_EQ(placed.localScale, (rt::Vec3{1, 1, 1}));
    EXPECT_EQ(placed.sizeDelta, (rt::Vec2{4, 4}));
    EXPECT_EQ(s.gm().backGroud->image->sprite.name, "bg_room10");
    EXPECT_EQ(s.gm().levelLock, 12);
    EXPECT_EQ(roomTitle(s), "Room 10");
}

struct ModelCase {
    int room;
    std::vector<int> listNumberTrue;
};

class NumberSlotsAtStart : public ::testing::TestWithParam<ModelCase> {};

// Right values 0, 5, 0: a slot whose right value is the starting 0 counts as right at once,
// except in the four rooms whose slots all start unsolved.
TEST_P(NumberSlotsAtStart, RightValuesOfZeroStartRightOutsideTheFourRooms) {
    PlaySession s({{"Level", GetParam().room}, {"LevelLock", 42}});
    auto& gm = s.gm();
    EXPECT_EQ(gm._getNumber, 1);
    EXPECT_EQ(gm.numberTarget, 3);
    EXPECT_THAT(gm.answerTrue, ElementsAre(0, 5, 0));
    EXPECT_THAT(gm.num, ElementsAre(0, 0, 0));
    EXPECT_THAT(gm.listNumberTrue, ElementsAreArray(GetParam().listNumberTrue));
    EXPECT_THAT(gm.answerTrueString, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Rooms, NumberSlotsAtStart,
                         ::testing::Values(ModelCase{6, {1, 0, 1}}, ModelCase{18, {0, 0, 0}},
                                           ModelCase{20, {0, 0, 0}}, ModelCase{23, {0, 0, 0}},
                                           ModelCase{26, {0, 0, 0}}),
                         [](const auto& info) { return "Room" + std::to_string(info.param.room); });

TEST(PlaySetUp, AWordRecordGivesWordSlotsOnlyAndLabelsTheKeysItNames) {
    PlaySession s({{"Level", 2}, {"LevelLock", 2}});
    auto& gm = s.gm();
    EXPECT_EQ(gm._gettWord, 1);
    EXPECT_EQ(gm.numberTarget, 4);
    EXPECT_THAT(gm.answerTrueString, ElementsAre("D", "O", "O", "R"));
    EXPECT_THAT(gm.answerTrue, IsEmpty());
    EXPECT_THAT(gm.num, IsEmpty());
    EXPECT_THAT(gm.listNumberTrue, IsEmpty());
    // Four captions in the record, ten keys in the scene: the other six show nothing.
    std::vector<std::string> captions;
    for (auto& key : gm.btnKey) captions.push_back(key->child(0)->label->text);
    EXPECT_THAT(captions, ElementsAre("D", "O", "R", "A", "", "", "", "", "", ""));
}

TEST(PlaySetUp, ARecordWithNeitherNumberNorWordLeavesTheAnswerModelEmpty) {
    PlaySession s({{"Level", 3}, {"LevelLock", 3}});
    auto& gm = s.gm();
    EXPECT_EQ(gm.numberTarget, 0);
    EXPECT_THAT(gm.answerTrue, IsEmpty());
    EXPECT_THAT(gm.listNumberTrue, IsEmpty());
    EXPECT_THAT(gm.num, IsEmpty());
    EXPECT_THAT(gm.answerTrueString, IsEmpty());
}

// Records the answer model and the key captions as the room's own objects find them when they
// come alive.
struct AnswerModelProbe : rt::Behaviour {
    static inline std::vector<int> answerTrue, listNumberTrue;
    static inline std::string firstCaption;
    static inline bool roomControllerAlive = false;
    void awake() override {
        auto* gm = game::GameManager::instanceGame.get();
        answerTrue = gm->answerTrue;
        listNumberTrue = gm->listNumberTrue;
        firstCaption = gm->btnKey[0]->child(0)->label->text;
        roomControllerAlive = game::MapLevel::instance.get() != nullptr;
    }
    static void describe(rt::ClassBuilder<AnswerModelProbe>&) {}
};

TEST(PlaySetUp, TheRoomsObjectsComeAliveAfterTheSetUpAndFindTheAnswerModelComplete) {
    PlaySession s({{"Level", 7}, {"LevelLock", 7}}, {},
                  [](rt::Registry& r) { r.add<AnswerModelProbe>("AnswerModelProbe"); });
    EXPECT_THAT(AnswerModelProbe::answerTrue, ElementsAre(7, 0, 9));
    EXPECT_THAT(AnswerModelProbe::listNumberTrue, ElementsAre(0, 1, 0));
    EXPECT_EQ(AnswerModelProbe::firstCaption, "7");
    EXPECT_TRUE(AnswerModelProbe::roomControllerAlive);
    // The room controller took the hint picture over to the play scene's node.
    EXPECT_EQ(s.gm().spriteHints->image->sprite.name, "hint_picture");
}

struct SwitchCase {
    int stored;
    const char* picture;  // on the music switch after set-up
    bool muted;           // the music source
};

class MusicSwitchAtStart : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(MusicSwitchAtStart, TheStoredValuePicksThePictureAndTheMute) {
    PlaySession s({{"Music", GetParam().stored}, {"Sound", GetParam().stored}});
    EXPECT_EQ(s.gm().btnMusic.node()->image->sprite.name, GetParam().picture);
    EXPECT_EQ(game::MusicManager::instance->source->mute, GetParam().muted);
    EXPECT_EQ(game::SoundManager::instance->source->mute, GetParam().muted);
    const std::string sound = GetParam().stored == 1 ? "sound_off" : "sound_on";
    EXPECT_EQ(s.gm().btnSound.node()->image->sprite.name, sound);
}

// A value other than 0 or 1 leaves the switch as the scene shows it and the source unmuted.
INSTANTIATE_TEST_SUITE_P(Values, MusicSwitchAtStart,
                         ::testing::Values(SwitchCase{0, "music_on", false},
                                           SwitchCase{1, "music_off", true},
                                           SwitchCase{2, "music_on", false}));

TEST(PlaySetUp, TheStoredRatingCountersAreCopied) {
    PlaySession s({{"Rate", -8}, {"NumberRate", 10}});
    EXPECT_EQ(s.gm().countRate, -8);
    EXPECT_EQ(s.gm().numberToRate, 10);
}

struct ClampCase {
    int level, levelLock;  // as stored by something outside the game
    int room, lock;        // what the play scene uses
};

class StoredProgressOutOfRange : public ::testing::TestWithParam<ClampCase> {};

TEST_P(StoredProgressOutOfRange, BuildsAValidRoomLogsItAndLeavesTheStoreAlone) {
    const ClampCase c = GetParam();
    PlaySession s({{"Level", c.level}, {"LevelLock", c.levelLock}});
    EXPECT_EQ(s.gm().level, c.room);
    EXPECT_EQ(s.gm().levelLock, c.lock);
    EXPECT_EQ(s.gm().backGroud->image->sprite.name, "bg_room" + std::to_string(c.room));
    EXPECT_EQ(roomTitle(s), "Room " + std::to_string(c.room));
    const auto lines = s.logLines();
    EXPECT_TRUE(anyLineHas(lines, {"\"Level\"", std::to_string(c.level)}));
    EXPECT_TRUE(anyLineHas(lines, {"\"LevelLock\"", std::to_string(c.levelLock)}));
    EXPECT_EQ(s.stored("Level"), c.level);
    EXPECT_EQ(s.stored("LevelLock"), c.levelLock);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredProgressOutOfRange,
                         ::testing::Values(ClampCase{0, 0, 1, 1}, ClampCase{-3, -7, 1, 1},
                                           ClampCase{99, 99, 42, 43},
                                           ClampCase{INT_MIN, INT_MAX, 1, 43}));

TEST(PlaySetUp, AClampedLevelLockStillUnlocksWhenTheGameMovesProgress) {
    // Stored 0: the scene treats room 1 as the highest unlocked; winning it stores 2.
    PlaySession s({{"Level", 1}, {"LevelLock", 0}});
    s.gm().checklv9();
    EXPECT_EQ(s.stored("LevelLock"), 2);
}

TEST(PlaySetUp, ARatingPeriodThatIsNotPositiveIsLoggedAndReadAsFive) {
    PlaySession s({{"NumberRate", 0}});
    EXPECT_EQ(s.gm().numberToRate, 5);
    EXPECT_TRUE(anyLineHas(s.logLines(), {"NumberRate", "0"}));
    EXPECT_EQ(s.stored("NumberRate"), 0);
}

}  // namespace
}  // namespace play_test
