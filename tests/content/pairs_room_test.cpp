// Room 26's pair matching on the real content, found from the live cards (their symbols and
// colours), so the room's layout may change: each vanishing card's puff appears where the card
// stood on screen, and once the sixth pair is found the four cards left over take no taps while
// they turn up, so they stay face up.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/host/host.h"
#include "game/play/game_manager.h"
#include "game/room/map_level.h"
#include "platform/core/engine.h"
#include "tests/content/content_game.h"

namespace contenttest {
namespace {

using Cards = std::vector<rt::Node*>;

bool sameSymbol(const rt::Node& a, const rt::Node& b) {
    const rt::Node* x = a.child(0);
    const rt::Node* y = b.child(0);
    return x && y && x->label && y->label && x->label->text == y->label->text &&
           x->label->color == y->label->color;
}

/// The room's pairs, and the cards that pair with nothing.
std::pair<std::vector<std::pair<rt::Node*, rt::Node*>>, Cards> sortCards(const Cards& cards) {
    std::vector<std::pair<rt::Node*, rt::Node*>> pairs;
    Cards single;
    std::vector<bool> used(cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
        if (used[i]) continue;
        for (size_t j = i + 1; j < cards.size() && !used[i]; ++j)
            if (!used[j] && sameSymbol(*cards[i], *cards[j])) {
                pairs.emplace_back(cards[i], cards[j]);
                used[i] = used[j] = true;
            }
        if (!used[i]) single.push_back(cards[i]);
    }
    return {pairs, single};
}

class PairsRoom : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(game.enterRoom(26));
        room = game::MapLevel::instance.get();
        ASSERT_NE(room, nullptr);
        Cards cards;
        for (auto& card : room->level9) cards.push_back(card.get());
        std::tie(pairs, single) = sortCards(cards);
        ASSERT_EQ(pairs.size(), 6u);
        ASSERT_EQ(single.size(), 4u);
    }
    /// Taps a card as a finger would, and lets the frame run.
    void tap(rt::Node* card) {
        game.host().engine().press(*card);
        game.ask("frames 1");
    }
    bool faceUp(const rt::Node* card) const {
        return card->image->sprite == room->level7.at(1) && card->child(0)->activeSelf();
    }

    Game game;
    game::MapLevel* room = nullptr;
    std::vector<std::pair<rt::Node*, rt::Node*>> pairs;
    Cards single;
};

TEST_F(PairsRoom, EachVanishingCardLeavesItsPuffWhereItStoodOnScreen) {
    const auto [first, second] = pairs.front();
    const rt::Vec3 places[] = {first->canvasPosition(), second->canvasPosition()};
    tap(first);
    tap(second);
    ASSERT_EQ(game.ask("wait 0.5"), "ok");
    ASSERT_EQ(room->number, 1) << "the pair vanished";
    Cards puffs;
    for (auto& child : game::GameManager::instanceGame->canvas->children())
        if (child->name == room->effect->name) puffs.push_back(child.get());
    ASSERT_EQ(puffs.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const rt::Vec3 at = puffs[static_cast<size_t>(i)]->canvasPosition();
        EXPECT_NEAR(at.x, places[i].x + 35, 0.01) << "puff " << i;
        EXPECT_NEAR(at.y, places[i].y + 35, 0.01) << "puff " << i;
    }
}

TEST_F(PairsRoom, AfterTheSixthPairTheCardsLeftOverTakeNoTaps) {
    for (const auto& [a, b] : pairs) {
        tap(a);
        tap(b);
        ASSERT_EQ(game.ask("wait 0.5"), "ok");
    }
    ASSERT_EQ(room->number, 6);
    // The four turn up by themselves over the next half second; the player taps two of them.
    ASSERT_EQ(game.ask("wait 0.25"), "ok");
    tap(single[0]);
    tap(single[1]);
    EXPECT_TRUE(room->listGameobj.empty()) << "no try begins";
    ASSERT_EQ(game.ask("wait 2"), "ok");
    for (const rt::Node* card : single) EXPECT_TRUE(faceUp(card)) << "stays face up";
    EXPECT_TRUE(room->lip->activeInHierarchy()) << "the column is on show";
}

}  // namespace
}  // namespace contenttest
