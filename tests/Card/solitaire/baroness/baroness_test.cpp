// Baroness on the kit's table: the deal and the stock, the clicks, undo, the end of the game and
// the save record; the random player and deals won along their model's moves.
#include <gtest/gtest.h>

#include "Card/solitaire/baroness/baroness.h"
#include "Card/solitaire/baroness/baronesshand.h"
#include "Card/solitaire/baronsearchstate.h"
#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace {

using cell_kit::Packed;
using cell_kit::SameCard;
using sol_kit::SolKitTable;

constexpr int kType = 2;
constexpr int kWinnable = 1 << 0;
constexpr int kShowPlayable = 1 << 5;
constexpr int S = 0, C = 1, D = 2, H = 3;

std::vector<std::array<SolCard*, 2>> Removals(Solitaire_Game& game) {
    std::vector<SolCard*> tops;
    for (int p = 0; p <= kBaronessLastExtra; ++p)
        if (p != kBaronessDiscards)
            if (SolCard* top = game.GetHand(p)->GetTopCard()) tops.push_back(top);
    std::vector<std::array<SolCard*, 2>> removals;
    for (SolCard* a : tops) {
        if (a->GetRank() == 13) removals.push_back({a, nullptr});
        for (SolCard* b : tops)
            if (a != b && a->GetRank() + b->GetRank() == 13) removals.push_back({a, b});
    }
    return removals;
}

std::string CheckBaroness(Solitaire_Game& game) {
    SolHand* discards = game.GetHand(kBaronessDiscards);
    if (game.m_nScore != discards->Size()) return "the score is not the discard pile's count";
    int open = 0;
    for (int i = 0; i < discards->Size(); ++i) {
        const int rank = discards->GetCard(i)->GetRank();
        if (rank == 13) continue;
        if (open == 0) {
            open = rank;
        } else {
            if (open + rank != 13) return "a pair not adding up to 13 was discarded";
            open = 0;
        }
    }
    if (open != 0) return "half a pair was discarded";
    return "";
}

sol_kit::SolKitVariant Variant() {
    sol_kit::SolKitVariant variant;
    variant.nType = kType;
    variant.create = [](SolitaireHost& host) -> Solitaire_Game* { return new Baroness(host); };
    variant.check = &CheckBaroness;
    variant.removals = &Removals;
    return variant;
}

class BaronessTest : public cell_kit::CellGameTest<Baroness> {
protected:
    BaronessTest() : CellGameTest(Variant()) {}
    void Deal(std::vector<uint8_t> dealt) {
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal(cell_kit::OrderDealing(dealt)));
    }
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
};

TEST_F(BaronessTest, EachStockClickDealsFiveAndTheTenthPutsTheLastTwoOnTheExtras) {
    const std::vector<uint8_t> dealt = cell_kit::AllBut({});
    Deal(dealt);
    for (int c = 0; c < 5; ++c) ASSERT_EQ(Pile(c)->GetTopCard()->GetPackedCard(), dealt[c]);
    EXPECT_EQ(Game().GetStock()->GetCount(), 47);
    for (int click = 1; click <= 10; ++click) {
        ASSERT_TRUE(m_table.ClickStock()) << click;
        if (click < 10) {
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(Pile(c)->GetTopCard()->GetPackedCard(), dealt[5 * click + c]) << click;
        }
    }
    EXPECT_EQ(Game().GetStock()->GetCount(), 0);
    ASSERT_EQ(Pile(kBaronessFirstExtra)->Size(), 1);
    EXPECT_EQ(Pile(kBaronessFirstExtra)->GetTopCard()->GetPackedCard(), dealt[50]);
    EXPECT_EQ(Pile(kBaronessLastExtra)->GetTopCard()->GetPackedCard(), dealt[51]);
    EXPECT_EQ(Pile(0)->Size(), 10);
    EXPECT_EQ(m_table.Check(), "");
    // One undo takes a whole click back.
    m_table.Undo();
    EXPECT_EQ(Game().GetStock()->GetCount(), 2);
    EXPECT_EQ(Pile(kBaronessFirstExtra)->Size(), 0);
    EXPECT_EQ(Game().GetStockCardsLeft(), 3);
    m_table.Undo();
    EXPECT_EQ(Pile(0)->Size(), 9);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(BaronessTest, ClicksDiscardKingsAndPairsAndTheStockClearsTheSelection) {
    const uint8_t king = Packed(13, S), queen = Packed(12, H), ace = Packed(1, D), six = Packed(6, C),
                  seven = Packed(7, D);
    struct Case {
        const char* name;
        std::vector<uint8_t> clicks;
        bool stockClick;
        int home;
        int selected;
    };
    const Case cases[] = {
        {"a king goes in one click", {king}, false, 1, -1},
        {"queen and ace in one order", {queen, ace}, false, 2, -1},
        {"ace and queen in the other", {ace, queen}, false, 2, -1},
        {"six and seven pair", {six, seven}, false, 2, -1},
        {"a non-pair moves the selection", {queen, six}, false, 0, six},
        {"the selected card deselects", {queen, queen}, false, 0, -1},
        {"a stock click clears the selection", {queen}, true, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal({king, queen, ace, six, seven});
        for (uint8_t card : c.clicks) Click(card);
        if (c.stockClick) {
            ASSERT_TRUE(m_table.ClickStock());
        }
        EXPECT_EQ(Pile(kBaronessDiscards)->Size(), c.home);
        SolCard* selected = Game().m_pSelectedCard;
        EXPECT_EQ(selected ? selected->GetPackedCard() : -1, c.selected);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(BaronessTest, BuriedAndDiscardedCardsDoNothingAndOneUndoReturnsAPairOrAKing) {
    Deal({Packed(13, S), Packed(12, H), Packed(1, D), Packed(2, C), Packed(3, D), Packed(6, C), Packed(7, D),
          Packed(5, S), Packed(9, H), Packed(10, H)});
    ASSERT_TRUE(m_table.ClickStock());
    Click(Packed(13, S));  // buried under the six of clubs now
    EXPECT_EQ(Pile(kBaronessDiscards)->Size(), 0);
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    const sol_kit::SolKitLayout before = m_table.Layout();
    Click(Packed(6, C));
    Click(Packed(7, D));
    Click(Packed(6, C));  // on the discard pile
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    m_table.Undo();
    EXPECT_EQ(m_table.Layout(), before);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(BaronessTest, TheGameEndsWhenTheStockIsSpentWonEmptyOrLostBlocked) {
    struct Case {
        const char* name;
        std::vector<cell_kit::LaidPile> table;
        bool won;
    };
    std::vector<uint8_t> home = cell_kit::AllBut({Packed(13, S)});
    std::vector<uint8_t> some = cell_kit::AllBut({Packed(13, S), Packed(2, C), Packed(3, C)});
    const Case cases[] = {
        {"every card discarded", {{kBaronessDiscards, home}, {0, {Packed(13, S)}}}, true},
        {"no pair left",
         {{kBaronessDiscards, some}, {0, {Packed(2, C), Packed(13, S)}}, {6, {Packed(3, C)}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        cell_kit::LayTable(Game(), c.table);
        Game().GetStock()->SetCount(0);
        Click(Packed(13, S));
        EXPECT_TRUE(Game().m_bGameOver);
        EXPECT_EQ(Game().IsWon(), c.won);
    }
}

TEST_F(BaronessTest, TheRecordHoldsThePilesAndTheStockCountAtTheirOffsets) {
    Deal({Packed(6, C), Packed(7, D)});
    Click(Packed(6, C));
    Click(Packed(7, D));
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1576u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[0], deck.IndexOf(Pile(0)->GetCard(0)));
    EXPECT_EQ(record[1], 0xFF);
    EXPECT_EQ(record[26], deck.IndexOf(Pile(2)->GetCard(0)));
    EXPECT_EQ(record[27], deck.IndexOf(Pile(2)->GetCard(1)));
    EXPECT_EQ(record[65], deck.IndexOf(Find(Packed(6, C))));
    EXPECT_EQ(record[66], deck.IndexOf(Find(Packed(7, D))));
    EXPECT_EQ(record[117], 0xFF);
    EXPECT_EQ(record[208], 43);
    EXPECT_EQ(m_table.SaveAndRestore(), "");
    m_table.SetOptions(kWinnable);
    Game().ApplyOptions();
    EXPECT_NE(m_table.Host().TakeNextState(), SOL_STATE_NEW_DEAL);
}

class BaronessPlayTest : public dravo_test::AppSandboxTest {};

void PlaySeeds(uint32_t first, uint32_t seeds) {
    for (uint32_t seed = first; seed < first + seeds; ++seed) {
        SolKitTable table(Variant());
        table.SetOptions(seed & 1 ? kShowPlayable : 0);
        ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
        const sol_kit::SolKitOutcome outcome = sol_kit::SolKitPlayer(table, seed).Play();
        ASSERT_FALSE(testing::Test::HasFailure()) << "seed " << seed;
        EXPECT_TRUE(outcome.bWon || outcome.bLost) << "seed " << seed;
    }
}

TEST_F(BaronessPlayTest, RandomPlayKeepsTheKitsInvariants) {
    PlaySeeds(1, 64);
}

TEST_F(BaronessPlayTest, SlowAThousandDeals) {
    PlaySeeds(1000, 1000);
}

TEST_F(BaronessPlayTest, FoundDealsAreLaidOutAsTheModelsAndWonByClicks) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SolKitTable table(Variant());
        table.SetOptions(kWinnable);
        SolSearchCoins coins(seed);
        BaronSearchState model(&table.Game());
        model.SetCoins(&coins);
        bool won = false;
        for (int tries = 0; tries < 50000 && !won; ++tries) won = model.Run();
        ASSERT_TRUE(won);
        table.Game().ApplySearchDeal(&model);
        std::vector<uint8_t> order;
        for (int i = 0; i < 52; ++i) order.push_back(table.Game().GetDeck()->GetCard(i)->GetPackedCard());
        ASSERT_TRUE(table.Deal(order));
        Solitaire_Game& game = table.Game();
        const BaronPosition found = model.state;
        for (int c = 0; c < 5; ++c) ASSERT_TRUE(SameCard(game.GetHand(c)->GetCard(0), found.deal[c]));
        BaronSearchState replay(nullptr);
        replay.DealRecorded(found.deal);
        for (int i = 0; i < found.numMoves; ++i) {
            const SolSearchMove move = found.moves[i];
            if (move.from == BaronSearchState::kStock) {
                ASSERT_TRUE(table.ClickStock());
                // The model lays the last two cards with the ninth click; here they take a tenth.
                if (replay.state.stock.Size() == 7) {
                    ASSERT_TRUE(table.ClickStock());
                }
            } else {
                const CardCode code = replay.state.hands[move.from - BaronSearchState::kFirstHand].Top();
                SolCard* card = nullptr;
                for (int d = 0; d < game.GetDeck()->Size() && !card; ++d)
                    if (SameCard(game.GetDeck()->GetCard(d), code)) card = game.GetDeck()->GetCard(d);
                table.Click(card);
            }
            replay.ApplyMove(move);
            ASSERT_EQ(table.Check(), "") << "move " << i;
        }
        EXPECT_TRUE(game.IsWon());
        EXPECT_TRUE(game.m_bGameOver);
    }
}

}  // namespace
