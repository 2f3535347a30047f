// Pair matching in room 27: sixteen face-down cards (level9 entries 0 … 15) in a group set off
// from the canvas's centre. Pairs: 0-1 (blue "A"), 2-3, 6-8, 9-10, 11-12, 13-15; entries 4 (a
// red "A"), 5, 7 and 14 pair with nothing.

#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "tests/game/room/room_session.h"

namespace {

using roomtest::RoomSession;
using Ints = std::vector<int>;

// Presses cards by their level9 index, moves the clock with wait() and compares turns, sounds,
// score and layout against fixed times. A try runs over several waits, so its checks read as a
// timeline counted from the last press. Sounds come back as slot numbers, and each sounds() call
// returns what was heard since the call before, which is why tests call it just to drop earlier
// ones. A press that returns true was taken by the control, which doesn't mean the card turned, so
// turning() and listGameobj decide that.
constexpr std::array<std::pair<int, int>, 6> kPairs{
    {{0, 1}, {2, 3}, {6, 8}, {9, 10}, {11, 12}, {13, 15}}};

// Reads null once the card's pair has been found, so check the result before using it for a card
// that may be gone.
rt::Node* card(RoomSession& s, int i) {
    return s.room().level9[static_cast<size_t>(i)].get();
}

bool press(RoomSession& s, int i) {
    return s.engine().press(*card(s, i));
}

// A card's face shows in two places, its picture and its symbol child. A disagreement is recorded
// as a failure, but the picture's answer is still returned.
bool faceUp(RoomSession& s, int i) {
    rt::Node* c = card(s, i);
    const bool face = c->image->sprite.name == "card_face";
    EXPECT_EQ(face, c->child(0)->activeSelf()) << "card " << i << ": symbol and picture disagree";
    return face;
}

// The value is 1 during a turn in either direction and 0 at rest, so faceUp() is needed to tell
// which way the card went.
int turning(RoomSession& s, int i) {
    return card(s, i)->animator->getInteger("int");
}

std::vector<rt::Node*> sparks(RoomSession& s) {
    std::vector<rt::Node*> out;
    for (auto& child : s.play().canvas->children())
        if (child->name == "PairSpark") out.push_back(child.get());
    return out;
}

// ASSERT macros return from the function they stand in, so a failed press ends this helper but not
// the calling test. The wait reaches the moment the pair is judged and removed, which leaves the
// table free for the next pair.
void findPair(RoomSession& s, std::pair<int, int> pair) {
    ASSERT_TRUE(press(s, pair.first));
    ASSERT_TRUE(press(s, pair.second));
    s.wait(0.5);
}

TEST(Pairs, ACardTurnsUpOverHalfASecondAndAnotherPressIsOnlyHeard) {
    RoomSession s(27);
    ASSERT_TRUE(press(s, 0));
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(turning(s, 0), 1);
    s.wait(0.1);
    EXPECT_TRUE(press(s, 0)) << "pressed again while it turns";
    EXPECT_EQ(s.sounds(), Ints{0}) << "heard";
    // 0.1 + 0.15 = 0.25 s: halfway through the turn the face is already showing while the animator
    // still runs.
    s.wait(0.15);
    EXPECT_TRUE(faceUp(s, 0));
    EXPECT_EQ(turning(s, 0), 1);
    s.wait(0.25);
    EXPECT_EQ(turning(s, 0), 0);
    EXPECT_TRUE(faceUp(s, 0));
    // The second press during the turn did not enter card 0 twice, so it can't be matched with
    // itself.
    EXPECT_EQ(s.room().listGameobj.size(), 1u);
}

TEST(Pairs, AFailedTryTurnsBackOnTimeAndRefusesOtherCardsUntilItIsOver) {
    RoomSession s(27);
    ASSERT_TRUE(press(s, 0));
    ASSERT_TRUE(press(s, 4));  // the same "A" in red: no pair
    s.wait(0.25);
    EXPECT_TRUE(faceUp(s, 4));
    s.sounds();
    s.wait(0.5);  // judged at 0.5 s, turning back from 0.75 s
    EXPECT_EQ(s.sounds(), Ints{3}) << "the mismatch is heard as wrong";
    EXPECT_EQ(turning(s, 0), 1);
    EXPECT_EQ(turning(s, 4), 1);
    s.sounds();
    EXPECT_TRUE(press(s, 2));  // a third card: heard, refused
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(turning(s, 2), 0);
    s.wait(0.25);
    EXPECT_FALSE(faceUp(s, 0));
    EXPECT_FALSE(faceUp(s, 4));
    EXPECT_TRUE(press(s, 4)) << "heard, refused until the try is over";
    EXPECT_EQ(turning(s, 4), 1) << "still the turn back, no new try";
    s.wait(0.25);
    EXPECT_EQ(turning(s, 4), 0);
    EXPECT_TRUE(s.room().listGameobj.empty());
    EXPECT_EQ(s.room().number, 0);
    EXPECT_TRUE(press(s, 2)) << "the try is over 1.25 s after its second card";
    EXPECT_EQ(turning(s, 2), 1);
    EXPECT_TRUE(press(s, 4));
}

TEST(Pairs, APairVanishesAt05SecondsEachCardLeavingAnEffectBesideIt) {
    RoomSession s(27);
    // The positions have to be read before the presses, because both nodes are gone when the
    // effects are checked.
    const rt::Vec3 first = card(s, 0)->canvasPosition();
    const rt::Vec3 second = card(s, 1)->canvasPosition();
    ASSERT_TRUE(press(s, 0));
    ASSERT_TRUE(press(s, 1));
    s.sounds();
    s.wait(0.45);
    EXPECT_NE(card(s, 0), nullptr);
    s.wait(0.05);
    EXPECT_EQ(s.sounds(), Ints{6}) << "the pair found is heard";
    EXPECT_EQ(card(s, 0), nullptr);
    EXPECT_EQ(card(s, 1), nullptr);
    EXPECT_EQ(s.room().number, 1);
    EXPECT_TRUE(s.room().listGameobj.empty());
    const std::vector<rt::Node*> effects = sparks(s);
    ASSERT_EQ(effects.size(), 2u);
    // The effects hang directly under the canvas while the cards sit in an offset group, so only
    // canvas positions can be compared.
    EXPECT_EQ(effects[0]->canvasPosition(), (first + rt::Vec3{35, 35, 0})) << "on screen";
    EXPECT_EQ(effects[1]->canvasPosition(), (second + rt::Vec3{35, 35, 0}));
}

TEST(Pairs, TheSixthPairRevealsTheLastFourInAColumnAtXMinus70) {
    RoomSession s(27);
    for (auto pair : kPairs) findPair(s, pair);
    EXPECT_EQ(s.room().number, 6);
    for (int i : {4, 5, 7, 14}) EXPECT_EQ(turning(s, i), 1) << "turning by themselves";
    EXPECT_FALSE(s.room().lip->activeSelf());
    s.wait(0.25);
    for (int i : {4, 5, 7, 14}) EXPECT_TRUE(faceUp(s, i));
    // 0.25 + 0.5 = 0.75 s after the sixth pair the four cards are at rest, placed and locked.
    s.wait(0.5);
    EXPECT_TRUE(s.room().lip->activeSelf());
    const std::vector<std::pair<int, rt::Vec3>> column{
        {14, {-70, 210, 0}}, {5, {-70, 70, 0}}, {7, {-70, -70, 0}}, {4, {-70, -210, 0}}};
    for (auto& [i, place] : column) {
        EXPECT_EQ(card(s, i)->localPosition, place) << "card " << i;
        EXPECT_EQ(turning(s, i), 0);
        s.sounds();
        EXPECT_TRUE(press(s, i));
        EXPECT_EQ(s.sounds(), Ints{0}) << "locked: heard, nothing turns";
        EXPECT_EQ(turning(s, i), 0);
    }
}

TEST(Pairs, OnceTheSixthPairIsFoundTheLastFourTakeNoTapsWhileTheyTurnUp) {
    RoomSession s(27);
    for (auto pair : kPairs) findPair(s, pair);
    s.wait(0.25);  // face up, not yet locked
    ASSERT_TRUE(faceUp(s, 4));
    s.sounds();
    press(s, 4);
    press(s, 5);
    EXPECT_EQ(s.sounds(), (Ints{0, 0}));
    EXPECT_TRUE(s.room().listGameobj.empty()) << "no try begins";
    // Longer than the 1.25 s a failed try takes, so if 4 and 5 had started one, they would have
    // turned face down by now.
    s.wait(1.5);
    for (int i : {4, 5, 7, 14}) EXPECT_TRUE(faceUp(s, i)) << "card " << i << " stays face up";
}

TEST(Pairs, AfterTheRoomIsWonCardsOnlyPlayThePressSound) {
    RoomSession s(27);
    // The win is called directly, so all sixteen cards are still there and card 0 can be pressed.
    s.play().checklv9();
    s.sounds();
    EXPECT_TRUE(press(s, 0));
    EXPECT_EQ(s.sounds(), Ints{0});
    EXPECT_EQ(turning(s, 0), 0);
    EXPECT_TRUE(s.room().listGameobj.empty());
}

}  // namespace
