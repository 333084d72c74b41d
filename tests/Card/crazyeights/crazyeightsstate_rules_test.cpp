#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "Card/crazyeights/crazyeightsdeal.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "shell/card/logicaldeck.h"
#include "tests/Card/crazyeights/crazytesttable.h"

namespace crazyeightsstate_rules_tests {

using namespace crazy_test;

int Reason(const CrazyState& state, const char* card) {
    int reason = -1;
    state.IsLegalPlay(CardOf(card), &reason);
    return reason;
}

// Very Crazy twos stack -2, -4, -6, -8; a victim without a two draws them all, the first draw
// turning the obligation into cards still to draw, and then plays on.
TEST(CrazyRules, StackingTwos) {
    Table t(4, "5H");
    t.SetVeryCrazy();
    t.SetHand(0, "2H 9C");
    t.SetHand(1, "2C 5D");
    t.SetHand(2, "3S 6S 7D");
    t.SetHand(3, "2S 4D");
    t.FillDrawPile();

    t.state.PlayCard(CardOf("2H"));
    EXPECT_EQ(t.Current(), 1);
    EXPECT_EQ(t.state.GetPenalty(), -2);
    EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_DRAW2);
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DRAWTWO);
    EXPECT_EQ(t.state.Live().m_nEventSeat, 0);
    EXPECT_TRUE(t.state.Live().m_bAnnounce);
    EXPECT_EQ(Reason(t.state, "5D"), CRAZY_ILLEGAL_MUSTPLAY2);
    EXPECT_EQ(Reason(t.state, "2C"), CRAZY_LEGAL);

    t.state.PlayCard(CardOf("2C"));
    EXPECT_EQ(t.Current(), 2);
    EXPECT_EQ(t.state.GetPenalty(), -4);
    EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_DRAW4);
    EXPECT_TRUE(t.state.HasNoLegalPlay());
    EXPECT_FALSE(t.state.MustCurrentPlayerPass());

    // Seat 2 has no two: four cards, one per step, and the turn stays.
    const int expectedPenalty[] = {3, 2, 1, 0};
    const int expectedMessage[] = {CRAZY_STATUS_DRAWMORE + 3, CRAZY_STATUS_DRAWMORE + 2,
                                   CRAZY_STATUS_DRAWMORE + 1, CRAZY_STATUS_NONE};
    for (int i = 0; i < 4; i++) {
        EXPECT_NE(t.state.DrawCard(), EMPTY_CARD);
        EXPECT_EQ(t.state.GetPenalty(), expectedPenalty[i]) << i;
        EXPECT_EQ(t.state.Live().m_nStatusMessage, expectedMessage[i]) << i;
        EXPECT_EQ(t.Current(), 2) << i;
        if (i < 3) {
            EXPECT_EQ(Reason(t.state, "3S"), CRAZY_ILLEGAL_MUSTDRAWPENALTY);
        }
    }
    EXPECT_EQ(t.state.CountCardsInHand(2), 7);
    EXPECT_EQ(Reason(t.state, "7D"), CRAZY_ILLEGAL_MUSTMATCH);    // the up-card is 2C
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DRAWTWO);  // penalty draws set no event
}

TEST(CrazyRules, FourTwosStackToEight) {
    Table t(4, "5H");
    t.SetVeryCrazy();
    t.SetHand(0, "2H 9C");
    t.SetHand(1, "2C 5D");
    t.SetHand(2, "2D 6S");
    t.SetHand(3, "2S 4D");
    t.FillDrawPile();
    const char* twos[] = {"2H", "2C", "2D", "2S"};
    const int penalties[] = {-2, -4, -6, -8};
    const int messages[] = {CRAZY_STATUS_DRAW2, CRAZY_STATUS_DRAW4, CRAZY_STATUS_DRAW6, CRAZY_STATUS_DRAW8};
    for (int i = 0; i < 4; i++) {
        t.state.PlayCard(CardOf(twos[i]));
        EXPECT_EQ(t.state.GetPenalty(), penalties[i]);
        EXPECT_EQ(t.state.Live().m_nStatusMessage, messages[i]);
    }
    EXPECT_EQ(t.Current(), 0);
    // In the Normal game a two is just a two.
    Table n(4, "5H");
    n.SetHand(0, "2H 9C");
    n.FillDrawPile();
    n.state.PlayCard(CardOf("2H"));
    EXPECT_EQ(n.state.GetPenalty(), 0);
    EXPECT_EQ(n.state.Live().m_nLastEvent, CRAZY_EVENT_NONE);
}

TEST(CrazyRules, QueenOfSpadesDrawsFiveOrSkipsWhenNothingIsDrawable) {
    {  // Nothing to draw: the next player loses the turn, no penalty.
        Table t(4, "5S");
        t.SetVeryCrazy();
        t.SetHand(0, "QS 9C");
        t.SetHand(1, "4S");
        t.SetDrawPile("");
        t.state.PlayCard(CardOf("QS"));
        EXPECT_EQ(t.Current(), 2);
        EXPECT_EQ(t.state.GetPenalty(), 0);
        EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DRAWFIVE);
        EXPECT_EQ(t.state.Live().m_nEventSeat, 0);
        EXPECT_FALSE(t.state.Live().m_bAnnounce);
    }
    {  // Five cards, then the victim loses the turn.
        Table t(4, "5S");
        t.SetVeryCrazy();
        t.SetHand(0, "QS 9C");
        t.SetHand(1, "4S");
        t.FillDrawPile();
        t.state.PlayCard(CardOf("QS"));
        EXPECT_EQ(t.Current(), 1);
        EXPECT_EQ(t.state.GetPenalty(), 105);
        EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_DRAW5);
        EXPECT_TRUE(t.state.Live().m_bAnnounce);
        EXPECT_EQ(Reason(t.state, "4S"), CRAZY_ILLEGAL_MUSTDRAWPENALTY);
        for (int i = 0; i < 4; i++) {
            t.state.DrawCard();
            EXPECT_EQ(t.state.GetPenalty(), 104 - i);
            EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_DRAWMORE + 4 - i);
            EXPECT_EQ(t.Current(), 1);
        }
        t.state.DrawCard();
        EXPECT_EQ(t.state.GetPenalty(), 0);
        EXPECT_EQ(t.Current(), 2);
        EXPECT_EQ(t.state.CountCardsInHand(1), 6);
    }
    {  // The pile runs out after two cards: the victim loses the turn then.
        Table t(4, "5S");
        t.SetVeryCrazy();
        t.SetHand(0, "QS 9C");
        t.SetHand(1, "4S");
        t.SetDrawPile("3C 4C");
        t.state.PlayCard(CardOf("QS"));
        t.state.DrawCard();
        EXPECT_EQ(t.Current(), 1);
        t.state.DrawCard();
        EXPECT_EQ(t.Current(), 2);
        EXPECT_EQ(t.state.GetPenalty(), 0);
    }
}

TEST(CrazyRules, KingsAndJacksWithTwoAndThreePlayers) {
    {  // Two players: a king leaves the turn with the other player.
        Table t(2, "5H");
        t.SetVeryCrazy();
        t.SetHand(0, "KH 9C");
        t.SetHand(1, "4D");
        t.state.PlayCard(CardOf("KH"));
        EXPECT_EQ(t.Current(), 1);
        EXPECT_EQ(t.state.GetDirection(), CRAZY_REVERSED);
        EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_REVERSE);
        EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_REVERSED);
        EXPECT_TRUE(t.state.Live().m_bAnnounce);
    }
    {  // Three players: the turn goes back past the player.
        Table t(3, "5H");
        t.SetVeryCrazy();
        t.SetHand(0, "KH 9C");
        t.state.PlayCard(CardOf("KH"));
        EXPECT_EQ(t.Current(), 2);
        EXPECT_EQ(t.state.GetNextSeatInDirection(2), 1);
    }
    {  // Two players: a jack skips the other player, so the same one plays again.
        Table t(2, "5H");
        t.SetVeryCrazy();
        t.SetHand(0, "JH 9C");
        t.SetHand(1, "4D");
        t.state.PlayCard(CardOf("JH"));
        EXPECT_EQ(t.Current(), 0);
        EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_SKIP);
        EXPECT_EQ(t.state.Live().m_nEventSeat, 1);
        EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_SKIPPED);
    }
}

// The deal ends by turning the draw pile's top card; a wild one names its own suit.
TEST(CrazyRules, WildFirstUpCardNamesItsOwnSuit) {
    Table t(4, "");
    t.SetDrawPile("");
    LogicalDeck deck;
    deck.Build(5);
    ASSERT_TRUE(deck.MoveCardTo(CardOf("8D"), 0));  // dealt last, so it ends on top
    deck.SetTop(deck.numCards - 1);
    t.state.FinishDeal(deck);
    EXPECT_EQ(t.state.GetUpcard(), CardOf("8D"));
    EXPECT_EQ(t.state.GetChosenSuit(), DIAMONDS);
    EXPECT_EQ(t.state.GetDrawPileCount(), 51);
    t.SetHand(0, "3D 5C 8S");
    EXPECT_TRUE(t.state.IsLegalPlay(CardOf("3D")));
    EXPECT_FALSE(t.state.IsLegalPlay(CardOf("5C")));
    EXPECT_TRUE(t.state.IsLegalPlay(CardOf("8S")));
}

TEST(CrazyRules, DealGivesSevenToTwoPlayersAndFiveOtherwiseTheDealerLast) {
    for (int seats : {2, 3, 4}) {
        Table t(seats, "");
        t.SetDrawPile("");
        t.state.Live().m_nDealer = seats - 1;
        t.state.NewHand();  // the deal moves on: seat 0 deals, seat 1 plays first
        ASSERT_EQ(t.state.GetDealer(), 0);
        ASSERT_EQ(t.Current(), 1);
        CrazyDeal deal(&t.state);
        deal.Begin();
        EXPECT_EQ(deal.GetReceivingSeat(), 1);
        std::vector<int> order;
        while (!deal.IsDone()) {
            order.push_back(deal.GetReceivingSeat());
            deal.DealNextCard();
        }
        const int size = seats == 2 ? 7 : 5;
        ASSERT_EQ(static_cast<int>(order.size()), size * seats);
        EXPECT_EQ(order.back(), 0);
        for (int seat = 0; seat < 4; seat++)
            EXPECT_EQ(t.state.CountCardsInHand(seat), seat < seats ? size : 0) << seats;
        EXPECT_EQ(t.state.GetDiscardCount(), 1);
        EXPECT_EQ(t.state.GetDrawPileCount(), 52 - size * seats - 1);
        EXPECT_EQ(deal.DealNextCard(), EMPTY_CARD);  // nothing after the end
    }
}

TEST(CrazyRules, UpCardIsNeverDrawableAfterAReshuffle) {
    Table t(4, "5H");
    t.SetReshuffle();
    t.SetHand(0, "3C 4S");
    t.SetHand(1, "6S");
    t.SetDrawPile("");
    // Only the up-card is left: nothing to draw, so a seat without a legal card must pass.
    EXPECT_EQ(t.state.GetDrawableCount(), 0);
    EXPECT_TRUE(t.state.MustCurrentPlayerPass());
    EXPECT_FALSE(t.state.ReshuffleDiscards());

    t.SetDiscards("9C 9D 10D 5D 5H");
    EXPECT_EQ(t.state.GetDrawableCount(), 4);
    EXPECT_FALSE(t.state.MustCurrentPlayerPass());
    t.state.Live().m_nChosenSuit = SPADES;
    ASSERT_TRUE(t.state.ReshuffleDiscards());
    EXPECT_EQ(t.state.GetDiscardCount(), 1);
    EXPECT_EQ(t.state.GetUpcard(), CardOf("5H"));
    EXPECT_EQ(t.state.GetChosenSuit(), SPADES);
    std::set<CardCode> drawn;
    while (t.state.GetDrawPileCount() > 0) drawn.insert(t.state.PopDrawPile());
    EXPECT_EQ(drawn, (std::set<CardCode>{CardOf("9C"), CardOf("9D"), CardOf("10D"), CardOf("5D")}));
    // The discards go back at most CRAZY_MAX_RESHUFFLES times a hand; after that they no longer
    // count and a seat without a legal card passes, so a hand that only recycles eights ends.
    t.state.Live().m_nChosenSuit = -1;
    for (int i = 1; i < CRAZY_MAX_RESHUFFLES; i++) {
        t.SetDrawPile("");
        t.SetDiscards("9C 5H");
        ASSERT_TRUE(t.state.ReshuffleDiscards()) << i;
    }
    t.SetDrawPile("");
    t.SetDiscards("9C 5H");
    EXPECT_EQ(t.state.GetDrawableCount(), 0);
    EXPECT_FALSE(t.state.ReshuffleDiscards());
    EXPECT_TRUE(t.state.MustCurrentPlayerPass());
    t.state.NewHand();
    EXPECT_TRUE(t.state.CanReshuffle());
    // Off, the discards stay where they are and never count.
    t.SetReshuffle(false);
    t.SetDiscards("9C 5H");
    EXPECT_EQ(t.state.GetDrawableCount(), 0);
    EXPECT_FALSE(t.state.ReshuffleDiscards());
}

TEST(CrazyRules, FourPassesBlockTheHandWithNoScore) {
    Table t(4, "5H");
    t.SetScoreTarget(0);
    t.SetHand(0, "3C");
    t.SetHand(1, "4C");
    t.SetHand(2, "6C");
    t.SetHand(3, "7C");
    t.SetDrawPile("");
    for (int i = 0; i < 4; i++) {
        ASSERT_TRUE(t.state.MustCurrentPlayerPass()) << i;
        EXPECT_FALSE(t.state.IsHandOver()) << i;
        t.state.Pass();
        EXPECT_EQ(t.state.Live().m_nLastEvent, i < 3 ? CRAZY_EVENT_PASS : CRAZY_EVENT_BLOCKED);
    }
    EXPECT_TRUE(t.state.IsHandOver());
    EXPECT_EQ(t.state.GetHandWinner(), -1);
    EXPECT_EQ(t.state.Live().m_nEventSeat, -1);
    for (int seat = 0; seat < 4; seat++) EXPECT_EQ(t.state.GetScore(seat), 0);
    EXPECT_FALSE(t.state.HasGameWinner());  // with no scoring the game goes on

    // A play in between starts the count again.
    Table u(2, "5H");
    u.SetHand(0, "3C 5C");
    u.SetHand(1, "4C");
    u.SetDrawPile("");
    u.state.Live().m_nPasses = 3;
    u.state.PlayCard(CardOf("5C"));
    EXPECT_EQ(u.state.Live().m_nPasses, 0);
}

TEST(CrazyRules, CardPointsAndScoring) {
    Table t(3, "5H");
    struct Case {
        const char* card;
        int points;
    };
    const Case cases[] = {{"8C", 50}, {"KD", 10},  {"QS", 10}, {"JH", 10},
                          {"7C", 7},  {"10S", 10}, {"aD", 1},  {"2H", 2}};
    for (const Case& c : cases) EXPECT_EQ(t.state.GetCardPoints(CardOf(c.card)), c.points) << c.card;
    EXPECT_EQ(t.state.GetCardPoints(EMPTY_CARD), 0);

    t.SetScoreTarget(100);
    t.SetHand(0, "5C");
    t.SetHand(1, "8S KD 7C");  // 67
    t.SetHand(2, "aH 2H");     // 3
    t.state.Live().m_aSeats[0].m_nScore = 40;
    t.FillDrawPile();
    EXPECT_EQ(t.state.GetHandPoints(1), 67);
    t.state.Live().m_nChosenSuit = CLUBS;
    t.state.PlayCard(CardOf("5C"));
    EXPECT_TRUE(t.state.IsHandOver());
    EXPECT_EQ(t.state.GetHandWinner(), 0);
    EXPECT_EQ(t.state.GetScore(0), 110);
    EXPECT_EQ(t.state.Live().m_aSeats[0].m_nPreviousScore, 40);
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_HANDWON);
    EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_WINS);
    EXPECT_EQ(t.state.GetGameWinner(), 0);
    EXPECT_TRUE(t.state.IsGameWinnerHuman());
}

TEST(CrazyRules, WildCardKeepsTheSeatUntilASuitIsNamed) {
    Table t(4, "5H");
    t.SetHand(0, "8C 9C 3D");
    t.FillDrawPile();
    t.state.PlayCard(CardOf("8C"));
    EXPECT_EQ(t.Current(), 0);
    EXPECT_EQ(t.state.GetChosenSuit(), ANY_SUIT);
    EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_CHOOSESUIT);
    EXPECT_FALSE(t.state.HasNoLegalPlay());
    EXPECT_EQ(Reason(t.state, "9C"), CRAZY_ILLEGAL_CHOOSESUIT);
    t.state.PlayCard(CardOf("9C"));  // refused: the suit comes first
    EXPECT_EQ(t.state.CountCardsInHand(0), 2);

    t.state.SetChosenSuit(7);  // not a suit: refused
    EXPECT_EQ(t.state.GetChosenSuit(), ANY_SUIT);
    t.state.SetChosenSuit(DIAMONDS);
    EXPECT_EQ(t.Current(), 1);
    EXPECT_EQ(t.state.GetSuitInForce(), DIAMONDS);
    EXPECT_TRUE(t.state.Live().m_aSeats[0].m_abNamedSuit[DIAMONDS]);
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_SUITNAMED);
    EXPECT_EQ(t.state.Live().m_nEventSeat, 0);
    t.SetHand(1, "4D 4C");
    EXPECT_TRUE(t.state.IsLegalPlay(CardOf("4D")));
    EXPECT_FALSE(t.state.IsLegalPlay(CardOf("4C")));  // the eight's own suit no longer counts
}

TEST(CrazyRules, VoluntaryDrawsRecordTheSuitAndTheStuckEvents) {
    Table t(4, "5H");
    t.SetHand(0, "3C");
    t.SetDrawPile("9S 10S 4C");  // drawn from the top: 4C, 10S, 9S
    t.state.Live().m_aSeats[0].m_abCouldNotFollow[CLUBS] = 1;
    t.state.DrawCard();
    EXPECT_TRUE(t.state.Live().m_aSeats[0].m_abCouldNotFollow[HEARTS]);
    EXPECT_FALSE(t.state.Live().m_aSeats[0].m_abCouldNotFollow[CLUBS]);
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DREWSTUCK);
    t.state.DrawCard();
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DREWSTUCK);
    t.state.DrawCard();
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DREWSTUCKLONG);
    EXPECT_EQ(t.state.Live().m_nDrawnThisTurn, 3);
    EXPECT_EQ(t.Current(), 0);  // drawing never ends the turn
}

// Refused calls report an assertion and change nothing: a card not held or not legal, a draw
// into a full hand (the pile keeps its card), a seat out of range for the current player.
TEST(CrazyRules, RefusedCallsChangeNothing) {
    Table t(4, "5H");
    t.SetHand(0, "3C 9H");
    t.FillDrawPile();
    const CrazyStateBlock before = t.state.Live();
    t.state.PlayCard(CardOf("4H"));  // not held
    t.state.PlayCard(CardOf("3C"));  // not legal on 5H
    EXPECT_EQ(0, std::memcmp(&before.m_aSeats[0], &t.state.Live().m_aSeats[0], sizeof before.m_aSeats[0]));
    EXPECT_EQ(t.state.GetDiscardCount(), 1);

    for (int i = 0; i < CRAZY_PILE_SIZE; i++)
        t.state.Live().m_aSeats[1].m_aHand[i] = MakeCard(1 + i % 13, 1 + i / 13);
    t.state.SetCurrentPlayer(1);
    const int pile = t.state.GetDrawPileCount();
    EXPECT_EQ(t.state.DrawCard(), EMPTY_CARD);
    EXPECT_EQ(t.state.GetDrawPileCount(), pile);

    for (int bad : {-1, 4, 99}) {
        t.state.SetCurrentPlayer(bad);
        EXPECT_EQ(t.Current(), 1) << bad;
    }
    t.state.SetCurrentPlayer(3);
    EXPECT_EQ(t.Current(), 3);
}

TEST(CrazyRules, SeatsGameStartAndHandStart) {
    Table t(3, "5H");
    EXPECT_EQ(t.state.GetNextSeat(2, false), 0);  // seat 3 is empty
    EXPECT_EQ(t.state.GetNextSeat(0, true), 2);
    EXPECT_EQ(t.state.CountOccupiedSeats(), 3);
    t.host.m_human[1] = true;
    EXPECT_EQ(t.state.CountHumanSeats(), 2);

    t.state.Live().m_aSeats[0].m_nScore = 30;
    EXPECT_FALSE(t.state.IsGameOver());
    for (int g = 0; g < 40; g++) {
        t.state.NewGame();
        EXPECT_EQ(t.host.m_nRestartCleared, g + 1);
        EXPECT_EQ(t.state.Live().m_nHandNumber, 1);
        EXPECT_EQ(t.state.GetScore(0), 0);
        EXPECT_GE(t.state.GetDealer(), 0);
        EXPECT_LT(t.state.GetDealer(), 3);
        EXPECT_EQ(t.Current(), t.state.GetNextSeat(t.state.GetDealer(), false));
        EXPECT_TRUE(t.state.NeedsDeal());
        EXPECT_TRUE(t.state.IsGameOver());
        EXPECT_EQ(t.state.Live().m_aSeats[2].m_nLargestHand, 5);
        EXPECT_EQ(t.state.Live().m_aSeats[2].m_anReserved[4], 5);
    }
    EXPECT_EQ(t.state.Live().m_nGamesStarted, 41);
    EXPECT_EQ(CrazyState::GetSpecialValue(9), 0);
    EXPECT_EQ(CrazyState::GetStatusMessageKey(18), nullptr);
    EXPECT_STREQ(CrazyState::GetStatusMessageKey(12), "SID_CRAZY_DRAW4MORE");
}

}  // namespace crazyeightsstate_rules_tests
