// Sum 11 on the kit's table: the deal and its free cards, selections that make 11 and their row
// points, the stock's push into the layout or under the stock, the emptied layout, the hint
// against a brute-force search and the save record.
#include <gtest/gtest.h>

#include <random>

#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/platform/bytefields.h"
#include "shell/look/soundnumbers.h"
#include "tests/Card/solitaire/sum11/sum11kit.h"
#include "tests/support/apptestfixture.h"

namespace elevenup_tests {

using namespace sum11_test;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Plays Sum 11 by clicks on the kit's table and compares the game's counters, piles and saved
// bytes with values worked out by hand. The fixture holds one table: Deal builds a deck order that
// puts chosen cards in the free slots 7, 20 and 21, Click and ClickStock act as the player, and
// the tests then read the game's state. A test may deal again on the same table, which starts the
// round's counts over. Cards are looked up by packed value in the deck, so one that has left its
// pile can still be found.
constexpr int S = 0, C = 1, D = 2, H = 3;

// Looks through everything the host has recorded so far, so a test clears the list just before the
// clicks it asks about.
bool Has(const std::vector<int>& sounds, int sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

class ElevenUpTest : public dravo_test::AppSandboxTest {
protected:
    // The base class is constructed before m_table, so its part of the fixture exists when the
    // table is built from the variant.
    ElevenUpTest() : m_table(Variant()) {}
    ElevenUp& Game() { return AsEleven(m_table.Game()); }
    SolHand* Layout() { return Game().GetHand(kElevenLayout); }
    SolHand* Flip() { return Game().GetHand(kElevenFlip); }
    // Searches the deck and not the piles, because tests also ask about cards that were removed or
    // pushed under the stock. A value no card has gives nullptr.
    SolCard* Find(uint8_t packed) {
        for (int i = 0; i < Game().GetDeck()->Size(); ++i)
            if (Game().GetDeck()->GetCard(i)->GetPackedCard() == packed) return Game().GetDeck()->GetCard(i);
        return nullptr;
    }
    // Deals the cards given for slots 7, 20 and 21 (0 leaves a slot to the pack), the flip card and
    // the first stock cards; the other slots take high cards first, so nothing else sums by chance.
    void Deal(uint8_t seven, uint8_t twenty, uint8_t twentyOne, uint8_t flip,
              std::vector<uint8_t> stock = {}) {
        // Given cards are kept out of the filler, or the pack would hold them twice. A 0 among
        // them matches no card and so reserves nothing.
        std::vector<uint8_t> used = {seven, twenty, twentyOne, flip};
        used.insert(used.end(), stock.begin(), stock.end());
        std::vector<uint8_t> rest;
        // Counting down from the king fills the 19 other slots with high ranks. With low cards
        // given, they take the kings, queens, jacks and tens and three nines.
        for (int rank = 13; rank >= 1; --rank)
            for (int suit = 0; suit < 4; ++suit)
                if (std::find(used.begin(), used.end(), Packed(rank, suit)) == used.end())
                    rest.push_back(Packed(rank, suit));
        std::vector<uint8_t> layout;
        size_t next = 0;
        for (int s = 0; s < kElevenSlots; ++s) {
            const uint8_t given = s == 7 ? seven : s == 20 ? twenty : s == 21 ? twentyOne : 0;
            layout.push_back(given ? given : rest[next++]);
        }
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_TRUE(m_table.Deal(OrderDealing(layout, flip, stock)));
    }
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
    std::vector<uint8_t> Selected() {
        std::vector<uint8_t> cards;
        for (SolCard* card : Game().GetSelection()) cards.push_back(card->GetPackedCard());
        return cards;
    }

    SolKitTable m_table;
};

// Holds each dealt card against the position GetElevenSlot gives its slot, and freedom against the
// card's own two cover pointers.
TEST_F(ElevenUpTest, TheDealLeavesThreeLayoutCardsAndTheFlipCardFree) {
    Deal(Packed(4, S), Packed(7, S), Packed(2, S), Packed(5, H));
    ASSERT_EQ(Layout()->Size(), kElevenSlots);
    for (int s = 0; s < kElevenSlots; ++s) {
        SolCard* card = Layout()->GetCard(s);
        int x = 0, y = 0;
        GetElevenSlot(s, x, y);
        EXPECT_EQ(card->GetX(), x);
        EXPECT_EQ(card->GetY(), y);
        EXPECT_TRUE(card->IsFaceUp());
        // Priority follows the slot number, so slot 20 has 26. A card pushed into that slot later
        // must get the same value.
        EXPECT_EQ(card->GetPriority(), s + 6);
        // One remaining cover is enough to block a card, so both pointers must be null.
        const bool free = !card->m_pLeftCover && !card->m_pRightCover;
        EXPECT_EQ(free, s == 7 || s == 20 || s == 21) << s;
    }
    EXPECT_EQ(Layout()->GetCard(2)->m_pLeftCover, Layout()->GetCard(12));
    EXPECT_EQ(Layout()->GetCard(2)->m_pRightCover, Layout()->GetCard(7));
    EXPECT_EQ(Flip()->Size(), 1);
    // One pack of 52 less 22 layout cards and the flip card leaves 29.
    EXPECT_EQ(Game().GetStock()->GetCount(), 29);
    EXPECT_EQ(Game().GetStock()->GetX(), 312);
    EXPECT_EQ(Game().GetStock()->GetY(), 433);
    // A covered card does nothing, not even start the clock.
    Click(Layout()->GetCard(0)->GetPackedCard());
    EXPECT_TRUE(Game().GetSelection().empty());
    EXPECT_FALSE(Game().m_bClockStarted);
    EXPECT_EQ(m_table.Check(), "");
}

// Each case deals afresh, clicks its cards in order and compares what is left. An eleven pays 1500
// plus the row points of its layout cards: slot 7 pays 400, slots 20 and 21 pay 100 each, and the
// flip card adds none.
TEST_F(ElevenUpTest, SelectionsOfElevenLeaveWithTheirRowPoints) {
    struct Case {
        const char* name;
        uint8_t seven, twenty, twentyOne, flip;
        std::vector<uint8_t> clicks;
        std::vector<uint8_t> selected;  // afterwards
        int elevens;
        int score;
        int layout;
    };
    // The refusals turn on the running sum: 9 and 3 make 12, so the 3 is not taken and the 9 stays
    // selected. Clicking the 9 again brings the sum back to 0, and then the 3 fits. A queen counts
    // 12 and is over 11 by herself.
    const Case cases[] = {
        {"4 and 7",
         Packed(4, S),
         Packed(7, S),
         Packed(12, S),
         Packed(13, H),
         {Packed(4, S), Packed(7, S)},
         {},
         1,
         1500 + 400 + 100,
         20},
        {"2, 3 and 6",
         Packed(2, S),
         Packed(3, S),
         Packed(6, S),
         Packed(13, H),
         {Packed(6, S), Packed(2, S), Packed(3, S)},
         {},
         1,
         1500 + 400 + 100 + 100,
         19},
        {"a jack alone",
         Packed(11, S),
         Packed(12, S),
         Packed(13, S),
         Packed(13, H),
         {Packed(11, S)},
         {},
         1,
         1500 + 400,
         21},
        {"the flip card",
         Packed(12, S),
         Packed(6, S),
         Packed(13, S),
         Packed(5, H),
         {Packed(5, H), Packed(6, S)},
         {},
         1,
         1500 + 100,
         21},
        {"a 9 refuses a 3",
         Packed(9, S),
         Packed(3, S),
         Packed(12, S),
         Packed(13, H),
         {Packed(9, S), Packed(3, S)},
         {Packed(9, S)},
         0,
         0,
         22},
        {"the 9 again deselects",
         Packed(9, S),
         Packed(3, S),
         Packed(12, S),
         Packed(13, H),
         {Packed(9, S), Packed(9, S), Packed(3, S)},
         {Packed(3, S)},
         0,
         0,
         22},
        {"a queen is never selected",
         Packed(12, S),
         Packed(3, S),
         Packed(2, S),
         Packed(13, H),
         {Packed(12, S)},
         {},
         0,
         0,
         22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deal(c.seven, c.twenty, c.twentyOne, c.flip, {Packed(10, C)});
        // Cleared after the deal, so that only sounds made by the clicks are judged below.
        m_table.Host().m_sounds.clear();
        for (uint8_t card : c.clicks) Click(card);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Game().m_nElevens, c.elevens);
        EXPECT_EQ(Game().GetRoundScore(), c.score);
        EXPECT_EQ(Layout()->Size(), c.layout);
        EXPECT_EQ(Has(m_table.Host().m_sounds, sounds::kEleven), c.elevens > 0);
        // Holds for the refused clicks too: a click on a free card starts the clock even when it
        // selects nothing, unlike a click on a covered one.
        EXPECT_TRUE(Game().m_bClockStarted);
        // The flip pile always holds a card: one left, or one turned at once, without a turn.
        EXPECT_EQ(Flip()->Size(), 1);
        // When the flip card is part of the eleven its replacement comes from the stock, yet it
        // must not be charged as a turn, which would cost 200.
        EXPECT_EQ(Game().m_nStockTurns, 0);
        for (uint8_t card : c.clicks) {
            // Without an eleven a clicked card may be merely refused or deselected and still lies
            // on the table, so only cases that made one look for hidden cards.
            if (std::find(c.selected.begin(), c.selected.end(), card) == c.selected.end() && c.elevens) {
                EXPECT_FALSE(Find(card)->IsVisible());
            }
        }
        EXPECT_EQ(m_table.Check(), "");
    }
}

// Takes the 4 and 7 from slots 20 and 21 and checks the four cards they lay on in two ways:
// IsUncovered works from the slots alone, while the second loop reads the pointers the game keeps
// on the cards. Both must agree, as the game may not leave a pointer to a removed card.
TEST_F(ElevenUpTest, RemovedCardsUncoverTheCardsAboveThem) {
    Deal(Packed(12, S), Packed(4, S), Packed(7, S), Packed(13, H));
    Click(Packed(4, S));
    Click(Packed(7, S));
    for (int s : {16, 17, 18, 19}) EXPECT_TRUE(IsUncovered(Game(), InSlot(Game(), s))) << s;
    for (int s : {16, 17, 18, 19}) {
        SolCard* card = InSlot(Game(), s);
        EXPECT_EQ(card->m_pLeftCover, nullptr);
        EXPECT_EQ(card->m_pRightCover, nullptr);
    }
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(ElevenUpTest, AStockTurnPushesTheFlipCardIntoTheFirstEmptySlotOrUnderTheStock) {
    // A full layout: the flip card goes under the stock, the count stays.
    Deal(Packed(4, S), Packed(7, S), Packed(12, S), Packed(13, H), {Packed(10, C)});
    // A card is selected first to show that a stock turn drops the selection and takes its marker
    // away.
    Click(Packed(4, S));
    ASSERT_EQ(Selected().size(), 1u);
    m_table.ClickStock();
    EXPECT_TRUE(Game().GetSelection().empty());
    EXPECT_FALSE(Find(Packed(4, S))->GetMarker() && Find(Packed(4, S))->GetMarker()->IsVisible());
    // One card leaves the stock for the flip pile and the old flip card goes in at the bottom, so
    // 29 less 1 plus 1 is still 29.
    EXPECT_EQ(Game().GetStock()->GetCount(), 29);
    EXPECT_EQ(Flip()->GetTopCard()->GetPackedCard(), Packed(10, C));
    SolCard* pushed = Find(Packed(13, H));
    EXPECT_EQ(pushed->GetPile(), nullptr);
    EXPECT_FALSE(pushed->IsPlaced());
    // Index 0 is the bottom of the stock, since cards are turned from the deck's high end.
    EXPECT_EQ(Game().GetDeck()->GetCard(0), pushed);
    EXPECT_EQ(Game().m_nStockTurns, 1);
    EXPECT_EQ(Game().GetRoundScore(), -200);
    EXPECT_EQ(m_table.Check(), "");

    // Two empty slots: the flip card takes the lower one and covers the cards it overlaps.
    Deal(Packed(12, S), Packed(4, S), Packed(7, S), Packed(13, H), {Packed(10, C)});
    Click(Packed(4, S));
    Click(Packed(7, S));
    EXPECT_TRUE(m_table.ClickStock());
    SolCard* placed = Find(Packed(13, H));
    EXPECT_EQ(placed->GetPile(), Layout());
    // Slots 20 and 21 are both empty, and the lower number is filled first.
    EXPECT_EQ(InSlot(Game(), 20), placed);
    EXPECT_EQ(placed->GetPriority(), 26);
    EXPECT_EQ(InSlot(Game(), 16)->m_pRightCover, placed);
    EXPECT_EQ(InSlot(Game(), 17)->m_pLeftCover, placed);
    // The dealt cover is kept beside the current one, and a pushed card has to be entered in both.
    EXPECT_EQ(InSlot(Game(), 17)->m_pDealtLeftCover, placed);
    // This time nothing goes back under the stock, so the count does fall by one.
    EXPECT_EQ(Game().GetStock()->GetCount(), 28);
    // The eleven brought 1500 and 100 for each of its two last-row cards; the turn takes 200 off,
    // leaving 1500.
    EXPECT_EQ(Game().GetRoundScore(), 1500 + 200 - 200);
    EXPECT_EQ(m_table.Check(), "");
}

// The round score is not held at zero: three turns give -600, and that negative amount goes into
// the total.
TEST_F(ElevenUpTest, StockTurnsAloneScoreBelowZero) {
    Deal(Packed(12, S), Packed(13, S), Packed(12, D), Packed(13, H));
    for (int turn = 0; turn < 3; ++turn) m_table.ClickStock();
    EXPECT_EQ(Game().m_nStockTurns, 3);
    EXPECT_TRUE(Game().m_bClockStarted);
    EXPECT_EQ(Game().GetRoundScore(), -600);
    // Read before the button ends the round, so the difference is this round's share alone. With
    // 90 seconds left it would be -600 + 9000 = 8400.
    const int total = Game().m_nTotalScore;
    Game().GetNewGameButton()->Click();
    EXPECT_EQ(Game().m_nTotalScore - total, -600 + 100 * Game().m_nSecondsLeft);
}

TEST_F(ElevenUpTest, MoreStockTurnsThanCardsStillSave) {
    // A full layout sends every turned card back under the stock: the stock never runs out.
    Deal(Packed(12, S), Packed(13, S), Packed(12, D), Packed(13, H));
    // The 29 stock cards and the flip card circulate as a ring of 30, so 120 turns go round it
    // four times. The turn count can therefore far exceed the pack, and the record's own check
    // must accept that.
    for (int turn = 0; turn < 120; ++turn) m_table.ClickStock();
    EXPECT_EQ(Game().m_nStockTurns, 120);
    const std::vector<uint8_t> record = m_table.Save();
    EXPECT_TRUE(Game().IsSaveRecordSound(record.data()));
    EXPECT_EQ(m_table.SaveAndRestore(), "");
}

TEST_F(ElevenUpTest, EmptyingTheLayoutEndsTheRoundWithTenThousand) {
    Deal(Packed(11, S), Packed(12, S), Packed(13, S), Packed(13, H));
    // Every card but the free jack has gone.
    Game().m_bDealing = true;
    // Runs from the last card down because each removal shortens the pile. The cover pointers are
    // cleared by hand, as these cards do not leave through a click.
    for (int i = Layout()->Size() - 1; i >= 0; --i) {
        SolCard* card = Layout()->GetCard(i);
        card->m_pLeftCover = card->m_pRightCover = nullptr;
        if (card->GetPackedCard() == Packed(11, S)) continue;
        Layout()->RemoveCard(card);
        card->Hide();
    }
    // Switched off again before the click, which has to run as ordinary play for the round to end.
    Game().m_bDealing = false;
    m_table.Host().m_sounds.clear();
    const int total = Game().m_nTotalScore;
    Click(Packed(11, S));
    EXPECT_EQ(Layout()->Size(), 0);
    EXPECT_TRUE(Has(m_table.Host().m_sounds, sounds::kLayoutCleared));
    // The jack brings 1500 and 400 for its row, the empty layout 10000, and the untouched clock
    // 100 for each of 90 seconds: 20900 in all.
    EXPECT_EQ(Game().m_nTotalScore - total, 1500 + 400 + 10000 + 100 * 90);
    EXPECT_TRUE(Game().IsRoundOver());
    EXPECT_EQ(m_table.Host().m_standings.size(), 1u);
}

TEST_F(ElevenUpTest, TheHintAgreesWithABruteForceSearch) {
    // A fixed seed repeats the same deals and actions on each run, so a reported layout number can
    // be reproduced.
    std::mt19937 random(4711);
    int marked = 0, checked = 0;
    for (int layout = 0; layout < 120; ++layout) {
        ASSERT_TRUE(m_table.Deal(sol_kit::ShuffledOrder(Game(), random())));
        const int actions = static_cast<int>(random() % 40);
        for (int a = 0; a < actions && !Game().IsRoundOver(); ++a) {
            // Collected anew for each action, since the last one may have removed cards or
            // uncovered others.
            const std::vector<SolCard*> cards = Clickable(Game());
            if (random() % 6 == 0 || cards.empty())
                m_table.ClickStock();
            else
                m_table.Click(cards[random() % cards.size()]);
        }
        // Covered layout cards are asked about too; the search answers false for them, and so must
        // the hint.
        for (SolHand* pile : {Layout(), Flip()})
            for (int i = 0; i < pile->Size(); ++i) {
                SolCard* card = pile->GetCard(i);
                const bool hint = Game().CanDragCard(card);
                // The search does not look at the current selection, so cards left selected by the
                // random clicks must not sway the hint.
                ASSERT_EQ(hint, BruteForceHint(Game(), card))
                    << "layout " << layout << " card " << int(card->GetPackedCard());
                marked += hint ? 1 : 0;
                ++checked;
            }
    }
    // Both answers came up.
    EXPECT_GT(marked, 20);
    // Together with the line above, this demands more than 20 cards of each answer, so a hint that
    // says the same for every card cannot pass.
    EXPECT_LT(marked, checked - 20);
}

// A hint needs at least one partner, and 11 plus even an ace is 12. The click only needs the sum,
// which the jack reaches alone.
TEST_F(ElevenUpTest, AJackAloneIsNeverMarkedButAClickTakesIt) {
    Deal(Packed(11, S), Packed(12, S), Packed(13, S), Packed(13, H));
    EXPECT_FALSE(Game().CanDragCard(Find(Packed(11, S))));
    Click(Packed(11, S));
    EXPECT_EQ(Game().m_nElevens, 1);
}

// Plays one eleven and one stock turn, then compares single fields at their byte offsets before
// trying a full round trip. The offsets are fixed numbers on purpose of the test, so moving a
// field in the record fails here.
TEST_F(ElevenUpTest, TheRecordKeepsSlotsCountersAndTheClock) {
    Deal(Packed(12, S), Packed(4, S), Packed(7, S), Packed(13, H), {Packed(10, C), Packed(1, C)});
    Click(Packed(4, S));
    Click(Packed(7, S));
    ASSERT_TRUE(m_table.ClickStock());
    Click(Packed(10, C));  // the turned card stays selected
    // Total and round are set directly to values this short game would not reach, so a field left
    // at its starting value shows up.
    Game().m_nTotalScore = 54321;
    Game().m_nRound = 2;
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1712u);
    EXPECT_EQ(LoadLE<int32_t>(&record[300]), Game().m_nSecondsLeft);
    EXPECT_EQ(LoadLE<int32_t>(&record[304]), 2);
    EXPECT_EQ(LoadLE<int32_t>(&record[308]), 1);
    EXPECT_EQ(LoadLE<int32_t>(&record[312]), 54321);
    EXPECT_EQ(LoadLE<int32_t>(&record[316]), 1);
    EXPECT_EQ(LoadLE<int32_t>(&record[320 + 4 * 5]), 2);  // two cards from the last row
    EXPECT_EQ(record[344], 1);
    EXPECT_EQ(static_cast<int8_t>(record[246]), Game().GetDeck()->IndexOf(Flip()->GetCard(0)));
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable twin(Variant());
    twin.Restore(record);
    ElevenUp& restored = AsEleven(twin.Game());
    EXPECT_EQ(restored.GetRoundScore(), Game().GetRoundScore());
    EXPECT_EQ(restored.m_nTotalScore, 54321);
    // The ten was selected when the record was made, but a restored game starts with nothing
    // selected.
    EXPECT_TRUE(restored.GetSelection().empty());
    EXPECT_EQ(InSlot(restored, 20)->GetPriority(), 26);
    EXPECT_EQ(twin.Layout(), m_table.Layout());
    EXPECT_EQ(twin.Check(), "");
    // The unchanged record with round 2 has just loaded, so the one message box can only come from
    // the altered round. A new table for each value starts with an empty box list.
    for (int round : {0, 4}) {
        std::vector<uint8_t> changed = record;
        StoreLE<int32_t>(&changed[304], round);
        SolKitTable refused(Variant());
        refused.Restore(changed);
        EXPECT_EQ(refused.Host().m_boxes.size(), 1u) << round;
    }
}

}  // namespace elevenup_tests
