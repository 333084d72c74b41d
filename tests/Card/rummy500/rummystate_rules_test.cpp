// The Rummy 500 meld tests, card values and hand-end scores, and the turn's actions: draws, picks
// with and without the obligation, melds and lay-offs, take-backs, discards and going out.
#include <gtest/gtest.h>

#include <vector>

#include "Card/rummy500/rummyai.h"
#include "Card/rummy500/rummygame.h"
#include "Card/rummy500/rummystate.h"
#include "tests/Card/rummy500/rummytesttable.h"
#include "tests/support/apptestfixture.h"

namespace rummystate_rules_tests {

using namespace rummy_test;

class RummyRulesTest : public dravo_test::AppSandboxTest {
protected:
    // Leaves the table without a dealt hand. Each test lays out what it needs, through
    // SetPosition, by writing to the block, or by starting a game.
    void SetUp() override {
        AppSandboxTest::SetUp();
        hooks.state = &state;
        hooks.game = &game;
        state.Init();
    }
    // Takes a pointer to the member, so one helper serves each of the byte options. It changes a
    // copy and hands the whole set back to the hooks, which leaves the other options as they were.
    void SetOption(uint8_t RummyGameData::*field, uint8_t value) {
        RummyGameData data = hooks.Options();
        data.*field = value;
        hooks.SetOptions(data);
    }
    // Writes the cards straight into meld 0 over whatever was there, without a check for validity.
    // That is how a combination no player could lay reaches GetMeldValue.
    int MeldValue(const char* cards) {
        SetCards(state.Block().m_aMelds[0], RUMMY_MELD_SIZE, cards);
        return state.GetMeldValue(0);
    }
    // The hand is a packed list, so the count marks where the cards end. Their order is kept, and
    // a comparison with CardsOf therefore checks order as well as content.
    std::vector<CardCode> Hand(int seat) const {
        const CardCode* hand = state.Player(seat).m_aHand;
        return std::vector<CardCode>(hand, hand + CountPackedCards(hand, RUMMY_FULL_HAND_SIZE));
    }

    TestHooks hooks;
    RummyState state{&hooks};
    RummyAI ai{state};
    RummyGame game{&state, &ai, &hooks};
};

TEST_F(RummyRulesTest, SetsAndRunsWithTheAceAtEitherEndButNotBoth) {
    const struct {
        const char* cards;
        bool meld;
    } cases[] = {
        {"AH 2H 3H", true},     {"QS KS AS", true},     {"KC AC 2C", false},   {"AD 5D 6D", false},
        {"5C 5D 5H", true},     {"5C 5D 5H 5S", true},  {"5C 5D", false},      {"4C 5C 6D", false},
        {"9S 10S JS QS", true}, {"9S 10S QS", false},   {"AH 2H 3H 4H", true}, {"JC QC KC AC", true},
        {"AS AH AD", true},     {"2H AH KH QH", false},
    };
    for (const auto& c : cases) {
        CardCode cards[RUMMY_MELD_SIZE];
        SetCards(cards, RUMMY_MELD_SIZE, c.cards);
        // The two tests are joined because a meld needs to pass only one of them. KC AC 2C fails
        // both, as a run may not continue through the ace, while AH 2H 3H and QS KS AS pass as
        // runs.
        EXPECT_EQ(RummyState::IsSet(cards) || state.IsRun(cards), c.meld) << c.cards;
    }
    // With this option at 1, IsRun refuses both ace runs that the table above accepted.
    SetOption(&RummyGameData::m_bAceAtBothEnds, 1);
    for (const char* withAce : {"AH 2H 3H", "QS KS AS"}) {
        CardCode cards[RUMMY_MELD_SIZE];
        SetCards(cards, RUMMY_MELD_SIZE, withAce);
        EXPECT_FALSE(state.IsRun(cards)) << withAce;
    }
}

TEST_F(RummyRulesTest, MeldValuesWithPipAndFivePointCards) {
    // The ace counts by its place: 1 + 2 + 3 = 6 at the low end, 10 + 10 + 15 = 35 at the high
    // end, and 15 for each ace in a set.
    EXPECT_EQ(MeldValue("AH 2H 3H"), 6);
    EXPECT_EQ(MeldValue("QS KS AS"), 35);
    EXPECT_EQ(MeldValue("AS AH AD"), 45);
    EXPECT_EQ(MeldValue("10C JC QC"), 30);
    EXPECT_EQ(MeldValue("2C 3C 4C"), 9);
    // Cards that form no meld are worth 0, not the sum of their values.
    EXPECT_EQ(MeldValue("KC AC 2C"), 0);
    SetOption(&RummyGameData::m_bLowCardsFive, 1);
    // The five-point option reaches the low ace too: 5 + 5 + 5 = 15. Tens and court cards stay at
    // 10, so 10C JC QC is still 30.
    EXPECT_EQ(MeldValue("AH 2H 3H"), 15);
    EXPECT_EQ(MeldValue("2C 3C 4C"), 15);
    EXPECT_EQ(MeldValue("10C JC QC"), 30);
    CardCode hand[RUMMY_FULL_HAND_SIZE];
    SetCards(hand, RUMMY_FULL_HAND_SIZE, "AS 9D 10H 2C");
    // An ace left in the hand counts 15 even with the option on, unlike the low ace in a run.
    EXPECT_EQ(state.GetCardsValue(hand), 15 + 5 + 10 + 5);
}

// One hand end for both seats: totals, points melded in this hand, who went out and the value of
// the cards left, then the expected results. A winner of -1 means there is none.
struct ScoreCase {
    const char* what;
    int total0, total1;  // with this hand's melds
    int meld0, meld1;
    bool out0, out1;
    int left0, left1;
    bool winnerAdds;
    int new0, new1, handWinner, gameWinner;
};

TEST(RummyHandScoreTable, BonusOrPenaltyAndThe500End) {
    // The hand goes to the seat that gained more, not to the one that went out. In the third row
    // seat 1 goes out and gets 12, but 40 + 12 = 52 is below seat 0's 60. In the pass row both
    // pay: 30 - 12 = 18 beats 40 - 30 = 10, although seat 1 melded more. A game needs 500 and a
    // lead, so 500 against 500 goes on.
    const ScoreCase cases[] = {
        {"seat 0 out, winner adds", 100, 80, 60, 40, true, false, 0, 23, true, 123, 80, 0, -1},
        {"seat 0 out, loser subtracts", 100, 80, 60, 40, true, false, 0, 23, false, 100, 57, 0, -1},
        {"seat 1 out, winner adds", 100, 80, 60, 40, false, true, 12, 0, true, 100, 92, 0, -1},
        {"a pass: both pay", 100, 80, 30, 40, false, false, 12, 30, true, 88, 50, 0, -1},
        {"510 against 505", 510, 505, 0, 0, false, false, 0, 0, true, 510, 505, -1, 0},
        {"505 against 510", 505, 510, 0, 0, false, false, 0, 0, true, 505, 510, -1, 1},
        {"500 against 500", 500, 500, 0, 0, false, false, 0, 0, true, 500, 500, -1, -1},
        {"499 against 480", 499, 480, 0, 0, false, false, 0, 0, true, 499, 480, -1, -1},
        {"a level hand", 50, 40, 20, 20, true, false, 0, 0, true, 50, 40, -1, -1},
    };
    for (const ScoreCase& c : cases) {
        RummyHandScore score;
        // The second number is the total before this hand, found by taking the melds off again:
        // 100 - 60 = 40 for seat 0 in the first row.
        const RummyHandResult seats[RUMMY_NUM_PLAYERS] = {
            {c.total0, c.total0 - c.meld0, c.left0, c.meld0, c.out0},
            {c.total1, c.total1 - c.meld1, c.left1, c.meld1, c.out1}};
        score.Compute(seats, c.winnerAdds);
        EXPECT_EQ(score.GetTotal(0), c.new0) << c.what;
        EXPECT_EQ(score.GetTotal(1), c.new1) << c.what;
        EXPECT_EQ(score.GetHandWinner(), c.handWinner) << c.what;
        EXPECT_EQ(score.GetGameWinner(), c.gameWinner) << c.what;
        EXPECT_EQ(score.IsGameOver(), c.gameWinner >= 0) << c.what;
    }
    // With nobody out there is no single seat to name, so the flag and the bonus seat are both -1,
    // while each seat pays for its own cards, 7 and 9.
    RummyHandScore pass;
    const RummyHandResult seats[RUMMY_NUM_PLAYERS] = {{10, 0, 7, 10, false}, {5, 0, 9, 5, false}};
    pass.Compute(seats, false);
    EXPECT_EQ(pass.GetPenaltyFlag(), -1);
    EXPECT_EQ(pass.GetBonusSeat(), -1);
    EXPECT_EQ(pass.GetPenalty(0), 7);
    EXPECT_EQ(pass.GetPenalty(1), 9);
}

TEST_F(RummyRulesTest, TheDealerAlternatesAndTheNonDealerPlaysFirst) {
    // The dealer is set beforehand because NewGame passes the deal on just as NewHand does: 0
    // becomes 1, then 0, then 1 again.
    state.Block().m_nDealer = 0;
    state.NewGame();
    EXPECT_EQ(state.GetDealer(), 1);
    EXPECT_EQ(state.GetCurrentPlayer(), 0);
    state.NewHand();
    EXPECT_EQ(state.GetDealer(), 0);
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    state.NewGame();
    EXPECT_EQ(state.GetDealer(), 1);
    game.FinishDeal();
    EXPECT_EQ(state.CountHand(0), RUMMY_DEAL_SIZE);
    EXPECT_EQ(state.CountHand(1), RUMMY_DEAL_SIZE);
    // 52 cards less two hands of 13 and the one turned up leave 25.
    EXPECT_EQ(state.CountStock(), 25);
    EXPECT_EQ(state.CountDiscards(), 1);
    EXPECT_EQ(state.Block().m_nFirstUpCard, state.GetTopDiscard());
}

TEST_F(RummyRulesTest, TheTopPickCarriesTheObligationOnlyWithTheOption) {
    // Arguments are the dealer, the hands of seats 0 and 1, the discards from bottom to top, the
    // melds and the seat to play. JH is therefore the top card, and it makes a run with 9H 10H.
    SetPosition(state, 1, "9H 10H 2C", "5S 5H 5D", "KD 4C JH", {}, 0);
    state.TakeDiscards(0, CardOf("JH"));
    EXPECT_EQ(state.Player(0).m_nDiscardStarter, CardOf("JH"));
    EXPECT_FALSE(state.IsStarterMelded());
    state.UndoTurn();
    EXPECT_EQ(state.CountDiscards(), 3);

    SetOption(&RummyGameData::m_bTopDiscardMustMeld, 0);
    state.TakeDiscards(0, CardOf("JH"));
    // Without the option the starter counts as melded at once, though no meld has been laid.
    EXPECT_TRUE(state.IsStarterMelded());
    // Puts the JH back, so that the next pick starts from the same pile and the same hand.
    state.UndoTurn();
    // Taken alone by EMPTY_CARD, the top card records no starter.
    state.TakeDiscards(0, EMPTY_CARD);
    EXPECT_EQ(state.Player(0).m_nDiscardStarter, EMPTY_CARD);
    EXPECT_EQ(state.Player(0).m_nLastDrawn, CardOf("JH"));
}

TEST_F(RummyRulesTest, AThreeCardPickMakesTheDeepestCardTheStarter) {
    SetPosition(state, 1, "5C 5H 9S", "2D 3D", "KD 5D QS 7C", {}, 0);
    // Picking a card takes everything above it too: 5D, QS and 7C go to the hand and only KD
    // stays. The other seat saw all three, so they are recorded as known cards.
    state.TakeDiscards(0, CardOf("5D"));
    EXPECT_EQ(state.Player(0).m_nDiscardStarter, CardOf("5D"));
    EXPECT_EQ(state.Player(0).m_nNumTaken, 3);
    EXPECT_EQ(state.CountDiscards(), 1);
    EXPECT_EQ(CountPackedCards(state.Player(0).m_aKnownCards, RUMMY_FULL_HAND_SIZE), 3);
    EXPECT_FALSE(state.IsStarterMelded());
    CardCode set[RUMMY_MELD_SIZE];
    SetCards(set, RUMMY_MELD_SIZE, "5C 5H 5D");
    state.AddMeld(set);
    EXPECT_TRUE(state.IsStarterMelded());
    // A known card that is melded leaves the list: 5D goes, QS and 7C remain.
    EXPECT_EQ(CountPackedCards(state.Player(0).m_aKnownCards, RUMMY_FULL_HAND_SIZE), 2);

    // A pick the test refuses leaves the position and warns, once the warning is on.
    SetPosition(state, 1, "9S", "2D 3D", "KD 5D QS 7C", {}, 0);
    state.TakeDiscards(0, CardOf("KD"));
    EXPECT_EQ(state.CountDiscards(), 4);
    ASSERT_EQ(hooks.boxes.size(), 1u);
    // The option silences only the message. The count staying at 1 shows that the second refusal
    // added no box.
    SetOption(&RummyGameData::m_bWarnBadPick, 0);
    state.TakeDiscards(0, CardOf("KD"));
    EXPECT_EQ(hooks.boxes.size(), 1u);
}

TEST_F(RummyRulesTest, TheThirdCardScoresTheMeldAndEachFurtherCardItself) {
    SetPosition(state, 1, "7H 8H 9H 10H 2S", "3D", "KD", {}, 0);
    state.DrawFromStock(0);
    // Cards may be laid singly on a meld that is not complete yet. Two cards score nothing, the
    // third brings 7 + 8 + 9 = 24 at once, and the 10H then adds its own 10.
    state.MeldCard(0, CardOf("7H"));
    state.MeldCard(0, CardOf("8H"));
    EXPECT_EQ(state.Player(0).m_nTotal, 0);
    state.MeldCard(0, CardOf("9H"));
    EXPECT_EQ(state.Player(0).m_nTotal, 24);
    state.MeldCard(0, CardOf("10H"));
    EXPECT_EQ(state.Player(0).m_nTotal, 34);
    EXPECT_EQ(state.Player(0).m_nMeldPoints, 34);
    EXPECT_EQ(state.Block().m_nPendingEvent, RUMMY_EVENT_BIG_MOVE);
    // Taken back one by one, newest first.
    state.UndoLastMeld();
    EXPECT_EQ(state.Player(0).m_nTotal, 24);
    EXPECT_TRUE(HasCard(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE, CardOf("10H")));
    // Three recorded moves remain after the 10H went back, so further single take-backs are
    // possible.
    EXPECT_TRUE(state.CanUndoMelds(0));
}

TEST_F(RummyRulesTest, TakingTheTurnBackAfterAStockDrawKeepsTheDrawnCard) {
    SetPosition(state, 1, "7H 8H 9H 2S", "3D", "KD", {}, 0);
    // The top of the stock is the last card of its packed list. It has to be read before the draw
    // removes it.
    const CardCode top = state.Block().m_aStock[state.CountStock() - 1];
    state.DrawFromStock(0);
    state.MeldCard(0, CardOf("7H"));
    state.MeldCard(0, CardOf("8H"));
    state.MeldCard(0, CardOf("9H"));
    state.UndoTurn();
    // Four cards held plus the one drawn. The seat has seen the stock card, so the undo returns
    // the melds to the hand but leaves the draw standing, and m_bHasDrawn stays set.
    EXPECT_EQ(state.CountHand(0), 5);
    EXPECT_TRUE(HasCard(state.Player(0).m_aHand, RUMMY_FULL_HAND_SIZE, top));
    EXPECT_TRUE(state.Player(0).m_bHasDrawn);
    EXPECT_EQ(state.Player(0).m_nTotal, 0);
    EXPECT_EQ(state.CountMelds(), 0);
}

TEST_F(RummyRulesTest, TakingTheTurnBackAfterAPickReturnsTheCards) {
    SetPosition(state, 1, "5C 5H 9S", "2D 3D", "KD 5D QS 7C", {}, 0);
    state.TakeDiscards(0, CardOf("5D"));
    CardCode set[RUMMY_MELD_SIZE];
    SetCards(set, RUMMY_MELD_SIZE, "5C 5H 5D");
    state.AddMeld(set);
    // Discards lie open, so this undo goes back past the pick: the meld is dissolved, all three
    // cards return to the pile and the hand is as it was, in the same order.
    state.UndoTurn();
    EXPECT_EQ(state.CountDiscards(), 4);
    EXPECT_EQ(Hand(0), CardsOf("5C 5H 9S"));
    EXPECT_FALSE(state.Player(0).m_bHasDrawn);
    EXPECT_EQ(state.CountMelds(), 0);
    // With m_bHasDrawn cleared the seat can choose again, and this time it draws from the stock: 3
    // + 1 = 4 cards.
    state.DrawFromStock(0);
    EXPECT_EQ(state.CountHand(0), 4);
}

TEST_F(RummyRulesTest, GoingOutOnTheLastCardEndsTheHand) {
    SetPosition(state, 1, "4S", "3D 9C", "KD", {"5S 6S 7S"}, 0);
    // Takes the KD, so laying off the 4S still leaves one card and the hand is not over yet.
    state.TakeDiscards(0, EMPTY_CARD);
    EXPECT_FALSE(state.IsHandOver());
    state.MeldCard(0, CardOf("4S"));
    EXPECT_FALSE(state.IsHandOver());
    // The king cannot go anywhere: discarded, the hand is over with the seat out.
    EXPECT_FALSE(state.CanLayOff(CardOf("KD")));
    game.Discard(0, CardOf("KD"), 0, 0);
    EXPECT_TRUE(state.IsHandOver());
    EXPECT_EQ(state.CountHand(0), 0);

    // The other way out: the last card is laid off instead of discarded, which ends the hand
    // before any discard is made.
    SetPosition(state, 1, "4S", "3D 9C", "KD", {"5S 6S 7S"}, 0);
    state.DrawFromStock(0);
    state.Player(0).m_aHand[1] = EMPTY_CARD;  // as if the drawn card were melded too
    state.MeldCard(0, CardOf("4S"));
    EXPECT_TRUE(state.IsHandOver());
    // Emptied so that the check below sees just the cue that this Discard call brings. EMPTY_CARD
    // stands for a turn that ends with no card to discard.
    hooks.cues.clear();
    game.Discard(0, EMPTY_CARD, 0, 0);
    EXPECT_EQ(hooks.cues, std::vector<int>{20});
}

TEST_F(RummyRulesTest, TheTwentiethCardIsLaidWithoutAnEntryAndStopsSingleTakeBacks) {
    SetPosition(state, 1, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC 2D 3D 4D 5D 6D 7D 8D 9D 10D", "KS", "AS", {},
                0);
    state.DrawFromStock(0);
    const char* cards[] = {"2C", "3C", "4C", "5C", "6C", "7C", "8C", "9C", "10C", "JC",
                           "QC", "KC", "2D", "3D", "4D", "5D", "6D", "7D", "8D",  "9D"};
    // Twelve clubs go to meld 0 and eight diamonds to meld 1, twenty cards in all. The list stops
    // at RUMMY_RECORDED_MOVES, yet meld 1 holds all eight, so the last card was laid without being
    // recorded.
    for (int i = 0; i < 12; i++) state.MeldCard(0, CardOf(cards[i]));
    for (int i = 12; i < 20; i++) state.MeldCard(1, CardOf(cards[i]));
    EXPECT_EQ(state.Block().m_moves.m_nNumMoves, RUMMY_RECORDED_MOVES);
    EXPECT_EQ(state.GetMeldSize(1), 8);
    EXPECT_FALSE(state.CanUndoMelds(0));
    // Has no effect here: the newest entry is no longer the last card laid, so taking it back
    // would return the wrong one.
    state.UndoLastMeld();
    EXPECT_EQ(state.GetMeldSize(1), 8);
    // Taking back the whole turn still works with an unrecorded card on the table. The hand
    // returns to its 21 cards plus the one drawn.
    state.UndoTurn();
    EXPECT_EQ(state.CountMelds(), 0);
    EXPECT_EQ(state.CountHand(0), 22);
}

TEST_F(RummyRulesTest, ThreeAcesOnOneMeldPlayTheirSoundOnce) {
    SetPosition(state, 1, "AS AH AD AC 2S", "KS", "9S", {}, 0);
    state.DrawFromStock(0);
    CardCode aces[RUMMY_MELD_SIZE];
    SetCards(aces, RUMMY_MELD_SIZE, "AS AH AD");
    state.AddMeld(aces);
    EXPECT_EQ(state.Block().m_nPendingEvent, RUMMY_EVENT_THREE_ACES);
    // The fourth ace adds 15 to the 45 of the set and changes the pending event, but the sound
    // list still holds a single entry after both steps.
    state.MeldCard(0, CardOf("AC"));
    EXPECT_EQ(hooks.sounds, std::vector<int>{3124000});
    EXPECT_EQ(state.Block().m_nPendingEvent, RUMMY_EVENT_BIG_MOVE);
    EXPECT_EQ(state.Player(0).m_nTotal, 60);
}

TEST_F(RummyRulesTest, BuildingAMeldFromTheHand) {
    const struct {
        const char* hand;  // holds the card
        const char* card;
        const char* meld;
        bool allowed;
    } cases[] = {
        {"5C 5D 9S", "5D", "5H", true},    {"5D 9S", "5D", "5H", false},       {"5D", "5D", "5H 5S", true},
        {"5D 9S", "5D", "5H 5S 5C", true}, {"6D 9S", "6D", "5H 5S 5C", false}, {"6H 7H", "6H", "5H", true},
        {"6H", "6H", "5H", false},         {"6D", "6D", "5H", false},          {"4H 9S", "4H", "2H 3H", true},
        {"AH", "AH", "2H 3H", true},       {"AH", "AH", "2H 5H", false},       {"JH AH", "AH", "QH KH", true},
    };
    for (const auto& c : cases) {
        CardCode hand[RUMMY_FULL_HAND_SIZE];
        CardCode meld[RUMMY_MELD_SIZE];
        SetCards(hand, RUMMY_FULL_HAND_SIZE, c.hand);
        SetCards(meld, RUMMY_MELD_SIZE, c.meld);
        // The hand still holds the card being tested, and the meld may be unfinished as long as
        // the hand can complete it. 5D on 5H is allowed with 5C in hand to make three, and refused
        // with only 9S beside it. AH fits 2H 3H or QH KH, but 2H 5H cannot become a run with it.
        EXPECT_EQ(state.CanAddToNewMeld(hand, CardOf(c.card), meld), c.allowed)
            << c.card << " on " << c.meld << " from " << c.hand;
    }
    CardCode hand[RUMMY_FULL_HAND_SIZE];
    SetCards(hand, RUMMY_FULL_HAND_SIZE, "QH KH AH 2H 3H 7C 7D 7S");
    EXPECT_TRUE(RummyState::CanMeldFromHand(hand, CardOf("AH")));
    EXPECT_TRUE(RummyState::CanMeldFromHand(hand, CardOf("7C")));
    // The card itself has to be in the hand: 4H would extend 2H 3H, but it is not held.
    EXPECT_FALSE(RummyState::CanMeldFromHand(hand, CardOf("4H")));
}

TEST_F(RummyRulesTest, MeldSlotsFillTheEmptierRowFromTheLeft) {
    SetPosition(state, 1, "2S", "3S", "9S", {"5C 6C 7C 8C", "5D 5H 5S"}, 0);
    // Both start at -1, so a call that set neither would fail the checks. Row 0 holds four cards
    // and row 1 three, so the next meld goes to row 1, in column 1 beside the fives.
    int row = -1;
    int column = -1;
    state.ChooseMeldSlot(&row, &column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(state.FindMeldAtSlot(0, 0), 0);
    EXPECT_EQ(state.CountRowCards(0), 4);
}

}  // namespace rummystate_rules_tests
