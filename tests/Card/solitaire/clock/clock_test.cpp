// Clock on the kit's table: the deal, what each pile takes, finished cards leaving play (also a
// card that turns up on its own pile), kings bringing the centre cards, the end of the game, the
// option before play and the save record; the forced play over seeded deals against the rule of
// the first-dealt cards and the Clock model.
#include <gtest/gtest.h>

#include <cstring>

#include "Card/solitaire/clock/clock.h"
#include "Card/solitaire/clock/clockhand.h"
#include "Card/solitaire/clocksearchstate.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "tests/Card/solitaire/cellgames/cellkit.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/clock/clockkit.h"
#include "tests/Card/solitaire/kit/solkit.h"
#include "tests/support/apptestfixture.h"

namespace clock_tests {

using cell_kit::Packed;
using sol_kit::SolKitTable;

using namespace clock_test;

class ClockTest : public cell_kit::CellGameTest<Clock> {
protected:
    ClockTest() : CellGameTest(Variant()) {}
    // Moves the current card to the pile its rank names; false when it stayed.
    bool Play() {
        SolCard* card = CurrentCard(Game());
        if (!card) return false;
        SolHand* from = card->GetPile();
        m_table.Drag(card, Pile(card->GetRank() == 13 ? kClockKings : card->GetRank() - 1));
        return card->GetPile() != from;
    }
};

// Pass 3 (the top cards): pile 4 (the fives) has a five on top, pile 6 a three.
std::vector<uint8_t> Hours() {
    std::vector<uint8_t> rest = cell_kit::AllBut(
        {Packed(5, S), Packed(5, H), Packed(3, C), Packed(7, D), Packed(13, S), Packed(2, H), Packed(9, C)});
    std::vector<uint8_t> hours;
    for (int i = 0; i < 48; ++i) {
        if (i == 36 + 4)
            hours.push_back(Packed(5, H));
        else if (i == 24 + 4)
            hours.push_back(Packed(7, D));
        else if (i == 36 + 6)
            hours.push_back(Packed(3, C));
        else
            hours.push_back(rest[hours.size() - (i > 28) - (i > 40) - (i > 42)]);
    }
    return hours;
}

TEST_F(ClockTest, TheDealLaysFourFaceDownOnEachHourAndOneCurrentCard) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal(DealOf(Hours(), {Packed(5, S), Packed(13, S), Packed(2, H), Packed(9, C)})));
    for (int h = 0; h < kClockHours; ++h) {
        ASSERT_EQ(Pile(h)->Size(), 4);
        for (int c = 0; c < 4; ++c) EXPECT_FALSE(Pile(h)->GetCard(c)->IsFaceUp());
        EXPECT_EQ(Pile(h)->GetCard(0)->GetPackedCard(), Hours()[h]);
    }
    EXPECT_EQ(Pile(kClockCurrent)->GetTopCard()->GetPackedCard(), Packed(5, S));
    EXPECT_TRUE(Pile(kClockCurrent)->GetTopCard()->IsFaceUp());
    EXPECT_EQ(Game().GetStock()->GetCount(), 3);
    EXPECT_FALSE(m_table.ClickStock());
    EXPECT_FALSE(Game().GetUndoButton()->IsVisible());
    EXPECT_TRUE(Game().GetClockFace()->IsVisible());
    EXPECT_EQ(Game().GetNewGameButton()->GetX(), 700);
    EXPECT_EQ(CheckClock(Game()), "");
}

TEST_F(ClockTest, OnlyThePilesRankIsTakenAndKingsGoToTheKingsPile) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal(DealOf(Hours(), {Packed(5, S), Packed(13, S), Packed(2, H), Packed(9, C)})));
    SolCard* five = Find(Packed(5, S));
    struct Case {
        int pile;
        bool taken;
    };
    for (const Case& c : {Case{4, true}, Case{3, false}, Case{5, false}, Case{kClockKings, false},
                          Case{kClockCurrent, false}})
        EXPECT_EQ(Pile(c.pile)->CanAccept(five), c.taken) << c.pile;
    SolCard* king = Find(Packed(13, S));
    EXPECT_TRUE(Pile(kClockKings)->CanAccept(king));
    EXPECT_FALSE(Pile(11)->CanAccept(king));
    EXPECT_EQ(Game().FindTableauFor(king), kClockKings);
}

TEST_F(ClockTest, FinishedCardsLeaveAtOnceEvenOneTurnedUpOnItsOwnPile) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal(DealOf(Hours(), {Packed(5, S), Packed(13, S), Packed(2, H), Packed(9, C)})));
    // The five of spades goes to the fives; the five of hearts turns up there and goes too; the
    // seven of diamonds below it is the next card in play.
    ASSERT_TRUE(Play());
    EXPECT_EQ(Game().m_nScore, 2);
    EXPECT_FALSE(Find(Packed(5, H))->IsVisible());
    EXPECT_EQ(CurrentCard(Game()), Find(Packed(7, D)));
    EXPECT_EQ(Pile(4)->Size(), 3);
    EXPECT_EQ(CheckClock(Game()), "");
    // The seven goes to the sevens, whose top card turns up.
    ASSERT_TRUE(Play());
    EXPECT_EQ(Pile(6)->Size(), 4);
    EXPECT_EQ(CurrentCard(Game()), Find(Packed(3, C)));
    // The three leaves the sevens' other cards face down.
    ASSERT_TRUE(Play());
    for (int c = 0; c < Pile(6)->Size(); ++c) EXPECT_FALSE(Pile(6)->GetCard(c)->IsFaceUp());
    EXPECT_EQ(CheckClock(Game()), "");
}

TEST_F(ClockTest, ACardInPlayPutBackAloneOnItsPileStaysFaceUp) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal());
    cell_kit::LayTable(Game(), {{4, {Packed(11, D)}}, {3, {Packed(2, C)}}});
    SolCard* jack = Find(Packed(11, D));
    // A drop nowhere, as the first click of a double click makes.
    EXPECT_FALSE(m_table.Drag(jack, Pile(3)));
    EXPECT_TRUE(jack->IsFaceUp());
    m_table.DoubleClick(jack);
    EXPECT_EQ(jack->GetPile(), nullptr);
}

TEST_F(ClockTest, AKingBringsTheNextCentreCardAndTheFourthEndsTheGame) {
    m_table.SetOptions(0);
    std::vector<uint8_t> hours =
        cell_kit::AllBut({Packed(13, S), Packed(13, H), Packed(13, D), Packed(13, C)});
    hours.resize(48);
    ASSERT_TRUE(m_table.Deal(DealOf(hours, {Packed(13, S), Packed(13, H), Packed(13, D), Packed(13, C)})));
    for (int king = 1; king <= 4; ++king) {
        ASSERT_TRUE(Play()) << king;
        EXPECT_EQ(Pile(kClockKings)->Size(), king);
        EXPECT_EQ(Game().GetStock()->GetCount(), std::max(0, 3 - king));
        EXPECT_EQ(Pile(kClockCurrent)->Size(), king < 4 ? 1 : 0);
        EXPECT_EQ(Game().m_bGameOver, king == 4);
    }
    EXPECT_FALSE(Game().IsWon());
    EXPECT_EQ(Game().GetScore(), 0);
}

TEST_F(ClockTest, SwitchingTheOptionBeforePlayDealsAgain) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal());
    m_table.Host().TakeNextState();
    m_table.SetOptions(kWinnable);
    Game().ApplyOptions();
    EXPECT_EQ(m_table.Host().TakeNextState(), SOL_STATE_NEW_DEAL);
}

TEST_F(ClockTest, TheRecordKeepsThePilesAndCardsOutOfPlayStayOut) {
    m_table.SetOptions(0);
    ASSERT_TRUE(m_table.Deal(DealOf(Hours(), {Packed(5, S), Packed(13, S), Packed(2, H), Packed(9, C)})));
    ASSERT_TRUE(Play());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1640u);
    Solitaire_Deck& deck = *Game().GetDeck();
    EXPECT_EQ(record[4 * 13], deck.IndexOf(Pile(4)->GetCard(0)));
    EXPECT_EQ(record[4 * 13 + 2], deck.IndexOf(Find(Packed(7, D))));
    EXPECT_EQ(record[4 * 13 + 3], 0xFF);
    EXPECT_EQ(record[156], 0xFF);
    EXPECT_EQ(record[160], 0xFF);
    SolKitTable twin(Variant());
    twin.SetOptions(0);
    twin.Restore(record);
    EXPECT_EQ(twin.Layout(), m_table.Layout());
    EXPECT_EQ(twin.Game().m_nScore, 2);
    EXPECT_EQ(CheckClock(twin.Game()), "");
    std::vector<uint8_t> again(record.size());
    twin.Game().WriteSaveRecord(again.data());
    EXPECT_EQ(again, record);
}

// Each hour pile, followed to the pile of its first-dealt card's rank, reaches the kings.
bool EveryPileLeadsToTheKings(Solitaire_Game& game) {
    for (int h = 0; h < kClockHours; ++h) {
        int pile = h;
        for (int step = 0; step <= kClockHours && pile != kClockKings; ++step) {
            const int rank = game.GetDeck()->GetCard(51 - pile)->GetRank();
            pile = rank == 13 ? kClockKings : rank - 1;
        }
        if (pile != kClockKings) return false;
    }
    return true;
}

class ClockPlayTest : public dravo_test::AppSandboxTest {
protected:
    // With `checked`, the table is checked after every move, else at the end of each deal.
    void PlaySeeds(uint32_t first, uint32_t seeds, bool checked) {
        int won = 0;
        SolKitTable table(Variant());
        table.SetOptions(0);
        for (uint32_t seed = first; seed < first + seeds; ++seed) {
            ASSERT_TRUE(table.Deal(sol_kit::ShuffledOrder(table.Game(), seed)));
            Solitaire_Game& game = table.Game();
            const bool leads = EveryPileLeadsToTheKings(game);
            // The model on the same deal.
            CardCode deal[kSolSearchDealSize];
            for (int i = 0; i < 52; ++i) {
                const SolCard* card = game.GetDeck()->GetCard(51 - i);
                deal[i] = MakeCard(card->GetRank(), OldSuitToCardSuit(card->GetSuit()));
            }
            ClockSearchState model(nullptr);
            model.DealRecorded(deal);
            for (int step = 0; step < 200 && !model.IsWon() && !model.IsLost(); ++step) {
                SolSearchMove move{};
                model.ChooseMove(move);
                model.ApplyMove(move);
            }
            for (int move = 0; move < 60 && !game.m_bGameOver; ++move) {
                SolCard* card = CurrentCard(game);
                ASSERT_NE(card, nullptr) << "seed " << seed;
                SolHand* target = game.GetHand(card->GetRank() == 13 ? kClockKings : card->GetRank() - 1);
                // Drags and double clicks in turn.
                if (move % 2)
                    table.DoubleClick(card);
                else
                    table.Drag(card, target);
                ASSERT_EQ(card->GetPile() == target || !card->IsVisible(), true) << "seed " << seed;
                if (checked) {
                    ASSERT_EQ(CheckClock(game), "") << "seed " << seed;
                }
            }
            ASSERT_EQ(CheckClock(game), "") << "seed " << seed;
            ASSERT_TRUE(game.m_bGameOver) << "seed " << seed;
            EXPECT_EQ(game.IsWon(), leads) << "seed " << seed;
            EXPECT_EQ(model.IsWon(), game.IsWon()) << "seed " << seed;
            won += game.IsWon() ? 1 : 0;
        }
        // About one deal in thirteen comes out.
        EXPECT_GT(won, 0);
    }
};

TEST_F(ClockPlayTest, TheForcedPlayWinsExactlyWhenEveryPileLeadsToTheKings) {
    PlaySeeds(1, 200, true);
}

// Ten thousand deals, in four runs short enough for one process each.
TEST_F(ClockPlayTest, SlowDealsOfTheFirstQuarter) {
    PlaySeeds(1000, 2500, false);
}

TEST_F(ClockPlayTest, SlowDealsOfTheSecondQuarter) {
    PlaySeeds(3500, 2500, false);
}

TEST_F(ClockPlayTest, SlowDealsOfTheThirdQuarter) {
    PlaySeeds(6000, 2500, false);
}

TEST_F(ClockPlayTest, SlowDealsOfTheFourthQuarter) {
    PlaySeeds(8500, 2500, false);
}

}  // namespace clock_tests
