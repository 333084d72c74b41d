// The pot: antes, betting rounds with the raise cap, all-ins, refunds, and the showdown level by
// level with side pots, splits and odd chips; then seeded random hands that must pay out exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/poker/pokerpot.h"
#include "tests/support/apptestfixture.h"

namespace pokerpot_tests {

// Plays a pot through its life: Initialize, an ante round, betting rounds, then the showdown. The
// betting calls return the index of the player who acts next or one of the end codes below, and
// the tests check both. At the showdown StartShowdown opens one level at a time, the players shown
// by GetShowdownPlayer and ShowHand compete for it, and a resolve call shares it out, until
// StartShowdown returns false and the pot is closed. Some tests reach the showdown by betting,
// others set the commitments directly. The last test plays random hands and balances the chips
// paid in against those paid out.
constexpr int16_t kEnd = PokerPot::ENDOFROUND;
constexpr int16_t kOneLeft = PokerPot::ONEPLAYERLEFT;
constexpr int16_t kNoMore = PokerPot::NOMOREBETTING;

class PokerPotTest : public dravo_test::AppSandboxTest {
protected:
    // Folded players are included, since their chips stay in the pot. Bonus chips belong to no
    // player and are not part of this sum.
    int32_t SumOfCommitments() const {
        int32_t sum = 0;
        for (int16_t i = 0; i < pot.GetTotalPlayers(); ++i) sum += pot.GetChipsInPot(i);
        return sum;
    }
    // A pot past its betting with these commitments; negative ones are folded players'.
    void SetCommitments(const std::vector<int32_t>& chips) {
        pot.Initialize(int16_t(chips.size()));
        int32_t total = 0;
        for (size_t i = 0; i < chips.size(); ++i) {
            pot.SetChipsInPot(int16_t(i), std::abs(chips[i]));
            // The sign carries the fold, so a folded player with no chips in cannot be written
            // this way.
            if (chips[i] < 0) pot.SetFolded(int16_t(i));
            total += std::abs(chips[i]);
        }
        // Folded chips count towards the total too, which keeps it equal to the sum of the
        // commitments.
        pot.SetTotalPot(total);
    }
    // Shows every player the pot names at the open level, with the value of his index.
    std::vector<int16_t> ShowLevel(const std::vector<PokerHandValue>& values) {
        std::vector<int16_t> order;
        for (int16_t p = pot.GetShowdownPlayer(); p >= 0; p = pot.GetShowdownPlayer()) {
            order.push_back(p);
            // The values are indexed by player, so the vector needs an entry for whichever index
            // the pot may name.
            pot.ShowHand(p, values[p]);
        }
        return order;
    }

    PokerPot pot;
};

// The category is fixed and there are no kickers, so the strength alone ranks these values and
// equal strengths tie.
PokerHandValue High(uint8_t strength) {
    return PokerHandValue(OnePair, PokerCardValue(strength));
}

TEST_F(PokerPotTest, AntesEndTheRoundAndAPartialAnteRefundsTheRest) {
    pot.Initialize(3);
    pot.StartAnteRound(10, 0);
    EXPECT_EQ(pot.Ante(), 1);
    EXPECT_EQ(pot.Ante(), 2);
    EXPECT_EQ(pot.Ante(), kEnd);
    EXPECT_EQ(pot.GetTotalPot(), 30);

    pot.Initialize(2);
    pot.StartAnteRound(10, 0);
    EXPECT_EQ(pot.Ante(), 1);
    // Player 1 has just 4 of the 10 chips. Player 0 can be matched for 4, so 10 - 4 = 6 go back to
    // him, and 4 + 4 = 8 stay in the pot.
    EXPECT_EQ(pot.PartialAnte(4), kNoMore);
    EXPECT_EQ(pot.GetRefundChips(), 6);
    EXPECT_EQ(pot.GetRefundPlayer(), 0);
    EXPECT_EQ(pot.GetChipsInPot(0), 4);
    EXPECT_EQ(pot.GetChipsInPot(1), 4);
    EXPECT_EQ(pot.GetTotalPot(), 8);

    pot.Initialize(3);
    pot.StartAnteRound(10, 2);
    // An argument of 0 means that the full ante took the player's last chips: 10 go in and he is
    // all-in. Play then wraps from index 2 to 0.
    EXPECT_EQ(pot.PartialAnte(0), 0);
    EXPECT_EQ(pot.GetChipsInPot(2), 10);
    EXPECT_TRUE(pot.IsAllIn(2));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, ChecksAndCallsEndTheRoundAndAreCounted) {
    pot.Initialize(3);
    pot.StartBettingRound(1, 3);
    EXPECT_TRUE(pot.IsCheckOrBetPossible());
    EXPECT_FALSE(pot.IsCallPossible());
    // Play starts at index 1 and wraps, so the turns run 1, 2, 0, and the third check ends the
    // round.
    EXPECT_EQ(pot.Check(), 2);
    EXPECT_EQ(pot.Check(), 0);
    EXPECT_EQ(pot.Check(), kEnd);
    EXPECT_EQ(pot.GetTotalChecks(1), 1);

    // The next round opens without Initialize, on the same pot. The checks before it added no
    // chips, so the total later is 3 * 20 = 60.
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Bet(20), 1);
    EXPECT_EQ(pot.GetChipsToCall(), 20);
    EXPECT_EQ(pot.Call(), 2);
    EXPECT_EQ(pot.GetCallsThisRound(1), 1);
    EXPECT_EQ(pot.Call(), kEnd);
    EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 1);
    EXPECT_EQ(pot.GetTotalCalls(2), 1);
    EXPECT_EQ(pot.GetTotalPot(), 60);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, TheBlindOpenerActsAgainOnceMatchedAndCountsNoBet) {
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.BlindOpen(10, true), 1);
    EXPECT_EQ(pot.Call(), 2);
    EXPECT_EQ(pot.Call(), 0) << "the blind opener's turn, not the end of the round";
    EXPECT_EQ(pot.GetBetsOrRaisesThisRound(0), 0);
    EXPECT_EQ(pot.GetTotalBetsOrRaises(0), 0);
    // Calls have matched the blind, so the opener may check, and that ends the round.
    EXPECT_EQ(pot.Check(), kEnd);

    // Without the second turn the last call ends the round.
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.BlindOpen(10, false);
    pot.Call();
    EXPECT_EQ(pot.Call(), kEnd);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, TheRaiseCapHoldsForThreeActivePlayersButNotHeadsUp) {
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Raise(10);
    pot.Raise(10);
    EXPECT_TRUE(pot.IsRaisePossible());
    pot.Raise(10);
    // Player 0 bets, then players 1, 2 and 0 raise, which uses up the three raises and puts player
    // 1 on turn.
    EXPECT_EQ(pot.GetRaisesLeft(), 0);
    EXPECT_EQ(pot.GetCurrentPlayer(), 1);
    EXPECT_FALSE(pot.IsRaisePossible());
    EXPECT_TRUE(pot.IsCallPossible());
    EXPECT_EQ(pot.Fold(), 2);
    EXPECT_TRUE(pot.IsRaisePossible()) << "two active players: no cap";

    pot.Initialize(2);
    pot.StartBettingRound(0, 1);
    pot.Bet(10);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(pot.IsRaisePossible());
        pot.Raise(10);
    }
    // The count goes on falling heads-up: 1 allowed less 4 made is -3. A value below zero is
    // therefore normal and does not mean that raising is over.
    EXPECT_EQ(pot.GetRaisesLeft(), -3);
    EXPECT_EQ(pot.Call(), kEnd);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, UncalledChipsAreRefundedDownToTheNextCommitment) {
    // 100 against an all-in 60: 40 back.
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    EXPECT_EQ(pot.Bet(100), 1);
    // The argument is what the player puts in, 60 against the 100 to call, not the shortfall.
    EXPECT_EQ(pot.AllInCall(60), 2);
    EXPECT_EQ(pot.Fold(), kNoMore);
    EXPECT_EQ(pot.GetRefundPlayer(), 0);
    EXPECT_EQ(pot.GetRefundChips(), 40);
    EXPECT_EQ(pot.GetChipsInPot(0), 60);
    EXPECT_EQ(pot.GetTotalPot(), 120);

    // A folded player's chips above the refund player's commitment go back with it.
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(50);
    pot.AllInCall(30);
    // Players 0 and 2 can still bet, so the round ends normally although player 1 is all-in.
    EXPECT_EQ(pot.Call(), kEnd);
    pot.StartBettingRound(0, 3);
    // Player 1 is all-in and gets no turn, so play passes from 0 straight to 2.
    EXPECT_EQ(pot.Bet(30), 2);
    EXPECT_EQ(pot.Fold(), kNoMore);
    // Player 0 has 50 + 30 = 80 in and the all-in player 30, so 50 come back. The folded player's
    // 50 are cut to 30 as well, which adds 20 and makes 70.
    EXPECT_EQ(pot.GetRefundChips(), 70);
    for (int16_t i = 0; i < 3; ++i) EXPECT_EQ(pot.GetChipsInPot(i), 30) << i;
    EXPECT_EQ(pot.GetTotalPot(), 90);
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, TheLastFoldLeavesOnePlayerAndARefundNeedsAnOwner) {
    EXPECT_EQ(pot.GetTotalPot(), 0);
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    EXPECT_EQ(pot.Fold(), 2);
    // The last fold gives its own code instead of a refund or a showdown, and the winner is read
    // from GetLastPlayerLeft.
    EXPECT_EQ(pot.Fold(), kOneLeft);
    EXPECT_EQ(pot.GetLastPlayerLeft(), 0);
    EXPECT_EQ(CountInLog("Assert: "), 0);

    // Nobody has chips in: no refund player, nothing refunded.
    pot.Initialize(2);
    EXPECT_EQ(pot.SetAllIn(0), kNoMore);
    EXPECT_EQ(pot.GetRefundChips(), 0);
    EXPECT_EQ(pot.GetRefundPlayer(), -1);
    EXPECT_EQ(CountAsserts("shRefundPlayer >= 0"), 1);
}

TEST_F(PokerPotTest, ALevelWithOneWinnerPaysItAllAndClosesThePot) {
    SetCommitments({30, 30, 30});
    ASSERT_TRUE(pot.StartShowdown());
    // The best value is at index 1 and the smallest at index 2, so the high and the lowball
    // resolution name different winners.
    const std::vector<PokerHandValue> values = {High(9), High(13), High(5)};
    EXPECT_EQ(ShowLevel(values).size(), 3u);
    EXPECT_EQ(pot.ResolveShowdown(true), 1);
    EXPECT_EQ(pot.GetShowdownChips(1), 90);
    // This call after the last level is the one that closes the pot, so a caller has to go on
    // until it returns false.
    EXPECT_FALSE(pot.StartShowdown());
    EXPECT_FALSE(pot.IsInitialized());

    // The commitments are set anew because the first showdown has closed the pot.
    SetCommitments({30, 30, 30});
    pot.StartShowdown();
    ShowLevel(values);
    EXPECT_EQ(pot.ResolveShowdown(false), 2) << "lowball: the smallest value";
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, SidePotsArePaidFromTheHighestLevelDown) {
    // 100 / 60 all-in / 100: only 0 and 2 show for the 80 above 60; then 1 shows for 180.
    SetCommitments({100, 60, 100});
    ASSERT_TRUE(pot.StartShowdown());
    const std::vector<PokerHandValue> values = {High(10), High(14), High(12)};
    EXPECT_EQ(ShowLevel(values), (std::vector<int16_t>{2, 0}));
    EXPECT_EQ(pot.ResolveShowdown(true), 2);
    // Two players have 40 each above the all-in 60, which makes 80.
    EXPECT_EQ(pot.GetShowdownChips(2), 80);
    ASSERT_TRUE(pot.StartShowdown());
    // Players 0 and 2 have shown at the level above, and their hands still count here, so the pot
    // asks just for player 1.
    EXPECT_EQ(ShowLevel(values), (std::vector<int16_t>{1}));
    EXPECT_EQ(pot.ResolveShowdown(true), 1);
    // Three times 60 is 180, and strength 14 beats the 12 that won the side pot.
    EXPECT_EQ(pot.GetShowdownChips(1), 180);
    // Shares hold for the level just resolved; the 80 from before are gone, so a caller must pay
    // out before opening the next level.
    EXPECT_EQ(pot.GetShowdownChips(2), 0);
    EXPECT_FALSE(pot.StartShowdown());

    // Five players: 100, 60 all-in, 40 all-in, 100, and 80 folded.
    SetCommitments({100, 60, 40, 100, -80});
    const std::vector<PokerHandValue> five = {High(5), High(6), High(7), High(8), High(2)};
    std::vector<int32_t> levels;
    while (pot.StartShowdown()) {
        ShowLevel(five);
        const int16_t winner = pot.ResolveShowdown(true);
        ASSERT_GE(winner, 0);
        levels.push_back(pot.GetShowdownChips(winner));
    }
    // Above 60 the two full stacks add 40 each and the folded 80 adds 20: 100. From 40 to 60 four
    // players add 20 each: 80. Below that five players add 40 each: 200. Together that is the 380
    // committed.
    EXPECT_EQ(levels, (std::vector<int32_t>{100, 80, 200}));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, TiedWinnersShareAndTheLaterRaiserTakesTheOddChip) {
    pot.Initialize(3);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Raise(20);
    pot.Call();
    EXPECT_EQ(pot.Call(), kEnd);
    // The betting above serves to record player 1 as the last raiser. The commitments are then
    // replaced to get an odd total: 30 + 30 + 31 = 91, with the 31 from a folded player.
    pot.SetChipsInPot(0, 30);
    pot.SetChipsInPot(1, 30);
    pot.SetChipsInPot(2, 31);
    pot.SetTotalPot(91);
    pot.SetFolded(2);
    ASSERT_TRUE(pot.StartShowdown());
    EXPECT_EQ(ShowLevel({High(9), High(9), High(3)}), (std::vector<int16_t>{1, 0}));
    EXPECT_EQ(pot.ResolveShowdown(true), PokerPot::SEVERALWINNERS);
    // 91 / 2 is 45 with one chip over.
    EXPECT_EQ(pot.GetShowdownChips(0), 45);
    EXPECT_EQ(pot.GetShowdownChips(1), 46) << "player 1 raised last";
    // Tied winners come in index order, not in the order in which they showed, and -1 ends the
    // list.
    EXPECT_EQ(pot.GetNextTiedWinner(), 0);
    EXPECT_EQ(pot.GetNextTiedWinner(), 1);
    EXPECT_EQ(pot.GetNextTiedWinner(), -1);
    EXPECT_FALSE(pot.StartShowdown());
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, TheLastAggressorShowsFirstAndTheOthersFollowInPotOrder) {
    SetCommitments({10, 10, 10, 10});
    pot.StartShowdown();
    // Equal hands keep strength out of the order.
    const std::vector<PokerHandValue> values(4, High(4));
    EXPECT_EQ(ShowLevel(values), (std::vector<int16_t>{3, 0, 1, 2})) << "no bet: the highest index";

    pot.Initialize(4);
    pot.StartBettingRound(0, 3);
    pot.Bet(10);
    pot.Raise(10);
    pot.Call();
    pot.Call();
    EXPECT_EQ(pot.Call(), kEnd);
    pot.StartShowdown();
    // Player 1 made the last raise, so he starts, and the rest follow around the table: 2, 3, 0.
    EXPECT_EQ(ShowLevel(values), (std::vector<int16_t>{1, 2, 3, 0}));
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// One high-low level of `chips` among the high declarers and the low declarers given by index
// (a folded player holds the chips that do not divide evenly).
TEST_F(PokerPotTest, HighLowSplitsGiveTheOddChipsByTheRule) {
    struct Case {
        int32_t chips;
        int16_t highs, lows;
        int32_t highShare, lowShare;
    };
    // With 101 chips the odd one goes to the high side when it has a single winner, and to the low
    // side when the high side is shared: 50 make 2 * 25 and the low takes 51. With 100 chips, the
    // 50 of the low side make 3 * 16 and leave 2, which go to the two high winners: 2 * 26 + 3 *
    // 16 = 100.
    const Case cases[] = {{101, 1, 1, 51, 50}, {101, 1, 2, 51, 25}, {101, 2, 1, 25, 51}, {100, 2, 3, 26, 16}};
    for (const Case& c : cases) {
        const int16_t n = int16_t(c.highs + c.lows);
        std::vector<int32_t> chips(n, c.chips / n);
        if (c.chips % n) chips.push_back(-(c.chips % n));
        SetCommitments(chips);
        ASSERT_TRUE(pot.StartShowdown());
        for (int16_t p = pot.GetShowdownPlayer(); p >= 0; p = pot.GetShowdownPlayer()) {
            const bool high = p < c.highs;
            // The declarers hold the same high and low values, so each side ties among its own
            // players and the shares depend on the head count alone.
            pot.ShowHand(p, High(14), High(3), high ? PokerPot::DECLARE_HIGH : PokerPot::DECLARE_LOW);
        }
        // Passing the worst low as the qualifier lets the sevens, nines and even weaker lows of
        // these tests count.
        pot.ResolveHighLowShowdown(WorstLowPokerHandValue());
        EXPECT_EQ(pot.GetHighLowWinner(true), c.highs == 1 ? 0 : PokerPot::SEVERALWINNERS);
        for (int16_t p = 0; p < n; ++p) {
            const bool high = p < c.highs;
            EXPECT_EQ(pot.GetHighLowShowdownChips(p, high), high ? c.highShare : c.lowShare)
                << c.chips << " " << p;
            EXPECT_EQ(pot.GetHighLowShowdownChips(p, !high), 0);
        }
        for (int16_t p = 0; p < c.highs; ++p) EXPECT_EQ(pot.GetNextHighLowWinner(true), p);
        EXPECT_EQ(pot.GetNextHighLowWinner(true), -1);
        EXPECT_FALSE(pot.StartShowdown());
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

TEST_F(PokerPotTest, HighLowLevelsWithoutALowOrWithBothWaysDeclared) {
    // A low must be smaller than the qualifier, so a limit of nine admits an eight and nothing
    // above it.
    const PokerHandValue eightOrBetter(NoPair, NineValue);
    const PokerHandValue kingLow(NoPair, KingValue), sevenLow(NoPair, SevenValue);

    // No low below the qualifier: the high hand scoops.
    SetCommitments({50, 50});
    pot.StartShowdown();
    // ShowLevel passes neither a low value nor a declaration.
    ShowLevel({High(5), High(9)});
    pot.ResolveHighLowShowdown(eightOrBetter);
    EXPECT_EQ(pot.GetHighLowWinner(false), PokerPot::NOWINNER);
    EXPECT_EQ(pot.GetHighLowWinner(true), 1);
    EXPECT_EQ(pot.GetHighLowShowdownChips(1, true), 100);

    // A both-ways declarer without the best low loses both ways to the low declarer.
    SetCommitments({50, 50});
    pot.StartShowdown();
    pot.GetShowdownPlayer();
    // The ace-strength high would win its side, but the king low loses to the seven low, and a
    // player who declares both ways must win both.
    pot.ShowHand(1, High(14), kingLow, PokerPot::DECLARE_BOTH);
    pot.ShowHand(0, High(2), sevenLow, PokerPot::DECLARE_LOW);
    pot.ResolveHighLowShowdown(WorstLowPokerHandValue());
    EXPECT_EQ(pot.GetHighLowWinner(true), PokerPot::NOWINNER);
    EXPECT_EQ(pot.GetHighLowWinner(false), 0);
    // The high side has no winner, so its half goes to the low declarer as well: 100 and not 50.
    EXPECT_EQ(pot.GetHighLowShowdownChips(0, false), 100);

    // Both declared both ways and each holds one best: they split as high and low.
    SetCommitments({50, 50});
    pot.StartShowdown();
    pot.ShowHand(1, High(14), kingLow, PokerPot::DECLARE_BOTH);
    pot.ShowHand(0, High(2), sevenLow, PokerPot::DECLARE_BOTH);
    pot.ResolveHighLowShowdown(WorstLowPokerHandValue());
    EXPECT_EQ(pot.GetHighLowShowdownChips(1, true), 50);
    EXPECT_EQ(pot.GetHighLowShowdownChips(0, false), 50);

    // Everybody declared low and no low qualifies: the best high hand takes the level.
    SetCommitments({50, 50, -7});
    pot.StartShowdown();
    pot.ShowHand(1, High(14), kingLow, PokerPot::DECLARE_LOW);
    pot.ShowHand(0, High(2), kingLow, PokerPot::DECLARE_LOW);
    // King lows are not smaller than the nine of the qualifier, so neither player can win the side
    // he declared.
    pot.ResolveHighLowShowdown(eightOrBetter);
    EXPECT_EQ(pot.GetHighLowWinner(true), 1);
    // 50 + 50 and the folded player's 7.
    EXPECT_EQ(pot.GetHighLowShowdownChips(1, true), 107);
    EXPECT_FALSE(pot.StartShowdown());
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// Random legal play for 2 to 8 players with short stacks: after every action the pot's total
// equals the commitments (and bonus chips); a refund leaves nobody above the highest other
// commitment; the levels pay out every chip.
TEST_F(PokerPotTest, SeededRandomHandsKeepTheChipsAndPayThemOutExactly) {
    std::mt19937 rng(20261216);
    // The generator's sequence is fixed by the C++ standard, and a plain remainder is used where a
    // library distribution could differ between platforms, so a failing hand number can be
    // replayed.
    auto draw = [&](int n) { return int(rng() % uint32_t(n)); };
    for (int hand = 0; hand < 400; ++hand) {
        const int16_t n = int16_t(2 + draw(7));
        std::vector<int32_t> stack(n);
        // Stacks of 5 to 154 chips are short enough against bets of up to 40 to bring many all-ins
        // and side pots.
        for (int32_t& s : stack) s = 5 + draw(150);
        int32_t chipsIn = 0, chipsOut = 0;
        pot.Initialize(n);
        auto checkTotal = [&]() {
            ASSERT_EQ(pot.GetTotalPot(), SumOfCommitments() + pot.GetTotalBonusChips()) << "hand " << hand;
        };
        auto payRefund = [&]() {
            const int32_t refund = pot.GetRefundChips();
            // Without a refund the player index may be -1, so the stack is touched only when there
            // are chips to return.
            if (refund > 0) stack[pot.GetRefundPlayer()] += refund;
            chipsOut += refund;
            for (int16_t i = 0; i < n; ++i) {
                int32_t highestOther = 0;
                for (int16_t j = 0; j < n; ++j)
                    if (j != i && !pot.IsFolded(j))
                        highestOther = std::max(highestOther, pot.GetChipsInPot(j));
                ASSERT_LE(pot.GetChipsInPot(i), highestOther) << "hand " << hand << " player " << i;
            }
        };
        // Takes the chips off the stack before the pot is told, so a stack of 0 afterwards means
        // that the player is all-in.
        auto put = [&](int16_t p, int32_t chips) {
            stack[p] -= chips;
            chipsIn += chips;
        };
        // A hand without antes must still enter the betting loop, which runs on kEnd.
        int16_t result = kEnd;
        if (draw(2)) {
            const int32_t ante = 1 + draw(10);
            pot.StartAnteRound(ante, int16_t(draw(n)));
            do {
                const int16_t p = pot.GetCurrentPlayer();
                const int32_t chips = std::min(ante, stack[p]);
                put(p, chips);
                // A short ante is passed as its real amount, and 0 stands for a full ante that
                // emptied the stack.
                result = stack[p] == 0 ? pot.PartialAnte(chips == ante ? 0 : chips) : pot.Ante();
                checkTotal();
            } while (result >= 0);
        }
        for (int round = 0; round < 2 && result == kEnd; ++round) {
            // Betting needs two players who can act. With none, the search for a first player
            // below would go round without end.
            if (pot.ActivePlayersLeft() < 2) break;
            if (round == 1 && draw(4) == 0) {
                const int32_t bonus = 1 + draw(20);
                // Bonus chips have no owner, so they go into chipsIn directly and not through put.
                pot.AddBonusChips(bonus);
                chipsIn += bonus;
            }
            int16_t first = int16_t(draw(n));
            while (pot.IsFolded(first) || pot.IsAllIn(first)) first = int16_t((first + 1) % n);
            pot.StartBettingRound(first, 3);
            do {
                const int16_t p = pot.GetCurrentPlayer();
                const int32_t toCall = pot.GetChipsToCall();
                const int32_t amount = 1 + draw(40);
                if (toCall == 0) {
                    if (draw(2)) {
                        result = pot.Check();
                    } else if (amount >= stack[p]) {
                        // A bet that would reach or exceed the stack becomes an all-in for what is
                        // there.
                        const int32_t chips = stack[p];
                        put(p, chips);
                        result = pot.AllInBet(chips);
                    } else {
                        put(p, amount);
                        result = pot.Bet(amount);
                    }
                } else {
                    // 0 folds and 1 raises if the pot allows it and chips remain after the call;
                    // 2, 3 and a refused raise become a call.
                    const int choice = draw(4);
                    if (choice == 0) {
                        result = pot.Fold();
                    } else if (choice == 1 && pot.IsRaisePossible() && stack[p] > toCall) {
                        if (toCall + amount >= stack[p]) {
                            // AllInRaise takes just the part above the call: a stack of 50 with 20
                            // to call raises by 30, while all 50 leave the stack.
                            const int32_t raise = stack[p] - toCall;
                            put(p, stack[p]);
                            result = pot.AllInRaise(raise);
                        } else {
                            put(p, toCall + amount);
                            result = pot.Raise(amount);
                        }
                    } else if (stack[p] <= toCall) {
                        const int32_t chips = stack[p];
                        put(p, chips);
                        // As with the ante, 0 says that the last chips cover the call exactly.
                        result = pot.AllInCall(chips == toCall ? 0 : chips);
                    } else {
                        put(p, toCall);
                        result = pot.Call();
                    }
                }
                checkTotal();
            } while (result >= 0);
        }
        if (result == kOneLeft) {
            // The remaining player takes the whole pot, with no refund worked out first.
            chipsOut += pot.GetTotalPot();
        } else {
            // The refund comes before the showdown, because the pot has already taken those chips
            // out of its levels.
            if (result == kNoMore) payRefund();
            std::vector<PokerHandValue> high(n), low(n);
            for (int16_t i = 0; i < n; ++i) {
                // Three categories and four strengths give 12 different values, so ties and odd
                // chips come up often among up to eight players.
                high[i] = PokerHandValue(PokerHandCategory(uint8_t(0x10 * (1 + draw(3)))),
                                         PokerCardValue(uint8_t(2 + draw(4))));
                // Strengths run from 5 to 13, and just 5 to 8 are below the nine used as
                // qualifier, so levels with and without a low winner both occur.
                low[i] = PokerHandValue(NoPair, PokerCardValue(uint8_t(5 + draw(9))));
            }
            // Style 0 plays for the highest value, 1 for the smallest, and 2 splits high and low
            // with random declarations.
            const int style = draw(3);
            while (pot.StartShowdown()) {
                for (int16_t p = pot.GetShowdownPlayer(); p >= 0; p = pot.GetShowdownPlayer())
                    pot.ShowHand(p, high[p], low[p], style == 2 ? draw(4) : PokerPot::DECLARE_NONE);
                if (style == 2) {
                    pot.ResolveHighLowShowdown(PokerHandValue(NoPair, NineValue));
                    for (bool side : {true, false})
                        for (int16_t w = pot.GetNextHighLowWinner(side); w >= 0;
                             w = pot.GetNextHighLowWinner(side))
                            chipsOut += pot.GetHighLowShowdownChips(w, side);
                } else {
                    const int16_t winner = pot.ResolveShowdown(style == 0);
                    // A single winner is paid here and tied winners in the loop below. The two
                    // must exclude each other, or a level would be counted twice.
                    if (winner >= 0) chipsOut += pot.GetShowdownChips(winner);
                    for (int16_t w = pot.GetNextTiedWinner(); w >= 0; w = pot.GetNextTiedWinner())
                        chipsOut += pot.GetShowdownChips(w);
                }
            }
        }
        // Refunds, side pots, splits and odd chips must add up to the antes, bets and bonus chips,
        // to the last chip.
        ASSERT_EQ(chipsOut, chipsIn) << "hand " << hand;
        ASSERT_EQ(CountInLog("Assert: "), 0) << "hand " << hand;
    }
}

}  // namespace pokerpot_tests
