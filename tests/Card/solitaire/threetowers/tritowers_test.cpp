// 3 Towers on the kit's table: the deal, the click rule with its ranks and covers, faces turned
// as covers go, runs and tower bonuses, the round's end and the save record.
#include <gtest/gtest.h>

#include "Card/solitaire/solstock.h"
#include "Card/solitaire/soltimer.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/bytefields.h"
#include "shell/look/soundnumbers.h"
#include "tests/Card/solitaire/threetowers/tritowerskit.h"
#include "tests/support/apptestfixture.h"

namespace tritowers_tests {

using namespace tritowers_test;
using cell_kit::Packed;
using sol_kit::SolKitTable;

// Drives a 3 Towers game through the kit's table and checks its state after each kind of move.
// Most tests write a deal card by card, so that the ranks at the free end of the towers and on the
// waste are known, then click and compare piles, faces, links, sounds and scores. Later tests set
// the round and total directly to reach the thresholds, and patch bytes of a saved record before
// restoring it to a second table. Cards are named by rank and suit and looked up in the deck, so a
// lookup works wherever the card has moved.
constexpr int S = 0, C = 1, D = 2, H = 3;

bool Has(const std::vector<int>& sounds, int sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

class TritowersTest : public dravo_test::AppSandboxTest {
protected:
    TritowersTest() : m_table(Variant()) {}
    Tritowers& Game() { return AsTowers(m_table.Game()); }
    SolHand* Towers() { return Game().GetHand(kTowersPile); }
    SolHand* Waste() { return Game().GetHand(kTowersWaste); }
    // Searches the whole deck and not a pile, so a card is found in the towers, on the waste or in
    // the stock. Returns null when no card matches.
    SolCard* Find(uint8_t packed) {
        for (int i = 0; i < Game().GetDeck()->Size(); ++i)
            if (Game().GetDeck()->GetCard(i)->GetPackedCard() == packed) return Game().GetDeck()->GetCard(i);
        return nullptr;
    }
    // Deals the given bottom row (up to ten cards, the rest filled in), the waste's card and the
    // first stock cards; rows 1 to 3 take the pack's other cards.
    void Deal(std::vector<uint8_t> bottom, uint8_t waste, const std::vector<uint8_t>& stock = {}) {
        std::vector<uint8_t> used = bottom;
        used.push_back(waste);
        used.insert(used.end(), stock.begin(), stock.end());
        // Leaving out the named cards keeps a card from being dealt twice.
        std::vector<uint8_t> rest = cell_kit::AllBut(used);
        // Rows 1 to 3 hold 3 + 6 + 9 = 18 cards, so the first 18 spare cards go there and the fill
        // for the bottom row starts at index 18. With two bottom cards given, spare cards 18 to 25
        // fill the other eight places.
        std::vector<uint8_t> towers(rest.begin(), rest.begin() + 18);
        size_t next = 18;
        while (bottom.size() < 10) bottom.push_back(rest[next++]);
        towers.insert(towers.end(), bottom.begin(), bottom.end());
        // A fatal failure here returns from this helper only; the calling test runs on.
        ASSERT_TRUE(m_table.Deal(OrderDealing(towers, waste, stock)));
    }
    void Click(uint8_t packed) { m_table.Click(Find(packed)); }
    // Everything but the three tower tops goes onto the waste as if played, `top` last.
    void StripToTops(uint8_t top) {
        Tritowers& game = Game();
        game.m_bDealing = true;
        // Indexes 0 to 2 are the tops. Each removal shifts the later cards down, so the next one
        // to go is again at index 3.
        while (Towers()->Size() > 3) {
            SolCard* card = Towers()->GetCard(3);
            // Links to the departing card are cleared by hand because this bypasses the click
            // path. A link left behind would keep a top covered by a card that is no longer in the
            // towers.
            for (int i = 0; i < Towers()->Size(); ++i) {
                SolCard* other = Towers()->GetCard(i);
                if (other->m_pLeftCover == card) other->m_pLeftCover = nullptr;
                if (other->m_pRightCover == card) other->m_pRightCover = nullptr;
            }
            Towers()->RemoveCard(card);
            Waste()->AddCard(card);
        }
        // The wanted card may lie buried under those just moved, so it is taken out and added
        // again to become the waste's top.
        SolCard* last = Find(top);
        Waste()->RemoveCard(last);
        Waste()->AddCard(last);
        game.m_bDealing = false;
        // The tops were dealt face down under their covers; with the covers gone they have to face
        // up like other free cards.
        for (int i = 0; i < 3; ++i) Towers()->GetCard(i)->ShowFace();
    }

    SolKitTable m_table;
};

TEST_F(TritowersTest, TheDealLaysFourRowsAWasteCardAndTheStock) {
    Deal({}, Packed(7, H));
    ASSERT_EQ(Towers()->Size(), kTowerCards);
    int faceDown = 0;
    for (int i = 0; i < kTowerCards; ++i) {
        SolCard* card = Towers()->GetCard(i);
        int x = 0, y = 0;
        GetTowerPlace(i, x, y);
        EXPECT_EQ(card->GetX(), x) << i;
        EXPECT_EQ(card->GetY(), y) << i;
        // Indexes 18 to 27 are the bottom row, the only one dealt uncovered.
        EXPECT_EQ(card->IsFaceUp(), i >= 18) << i;
        faceDown += card->IsFaceUp() ? 0 : 1;
    }
    EXPECT_EQ(faceDown, 18);
    EXPECT_EQ(Towers()->GetCard(27)->GetX(), 722);
    EXPECT_EQ(Towers()->GetCard(4)->GetX(), 162);
    EXPECT_EQ(Waste()->Size(), 1);
    EXPECT_EQ(Waste()->GetTopCard()->GetPackedCard(), Packed(7, H));
    // 52 cards less 28 in the towers and 1 on the waste leave 23.
    EXPECT_EQ(Game().GetStock()->GetCount(), 23);
    EXPECT_EQ(Game().GetStock()->GetX(), 290);
    EXPECT_EQ(Game().GetStock()->GetY(), 445);
    // Covers: the tops by row 2, row 2 by row 3, row 3 by row 4.
    struct Cover {
        int card, left, right;
    };
    // The index step differs by row. Top t is covered by 3 + 2t and 4 + 2t, so top 2 has 7 and 8.
    // From row 3 to the bottom row the step is 9 and 10, so card 9 has 18 and 19, and card 17 has
    // 26 and 27.
    for (const Cover& c : {Cover{0, 3, 4}, Cover{1, 5, 6}, Cover{2, 7, 8}, Cover{4, 10, 11}, Cover{8, 16, 17},
                           Cover{9, 18, 19}, Cover{17, 26, 27}}) {
        EXPECT_EQ(Towers()->GetCard(c.card)->m_pLeftCover, Towers()->GetCard(c.left)) << c.card;
        EXPECT_EQ(Towers()->GetCard(c.card)->m_pRightCover, Towers()->GetCard(c.right)) << c.card;
        // The dealt link equals the live one only until a cover is played; the live one is then
        // cleared and the dealt one stays.
        EXPECT_EQ(Towers()->GetCard(c.card)->m_pDealtRightCover, Towers()->GetCard(c.right)) << c.card;
    }
    EXPECT_EQ(Towers()->GetCard(18)->m_pLeftCover, nullptr);
    EXPECT_FALSE(Game().m_bClockStarted);
    EXPECT_EQ(Game().m_nRound, 1);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(TritowersTest, AFreeCardOneRankFromTheWasteTopPlays) {
    struct Case {
        int waste, card;
        bool plays;
    };
    // Ranks wrap between king and ace: 13 and 1 play on each other both ways. Equal ranks do not
    // play, nor do ranks two apart, even across the wrap, as with 1 and 12 or 13 and 2.
    for (const Case& c :
         {Case{7, 6, true}, Case{7, 8, true}, Case{13, 1, true}, Case{13, 12, true}, Case{1, 13, true},
          Case{1, 2, true}, Case{7, 9, false}, Case{7, 7, false}, Case{1, 12, false}, Case{13, 2, false}}) {
        SCOPED_TRACE(std::to_string(c.waste) + " then " + std::to_string(c.card));
        // The played card is a spade and the waste's a heart, so the case of 7 on 7 still names
        // two different cards.
        Deal({Packed(c.card, S)}, Packed(c.waste, H));
        // The hint marks what a click would play; never a covered card or the waste.
        EXPECT_EQ(Game().CanDragCard(Find(Packed(c.card, S))), c.plays);
        EXPECT_FALSE(Game().CanDragCard(Towers()->GetCard(0)));
        EXPECT_FALSE(Game().CanDragCard(Waste()->GetTopCard()));
        const bool played = Game().PlayTowerCard(Find(Packed(c.card, S)));
        EXPECT_EQ(played, c.plays);
        EXPECT_EQ(Waste()->GetTopCard()->GetPackedCard(), c.plays ? Packed(c.card, S) : Packed(c.waste, H));
        EXPECT_EQ(Towers()->Size(), c.plays ? 27 : 28);
        EXPECT_EQ(m_table.Check(), "");
    }
}

TEST_F(TritowersTest, RefusedClicksChangeNothingButAFreeCardStartsTheClock) {
    Deal({Packed(9, S)}, Packed(7, H));
    const sol_kit::SolKitLayout dealt = m_table.Layout();
    // A covered card (face down) and a card of the waste do nothing, not even the clock.
    Game().PlayTowerCard(Towers()->GetCard(0));
    Game().PlayTowerCard(Towers()->GetCard(9));
    Game().PlayTowerCard(Waste()->GetTopCard());
    EXPECT_FALSE(Game().m_bClockStarted);
    EXPECT_FALSE(Has(m_table.Host().m_sounds, sounds::kClockStarts));
    // A free card of the wrong rank starts the clock and plays nothing.
    m_table.Host().m_sounds.clear();
    // 9 on 7 is two ranks apart, so the click is refused, yet the card is free and that is enough
    // to start the clock.
    Click(Packed(9, S));
    EXPECT_TRUE(Game().m_bClockStarted);
    EXPECT_TRUE(Has(m_table.Host().m_sounds, sounds::kClockStarts));
    EXPECT_FALSE(Game().GetClock()->IsStopped());
    EXPECT_EQ(m_table.Layout(), dealt);
    EXPECT_EQ(Game().GetRoundScore(), 0);
}

TEST_F(TritowersTest, RemovingBothCoversTurnsACardFaceUp) {
    Deal({Packed(6, S), Packed(5, S)}, Packed(7, H));
    // Card 9 lies under bottom cards 18 and 19, here the 6 and the 5. They play in that order on
    // the 7, which lifts the left cover first.
    SolCard* covered = Towers()->GetCard(9);
    Click(Packed(6, S));
    // One cover left is enough to keep the card face down.
    EXPECT_FALSE(covered->IsFaceUp());
    EXPECT_EQ(covered->m_pLeftCover, nullptr);
    EXPECT_NE(covered->m_pRightCover, nullptr);
    Click(Packed(5, S));
    EXPECT_TRUE(covered->IsFaceUp());
    EXPECT_EQ(covered->m_pRightCover, nullptr);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(TritowersTest, RunsBetweenStockTurnsScoreByTheirLength) {
    // The 10 from the stock gives the 9 and 8 something to play on, so the second run can only
    // start after the turn.
    Deal({Packed(6, S), Packed(5, S), Packed(4, S), Packed(9, S), Packed(8, S)}, Packed(7, H),
         {Packed(10, H)});
    for (int rank : {6, 5, 4}) Click(Packed(rank, S));
    // The current run is an index into the run lengths: 0 is the first run, and -1 after a turn
    // means that none is open.
    EXPECT_EQ(Game().GetCurrentRun(), 0);
    EXPECT_TRUE(m_table.ClickStock());
    EXPECT_EQ(Game().m_nStockTurns, 1);
    EXPECT_EQ(Game().GetCurrentRun(), -1);
    for (int rank : {9, 8}) Click(Packed(rank, S));
    EXPECT_EQ(Game().m_anRunLengths[0], 3);
    EXPECT_EQ(Game().m_anRunLengths[1], 2);
    EXPECT_EQ(Game().m_anRunLengths[2], 0);
    // The run of 3 gives 100 + 200 + 300 = 600, the run of 2 gives 100 + 200 = 300, and the stock
    // turn costs 100, leaving 800.
    EXPECT_EQ(Game().GetRoundScore(), 600 + 300 - 100);
    EXPECT_EQ(Game().GetShownDigit(2), 8);
    // The current run is 2 long, a single digit, so the tens stay hidden.
    EXPECT_TRUE(Game().GetRunReadout().GetUnits()->IsVisible());
    EXPECT_FALSE(Game().GetRunReadout().GetTens()->IsVisible());
    EXPECT_TRUE(m_table.Host().m_bSaveMenu);
    EXPECT_EQ(m_table.Check(), "");
}

TEST_F(TritowersTest, ClearedTowerTopsShowBadgesAndTheLastEndsTheRound) {
    struct Case {
        const char* name;
        std::vector<int> order;  // tower tops clicked, by tower
        int waste;               // the waste's rank before
        int firstBadgeX;
    };
    // Tops: 5 on tower 0, 6 on tower 1, 7 on tower 2.
    for (const Case& c :
         {Case{"left to right", {0, 1, 2}, 4, 80}, Case{"right to left", {2, 1, 0}, 8, 440}}) {
        SCOPED_TRACE(c.name);
        // The tops are the first three cards dealt.
        std::vector<uint8_t> tops = {Packed(5, S), Packed(6, S), Packed(7, S)};
        std::vector<uint8_t> used = tops;
        used.push_back(Packed(c.waste, H));
        std::vector<uint8_t> towers = tops;
        std::vector<uint8_t> rest = cell_kit::AllBut(used);
        // Three tops and 25 other cards make the 28 the towers need.
        towers.insert(towers.end(), rest.begin(), rest.begin() + 25);
        ASSERT_TRUE(m_table.Deal(OrderDealing(towers, Packed(c.waste, H))));
        StripToTops(Packed(c.waste, H));
        m_table.Host().m_sounds.clear();
        // Only the difference is compared later, so the total the round starts with does not
        // matter.
        const int before = Game().m_nTotalScore;
        for (size_t k = 0; k < c.order.size(); ++k) {
            Click(tops[c.order[k]]);
            // Badges are numbered in the order the towers are cleared, but each is placed over its
            // own tower. Going right to left, badge 0 therefore stands at 440 and badge 2 at 80.
            kivView* badge = Game().GetBadge(static_cast<int>(k));
            EXPECT_TRUE(badge->IsVisible()) << k;
            constexpr int kBadgeXs[] = {80, 260, 440};
            EXPECT_EQ(badge->GetX(), kBadgeXs[c.order[k]]) << k;
            EXPECT_EQ(badge->GetY(), 100);
            EXPECT_EQ(Game().CountClearedTowers(), static_cast<int>(k) + 1);
        }
        EXPECT_EQ(Game().GetBadge(0)->GetX(), c.firstBadgeX);
        const std::vector<int>& sounds = m_table.Host().m_sounds;
        // The local vector does not hide the namespace of the same name, because a name before ::
        // is looked up among namespaces and types only.
        EXPECT_TRUE(Has(sounds, sounds::kFirstTower) && Has(sounds, sounds::kSecondTower) &&
                    Has(sounds, sounds::kThirdTower));
        // The round ended: three plays in one run, 30,000 for the towers, 60 seconds left.
        EXPECT_EQ(Towers()->Size(), 0);
        // The run of three gives 100 + 200 + 300, the tops give 5000 + 10000 + 15000, and the 60
        // seconds left give 100 each.
        EXPECT_EQ(Game().m_nTotalScore - before, 600 + 30000 + 6000);
        EXPECT_EQ(m_table.Host().m_standings.size(), 1u);
        EXPECT_TRUE(Game().m_bGameOver);
        EXPECT_FALSE(Game().GetClock()->IsEnabled());
        // The table is used again for the next case, which expects exactly one standing of its
        // own.
        m_table.Host().m_standings.clear();
    }
}

TEST_F(TritowersTest, TheRoundsFollowTheTotals) {
    struct Case {
        int round, total;  // before the new-game button, with the clock's full 60 seconds
        bool over;
        int nextRound, nextTotal;
        int state;
    };
    // The 6000 for the clock counts before the threshold is tested. In round 2, 43999 becomes
    // 49999 and ends the game, while 44000 becomes 50000 and goes on. In round 3, 68999 falls one
    // short of 75000 and 69000 reaches it; the game is over either way, and only the state tells a
    // win from a loss.
    for (const Case& c :
         {Case{1, 0, false, 2, 6000, SOL_STATE_RESULT}, Case{2, 43999, true, 1, 0, SOL_STATE_RESULT},
          Case{2, 44000, false, 3, 50000, SOL_STATE_RESULT}, Case{3, 68999, true, 1, 0, SOL_STATE_RESULT},
          Case{3, 69000, true, 1, 0, SOL_STATE_WON}}) {
        SCOPED_TRACE(std::to_string(c.round) + ", " + std::to_string(c.total));
        Deal({}, Packed(7, H));
        Game().m_nRound = c.round;
        Game().m_nTotalScore = c.total;
        m_table.Host().m_states.clear();
        Game().GetNewGameButton()->Click();
        ASSERT_FALSE(m_table.Host().m_states.empty());
        EXPECT_EQ(m_table.Host().m_states.back(), c.state);
        // A game lost in round 2 is moved to round 3, the last one, and the next deal then starts
        // again at round 1. When the game goes on, the round number changes only with the next
        // deal.
        EXPECT_EQ(Game().m_nRound, c.over ? 3 : c.round);
        m_table.Settle();
        // The flag is set after every round, even when another follows; the next deal clears it.
        EXPECT_TRUE(Game().m_bGameOver);
        ASSERT_TRUE(m_table.Deal());
        EXPECT_EQ(Game().m_nRound, c.nextRound);
        EXPECT_EQ(Game().m_nTotalScore, c.nextTotal);
        EXPECT_FALSE(Game().m_bGameOver);
    }
}

TEST_F(TritowersTest, TheRecordKeepsLinksRunsTurnsAndTheClock) {
    // The 6 and 5 make a run of 2, the turned 10 closes it, and the 9 opens a run of 1. Three
    // cards played leave 25 in the towers.
    Deal({Packed(6, S), Packed(5, S), Packed(9, S)}, Packed(7, H), {Packed(10, H)});
    Click(Packed(6, S));
    Click(Packed(5, S));
    ASSERT_TRUE(m_table.ClickStock());
    Click(Packed(9, S));
    // The total and round are set by hand to values that this short play could not have produced.
    Game().m_nTotalScore = 12345;
    Game().m_nRound = 2;
    const std::vector<uint8_t> record = m_table.Save();
    ASSERT_EQ(record.size(), 1792u);
    Solitaire_Deck& deck = *Game().GetDeck();
    // The link tables are indexed by a card's place in the deck, not in the towers. Card 9 has
    // lost both covers by now, so its live link is empty while the dealt one still names a card.
    const int covered = deck.IndexOf(Towers()->GetCard(9));
    EXPECT_EQ(record[0 + covered], 0xFF);  // left link gone
    EXPECT_EQ(record[104 + covered], deck.IndexOf(Towers()->GetCard(9)->m_pDealtLeftCover));
    EXPECT_EQ(static_cast<int8_t>(record[224]), deck.IndexOf(Towers()->GetCard(0)));
    EXPECT_EQ(static_cast<int8_t>(record[224 + 25]), -1);  // 25 cards left in the towers
    EXPECT_EQ(LoadLE<int32_t>(&record[304]), Game().m_nSecondsLeft);
    EXPECT_EQ(LoadLE<int32_t>(&record[308]), 2);
    // The run lengths are stored from 312 on, four bytes each: 2 before the stock turn and 1 after
    // it.
    EXPECT_EQ(LoadLE<int32_t>(&record[312]), 2);
    EXPECT_EQ(LoadLE<int32_t>(&record[316]), 1);
    EXPECT_EQ(LoadLE<int32_t>(&record[416]), 12345);
    EXPECT_EQ(LoadLE<int32_t>(&record[420]), 1);
    EXPECT_EQ(record[424], 1);
    EXPECT_EQ(m_table.SaveAndRestore(), "");

    struct Case {
        int seconds;
        bool clockStarted;
        int restored;
    };
    // The seconds come back as saved whether or not the clock had started; the flag decides only
    // whether it runs.
    for (const Case& c : {Case{12, true, 12}, Case{60, true, 60}, Case{30, false, 30}}) {
        SCOPED_TRACE(c.seconds);
        std::vector<uint8_t> changed = record;
        StoreLE<int32_t>(&changed[304], c.seconds);
        changed[424] = c.clockStarted ? 1 : 0;
        SolKitTable twin(Variant());
        twin.Restore(changed);
        Tritowers& restored = AsTowers(twin.Game());
        EXPECT_EQ(restored.m_nSecondsLeft, c.restored);
        EXPECT_EQ(restored.GetClock()->GetSeconds(), c.restored);
        EXPECT_EQ(restored.m_bClockStarted, c.clockStarted);
        EXPECT_EQ(restored.GetClock()->IsStopped(), !c.clockStarted);
        EXPECT_EQ(restored.m_nRound, 2);
        EXPECT_EQ(restored.m_nTotalScore, 12345);
        // The score is 300 + 100 for the runs less 100 for the turn, so 300 on both tables.
        EXPECT_EQ(restored.GetRoundScore(), Game().GetRoundScore());
        EXPECT_EQ(twin.Layout(), m_table.Layout());
        EXPECT_EQ(twin.Check(), "");
        // Saved again at once, the restored round gives the same bytes.
        EXPECT_EQ(twin.Save(), changed);
        // The next play begins a new run.
        EXPECT_EQ(restored.GetCurrentRun(), -1);
    }
    // Rounds run from 1 to 3. A record naming a round just outside that range, or a negative one,
    // has to bring up one message box.
    for (int round : {0, 4, -1}) {
        std::vector<uint8_t> changed = record;
        StoreLE<int32_t>(&changed[308], round);
        SolKitTable twin(Variant());
        twin.Host().m_states.clear();
        twin.Restore(changed);
        EXPECT_EQ(twin.Host().m_boxes.size(), 1u) << round;
    }
}

}  // namespace tritowers_tests
