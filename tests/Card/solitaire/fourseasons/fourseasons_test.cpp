// Four Seasons on the kit's table: the cross deal, the wrapping rules around the base rank, the
// blocked test, the winnable option before the first move and the save record with its base.
#include "Card/solitaire/fourseasons/fourseasons.h"

#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "tests/Card/solitaire/cellgames/celltest.h"
#include "tests/Card/solitaire/fourseasons/fourseasonskit.h"

namespace fourseasons_tests {

using namespace fourseasons_test;
using namespace cell_kit;

// Runs Four Seasons in two ways: real deals from a chosen card order, and small crafted tables
// that test one rule at a time. Crafted cases go through the fixture's lay-out helpers, and the
// hook below gives them a base rank and an empty stock. The deal, options and record tests go
// through m_table instead, so there the base rank comes from the sixth card dealt. The case tables
// are pure data; the Run helpers at the end of each test do the checking.
class FourSeasonsTest : public CellGameTest<FourSeasons> {
protected:
    FourSeasonsTest() : CellGameTest(Variant()) {}
    // Crafted tables play with base rank seven and an empty stock.
    void AfterLayOut() override {
        // Each foundation holds its own copy of the base rank, so all four need it. An empty
        // foundation has no card to tell the rank from, and the cases with a seven depend on this
        // value.
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) Pile(f)->m_nBaseRank = 7;
        Game().GetStock()->SetCount(0);
    }
};

TEST_F(FourSeasonsTest, TheDealLaysTheCrossAndTheFirstFoundation) {
    std::vector<uint8_t> dealt;
    // Multiplying by 5 modulo 13 visits each rank once per suit, so the order is mixed but still
    // holds 52 different cards. The sixth card, i = 5, has rank 25 % 13 + 1 = 13, so the base rank
    // here is a king.
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed((i * 5) % 13 + 1, i / 13));
    ASSERT_TRUE(m_table.Deal(OrderDealing(dealt)));
    for (int p = 0; p < 5; ++p) {
        ASSERT_EQ(Pile(p)->Size(), 1) << p;
        EXPECT_EQ(Pile(p)->GetTopCard()->GetPackedCard(), dealt[p]) << p;
        EXPECT_TRUE(Pile(p)->GetTopCard()->IsFaceUp());
    }
    // The sixth card goes to pile 6, the first foundation; the waste (pile 5) and the other three
    // foundations start empty.
    ASSERT_EQ(Pile(6)->Size(), 1);
    EXPECT_EQ(Pile(6)->GetTopCard()->GetPackedCard(), dealt[5]);
    for (int p : {5, 7, 8, 9}) EXPECT_EQ(Pile(p)->Size(), 0) << p;
    for (int f = 6; f < 10; ++f) EXPECT_EQ(Pile(f)->m_nBaseRank, dealt[5] & 0x0F) << f;
    // 52 cards less five on the cross and one on the foundation.
    EXPECT_EQ(Game().GetStock()->GetCount(), 46);
    EXPECT_EQ(Game().m_nScore, 1);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(FourSeasonsTest, TheCrossBuildsDownInAnySuitAndTheFoundationsFromTheBaseRank) {
    // Fourteen filler cards and the nine of spades on top make exactly 15. The nine would take the
    // eight of hearts by rank, so only the size limit can refuse it. Both cards are left out of
    // the filler so that neither is laid twice.
    std::vector<uint8_t> fifteen = AllBut({Packed(9, S), Packed(8, H)});
    fifteen.resize(14);
    fifteen.push_back(Packed(9, S));
    // Fields are the name, the options, the laid piles, the dragged card, the target pile and
    // whether the drag succeeds. The foundations start at seven, so the hearts pile in the third
    // case runs from seven to king and must wrap to the ace.
    const DragCase cases[] = {
        {"an empty foundation takes a seven", 0, {{0, {Packed(7, H)}}}, Packed(7, H), 7, true},
        {"and nothing else", 0, {{0, {Packed(8, H)}}}, Packed(8, H), 7, false},
        {"the king of hearts takes the ace",
         0,
         {{6,
           {Packed(7, H), Packed(8, H), Packed(9, H), Packed(10, H), Packed(11, H), Packed(12, H),
            Packed(13, H)}},
          {0, {Packed(1, H)}}},
         Packed(1, H),
         6,
         true},
        {"a cross ace takes a king", 0, {{0, {Packed(1, S)}}, {1, {Packed(13, H)}}}, Packed(13, H), 0, true},
        {"a card one lower of any suit",
         0,
         {{0, {Packed(9, S)}}, {1, {Packed(8, H)}}},
         Packed(8, H),
         0,
         true},
        {"not two lower", 0, {{0, {Packed(9, S)}}, {1, {Packed(7, H)}}}, Packed(7, H), 0, false},
        {"a cross pile of 15 takes nothing", 0, {{0, fifteen}, {1, {Packed(8, H)}}}, Packed(8, H), 0, false},
        {"an empty cross pile takes any card", 0, {{0, {Packed(9, S)}}}, Packed(9, S), 1, true},
        {"also from the waste", 0, {{5, {Packed(4, C)}}}, Packed(4, C), 1, true},
        {"a card under a cross top stays", 0, {{0, {Packed(9, S), Packed(8, H)}}}, Packed(9, S), 1, false},
        {"a card under the waste top stays", 0, {{5, {Packed(3, C), Packed(4, C)}}}, Packed(3, C), 1, false},
        {"nothing goes on the waste", 0, {{0, {Packed(9, S)}}}, Packed(9, S), kWaste, false},
    };
    RunDragCases(cases);
}

TEST_F(FourSeasonsTest, TheBlockedTestLooksAtTheCrossTheWasteAndTheStock) {
    // Lays the seven of spades as the only foundation card, one card on each cross pile from pile
    // 0 up, and one waste card. Passing fewer than five tops leaves the last cross piles empty.
    auto table = [](std::vector<uint8_t> tops, uint8_t waste) {
        std::vector<LaidPile> laid = {{6, {Packed(7, S)}}, {kWaste, {waste}}};
        for (size_t i = 0; i < tops.size(); ++i) laid.push_back({static_cast<int>(i), {tops[i]}});
        return laid;
    };
    // A blocked set: the cross would take an eight, a four or a jack, and the foundations an eight
    // of spades or another seven. None of these is a top here, and the two of hearts on the waste
    // fits nowhere either.
    const std::vector<uint8_t> tops = {Packed(9, S), Packed(9, H), Packed(5, C), Packed(5, D), Packed(12, C)};
    // Takes the cards by value, so each case changes its own copy and the blocked set stays as it
    // was for the next one.
    auto with = [](std::vector<uint8_t> cards, size_t at, uint8_t card) {
        cards[at] = card;
        return cards;
    };
    // Only the full pile's top would take the eight of hearts.
    std::vector<uint8_t> fifteen = AllBut(
        {Packed(9, S), Packed(11, H), Packed(5, C), Packed(5, D), Packed(8, H), Packed(7, S), Packed(2, H)});
    // Fourteen filler cards plus the nine below fill the pile to its limit. All cards laid
    // elsewhere on this table were left out of the filler, so no card appears twice.
    fifteen.resize(14);
    fifteen.push_back(Packed(9, S));
    const std::vector<LaidPile> full = {{6, {Packed(7, S)}},  {kWaste, {Packed(2, H)}}, {0, fifteen},
                                        {1, {Packed(11, H)}}, {2, {Packed(5, C)}},      {3, {Packed(5, D)}},
                                        {4, {Packed(8, H)}}};
    const BlockedCase cases[] = {
        {"nothing fits", 0, table(tops, Packed(2, H)), false},
        {"a cross top goes home", 0, table(with(tops, 4, Packed(8, S)), Packed(2, H)), true},
        {"a cross top goes on another", 0, table(with(tops, 4, Packed(8, H)), Packed(2, H)), true},
        {"an empty cross pile", 0, table({tops.begin(), tops.end() - 1}, Packed(2, H)), true},
        {"the waste goes home", 0, table(tops, Packed(7, D)), true},
        {"the waste goes on the cross", 0, table(tops, Packed(4, C)), true},
        {"a fit on a full pile is no move", 0, full, false},
    };
    RunBlockedCases(cases);
    // Cards in the stock are always a move.
    LayOut(0, table(tops, Packed(2, H)));
    // This has to follow LayOut, which leaves the stock empty for crafted tables. The layout is
    // the blocked one from the first case, so the single stock card is the only possible move.
    Game().GetStock()->SetCount(1);
    EXPECT_TRUE(Game().HasMovesLeft());
}

TEST_F(FourSeasonsTest, TheWinnableOptionRedealsOnlyBeforeTheFirstMove) {
    for (bool moved : {false, true}) {
        SCOPED_TRACE(moved ? "after a move" : "before play");
        // Clears the winnable option left by the previous pass, so both passes start from an
        // ordinary deal.
        m_table.SetOptions(0);
        ASSERT_TRUE(m_table.Deal());
        if (moved) {
            // Turning a stock card is enough to count as the first move.
            ASSERT_TRUE(m_table.ClickStock());
        }
        m_table.SetOptions(kWinnable);
        // A value that is no request, so a new-deal state seen afterwards can only come from
        // ApplyOptions.
        m_table.Host().m_nNextState = -1;
        Game().ApplyOptions();
        EXPECT_EQ(m_table.Host().m_nNextState == SOL_STATE_NEW_DEAL, !moved);
        EXPECT_EQ(Game().WantsWinnableDeal(), !moved);
    }
}

TEST_F(FourSeasonsTest, TheRecordPutsEachPartAtItsOffsetAndKeepsTheBaseRank) {
    std::vector<uint8_t> dealt;
    // Ranks run in order within a suit, so the sixth card is a six and the base rank differs from
    // the seven of the crafted tables.
    for (int i = 0; i < 52; ++i) dealt.push_back(Packed(i % 13 + 1, (i / 13 + 2) % 4));
    ASSERT_TRUE(m_table.Deal(OrderDealing(dealt)));
    ASSERT_TRUE(m_table.ClickStock());
    ASSERT_TRUE(m_table.ClickStock());
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1688u);
    const Solitaire_Deck& deck = *Game().GetDeck();
    // Gives the byte expected for a place: the card's index in the deck, or 0xFF where the pile
    // has no card.
    auto slot = [&](int pile, int s) {
        SolCard* card = Pile(pile)->GetCard(s);
        return card ? deck.IndexOf(card) : 0xFF;
    };
    for (int s = 0; s < 13; ++s) EXPECT_EQ(record[s], slot(6, s)) << s;
    for (int p = 0; p < 5; ++p)
        for (int s = 0; s < 15; ++s) EXPECT_EQ(record[52 + 15 * p + s], slot(p, s)) << p << " " << s;
    for (int s = 0; s < 52; ++s) EXPECT_EQ(record[179 + s], slot(kWaste, s)) << s;
    // The deck is dealt from its end, so the card dealt at position i has index 51 - i. The first
    // six go to the cross and the foundation, so the two stock clicks turn positions 6 and 7.
    EXPECT_EQ(record[179], 51 - 6);
    EXPECT_EQ(record[180], 51 - 7);
    // Zero bytes at the edges of the parts: 127 is 52 + 5 * 15, just past the cross, and 231 is
    // 179 + 52, just past the waste. A part that shifted or ran over would show up here.
    for (int at : {127, 178, 231, 272, 275, 316, 319, 321, 323}) EXPECT_EQ(record[at], 0) << at;
    EXPECT_EQ(At32(record, 232), 501);
    EXPECT_EQ(At32(record, 232 + 4 * 3), 641);
    EXPECT_EQ(At32(record, 276 + 4 * 4), 360);
    EXPECT_EQ(record[320], dealt[5] & 0x0F);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    // A second table that was never dealt, so what it shows after Restore cannot be left over from
    // the first game.
    sol_kit::SolKitTable restored(Variant());
    restored.Restore(record);
    EXPECT_EQ(restored.Layout(), m_table.Layout());
    for (int f = 6; f < 10; ++f) EXPECT_EQ(restored.Game().GetHand(f)->m_nBaseRank, dealt[5] & 0x0F);
    EXPECT_EQ(restored.Game().m_nScore, 1);
    EXPECT_EQ(restored.Check(), "");
    // Saving again must give the same bytes, which also covers the parts not checked one by one
    // above.
    EXPECT_EQ(restored.Save(), record);
}

}  // namespace fourseasons_tests
