// What the player sees when a room opens: the title, the hint and skip badges, the clue and help
// texts in the device language, the hint picture and the door at rest.

#include <gtest/gtest.h>

#include "platform/store/pref_store.h"
#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;

struct LanguageCase {
    const char* language;
    const char* clue;
    const char* help1;
    const char* help2;
};

class RoomTexts : public ::testing::TestWithParam<LanguageCase> {};

// The "fr" case expects the English texts: a language the room has no texts for falls back to
// English, while the title reads the same in all three cases.
TEST_P(RoomTexts, FollowTheDeviceLanguage) {
    const LanguageCase& c = GetParam();
    RoomSession s(14, c.language);
    EXPECT_EQ(s.node("Title").label->text, "Room 14");
    EXPECT_EQ(s.node("Clue").label->text, c.clue);
    EXPECT_EQ(s.node("Help1").label->text, c.help1);
    EXPECT_EQ(s.node("Help2").label->text, c.help2);
}

INSTANTIATE_TEST_SUITE_P(
    RoomSetup, RoomTexts,
    ::testing::Values(
        LanguageCase{"vi", "Đếm những quả táo", "Nhìn kỹ cái kệ", "Mỗi quả táo là một chữ số"},
        LanguageCase{"en", "Count the apples", "Look at the shelf", "Each apple is one digit"},
        LanguageCase{"fr", "Count the apples", "Look at the shelf", "Each apple is one digit"}),
    [](const auto& info) { return std::string(info.param.language); });

// Passing 0 leaves "Level" unset, which the game treats as room 1. Its hint flag is then
// "listHint0", since the key's number is one below the room's.
TEST(RoomSetup, AFirstRunShowsRoom1AndReadsItsHintFlagFromListHint0) {
    RoomSession s(0, "en", [](rt::PrefStore& p) { p.setInt("listHint0", 1); });
    EXPECT_EQ(s.node("Title").label->text, "Room 1");
    EXPECT_EQ(s.room().numberShowHints, 1);
}

struct HintFlagCase {
    int room;
    const char* key;
    int numberShowHints;
};

class HintFlag : public ::testing::TestWithParam<HintFlagCase> {};

// Room N's flag is "listHint" followed by N − 1; no other room's flag counts.
TEST_P(HintFlag, IsTheCurrentRoomsOwn) {
    const HintFlagCase c = GetParam();
    // The flag is written by the callback, before the play scene loads; set afterwards, it would
    // come too late for the room's setup to read.
    RoomSession s(c.room, "en", [c](rt::PrefStore& p) { p.setInt(c.key, 1); });
    EXPECT_EQ(s.room().numberShowHints, c.numberShowHints);
}

// Room 14 must read "listHint13". The "listHint14" case catches a key built without the − 1, and
// "listHint0" catches one fixed on the first room.
INSTANTIATE_TEST_SUITE_P(RoomSetup, HintFlag,
                         ::testing::Values(HintFlagCase{14, "listHint13", 1},
                                           HintFlagCase{14, "listHint14", 0},
                                           HintFlagCase{14, "listHint0", 0},
                                           HintFlagCase{42, "listHint41", 1}));

struct StoredRoomCase {
    int stored;
    const char* title;
};

class StoredRoomOutOfRange : public ::testing::TestWithParam<StoredRoomCase> {};

// The play scene builds the nearest room that exists; the title names that room.
TEST_P(StoredRoomOutOfRange, TitlesTheRoomThatIsBuilt) {
    RoomSession s(GetParam().stored);
    EXPECT_EQ(s.node("Title").label->text, GetParam().title);
    // Moving to the nearest room affects what is built, not what is stored: 99 shows Room 42 but
    // stays 99. The default of 1 differs from both stored values, so a missing key would fail too.
    EXPECT_EQ(s.host().prefs().getInt("Level", 1), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(RoomSetup, StoredRoomOutOfRange,
                         ::testing::Values(StoredRoomCase{99, "Room 42"},
                                           StoredRoomCase{-3, "Room 1"}));

// Counts written to the store before the room opens; a 0 is left unwritten.
struct BadgeCase {
    int hints, skips;
};

class Badges : public ::testing::TestWithParam<BadgeCase> {};

// Each badge is judged by itself, which is why the cases include one count at zero beside one that
// is not. The label is filled in even when the badge is hidden: a count of 0 gives the text "0" on
// an inactive node.
TEST_P(Badges, ShowTheStoredCountsAndHideAtZero) {
    const BadgeCase c = GetParam();
    RoomSession s(14, "en", [c](rt::PrefStore& p) {
        // Skipping zeros makes those cases test an absent key, as on a new installation, and not a
        // stored 0.
        if (c.hints) p.setInt("Hints", c.hints);
        if (c.skips) p.setInt("Skips", c.skips);
    });
    // findAny also returns inactive nodes. node() would throw for a badge hidden at zero.
    rt::Node* hints = s.engine().findAny("Hints");
    rt::Node* skips = s.engine().findAny("Skips");
    ASSERT_TRUE(hints && skips);
    EXPECT_EQ(hints->label->text, std::to_string(c.hints));
    EXPECT_EQ(skips->label->text, std::to_string(c.skips));
    EXPECT_EQ(hints->activeSelf(), c.hints != 0);
    EXPECT_EQ(skips->activeSelf(), c.skips != 0);
    EXPECT_EQ(s.room().numberHints, c.hints);
    EXPECT_EQ(s.room().numberSkips, c.skips);
}

INSTANTIATE_TEST_SUITE_P(RoomSetup, Badges,
                         ::testing::Values(BadgeCase{0, 0}, BadgeCase{2, 0}, BadgeCase{0, 5},
                                           BadgeCase{3, 1}));

TEST(RoomSetup, HandsTheHintPictureToThePlaySceneAndPutsTheDoorAtRest) {
    RoomSession s(14);
    EXPECT_EQ(s.node("HintPicture").image->sprite.name, "hint_room");
    // Starting from an authored 2, a 0 can only come from the room's setup.
    EXPECT_EQ(s.node("Door").animator->getInteger("int"), 0);  // authored as 2
    // Compares addresses: the MapLevel that room() returns must sit on the very node named Room14,
    // not on another copy of the template.
    EXPECT_EQ(&s.room().node(), s.engine().find("Room14"));
}

}  // namespace
