// A seeded walk of many deals with random legal calls and plays, through the rules state and,
// call for call and card for card, through the computer player's auction and play record.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <random>
#include <string>
#include <vector>

#include "Card/bridge/ai/bridgeaiauction.h"
#include "Card/bridge/ai/bridgeaiplay.h"
#include "Card/bridge/bridgestate.h"
#include "tests/Card/bridge/bridgetesttable.h"
#include "tests/support/apptestfixture.h"

namespace bridgeselfplay_tests {

using namespace bridge_test;

// The computer player numbers its seats North 0, East 1, South 2, West 3.
BridgeAISeat AISeat(int seat) {
    // A half turn: table seats 0, 1, 2, 3 become 2, 3, 0, 1. Playing order and partnerships
    // survive it, so both records can be stepped side by side.
    return BridgeAISeat::FromIndex((seat + 2) % 4);
}

BridgeAICard AICard(CardCode card) {
    return AICardOf(card);
}

BridgeAICall AICall(int call) {
    // Pass, double and redouble carry no level or denomination, so they must be sorted out before
    // the bid is taken apart below.
    if (call == BRIDGE_CALL_PASS) return BridgeAICall(BridgeAICall::Pass);
    if (call == BRIDGE_CALL_DOUBLE) return BridgeAICall(BridgeAICall::Double);
    if (call == BRIDGE_CALL_REDOUBLE) return BridgeAICall(BridgeAICall::Redouble);
    // The two sides count denominations in opposite directions: 1 becomes
    // BRIDGEAI_CLUBS_DENOMINATION itself, and 5 becomes four less.
    return BridgeAICall(
        BridgeAIBid(BridgeAIOddTricks::FromNumber(BridgeBidLevel(call)),
                    BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION + 1 - BridgeBidDenomination(call))));
}

// Every card once across the hands, the table and the swept tricks, and each hand the size
// its completed tricks leave.
std::string CheckCards(const BridgeState& state) {
    const BridgeHandState& s = state.Live();
    std::bitset<52> seen;
    // Returns false only for a card already seen; an empty slot passes without being counted.
    auto add = [&seen](CardCode card) {
        if (card == EMPTY_CARD) return true;
        // Suits start at 1 and ranks at 2, so suit 1 rank 2 gets bit 0 and suit 4 rank 14 gets 3 *
        // 13 + 12 = 51.
        const int i = (GetSuit(card) - 1) * 13 + GetRank(card) - 2;
        if (seen.test(i)) return false;
        seen.set(i);
        return true;
    };
    // Only tricks before the current number are swept. Cards of the trick under way are counted
    // from each seat's cardPlayed below.
    for (int t = 0; t < s.trickNumber - 1 && t < 13; t++)
        for (CardCode card : s.tricks[t].cards)
            if (!add(card)) return "a swept card twice";
    for (int seat = 0; seat < 4; seat++) {
        const bool onTable = s.players[seat].cardPlayed != EMPTY_CARD;
        // In trick 5, a seat that has already played holds 13 - 4 - 1 = 8 cards, and one still to
        // play holds 9.
        const int expected = 13 - (s.trickNumber - 1) - (onTable ? 1 : 0);
        if (state.CountCardsInHand(seat) != expected) return "hand size of seat " + std::to_string(seat);
        if (!add(s.players[seat].cardPlayed)) return "a card on the table twice";
        for (CardCode card : s.players[seat].hand)
            if (!add(card)) return "a held card twice";
    }
    // Repeats were rejected above, so a count of 52 means that the whole deck is present.
    if (seen.count() != 52) return "a card lost";
    return "";
}

class BridgeSelfPlay : public dravo_test::AppSandboxTest {};

// Runs the rules state and the computer player's records in lockstep, 400 deals for each scoring.
// Both get the same calls and cards, and they are compared on whose turn it is, what is legal, the
// contract, each trick's winner and the tricks won. The first ASSERT that fails ends the walk,
// since later steps would only repeat the disagreement.
TEST_F(BridgeSelfPlay, SeededDealsKeepEveryInvariant) {
    // Deals, calls and plays all draw from this one generator, so one draw more or less changes
    // everything after it.
    std::mt19937 rng(20261214);
    FakeBridgeHost host;
    host.m_human[0] = false;
    for (int type : {BRIDGE_GAMETYPE_RUBBER, BRIDGE_GAMETYPE_FOURDEAL}) {
        BridgeGameData options;
        options.m_nGameType = type;
        host.SetOptions(options);
        BridgeState state(&host);
        state.Init();
        state.NewRubber();
        state.ApplyRubberSettings();
        int rubbers = 0;
        for (int deal = 0; deal < 400; deal++) {
            // The first deal uses the hand that NewRubber has just set up.
            if (deal > 0) state.NewHand(false);
            DealRandom(state, rng);
            ASSERT_EQ(CheckCards(state), "");

            BridgeAIAuction auction;
            auction.Start(AISeat(state.GetDealer()));
            while (state.GetCurrentCaller() != -1) {
                const int seat = state.GetCurrentCaller();
                ASSERT_TRUE(AISeat(seat) == auction.GetCurrentCallSeat());
                std::vector<int> legal;
                // Illegal calls are compared as well as legal ones. The list fills in call order,
                // which puts pass first.
                for (int call = BRIDGE_CALL_PASS; call <= BRIDGE_CALL_7NT; call++) {
                    ASSERT_EQ(state.ValidCall(seat, call), auction.IsCallLegal(AICall(call))) << call;
                    if (state.ValidCall(seat, call)) legal.push_back(call);
                }
                // Six draws in ten pass outright. The rest pick among the first five legal calls,
                // pass included, so with five to choose from about 68 in 100 calls are passes.
                const bool pass = std::uniform_int_distribution<int>(0, 9)(rng) < 6;
                // Mostly the cheapest calls, so that contracts are made now and then.
                const size_t choices = std::min<size_t>(legal.size(), 5);
                const int call = pass ? BRIDGE_CALL_PASS : legal[rng() % choices];
                state.MakeCall(seat, call);
                auction.MakeCall(AICall(call));
                ASSERT_EQ(state.IsAuctionOver(), !auction.IsAuctionInProgress());
            }
            ASSERT_TRUE(state.Live().IsUsable());
            // A passed-out deal has no play or score, so it skips the rest of the loop but still
            // counts towards the 400.
            if (state.Live().passedOut) {
                ASSERT_TRUE(auction.GetContract().GetType() == BridgeAIContract::NoContract);
                continue;
            }
            ASSERT_TRUE(AISeat(state.GetDeclarer()) == auction.GetDeclarer());
            ASSERT_EQ(auction.GetContract().GetBid().GetOddTricks().GetNumber(), state.GetContractLevel());

            BridgeAIPlay play;
            // The play record takes the full hands before the opening lead, while all 13 slots are
            // still filled.
            for (int seat = 0; seat < 4; seat++) {
                BridgeAIHand hand;
                for (int i = 0; i < 13; i++) hand.AddCard(AICard(state.GetHand(seat)[i]));
                play.SetHand(AISeat(seat), hand);
            }
            const int denomination = state.GetContractDenomination();
            // The same reversal of denominations as in AICall.
            play.Initialize(AISeat(state.Live().trickLeader),
                            BridgeAIDenomination(BRIDGEAI_CLUBS_DENOMINATION + 1 - denomination));
            state.SetDeclarerControl();
            while (!state.IsHandOver()) {
                while (!state.IsTrickComplete()) {
                    const int seat = state.GetCurrentPlayer();
                    ASSERT_TRUE(AISeat(seat) == play.GetCurrentPlaySeat());
                    std::vector<CardCode> legal;
                    for (int i = 0; i < 13; i++) {
                        const CardCode card = state.GetHand(seat)[i];
                        // Empty slots are skipped rather than ending the scan, so the check does
                        // not depend on where played cards leave gaps.
                        if (card == EMPTY_CARD) continue;
                        bool mustFollow = false;
                        const bool ok = state.IsLegalPlay(seat, card, &mustFollow);
                        ASSERT_EQ(ok, play.IsCardPlayLegal(AICard(card)));
                        if (ok) legal.push_back(card);
                    }
                    // Also guards the remainder below, which cannot be taken with an empty list.
                    ASSERT_FALSE(legal.empty());
                    const CardCode card = legal[rng() % legal.size()];
                    state.PlayCard(seat, card);
                    play.PlayCard(AICard(card));
                    ASSERT_EQ(CheckCards(state), "");
                }
                // Read before the number advances, because the winner asked for below is that of
                // the trick just completed.
                const int trick = state.GetTrickNumber();
                const int winner = state.CompleteTrick();
                ASSERT_TRUE(AISeat(winner) == play.GetTrickWinner(trick));
                ASSERT_TRUE(state.Live().IsUsable());
                // The table is cleared and the number advanced before the next check. With the
                // number still at the old trick, the four cleared cards would be counted nowhere;
                // left on the table after the advance, they would be counted twice. After the
                // first trick the sum is 4 swept and 4 * 12 held.
                state.ClearTrickCards();
                state.Live().trickNumber++;
                ASSERT_EQ(CheckCards(state), "");
            }
            ASSERT_TRUE(play.IsPlayFinished());
            int total = 0;
            for (int seat = 0; seat < 4; seat++) {
                total += state.GetTricksWon(seat);
                ASSERT_EQ(state.GetTricksWon(seat), play.CountTricksWon(AISeat(seat)));
            }
            ASSERT_EQ(total, 13);
            // Taking back every card returns the record to the opening lead.
            BridgeAIPlay back = play;
            // The cards are taken back on a copy, so the finished record stays as it was.
            for (int i = 0; i < 52; i++) back.UnplayLastCard();
            ASSERT_EQ(back.GetStatus(), BridgeAIPlay::INITIALIZED);
            for (int seat = 0; seat < 4; seat++) ASSERT_EQ(back.m_bhHands[seat].CountUnplayedCards(), 13);

            state.ScoreHand();
            for (int seat = 0; seat < 4; seat++) {
                // Seats 0 and 2 share side 0, and 1 and 3 share side 1, so each side's total is
                // checked through both partners.
                const int side = seat % 2;
                const bool fourDeal = state.IsFourDealScoring();
                int rows = 0;
                // The total is rebuilt from the score rows: 5 to 8 under four-deal scoring or 0 to
                // 2 under rubber scoring, plus 9 to 15 under both.
                for (int row = fourDeal ? 5 : 0; row < (fourDeal ? 9 : 3); row++)
                    rows += state.GetScore(row, side);
                for (int row = 9; row < 16; row++) rows += state.GetScore(row, side);
                ASSERT_EQ(state.GetTotalScore(seat), rows);
            }
            // A finished rubber or set is replaced at once, with the same pair of calls as at the
            // start, so the next deal's NewHand opens on a fresh one.
            if (state.IsRubberOver()) {
                rubbers++;
                state.NewRubber();
                state.ApplyRubberSettings();
            }
        }
        EXPECT_GT(rubbers, 5) << type;  // both scorings finish rubbers and sets
    }
    // A logged assertion would not fail the test by itself, so the log is searched at the end and
    // printed if one is found.
    EXPECT_EQ(CountInLog("Assert:"), 0) << LogText();
}

}  // namespace bridgeselfplay_tests
