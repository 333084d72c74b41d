// Red and Black: the aces' deal, the alternating foundations, the refill of an emptied pile
// with its one undo, the one turn of the waste, the record, and random play by the kit.
#include <gtest/gtest.h>

#include <algorithm>

#include "Card/solitaire/redandblack/redblack.h"
#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace redblack_tests {

using sol_kit::SolKitOutcome;
using sol_kit::SolKitPlayer;
using sol_kit::SolKitTable;

// Drives the game through the kit's table by pile number: 0 to 7 are the tableau, 8 the waste and
// 9 to 16 the foundations. Fixed deals from OrderDealing test single moves and their undo, and
// shuffled ones test the deal, the waste's turn and long random play. CheckRedBlack is handed to
// the kit in Variant and holds the rules that must be true after any move.
constexpr int kWaste = 8;
constexpr int kClubs = 1, kDiamonds = 2, kHearts = 3, kSpades = 0;

// Puts the rank in the low four bits and the suit above them, so the two of diamonds is 2 | 2 << 4
// = 34.
uint8_t Packed(int rank, int suit) {
    return static_cast<uint8_t>(rank | suit << 4);
}

// Returns an empty text when all is well, else what is wrong. The score must equal the cards on
// the eight foundations, the aces included, so it starts at 8 and not at 0.
std::string CheckRedBlack(Solitaire_Game& game) {
    int home = 0;
    for (int f = 9; f <= 16; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    if (game.m_nRedeals < 0 || game.m_nRedeals > 2) return "turns " + std::to_string(game.m_nRedeals);
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 41;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new RedBlack(host); };
    variant.check = &CheckRedBlack;
    return variant;
}

// The deck order that deals `dealt` (tableau 0..7, the waste, then the stock in turning order)
// after the aces; the rest of both packs follows in any order.
std::vector<uint8_t> OrderDealing(const std::vector<uint8_t>& dealt) {
    // The deck is dealt from its end, so the aces are appended last and the wanted cards go before
    // them in reverse: for {a, b} the order ends in b, a, aces.
    const std::vector<uint8_t> aces = {Packed(1, kClubs), Packed(1, kDiamonds), Packed(1, kHearts),
                                       Packed(1, kSpades)};
    std::vector<uint8_t> pool;
    for (int copy = 0; copy < 2; ++copy)
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 2; rank <= 13; ++rank) pool.push_back(Packed(rank, suit));
    // Takes out one copy for each card named. A card may be named twice at most and an ace not at
    // all, as find would then return end, which erase cannot take.
    for (uint8_t card : dealt) pool.erase(std::find(pool.begin(), pool.end(), card));
    std::vector<uint8_t> order = pool;
    for (auto card = dealt.rbegin(); card != dealt.rend(); ++card) order.push_back(*card);
    for (int copy = 0; copy < 2; ++copy) order.insert(order.end(), aces.begin(), aces.end());
    return order;
}

class RedBlackTest : public dravo_test::AppSandboxTest {};

// Two packs make 104 cards; 8 aces, 8 tableau cards and 1 waste card leave 87 in the stock. The
// suits repeat after four foundations, so 9 and 13 both start with clubs.
TEST_F(RedBlackTest, TheAcesStartTheFoundationsAndScoreEight) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 6)));
    Solitaire_Game& game = table.Game();
    const int suits[] = {kClubs, kDiamonds, kHearts, kSpades};
    for (int f = 0; f < 8; ++f) {
        SolCard* ace = game.GetHand(9 + f)->GetTopCard();
        ASSERT_NE(ace, nullptr);
        EXPECT_EQ(ace->GetRank(), 1);
        EXPECT_EQ(ace->GetSuit(), suits[f % 4]) << "foundation " << f;
    }
    for (int p = 0; p <= kWaste; ++p) EXPECT_EQ(game.GetHand(p)->Size(), 1);
    EXPECT_EQ(game.GetStock()->GetCount(), 87);
    EXPECT_EQ(game.GetScore(), 8);
}

// Colours must alternate from the black ace while ranks rise by one. The two of clubs and the
// three of hearts have the right rank but the colour of the card below, so both are refused; the
// two accepted cards bring the score from 8 to 10.
TEST_F(RedBlackTest, TheClubAceTakesARedTwoThenABlackThree) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(OrderDealing({Packed(2, kClubs), Packed(2, kDiamonds), Packed(3, kHearts),
                                         Packed(3, kSpades), Packed(9, kClubs), Packed(9, kDiamonds),
                                         Packed(9, kHearts), Packed(9, kSpades), Packed(10, kClubs)})));
    Solitaire_Game& game = table.Game();
    SolHand* clubs = game.GetHand(9);
    EXPECT_FALSE(table.Drag(game.GetHand(0)->GetTopCard(), clubs));
    EXPECT_TRUE(table.Drag(game.GetHand(1)->GetTopCard(), clubs));
    EXPECT_FALSE(table.Drag(game.GetHand(2)->GetTopCard(), clubs));
    EXPECT_TRUE(table.Drag(game.GetHand(3)->GetTopCard(), clubs));
    EXPECT_EQ(game.GetScore(), 10);
    EXPECT_EQ(table.Check(), "");
}

TEST_F(RedBlackTest, AnEmptiedPileRefillsAndOneUndoTakesItAllBack) {
    SolKitTable table(Variant());
    // The waste's two of spades goes home on the diamond ace, leaving the waste empty.
    ASSERT_TRUE(table.Deal(
        OrderDealing({Packed(2, kDiamonds), Packed(2, kHearts), Packed(9, kClubs), Packed(9, kSpades),
                      Packed(9, kDiamonds), Packed(9, kHearts), Packed(8, kClubs), Packed(8, kSpades),
                      Packed(2, kSpades), Packed(12, kHearts), Packed(12, kClubs)})));
    Solitaire_Game& game = table.Game();
    // From the waste.
    const sol_kit::SolKitLayout dealt = table.Layout();
    ASSERT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(9)));
    // The refill belongs to the drag: the waste's only card has already dropped into the emptied
    // pile.
    ASSERT_EQ(game.GetHand(0)->Size(), 1);
    EXPECT_EQ(game.GetHand(0)->GetTopCard()->GetPackedCard(), Packed(2, kSpades));
    EXPECT_EQ(game.GetHand(kWaste)->Size(), 0);
    table.Undo();
    EXPECT_EQ(table.Layout(), dealt);
    // Through a stock turn.
    ASSERT_TRUE(table.Drag(game.GetHand(kWaste)->GetTopCard(), game.GetHand(10)));
    const sol_kit::SolKitLayout before = table.Layout();
    // Kept beside the layout, since the refill makes further moves within one player action and a
    // single undo must bring the counter back as well.
    const int moves = game.GetDeck()->m_nMoveCounter;
    ASSERT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), game.GetHand(9)));
    // With the waste empty, the refill has to turn a stock card first: the queen of hearts passes
    // into the pile and the stock falls from 87 to 86.
    EXPECT_EQ(game.GetHand(0)->GetTopCard()->GetPackedCard(), Packed(12, kHearts));
    EXPECT_EQ(game.GetStock()->GetCount(), 86);
    EXPECT_EQ(table.Check(), "");
    table.Undo();
    EXPECT_EQ(table.Layout(), before);
    EXPECT_EQ(game.GetDeck()->m_nMoveCounter, moves);
    EXPECT_EQ(table.Check(), "");
}

// Runs the stock out twice. The reset button must show after the first time and not after the
// second, and byte 1140 of the record goes from 0 to 1 once the turn is used.
TEST_F(RedBlackTest, TheWasteTurnsBackOnceAndTheRecordKeepsIt) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 17)));
    Solitaire_Game& game = table.Game();
    auto& redBlack = static_cast<RedBlack&>(game);
    while (game.GetStock()->GetCount() > 0) ASSERT_TRUE(table.ClickStock());
    EXPECT_TRUE(redBlack.GetStockResetButton()->IsVisible());
    std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 2508u);
    EXPECT_EQ(record[1140], 0);
    {
        // A second table with a deal of its own, so that a matching layout and button can come
        // only from the record.
        SolKitTable twin(Variant());
        ASSERT_TRUE(twin.Deal());
        twin.Restore(record);
        EXPECT_TRUE(static_cast<RedBlack&>(twin.Game()).GetStockResetButton()->IsVisible());
        EXPECT_EQ(twin.Layout(), table.Layout());
    }
    table.Press(redBlack.GetStockResetButton());
    EXPECT_EQ(redBlack.m_bRedealUsed, 1);
    while (game.GetStock()->GetCount() > 0) ASSERT_TRUE(table.ClickStock());
    EXPECT_FALSE(redBlack.GetStockResetButton()->IsVisible());
    // Restores with the turn already used, the state in which a lost flag would offer it again.
    ASSERT_EQ(table.SaveAndRestore(), "");
    EXPECT_EQ(table.Save()[1140], 1);
}

// Random play that may stop at the action cap before a game is decided, so a batch asks only for
// some finished games, or for none when someEnd is false.
class RedBlackPlayTest : public dravo_test::AppSandboxTest {
protected:
    // With a cap long enough, some deals reach their end.
    void PlaySeeds(uint32_t first, uint32_t seeds, int actionCap = 800, bool someEnd = true) {
        int ended = 0;
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            SolKitTable table(Variant());
            // Odd seeds play with playable cards shown, even ones without, so each batch covers
            // both.
            table.SetOptions(seed & 1 ? 1 << kSolOptionShowPlayable : 0);
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            const SolKitOutcome outcome = SolKitPlayer(table, seed).Play(actionCap);
            // An ASSERT inside the player leaves only its own function; this check ends the batch
            // at the first bad seed.
            ASSERT_FALSE(HasFailure()) << "seed " << seed;
            ended += outcome.bWon || outcome.bLost;
        }
        if (someEnd) {
            EXPECT_GT(ended, 0);
        }
    }
};

TEST_F(RedBlackPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 10);
}

// A thousand deals in eight processes.
class RedBlackSlowPlayTest : public RedBlackPlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(RedBlackSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Each parameter takes its own 125 seeds: 0 plays 1000 to 1124 and 7 plays 1875 to 1999, with
    // no overlap. The cap is halved to 400, so no finished game is required.
    PlaySeeds(1000 + 125 * GetParam(), 125, 400, false);
}

INSTANTIATE_TEST_SUITE_P(Thousand, RedBlackSlowPlayTest, ::testing::Range(0, 8));

}  // namespace redblack_tests
