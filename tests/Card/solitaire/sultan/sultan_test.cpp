// Sultan: the square's deal, the king foundations wrapping to the ace, the side piles, the two
// turns of the waste with their count, the record, and random play by the kit.
#include <gtest/gtest.h>

#include "Card/solitaire/solbuttons.h"
#include "Card/solitaire/sultan/sultan.h"
#include "tests/Card/solitaire/sultan/twopackkit.h"
#include "tests/support/apptestfixture.h"

namespace sultan_tests {

using namespace twopack_test;
using sol_kit::SolKitTable;

// Plays two-pack Sultan on the kit's table and checks the nine-pile square, the side piles, the
// waste and the two times it may be turned back into the stock. Tests build their own table from
// Variant(), which attaches CheckSultan so that the kit can apply the game's own rules along with
// its general ones. Deals come from a seeded shuffle or from an order that names the square and
// the cards after it. Piles 0 to 7 are the side piles, 8 is the waste and 9 to 17 form the square.
constexpr int kWaste = 8;
constexpr int kRolloverHelp = 1 << 6;

// Ties the score to the cards on piles 9 to 17, which gives 9 right after the deal, and keeps the
// count of turns spent within 0 to 2. The text returned names the rule that broke and its numbers.
std::string CheckSultan(Solitaire_Game& game) {
    int home = 0;
    for (int f = 9; f <= 17; ++f) home += game.GetHand(f)->Size();
    if (game.m_nScore != home)
        return "score " + std::to_string(game.m_nScore) + " with " + std::to_string(home);
    if (game.m_nRedeals < 0 || game.m_nRedeals > 2) return "turns " + std::to_string(game.m_nRedeals);
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = 43;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Sultan(host); };
    variant.check = &CheckSultan;
    return variant;
}

// Listed in pile order from pile 9, not as drawn: the second entry is pile 10, a king of spades,
// and the fifth is pile 13, the ace of hearts.
const std::vector<uint8_t> kSquare = {Packed(13, kHearts), Packed(13, kSpades),   Packed(13, kDiamonds),
                                      Packed(13, kClubs),  Packed(1, kHearts),    Packed(13, kHearts),
                                      Packed(13, kSpades), Packed(13, kDiamonds), Packed(13, kClubs)};

class SultanTest : public dravo_test::AppSandboxTest {};

TEST_F(SultanTest, TheSquareLiesAsDrawnAndScoresNine) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 7)));
    Solitaire_Game& game = table.Game();
    // Row by row from the top left.
    const struct {
        int nRank, nSuit;
    } kRows[3][3] = {{{13, kSpades}, {1, kHearts}, {13, kSpades}},
                     {{13, kDiamonds}, {13, kHearts}, {13, kDiamonds}},
                     {{13, kClubs}, {13, kHearts}, {13, kClubs}}};
    const int xs[3] = {272, 362, 452}, ys[3] = {64, 188, 312};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Piles are found by their place on the screen, since their indexes do not run row by
            // row. It stays null if no pile stands there, and the assertion below stops the test
            // before it is used.
            SolHand* found = nullptr;
            for (int p = 9; p <= 17; ++p)
                if (game.GetHand(p)->m_nBaseX == xs[column] && game.GetHand(p)->m_nBaseY == ys[row])
                    found = game.GetHand(p);
            ASSERT_NE(found, nullptr);
            ASSERT_EQ(found->Size(), 1);
            EXPECT_EQ(found->GetTopCard()->GetRank(), kRows[row][column].nRank) << row << "," << column;
            EXPECT_EQ(found->GetTopCard()->GetSuit(), kRows[row][column].nSuit) << row << "," << column;
        }
    for (int s = 0; s < 8; ++s) EXPECT_EQ(game.GetHand(s)->Size(), 1);
    // Two packs less nine in the square and eight on the sides: 104 - 17 = 87.
    EXPECT_EQ(game.GetStock()->GetCount(), 87);
    EXPECT_EQ(game.GetScore(), 9);
}

TEST_F(SultanTest, AKingTakesTheAceThenTheTwoAndAnEmptySidePileTakesTheWastesTop) {
    SolKitTable table(Variant());
    ASSERT_TRUE(
        table.Deal(OrderDealing(kSquare, {Packed(1, kSpades), Packed(2, kSpades), Packed(2, kHearts),
                                          Packed(9, kClubs), Packed(9, kSpades), Packed(9, kDiamonds),
                                          Packed(9, kHearts), Packed(8, kClubs), Packed(6, kHearts)})));
    Solitaire_Game& game = table.Game();
    SolHand* kingOfSpades = game.GetHand(10);
    // Refused because a king must take the ace first; the same two is accepted after the ace has
    // gone up.
    EXPECT_FALSE(table.Drag(game.GetHand(1)->GetTopCard(), kingOfSpades));
    EXPECT_TRUE(table.Drag(game.GetHand(0)->GetTopCard(), kingOfSpades));
    // Follows the ace by rank, but it is a heart on a spade pile.
    EXPECT_FALSE(table.Drag(game.GetHand(2)->GetTopCard(), kingOfSpades));
    EXPECT_TRUE(table.Drag(game.GetHand(1)->GetTopCard(), kingOfSpades));
    EXPECT_TRUE(table.Drag(game.GetHand(2)->GetTopCard(), game.GetHand(13)));
    // Nine from the deal plus the ace and the two twos just played.
    EXPECT_EQ(game.GetScore(), 12);
    // A side card goes nowhere but home.
    EXPECT_FALSE(table.Drag(game.GetHand(3)->GetTopCard(), game.GetHand(0)));
    EXPECT_FALSE(table.Drag(game.GetHand(3)->GetTopCard(), game.GetHand(kWaste)));
    // Two clicks, so that the waste has a card lying under another.
    ASSERT_TRUE(table.ClickStock());
    ASSERT_TRUE(table.ClickStock());
    SolCard* buried = game.GetHand(kWaste)->GetCard(0);
    // Side pile 0 has been empty since its ace went home, so this refusal is about the buried
    // card; the waste's top goes to the same pile next.
    EXPECT_FALSE(table.Drag(buried, game.GetHand(0)));
    EXPECT_TRUE(table.Drag(game.GetHand(kWaste)->GetTopCard(), game.GetHand(0)));
    EXPECT_EQ(table.Check(), "");
}

TEST_F(SultanTest, TheWasteTurnsBackTwiceCountingTheTurnsLeft) {
    SolKitTable table(Variant());
    table.SetOptions(kRolloverHelp);
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 23)));
    Solitaire_Game& game = table.Game();
    auto& sultan = static_cast<Sultan&>(game);
    // spent is the number of turns already used. The third pass empties the stock with none left,
    // so it checks that the button is hidden and ends there.
    for (int spent = 0; spent < 3; ++spent) {
        while (game.GetStock()->GetCount() > 0) ASSERT_TRUE(table.ClickStock());
        ASSERT_EQ(game.m_bGameOver, spent == 2 && !game.HasMovesLeft());
        EXPECT_EQ(sultan.GetStockResetButton()->IsVisible(), spent < 2) << "spent " << spent;
        if (spent == 2) break;
        table.Press(sultan.GetStockResetButton());
        // The host is shown the turns left after this press: 1 after the first and 0 after the
        // second.
        EXPECT_EQ(table.Host().m_nRedealValue, 1 - spent);
        // Undoing the turn gives it back, the waste as it lay.
        const sol_kit::SolKitLayout turned = table.Layout();
        table.Undo();
        EXPECT_EQ(game.m_nRedeals, spent);
        EXPECT_TRUE(sultan.GetStockResetButton()->IsVisible());
        table.Press(sultan.GetStockResetButton());
        // Pressing again must give the same table as before the undo, and it leaves the turn spent
        // for the next pass.
        EXPECT_EQ(table.Layout(), turned);
    }
    // More end-of-move tests with the stock spent never count a turn.
    for (int i = 0; i < 3; ++i) game.CheckGameOver();
    EXPECT_EQ(game.m_nRedeals, 2);
}

TEST_F(SultanTest, TheRecordRoundTripsWithItsTurnsAndButton) {
    SolKitTable table(Variant());
    ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), 31)));
    Solitaire_Game& game = table.Game();
    while (game.GetStock()->GetCount() > 0) table.ClickStock();
    // Spends one of the two turns, so the record carries a count other than zero. The second run
    // through the stock puts its cards back on the waste.
    table.Press(static_cast<Sultan&>(game).GetStockResetButton());
    while (game.GetStock()->GetCount() > 0) table.ClickStock();
    ASSERT_EQ(table.SaveAndRestore(), "");
    const std::vector<uint8_t> record = table.Save();
    ASSERT_EQ(record.size(), 1732u);
    EXPECT_EQ(record[364], 1);
    EXPECT_EQ(record[112], game.GetDeck()->IndexOf(game.GetHand(9)->GetTopCard()));
    SolKitTable twin(Variant());
    // The twin has a deal of its own first, so Restore has to replace a live table.
    ASSERT_TRUE(twin.Deal());
    twin.Restore(record);
    EXPECT_EQ(twin.Game().m_nRedeals, 1);
    EXPECT_EQ(static_cast<Sultan&>(twin.Game()).GetStockResetButton()->IsVisible(),
              game.GetHand(kWaste)->Size() > 0);
}

TEST_F(SultanTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(Variant(), 1, 10, 800);
}

// A thousand deals in ten processes.
class SultanSlowPlayTest : public SultanTest, public ::testing::WithParamInterface<int> {};

TEST_P(SultanSlowPlayTest, DealsKeepTheKitsInvariants) {
    // Instance p plays 100 seeds from 1000 + 100 * p, so instance 3 starts at 1300 and no two
    // instances share a seed.
    PlaySeeds(Variant(), 1000 + 100 * GetParam(), 100, 400, false);
}

INSTANTIATE_TEST_SUITE_P(Thousand, SultanSlowPlayTest, ::testing::Range(0, 10));

}  // namespace sultan_tests
