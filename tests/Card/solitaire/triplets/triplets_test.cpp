// Triplets: the deal, the triplet rule, clicks, the undo of a triplet, the score and the record.
#include "Card/solitaire/triplets/triplets.h"

#include <gtest/gtest.h>

#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/triplets/tripletskit.h"
#include "tests/support/apptestfixture.h"

namespace triplets_tests {

using namespace triplets_test;
using cell_kit::LaidPile;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Plays Triplets on a kit table and compares the piles, the selection, the score and the saved
// bytes with worked-out values. A test either uses the full deal or calls LayEndgame, which leaves
// a few single cards on the low fans and sends the rest to the foundation, so that one triplet
// settles the game. Cards are then chosen through Click, which picks a card up, drops it and lets
// the table settle. The suit numbers declared here are the second argument of Packed.
constexpr int S = 0, C = 1, D = 2, H = 3;

class TripletsTest : public cell_kit::CellGameTest<Triplets> {
protected:
    TripletsTest() : CellGameTest(Variant()) {}
    SolCard* Top(int fan) { return Pile(fan)->GetTopCard(); }
    // Fans 0..n-1 hold one card each, the foundation every other card.
    void LayEndgame(const std::vector<uint8_t>& tops) {
        // Dealing first gives a loop that calls this again a new game instead of the finished one.
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(m_table.Deal());
        std::vector<LaidPile> piles;
        for (int f = 0; f < static_cast<int>(tops.size()); ++f) piles.push_back({f, {tops[f]}});
        // Four tops leave 48 cards for the foundation, five leave 47; the expected scores below
        // start from these counts.
        piles.push_back({Triplets::kFoundation, cell_kit::AllBut(tops)});
        cell_kit::LayTable(Game(), piles);
    }
};

TEST_F(TripletsTest, TheDealGivesFans11And17TwoCardsAndTheOthersThree) {
    ASSERT_TRUE(m_table.Deal());
    for (int f = 0; f < 18; ++f) {
        EXPECT_EQ(Pile(f)->Size(), f == 11 || f == 17 ? 2 : 3) << f;
        for (int c = 0; c < Pile(f)->Size(); ++c) EXPECT_TRUE(Pile(f)->GetCard(c)->IsFaceUp());
        EXPECT_EQ(Pile(f)->GetNextX(), Pile(f)->m_nBaseX + 20 * Pile(f)->Size());
    }
    // Sixteen fans of three and two fans of two already use up the 52 cards.
    EXPECT_EQ(Pile(Triplets::kFoundation)->Size(), 0);
    EXPECT_EQ(m_table.Check(), "");
}

// The cards go to IsTriplet in the order a, b, c, so a row can list its ranks out of sequence.
struct TripletCase {
    const char* name;
    uint8_t a, b, c;
    bool threeSuits;
    bool triplet;
};

TEST_F(TripletsTest, TheTripletRule) {
    // Ranks run in a circle: Q-K-A and K-A-2 pass, while K-A-3 leaves a gap and K-K-A repeats a
    // rank. Suits matter only with threeSuits set: 4-5-6 with two cards of suit S passes without
    // it and fails with it.
    const TripletCase cases[] = {
        {"4-5-6", Packed(4, S), Packed(5, H), Packed(6, S), false, true},
        {"J-Q-K in any order", Packed(13, S), Packed(11, D), Packed(12, C), false, true},
        {"Q-K-A", Packed(1, S), Packed(12, D), Packed(13, C), false, true},
        {"K-A-2", Packed(2, S), Packed(13, D), Packed(1, C), false, true},
        {"K-K-A", Packed(13, S), Packed(13, D), Packed(1, C), false, false},
        {"K-A-3", Packed(13, S), Packed(1, D), Packed(3, C), false, false},
        {"4-5-7", Packed(4, S), Packed(5, D), Packed(7, C), false, false},
        {"three suits: three suits", Packed(4, S), Packed(5, H), Packed(6, D), true, true},
        {"three suits: two of a suit", Packed(4, S), Packed(5, H), Packed(6, S), true, false},
    };
    ASSERT_TRUE(m_table.Deal());
    for (const TripletCase& c : cases) {
        SCOPED_TRACE(c.name);
        Game().m_bThreeSuits = c.threeSuits ? 1 : 0;
        EXPECT_EQ(Game().IsTriplet(Find(c.a), Find(c.b), Find(c.c)), c.triplet);
    }
}

TEST_F(TripletsTest, ClicksSelectDeselectAndStartAgain) {
    LayEndgame({Packed(12, H), Packed(4, S), Packed(5, S), Packed(9, D)});
    Click(m_table, Top(1));
    Click(m_table, Top(2));
    EXPECT_EQ(Game().m_pSelectedCard, Top(1));
    EXPECT_EQ(Game().m_pSecondSelectedCard, Top(2));
    Click(m_table, Top(1));  // clicked again: only that one is deselected
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    // The second card does not move up into the emptied first place, so the next click on the 4
    // fills that place again.
    EXPECT_EQ(Game().m_pSecondSelectedCard, Top(2));
    EXPECT_FALSE(Game().m_pSelectionMarker->IsVisible());
    EXPECT_TRUE(Game().m_pSecondSelectionMarker->IsVisible());
    Click(m_table, Top(1));
    Click(m_table, Top(3));  // 4-5-9 fails: the 9 stays selected alone
    EXPECT_EQ(Game().m_pSelectedCard, Top(3));
    EXPECT_EQ(Game().m_pSecondSelectedCard, nullptr);
    EXPECT_FALSE(Game().m_pSecondSelectionMarker->IsVisible());
    EXPECT_EQ(Pile(Triplets::kFoundation)->Size(), 48);
    EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
}

TEST_F(TripletsTest, OnlyAFansTopCardCanBeSelected) {
    ASSERT_TRUE(m_table.Deal());
    // Both fans were dealt three cards, so index 1 is a middle card and index 0 a bottom one.
    Click(m_table, Pile(0)->GetCard(1));
    Click(m_table, Pile(5)->GetCard(0));
    EXPECT_EQ(Game().m_pSelectedCard, nullptr);
    Click(m_table, Top(0));
    EXPECT_EQ(Game().m_pSelectedCard, Top(0));
}

struct EndCase {
    const char* name;
    uint8_t last;
    int score;
};

TEST_F(TripletsTest, TheLastTripletWinsAndOneUndoReturnsAllThree) {
    // 52 cards are 17 triplets and one over, so a won game still leaves a card. That card decides
    // the score: 48 + 3 = 51 with a queen, 156 with a king.
    const EndCase cases[] = {{"a king left", Packed(13, H), 156}, {"a queen left", Packed(12, H), 51}};
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        LayEndgame({c.last, Packed(4, S), Packed(6, C), Packed(5, S)});
        // The ranks arrive as 4, 6, 5, so the triplet must be found whatever the order of the
        // clicks.
        for (int f : {1, 2, 3}) Click(m_table, Top(f));
        EXPECT_EQ(Pile(Triplets::kFoundation)->Size(), 51);
        EXPECT_TRUE(Game().m_bGameOver);
        EXPECT_TRUE(Game().IsWon());
        EXPECT_EQ(Game().GetScore(), c.score);
        EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 3);

        // The triplet counted as three moves, but one Undo must take back all three cards and the
        // game's end with them.
        m_table.Undo();
        for (int f : {1, 2, 3}) EXPECT_EQ(Pile(f)->Size(), 1) << f;
        EXPECT_EQ(Game().m_nScore, 48);
        EXPECT_EQ(Game().GetDeck()->m_nMoveCounter, 0);
        EXPECT_FALSE(Game().m_bGameOver);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(TripletsTest, NoTripletLeftLosesTheGame) {
    LayEndgame({Packed(13, H), Packed(4, S), Packed(6, C), Packed(5, S), Packed(9, D)});
    for (int f : {1, 2, 3}) Click(m_table, Top(f));
    EXPECT_TRUE(Game().m_bGameOver);
    EXPECT_FALSE(Game().IsWon());
    // The foundation starts at 47 and gains three. The king and the nine that remain cannot form a
    // triplet, so the score stays at the 50 cards brought home.
    EXPECT_EQ(Game().GetScore(), 51 - 1);
}

TEST_F(TripletsTest, TheRecordHoldsTheFansTheFoundationAndTheBonus) {
    LayEndgame({Packed(13, H), Packed(4, S), Packed(6, C), Packed(5, S)});
    for (int f : {1, 2, 3}) Click(m_table, Top(f));
    ASSERT_EQ(Game().GetScore(), 156);
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1624u);
    EXPECT_EQ(record[0], Game().GetDeck()->IndexOf(Top(0)));
    EXPECT_EQ(record[1], 0xFF);
    // Eighteen fans of three slots fill bytes 0 to 53, and the foundation follows at 54. Its 51
    // cards end at slot 50, and 0xFF marks the first free slot.
    EXPECT_EQ(record[54 + 50], Game().GetDeck()->IndexOf(Pile(Triplets::kFoundation)->GetTopCard()));
    EXPECT_EQ(record[54 + 51], 0xFF);
    EXPECT_EQ(record[108], Pile(0)->GetNextX() & 0xFF);
    // The next-x values start at 108 and take four bytes for each of 19 piles, which puts the
    // next-y values at 108 + 76 = 184. Only the low byte is compared.
    EXPECT_EQ(record[184 + 4 * 18], Pile(18)->GetNextY() & 0xFF);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable twin(Variant());
    twin.Restore(record);
    // The foundation holds 51 cards, so a restore that merely counted them would miss the 156.
    EXPECT_EQ(twin.Game().GetScore(), 156);
    EXPECT_EQ(twin.Layout(), m_table.Layout());
}

}  // namespace triplets_tests
