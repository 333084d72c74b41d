// The Skat rules: trump leads by jacks, the Null and sorting orders, trick winners and voids,
// the redeal of a passed-out hand, claiming the rest, the Kontra window, the Ramsch discard
// and the snapshots during a replay.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Card/skat/skatstate.h"
#include "shell/card/cardset.h"
#include "tests/Card/skat/skattesttable.h"

namespace skatstate_rules_tests {

using namespace skat_test;

// Dealer east, so south (forehand) leads and declares.
const char* const kSuitDeal[3] = {"JC JS AH 10H KH AC 10C AS 10S AD", "JH QH 9H 8H KC QC 9C KS QS 7S",
                                  "JD 7H 8C 7C 9S 8S KD QD 10D 9D"};
// South holds every top card of a grand.
const char* const kGrandDeal[3] = {"JC JS JH JD AC 10C KC AS 10S KS", "QC 9C 8C QS 9S AH 10H KH QH 9H",
                                   "7C 7S 8S AD 10D KD QD 9D 8D 7D"};

class SkatRulesTest : public ::testing::Test {
protected:
    SkatOptionsHost host;
    SkatState state{&host};
};

TEST_F(SkatRulesTest, AJackLedInASuitGameIsATrumpLead) {
    SetUpPlay(state, 2, 0, SKATCT_HEARTS, kSuitDeal, "8D 7D");
    ASSERT_TRUE(state.PlayCard(0, CardOf("JC")));
    EXPECT_EQ(state.GetLedSuit(false, 0), TRUMPS);
    EXPECT_EQ(state.GetLedSuit(true, 0), HEARTS);
    // West holds trumps: a club (the jack's printed suit) may not be played.
    EXPECT_FALSE(state.IsLegalPlay(1, CardOf("KC"), 0));
    EXPECT_TRUE(state.IsLegalPlay(1, CardOf("QH"), 0));
    EXPECT_TRUE(state.IsLegalPlay(1, CardOf("JH"), 0));
    ASSERT_TRUE(state.PlayCard(1, CardOf("9H")));
    // East without trumps may play any card, and shows out of trumps.
    state.SetHandCard(2, 0, CardOf("8D"));
    state.SetHandCard(2, 1, CardOf("7D"));
    EXPECT_TRUE(state.IsLegalPlay(2, CardOf("9S"), 0));
    state.SetCurrentPlayer(2);
    ASSERT_TRUE(state.PlayCard(2, CardOf("8C")));
    state.NoteVoidAfterPlay();
    EXPECT_TRUE(state.IsVoid(2, HEARTS));
    EXPECT_EQ(state.GetVoidTrick(2, HEARTS), 1);
    EXPECT_FALSE(state.IsVoid(2, CLUBS));
    EXPECT_EQ(state.FindTrickWinner(), 0);
}

TEST_F(SkatRulesTest, TrickWinnersFollowTheContractsOrder) {
    struct Case {
        int contract;
        const char* a;
        const char* b;
        int led;
        bool beats;
    };
    const Case cases[] = {
        {SKATCT_GRAND, "JD", "AC", CLUBS, true},    // any jack over an ace
        {SKATCT_GRAND, "JS", "JH", TRUMPS, true},   // clubs, spades, hearts, diamonds
        {SKATCT_HEARTS, "7H", "AC", CLUBS, true},   // a trump over the led suit
        {SKATCT_HEARTS, "10C", "KC", CLUBS, true},  // the ten above the king
        {SKATCT_HEARTS, "AS", "7C", CLUBS, false},  // a discard never wins
        {SKATCT_NULL, "JC", "10C", CLUBS, true},    // Null: the jack in its suit, above the ten
        {SKATCT_NULL, "QC", "JC", CLUBS, true},    {SKATCT_NULL, "10C", "9C", CLUBS, true},
        {SKATCT_NULL, "AC", "JD", CLUBS, true},  // no trumps in Null
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkatState::CardBeats(CardOf(c.a), CardOf(c.b), c.contract, c.led, false), c.beats)
            << c.a << " " << c.b << " contract " << c.contract;
}

TEST_F(SkatRulesTest, WithNoContractHandsSortLikeAGrand) {
    CardCode cards[7];
    ASSERT_EQ(CardsOf("JD 7C JC AH JS JH", cards, 6), 6);
    cards[6] = EMPTY_CARD;
    SkatState::SortCards(cards, 7, SKATCT_NONE);
    CardCode expected[7];
    CardsOf("AH 7C JD JH JS JC", expected, 6);
    expected[6] = EMPTY_CARD;
    for (int i = 0; i < 7; i++) EXPECT_EQ(cards[i], expected[i]) << i;
    // In Null the jacks sit in their suits between the ten and the queen.
    ASSERT_EQ(CardsOf("QC JC 10C 9C", cards, 4), 4);
    SkatState::SortCards(cards, 4, SKATCT_NULL);
    CardsOf("9C 10C JC QC", expected, 4);
    for (int i = 0; i < 4; i++) EXPECT_EQ(cards[i], expected[i]) << i;
}

TEST_F(SkatRulesTest, AHandPassedOutWithoutRamschIsRedealtByTheSameDealer) {
    state.Init();
    const int dealer = state.GetDealer();
    const int hand = state.GetHandNumber();
    EXPECT_EQ(hand, 1);
    state.SetGameStage(SKAT_GS_NO_BIDS_YET);
    state.NewHand();
    EXPECT_EQ(state.GetDealer(), dealer);
    EXPECT_EQ(state.GetHandNumber(), hand);
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_DEAL_CARDS);
    // The deck is all 32 cards of 7 to ace.
    CardSet deck;
    for (CardCode card : state.Live().m_deck) {
        EXPECT_GE(GetRank(card), SEVEN);
        EXPECT_FALSE(deck.Has(card));
        deck.Add(card);
    }
    state.SetRamschVersion(SKATR_RAMSCH);
    state.SetGameStage(SKAT_GS_NO_BIDS_YET);
    state.NewHand();
    EXPECT_EQ(state.GetDealer(), (dealer + 1) % 3);
    EXPECT_EQ(state.GetHandNumber(), hand + 1);
}

TEST_F(SkatRulesTest, ClaimingPlaysOutTheRestAndLeavesTheHandsAsTheyWere) {
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    for (const char* trick : {"JC QC 7C", "JS 9C 7S", "JH 8C 8S", "JD QS AD"})
        EXPECT_EQ(PlayTrick(state, trick), 0);
    EXPECT_FALSE(state.CanClaimRemainingTricks(0));  // trick 5: too early
    EXPECT_EQ(PlayTrick(state, "AC 9S 10D"), 0);
    EXPECT_TRUE(state.CanClaimRemainingTricks(0));
    EXPECT_FALSE(state.CanClaimRemainingTricks(1));
    CardCode before[3][SKAT_HAND_SLOTS];
    for (int seat = 0; seat < 3; seat++)
        std::memcpy(before[seat], state.GetPlayerHand(seat), sizeof before[seat]);
    state.SetRequestedFinishHandEarly(true);
    state.PlayOutHand();
    EXPECT_EQ(state.GetTrickNumber(), 11);
    for (int seat = 0; seat < 3; seat++)
        EXPECT_EQ(std::memcmp(before[seat], state.GetPlayerHand(seat), sizeof before[seat]), 0) << seat;
    for (int trick = 6; trick <= 10; trick++) EXPECT_EQ(state.Live().m_trickWinner[trick - 1], 0) << trick;
    EXPECT_EQ(state.TrickSnapshot(8).m_nTrickNumber, 8);
    EXPECT_EQ(state.TrickSnapshot(8).m_bRequestedFinishHandEarly, 0);
    EXPECT_EQ(state.GetPileCardCount(SKAT_DECLARER_PILE), 30);
    EXPECT_EQ(state.GetPilePoints(SKAT_DECLARER_PILE, true), 120);
}

TEST_F(SkatRulesTest, KontraClosesAfterTrickOneAndReAfterTrickTwo) {
    state.SetAllowKontra(true);
    SetUpPlay(state, 2, 0, SKATCT_HEARTS, kSuitDeal, "8D 7D");
    state.SetCurrentPlayer(1);
    EXPECT_TRUE(state.CanKontraNow(true));
    EXPECT_FALSE(state.CanKontraNow(false));  // a computer seat says it only when forced
    state.SetCurrentPlayer(0);
    EXPECT_FALSE(state.CanKontraNow(true));  // the declarer waits for Kontra
    ASSERT_TRUE(state.PlayCard(0, CardOf("AH")));
    state.SetCurrentPlayer(1);
    ASSERT_TRUE(state.PlayCard(1, CardOf("QH")));
    EXPECT_FALSE(state.CanKontraNow(true));  // played to the trick
    state.SetCurrentPlayer(2);
    ASSERT_TRUE(state.PlayCard(2, CardOf("7H")));
    state.SetTrickWinner(state.FindTrickWinner(), -1);
    state.AdvanceTrickNumber();
    state.SetCurrentPlayer(1);
    EXPECT_FALSE(state.CanKontraNow(true));  // trick 2: too late for Kontra
    state.ApplyMultiplier(2);
    state.SetKontraTrick(2, 1);
    state.SetCurrentPlayer(0);
    EXPECT_TRUE(state.CanKontraNow(true));  // Re
    EXPECT_EQ(state.GetKontraPlayer(), 2);
    EXPECT_EQ(state.GetRePlayer(), -1);
    ASSERT_TRUE(state.PlayCard(0, CardOf("10C")));
    EXPECT_FALSE(state.CanKontraNow(true));
    state.SetAllowKontra(false);
    state.SetCurrentPlayer(1);
    state.ApplyMultiplier(1);
    EXPECT_FALSE(state.CanKontraNow(true));
}

TEST_F(SkatRulesTest, AJackPutIntoTheRamschSkatIsRefused) {
    state.SetRamschVersion(SKATR_RAMSCH);
    state.Init();
    CardCode* hand = state.GetPlayerHand(1);
    ClearCards(hand, SKAT_HAND_SLOTS);
    ASSERT_EQ(CardsOf("JC 7D 8D 9D 10D QD KD AD 7C 8C 9C 10C", hand, 12), 12);
    state.SetCurrentPlayer(1);
    state.SetContract(SKATCT_RAMSCH);
    state.SetRamschStage(RAMSCH_GS_EXCHANGE_SKAT);
    EXPECT_EQ(state.GetGameStage(), SKAT_GS_EXCHANGE_SKAT);
    state.SetSkat(EMPTY_CARD, EMPTY_CARD);
    EXPECT_FALSE(state.Discard(1, CardOf("JC"), CardOf("7D")));
    EXPECT_EQ(state.GetPlayerHandSize(1), 12);
    CardCode first = 1, second = 1;
    state.GetSkat(&first, &second);
    EXPECT_EQ(first, EMPTY_CARD);
    EXPECT_TRUE(state.Discard(1, CardOf("7D"), CardOf("AD")));
    EXPECT_EQ(state.GetPlayerHandSize(1), 10);
    state.GetSkat(&first, &second);
    EXPECT_EQ(first, CardOf("7D"));
    EXPECT_EQ(second, CardOf("AD"));
}

TEST_F(SkatRulesTest, AReplayLeavesTheSnapshotsAlone) {
    SetUpPlay(state, 2, 0, SKATCT_GRAND, kGrandDeal, "8H 7H");
    EXPECT_EQ(PlayTrick(state, "JC QC 7C"), 0);
    const SkatStateRecord trick2 = state.TrickSnapshot(2);
    host.replaying = true;
    state.LoadTrickSnapshot(1, false);
    EXPECT_EQ(state.GetTrickNumber(), 1);
    state.SetGameStage(SKAT_GS_PLAYING);
    EXPECT_EQ(PlayTrick(state, "JS 9C 7S"), 0);
    std::vector<uint8_t> a(SKAT_RECORD_SIZE), b(SKAT_RECORD_SIZE);
    ASSERT_TRUE(trick2.Write(a.data(), a.size()));
    ASSERT_TRUE(state.TrickSnapshot(2).Write(b.data(), b.size()));
    EXPECT_EQ(a, b);
    state.RestoreReviewBackup();
    host.replaying = false;
    EXPECT_EQ(state.GetTrickNumber(), 2);
    state.SetGameStage(SKAT_GS_PLAYING);
    EXPECT_EQ(state.TrickSnapshot(1).m_nTrickNumber, 2);  // written again once the replay is over
}

}  // namespace skatstate_rules_tests
