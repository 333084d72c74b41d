// Pick 2 on the kit's table: the deal and its free row, pairs and sequences, the selection, covers
// lifted, the stock's push into the layout or under the stock, the emptied layout, a win at the
// end of round 2 and the save record.
#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/bytefields.h"
#include "shell/look/soundnumbers.h"
#include "tests/Card/solitaire/pick2/pick2kit.h"
#include "tests/support/apptestfixture.h"

namespace taketwo_tests {

using namespace pick2_test;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Plays Pick 2 on the kit's table and checks what clicks, stock turns, round ends and saves leave
// behind. Deal pads the few cards a test names into a full deck order, Click finds a card by its
// packed value, and the tests then read piles, cover links and counters straight from the game.
// Some tests also write those fields directly to reach a state that play would take long to get
// to. The host's sound and state lists are cleared just before the step they judge, so that only
// that step can fill them.
constexpr int S = 0, C = 1, D = 2, H = 3;

bool Has(const std::vector<int>& sounds, int sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

class TakeTwoTest : public dravo_test::AppSandboxTest {
protected:
    TakeTwoTest() : m_table(Variant()) {}
    TakeTwo& Game() { return AsTakeTwo(m_table.Game()); }
    SolHand* Layout() { return Game().GetHand(kTakeTwoLayout); }
    SolHand* Flip() { return Game().GetHand(kTakeTwoFlip); }
    // Searches the whole deck, which still holds the cards already dealt to piles, so a card is
    // found wherever it lies. Gives null for a value the deck lacks.
    SolCard* Find(uint8_t packed) {
        for (int i = 0; i < Game().GetDeck()->Size(); ++i)
            if (Game().GetDeck()->GetCard(i)->GetPackedCard() == packed) return Game().GetDeck()->GetCard(i);
        return nullptr;
    }
    // Deals the bottom row (slots 28 to 32, the rest filled in), the flip card and the first stock
    // cards; the other slots take the pack's other cards.
    void Deal(std::vector<uint8_t> bottom, uint8_t flip, const std::vector<uint8_t>& stock = {}) {
        // Taken before bottom is padded below, so it lists just the cards the caller named and
        // none of them is dealt twice.
        std::vector<uint8_t> used = bottom;
        used.push_back(flip);
        used.insert(used.end(), stock.begin(), stock.end());
        std::vector<uint8_t> rest = cell_kit::AllBut(used);
        // With two bottom cards, a flip card and one stock card named, 48 cards are left: rest[0]
        // to rest[27] fill the upper rows and rest[28] to rest[30] go to slots 30 to 32.
        std::vector<uint8_t> layout(rest.begin(), rest.begin() + 28);
        size_t next = 28;
        while (bottom.size() < 5) bottom.push_back(rest[next++]);
        layout.insert(layout.end(), bottom.begin(), bottom.end());
        // A failed assertion here leaves Deal alone, not the test that called it.
        ASSERT_TRUE(m_table.Deal(OrderDealing(layout, flip, stock)));
    }
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
    int Selected() { return Game().m_pSelectedCard ? Game().m_pSelectedCard->GetPackedCard() : -1; }

    SolKitTable m_table;
};

TEST_F(TakeTwoTest, TheDealLaysSixRowsWithTheBottomRowFree) {
    Deal({}, Packed(7, H));
    ASSERT_EQ(Layout()->Size(), kTakeTwoSlots);
    for (int s = 0; s < kTakeTwoSlots; ++s) {
        SolCard* card = Layout()->GetCard(s);
        int x = 0, y = 0;
        GetTakeTwoSlot(s, x, y);
        EXPECT_EQ(card->GetX(), x);
        EXPECT_EQ(card->GetY(), y);
        EXPECT_TRUE(card->IsFaceUp());
        // Slot 28 gets priority 34 by this rule, the number later tests expect of a card pushed
        // there.
        EXPECT_EQ(card->GetPriority(), s + 6);
        EXPECT_EQ(!card->m_pLeftCover && !card->m_pRightCover, s >= 28) << s;
    }
    struct Cover {
        int slot, left, right;
    };
    // Rows of six and five alternate. The ends of a six-card row have a single cover, as slot 0
    // has 6 and slot 5 has 10, while slot 6, in a row of five, lies under both 11 and 12.
    for (const Cover& c : {Cover{0, -1, 6}, Cover{5, 10, -1}, Cover{6, 11, 12}, Cover{16, 21, -1},
                           Cover{22, -1, 28}, Cover{27, 32, -1}}) {
        SolCard* card = Layout()->GetCard(c.slot);
        EXPECT_EQ(card->m_pLeftCover, c.left >= 0 ? Layout()->GetCard(c.left) : nullptr) << c.slot;
        EXPECT_EQ(card->m_pRightCover, c.right >= 0 ? Layout()->GetCard(c.right) : nullptr) << c.slot;
    }
    // Fixed pixels are needed as well, because the loop above takes its expected places from
    // GetTakeTwoSlot itself and would follow any change to it.
    int x = 0, y = 0;
    GetTakeTwoSlot(32, x, y);
    EXPECT_EQ(x, 522);
    EXPECT_EQ(y, 307);
    EXPECT_EQ(Flip()->Size(), 1);
    // 52 cards less the 33 in the layout and the flip card.
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
    EXPECT_EQ(Game().GetStock()->GetX(), 312);
    EXPECT_EQ(Game().GetStock()->GetY(), 432);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(TakeTwoTest, ClicksMatchSelectAndRefuse) {
    struct Case {
        const char* name;
        std::vector<uint8_t> clicks;
        int pairs, sequences;
        int selected;  // afterwards, -1 none
        int sound;
        int layout;
    };
    const uint8_t seven = Packed(7, S), sevenToo = Packed(7, C), eight = Packed(8, S), king = Packed(13, S),
                  ace = Packed(1, S), jack = Packed(11, S), flip = Packed(7, H);
    const uint8_t covered = cell_kit::AllBut({seven, sevenToo, eight, king, ace, flip})[0];
    // The layout counts start from 33: two layout cards gone make 31, the flip card with a layout
    // card 32, and clicks that only select or deselect leave 33. King and ace score as a sequence.
    // A sound of 0 means none is looked for.
    const Case cases[] = {
        {"two sevens pair", {seven, sevenToo}, 1, 0, -1, sounds::kPair, 31},
        {"a seven and an eight", {seven, eight}, 0, 1, -1, sounds::kSequence, 31},
        {"a king and an ace", {ace, king}, 0, 1, -1, sounds::kSequence, 31},
        {"the flip card pairs", {flip, seven}, 1, 0, -1, sounds::kPair, 32},
        {"a non-match moves the selection", {seven, jack}, 0, 0, jack, 0, 33},
        {"the selected card deselects", {seven, seven}, 0, 0, -1, 0, 33},
        {"a covered card does nothing", {seven, covered}, 0, 0, seven, 0, 33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bottom = {seven, sevenToo, eight, king, ace};
        // The jack is not in the usual bottom row, so its case puts it in the eight's place to
        // make it clickable.
        if (c.clicks.back() == jack) bottom[2] = jack;
        Deal(bottom, flip, {Packed(2, D)});
        m_table.Host().m_sounds.clear();
        for (uint8_t card : c.clicks) Click(card);
        EXPECT_EQ(Game().m_nPairs, c.pairs);
        EXPECT_EQ(Game().m_nSequences, c.sequences);
        EXPECT_EQ(Game().GetRoundScore(), 3000 * c.pairs + 500 * c.sequences);
        EXPECT_EQ(Selected(), c.selected);
        EXPECT_EQ(Game().m_pSelectionMarker->IsVisible(), c.selected >= 0);
        if (c.selected >= 0) {
            EXPECT_EQ(Game().m_pSelectionMarker->GetX(), Find(c.selected)->GetX());
        }
        if (c.sound) {
            EXPECT_TRUE(Has(m_table.Host().m_sounds, c.sound));
        }
        EXPECT_EQ(Layout()->Size(), c.layout);
        // The flip pile is never left empty while the stock holds cards.
        EXPECT_EQ(Flip()->Size(), 1);
        // The cases without a match expect this too, so a mere selection must start the clock.
        EXPECT_TRUE(Game().m_bClockStarted);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(TakeTwoTest, TheHintMarksFreeCardsThatHaveAMatch) {
    // The two and the four are neighbours of the flip three, while the seven, nine and queen are
    // at least two ranks from every other free card. The flip card is hinted like a free layout
    // card.
    Deal({Packed(7, S), Packed(9, C), Packed(12, S), Packed(2, D), Packed(4, H)}, Packed(3, C));
    for (int s = 0; s < 28; ++s) EXPECT_FALSE(Game().CanDragCard(Layout()->GetCard(s))) << s;
    struct Case {
        uint8_t card;
        bool hinted;
    };
    for (const Case& c : {Case{Packed(7, S), false}, Case{Packed(9, C), false}, Case{Packed(12, S), false},
                          Case{Packed(2, D), true}, Case{Packed(4, H), true}, Case{Packed(3, C), true}})
        EXPECT_EQ(Game().CanDragCard(Find(c.card)), c.hinted) << int(c.card);
}

TEST_F(TakeTwoTest, ACardStaysBlockedUntilItsLastCoverGoes) {
    Deal({Packed(7, S), Packed(7, C), Packed(9, S), Packed(9, C), Packed(2, D)}, Packed(13, H));
    SolCard* edge = Layout()->GetCard(22);    // covered by slot 28 alone
    SolCard* middle = Layout()->GetCard(23);  // by slots 28 and 29
    SolCard* other = Layout()->GetCard(24);   // by slots 29 and 30
    // Pairing the sevens takes away slots 28 and 29. Slots 22 and 23 lose their last cover, but 24
    // still has slot 30 on its right.
    Click(Packed(7, S));
    Click(Packed(7, C));
    EXPECT_EQ(edge->m_pLeftCover, nullptr);
    EXPECT_EQ(edge->m_pRightCover, nullptr);
    EXPECT_EQ(middle->m_pLeftCover, nullptr);
    EXPECT_EQ(middle->m_pRightCover, nullptr);
    EXPECT_EQ(other->m_pLeftCover, nullptr);
    EXPECT_NE(other->m_pRightCover, nullptr);
    // A blocked card takes no click.
    Click(other->GetPackedCard());
    EXPECT_EQ(Selected(), -1);
    // The nine in slot 30 is only selected, and a selected card goes on covering until a match
    // takes it away.
    Click(Packed(9, S));
    EXPECT_NE(other->m_pRightCover, nullptr);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(TakeTwoTest, AStockTurnPushesTheFlipCardIntoTheFirstEmptySlotOrUnderTheStock) {
    // A full layout: the flip card goes under the stock, to be turned last.
    Deal({Packed(7, S), Packed(7, C)}, Packed(13, H), {Packed(2, D)});
    // The seven is still selected when the stock turns, and the turn must drop both the selection
    // and its marker.
    Click(Packed(7, S));
    m_table.ClickStock();
    EXPECT_EQ(Selected(), -1);
    EXPECT_FALSE(Game().m_pSelectionMarker->IsVisible());
    SolCard* pushed = Find(Packed(13, H));
    EXPECT_EQ(pushed->GetPile(), nullptr);
    // Index 0 of the deck is the bottom of the stock. One card went under and one was turned, so
    // the count stays at 18.
    EXPECT_EQ(Game().GetDeck()->GetCard(0), pushed);
    EXPECT_EQ(Game().GetStock()->GetCount(), 18);
    EXPECT_EQ(Flip()->GetTopCard()->GetPackedCard(), Packed(2, D));
    EXPECT_EQ(m_table.Check(), "");

    // Slots 28 and 29 emptied: the flip card takes slot 28 and covers slots 22 and 23.
    Deal({Packed(7, S), Packed(7, C)}, Packed(13, H), {Packed(2, D)});
    Click(Packed(7, S));
    Click(Packed(7, C));
    m_table.ClickStock();
    SolCard* placed = Find(Packed(13, H));
    EXPECT_EQ(InSlot(Game(), 28), placed);
    EXPECT_EQ(placed->GetPriority(), 34);
    // The push links the covers that the pair had cleared: slots 22 and 23 are blocked again, the
    // second only on its left because slot 29 stays empty.
    EXPECT_EQ(Layout()->GetCard(22)->m_pRightCover, placed);
    EXPECT_EQ(Layout()->GetCard(23)->m_pLeftCover, placed);
    EXPECT_EQ(Layout()->GetCard(23)->m_pRightCover, nullptr);
    // Nothing went back under the stock this time, so 18 becomes 17.
    EXPECT_EQ(Game().GetStock()->GetCount(), 17);
    // Stock turns cost nothing.
    EXPECT_EQ(Game().GetRoundScore(), 3000);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(TakeTwoTest, EmptyingTheLayoutEndsTheRoundWithTenThousand) {
    Deal({Packed(7, S), Packed(8, S)}, Packed(13, H));
    Game().m_bDealing = true;
    // Runs from the back because each removal shortens the layout and would shift cards not yet
    // visited.
    for (int i = Layout()->Size() - 1; i >= 0; --i) {
        SolCard* card = Layout()->GetCard(i);
        // These cards leave without a match, so their links are cleared by hand; otherwise a card
        // could still point to a cover that is gone.
        card->m_pLeftCover = card->m_pRightCover = nullptr;
        if (card->GetPackedCard() == Packed(7, S) || card->GetPackedCard() == Packed(8, S)) continue;
        Layout()->RemoveCard(card);
        card->SetPile(nullptr);
        card->Hide();
    }
    Game().m_bDealing = false;
    m_table.Host().m_sounds.clear();
    const int total = Game().m_nTotalScore;
    Click(Packed(7, S));
    Click(Packed(8, S));
    EXPECT_EQ(Layout()->Size(), 0);
    EXPECT_TRUE(Has(m_table.Host().m_sounds, sounds::kLayoutCleared));
    // The seven and eight give 500, the cleared layout 10,000 and the 60 seconds left 100 each,
    // 16,500 in all. The cards still in the stock do not keep the round open.
    EXPECT_EQ(Game().m_nTotalScore - total, 500 + 10000 + 100 * 60);
    EXPECT_TRUE(Game().IsRoundOver());
    EXPECT_EQ(m_table.Host().m_standings.size(), 1u);
}

TEST_F(TakeTwoTest, ReachingTheWinningTotalInRoundTwoPlaysTheWinAndRoundThreeFollows) {
    Deal({}, Packed(13, H));
    Game().m_nRound = 2;
    // No match has been made, so the total comes to exactly 120,000: reaching the mark wins,
    // without passing it.
    Game().m_nTotalScore = 114000;  // and 6,000 for the seconds left
    m_table.Host().m_states.clear();
    // The button ends the round here, but the round number moves on only with the next deal.
    Game().GetNewGameButton()->Click();
    EXPECT_EQ(m_table.Host().m_states.back(), SOL_STATE_WON);
    EXPECT_TRUE(Game().IsWon());
    EXPECT_EQ(Game().m_nRound, 2);
    m_table.Settle();
    ASSERT_TRUE(m_table.Deal());
    EXPECT_EQ(Game().m_nRound, 3);
    EXPECT_EQ(Game().m_nTotalScore, 120000);
}

TEST_F(TakeTwoTest, TheRecordKeepsSlotsCountersAndTheClock) {
    // A pair and a sequence will empty slots 28 to 31 and leave 29 cards. The stock turn then
    // pushes the king into slot 28, which makes 30, and turns up the two.
    Deal({Packed(7, S), Packed(7, C), Packed(9, S), Packed(10, C)}, Packed(13, H), {Packed(2, D)});
    Click(Packed(7, S));
    Click(Packed(7, C));
    Click(Packed(9, S));
    Click(Packed(10, C));
    m_table.ClickStock();
    Click(Packed(2, D));  // stays selected; the selection is not saved
    Game().m_nTotalScore = 98765;
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1700u);
    EXPECT_EQ(LoadLE<int32_t>(&record[312]), Game().m_nSecondsLeft);
    EXPECT_EQ(LoadLE<int32_t>(&record[316]), Game().m_nRound);
    EXPECT_EQ(LoadLE<int32_t>(&record[320]), 1);
    EXPECT_EQ(LoadLE<int32_t>(&record[324]), 1);
    EXPECT_EQ(LoadLE<int32_t>(&record[328]), 98765);
    EXPECT_EQ(record[332], 1);
    // The layout's 33 signed bytes run from 224 to 256, so the flip card follows at 257. Each
    // holds an index into the deck, or -1 for no card.
    EXPECT_EQ(static_cast<int8_t>(record[257]), Game().GetDeck()->IndexOf(Flip()->GetCard(0)));
    EXPECT_EQ(static_cast<int8_t>(record[224 + 30]), -1);  // 30 cards in the layout
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    SolKitTable twin(Variant());
    twin.Restore(record);
    TakeTwo& restored = AsTakeTwo(twin.Game());
    // One pair and one sequence give 3,500, whatever total the record carries.
    EXPECT_EQ(restored.GetRoundScore(), 3500);
    EXPECT_EQ(restored.m_pSelectedCard, nullptr);
    EXPECT_EQ(InSlot(restored, 28)->GetPriority(), 34);
    EXPECT_EQ(twin.Layout(), m_table.Layout());
    EXPECT_EQ(twin.Check(), "");
    // Play runs through rounds 1 to 3, so 0 and 4 are the nearest bad values on either side. A
    // fresh table for each keeps the box count at one.
    for (int round : {0, 4}) {
        std::vector<uint8_t> changed = record;
        StoreLE<int32_t>(&changed[316], round);
        SolKitTable refused(Variant());
        refused.Restore(changed);
        EXPECT_EQ(refused.Host().m_boxes.size(), 1u) << round;
    }
}

}  // namespace taketwo_tests
