// The reasons a Canasta move is refused, one crafted position each, and the moves of a turn:
// draws with their passed cards, the take of the discard top and the pick-up, red threes, undo.
#include <gtest/gtest.h>

#include <functional>

#include "Card/canasta/canastastate.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/support/apptestfixture.h"

namespace canastastate_rules_tests {

using namespace canasta_test;

// Picks which query a case runs: IsLegalDiscard, IsLegalMeld or IsLegalPileTake.
enum Action { DISCARD, MELD, TAKE };

// One refused or accepted move. setUp runs on a table StartTable has just laid, so a case states
// only what differs from South to act with no cards out.
struct ReasonCase {
    const char* name;
    std::function<void(CanastaState&)> setUp;
    Action action;
    const char* card;  // the card played, or the pile's top for a take
    // Passed on for MELD only; the discard and take cases fill it with 0.
    int row;
    // CANASTA_REASON_NONE here also means that the move must come back legal; with another value
    // it must be refused.
    int reason;
};

// Raises the flag of team 0 directly, so a case can lay rows of small value without failing on the
// initial minimum first.
void Melded(CanastaState& s) {
    s.Live().m_abHasMelded[0] = 1;
}

const ReasonCase kCases[] = {
    {"an unmelded team's rows below its minimum",
     [](CanastaState& s) {
         // Three fives are worth 15 points, while a team with a score of 0 needs 50 for its first
         // meld.
         SetRow(s, 0, 5, "5C 5D 5H");
         SetHand(s, 0, "KC QD");
     },
     DISCARD, "KC", 0, CANASTA_REASON_MELD_NOT_MET},
    {"an unmelded team with no rows may discard", [](CanastaState& s) { SetHand(s, 0, "KC QD"); }, DISCARD,
     "KC", 0, CANASTA_REASON_NONE},
    {"a meld of two cards",
     [](CanastaState& s) {
         Melded(s);
         // The team counts as melded, which leaves the row of only two cards as the thing to
         // refuse.
         SetRow(s, 0, 6, "6C 6D");
         SetHand(s, 0, "KC QD");
     },
     DISCARD, "KC", 0, CANASTA_REASON_ILLEGAL_MELD},
    {"one black three melded",
     [](CanastaState& s) {
         Melded(s);
         // The seven sevens are a canasta, so the single black three is the fault found and not a
         // missing canasta.
         SetRow(s, 0, 7, "7C 7D 7H 7S 7C 7D 7H");
         SetRow(s, 0, CANASTA_ROW_BLACK_THREES, "3C");
         SetHand(s, 0, "KC QD");
     },
     DISCARD, "KC", 0, CANASTA_REASON_MUST_MELD_BLACK_THREES},
    {"going out without a canasta",
     [](CanastaState& s) {
         Melded(s);
         SetRow(s, 0, 7, "7C 7D 7H");
         // The king is the whole hand, so this discard would go out, and three sevens are a valid
         // meld but no canasta.
         SetHand(s, 0, "KC");
     },
     DISCARD, "KC", 0, CANASTA_REASON_NO_CANASTA},
    {"a fourth wild card",
     [](CanastaState& s) {
         Melded(s);
         // Three naturals with three wild cards is the limit; the 2S would be the fourth wild. The
         // king stays behind so that this is not a last card.
         SetRow(s, 0, 9, "9C 9D 9H 2C JoC 2D");
         SetHand(s, 0, "2S KC");
     },
     MELD, "2S", 9, CANASTA_REASON_MORE_THAN_THREE_WILDS},
    {"the last card short of the minimum",
     [](CanastaState& s) {
         SetRow(s, 0, 5, "5C 5D");
         SetHand(s, 0, "5H");
     },
     MELD, "5H", 5, CANASTA_REASON_NOT_ENOUGH_MELD},
    {"the last card leaving a broken meld",
     [](CanastaState& s) {
         Melded(s);
         // The canasta of eights allows going out, but the king would lie alone in row 13 as a
         // one-card meld.
         SetRow(s, 0, 8, "8C 8D 8H 8S 8C 8D 8H");
         SetHand(s, 0, "KC");
     },
     MELD, "KC", 13, CANASTA_REASON_ILLEGAL_MELD_LAST},
    {"the last card without a canasta",
     [](CanastaState& s) {
         Melded(s);
         SetRow(s, 0, 8, "8C 8D 8H");
         SetHand(s, 0, "8S");
     },
     MELD, "8S", 8, CANASTA_REASON_NO_CANASTA_LAST},
    {"the last card right after a take, two cards left on the pile",
     [](CanastaState& s) {
         Melded(s);
         SetRow(s, 0, 8, "8C 8D 8H");
         SetHand(s, 0, "8S");
         // With the take under way, these two cards are still to come into the hand, so the 8S
         // does not empty it. The same meld is refused in the case above, where no pile was taken.
         SetPile(s, "4C 5D");
         s.Seat(0).m_bTookPile = 1;
         s.Seat(0).m_bHasDrawn = 1;
     },
     MELD, "8S", 8, CANASTA_REASON_NONE},
    {"a wild card on top", [](CanastaState& s) { SetHand(s, 0, "9C 9D"); }, TAKE, "2C", 0,
     CANASTA_REASON_NO_DRAW_WILD},
    {"a black three on top of a pile that is not frozen",
     [](CanastaState& s) {
         Melded(s);
         // The pair of black threes matches the top and the pile holds no wild card, so the rank
         // of the top card alone decides.
         SetHand(s, 0, "3C 3S KC");
         SetPile(s, "4C 3S");
     },
     TAKE, "3S", 0, CANASTA_REASON_NO_DRAW_BLACK_THREE},
    {"one natural before the initial meld",
     [](CanastaState& s) {
         // The 9D has only a joker to go with it, and a team that has not melded needs more than
         // one natural for the take.
         SetHand(s, 0, "9D JoC KC");
         SetPile(s, "4C 9C");
     },
     TAKE, "9C", 0, CANASTA_REASON_CANNOT_DRAW_NO_MELD},
    {"a wild card at the bottom freezes the pile",
     [](CanastaState& s) {
         Melded(s);
         SetHand(s, 0, "9D JoC KC QC");
         // Slot 0 is the bottom of the pile and the last card is its top. The 2C freezes it even
         // for a melded team, and one nine with a joker is then not enough.
         SetPile(s, "2C 5D 9C");
     },
     TAKE, "9C", 0, CANASTA_REASON_CANNOT_TAKE_FROZEN},
    {"a top card that fits nothing",
     [](CanastaState& s) {
         Melded(s);
         SetHand(s, 0, "9D 8C QC");
         SetPile(s, "4C KC");
     },
     TAKE, "KC", 0, CANASTA_REASON_CANNOT_TAKE_PLAY},
    {"a take that would leave a short hand without a canasta",
     [](CanastaState& s) {
         Melded(s);
         // Both nines would go down with the top card, and the pile has nothing beneath it to
         // refill the hand. Three nines are no canasta, so the team could not go out.
         SetHand(s, 0, "9D 9H");
         SetPile(s, "9C");
     },
     TAKE, "9C", 0, CANASTA_REASON_CANNOT_TAKE_EMPTY},
    {"the partner said yes and two cards are held",
     [](CanastaState& s) {
         Melded(s);
         SetHand(s, 0, "KC QD");
         // 1 stands for yes. Discarding one of two cards would leave one in hand, so the seat
         // would not go out as agreed.
         s.Seat(0).m_nPartnerAnswer = 1;
     },
     DISCARD, "KC", 0, CANASTA_REASON_MUST_GO_OUT},
    {"the partner said no and one card is held",
     [](CanastaState& s) {
         Melded(s);
         // The canasta makes going out possible, which leaves the partner's no as the ground for
         // refusal.
         SetRow(s, 0, 7, "7C 7D 7H 7S 7C 7D 7H");
         SetHand(s, 0, "KC");
         s.Seat(0).m_nPartnerAnswer = 0;
     },
     DISCARD, "KC", 0, CANASTA_REASON_MUST_NOT_GO_OUT_DISCARD},
    {"the partner said no and a meld from two cards",
     [](CanastaState& s) {
         Melded(s);
         SetRow(s, 0, 13, "KC KD KH");
         // Melding the KS would leave one card, and the discard that ends the turn would then go
         // out against the partner's no.
         SetHand(s, 0, "KS QD");
         s.Seat(0).m_nPartnerAnswer = 0;
     },
     MELD, "KS", 13, CANASTA_REASON_MUST_NOT_GO_OUT_PLAY},
    {"a frozen pile taken and one natural melded",
     [](CanastaState& s) {
         Melded(s);
         SetRow(s, 0, 10, "10C 10D JoC");
         SetHand(s, 0, "KC QD 10H");
         SetPile(s, "2C 4D");
         s.Seat(0).m_bTookPile = 1;
         // A frozen take needs two naturals melded from the hand. The count stands at one, so the
         // turn cannot end yet although the 10H is still held.
         s.Seat(0).m_nFrozenTakeMelded = 1;
     },
     DISCARD, "KC", 0, CANASTA_REASON_MUST_MELD_AFTER_FROZEN_TAKE},
};

TEST(CanastaRules, EachReasonHasItsPosition) {
    for (const ReasonCase& c : kCases) {
        // Each case gets a new state, so flags and rows from one position cannot reach the next.
        CanastaState state;
        StartTable(state);
        c.setUp(state);
        int reason = -1;
        bool legal = false;
        switch (c.action) {
            case DISCARD:
                legal = state.IsLegalDiscard(0, CardOf(c.card), reason);
                break;
            case MELD:
                legal = state.IsLegalMeld(0, CardOf(c.card), c.row, reason);
                break;
            case TAKE:
                // Only the wild-card case arrives without a pile, and its card becomes the pile
                // here. The other take cases lay their own, with c.card as the last card.
                if (state.GetDiscardPileTopCard() == EMPTY_CARD) SetPile(state, c.card);
                legal = state.IsLegalPileTake(0, CardOf(c.card), reason);
                break;
        }
        EXPECT_EQ(reason, c.reason) << c.name;
        EXPECT_EQ(legal, c.reason == CANASTA_REASON_NONE) << c.name;
        if (c.reason != CANASTA_REASON_NONE) {
            EXPECT_NE(GetCanastaReasonText(c.reason), nullptr) << c.name;
        }
    }
    // The entries hold string identifiers, not the displayed sentences, so the test does not
    // depend on a language.
    EXPECT_STREQ(GetCanastaReasonText(CANASTA_REASON_MUST_MELD_AFTER_FROZEN_TAKE)->pszText,
                 "SID_CANASTA_MUSTPLAYMELDAFTERFROZENDRAW");
    EXPECT_STREQ(GetCanastaReasonText(CANASTA_REASON_TUTORIAL)->pszCaption, "SID_TUTORIAL_TUTORIAL");
    EXPECT_EQ(GetCanastaReasonText(20), nullptr);
}

// The sandbox fixture supplies CountAsserts, which the next test needs to see the assert that a
// move out of turn raises.
class CanastaRulesTest : public dravo_test::AppSandboxTest {};

TEST_F(CanastaRulesTest, AMoveOutOfTurnIsRefusedWithoutAReason) {
    CanastaState state;
    StartTable(state);
    SetHand(state, 1, "KC QD");
    // Starts away from 0, so the check below proves that the query wrote the reason itself.
    int reason = -1;
    EXPECT_FALSE(state.IsLegalDiscard(1, CardOf("KC"), reason));
    EXPECT_EQ(reason, 0);
    EXPECT_EQ(CountAsserts("false"), 1);
}

TEST(CanastaRules, ADrawPassesUpTheTopOnlyOnceTheTeamHasMelded) {
    CanastaState state;
    StartTable(state);
    SetHand(state, 0, "KC");
    SetPile(state, "4C 9D");
    // The team has not melded yet, so the 9D on top is not recorded as passed up. The second draw
    // meets the same pile with the flag set and puts it in slot 0.
    state.DrawCard(0, CardOf("5S"));
    EXPECT_EQ(state.Seat(0).m_aPassedCards[0], EMPTY_CARD);
    EXPECT_TRUE(state.Seat(0).m_bHasDrawn);
    state.Live().m_abHasMelded[0] = 1;
    state.DrawCard(0, CardOf("6S"));
    EXPECT_EQ(state.Seat(0).m_aPassedCards[0], CardOf("9D"));
    EXPECT_EQ(state.CountHand(0), 3);
    // StartTable begins at 8 draws, and the two made here bring it to 10.
    EXPECT_EQ(state.Live().m_nDrawCount, 10);
}

TEST(CanastaRules, ATakeOfAFrozenPileIsCompleteWithTwoNaturalsAndThenPickedUp) {
    TestHost host;
    CanastaState state(&host);
    StartTable(state);
    state.Live().m_abHasMelded[0] = 1;
    SetRow(state, 0, 9, "9S 9H 9C");
    SetHand(state, 0, "9D 9H 4S KS");
    SetPile(state, "JoD 5C 6H 8S 9C");
    SetCards(state.Seat(0).m_aDiscardedCards, CANASTA_MAX_CARDS, "5D 7C 6S");
    // The top has to be read before it is removed, because the meld call takes the card as an
    // argument. The order is then: meld the top, meld two naturals, pick up the rest.
    const CardCode top = state.GetDiscardPileTopCard();
    state.RemoveDiscardPileTopCard();
    state.MeldDiscardTopCard(0, top, 9);
    EXPECT_TRUE(state.Live().m_bCanUndo);
    EXPECT_EQ(state.Live().m_nFrozenTakeRank, 9);
    EXPECT_FALSE(state.IsPileTakeComplete(0));
    int reason = 0;
    // The top card alone does not finish the take; until two nines follow from the hand, a discard
    // is refused.
    EXPECT_FALSE(state.IsLegalDiscard(0, CardOf("4S"), reason));
    EXPECT_EQ(reason, CANASTA_REASON_MUST_MELD_AFTER_FROZEN_TAKE);
    state.MeldCard(0, CardOf("9D"), 9);
    state.MeldCard(0, CardOf("9H"), 9);
    EXPECT_EQ(state.Seat(0).m_nFrozenTakeMelded, 2);
    // Three nines lay in the row, the discard top makes four and the two from the hand make six.
    EXPECT_EQ(state.CountRow(0, 9), 6);
    EXPECT_TRUE(state.IsPileTakeComplete(0));
    state.PickUpDiscardPile(0);
    EXPECT_EQ(state.GetDiscardPileCount(), 0);
    // The 4S and KS stayed in hand, and the four cards under the top join them.
    EXPECT_EQ(state.CountHand(0), 2 + 4);
    EXPECT_EQ(state.Live().m_nEvent, CANASTA_EVENT_MEDIUM_PILE);
    // The picked-up ranks leave the seat's discards: the fives and sixes, not the seven.
    EXPECT_EQ(CountPackedCards(state.Seat(0).m_aDiscardedCards, CANASTA_MAX_CARDS), 1);
    EXPECT_EQ(CountPackedCards(state.Seat(0).m_aPickedUpCards, CANASTA_MAX_CARDS), 4);
    // Picking up the pile ends the chance to undo, which was open while the melds were being laid.
    EXPECT_FALSE(state.Live().m_bCanUndo);
}

TEST(CanastaRules, UndoAfterATakeRestoresThePileAndTheHandButKeepsTheRewardFlags) {
    TestHost host;
    CanastaState state(&host);
    StartTable(state);
    SetHand(state, 0, "9D 9H KS");
    SetPile(state, "5C 9C");
    const CardCode top = state.GetDiscardPileTopCard();
    state.RemoveDiscardPileTopCard();
    state.MeldDiscardTopCard(0, top, 9);
    state.MeldCard(0, CardOf("9D"), 9);
    // Both flags are raised after the take has begun. An undo that put the whole earlier position
    // back would clear them, so they have to be kept apart from the cards.
    state.Live().m_bAllWildsRewarded = 1;
    state.Live().m_bBigHandRewarded = 1;
    state.UndoMelds();
    EXPECT_EQ(state.GetDiscardPileTopCard(), CardOf("9C"));
    EXPECT_EQ(state.GetDiscardPileCount(), 2);
    // The 9D returns to the hand beside the 9H and KS, while the 9C goes back to the pile and not
    // to the hand.
    EXPECT_EQ(state.CountHand(0), 3);
    EXPECT_EQ(state.CountRow(0, 9), 0);
    EXPECT_FALSE(state.Seat(0).m_bTookPile);
    EXPECT_TRUE(state.Live().m_bAllWildsRewarded);
    EXPECT_TRUE(state.Live().m_bBigHandRewarded);
}

TEST(CanastaRules, CanastasAndMeldValidity) {
    CanastaState state;
    StartTable(state);
    // Eight cards with one deuce count as a mixed canasta; the seven eights below have no wild
    // card and count as natural.
    SetRow(state, 0, 7, "7C 7D 7H 7S 7C 7D 7H 2C");
    SetRow(state, 0, 8, "8C 8D 8H 8S 8C 8D 8H");
    EXPECT_EQ(state.CountMixedCanastas(0), 1);
    EXPECT_EQ(state.CountNaturalCanastas(0), 1);
    EXPECT_TRUE(state.AreMeldsValid(0));
    // A single natural with two wild cards has the length of a meld but is not valid.
    SetRow(state, 0, 9, "9C 2C 2D");
    EXPECT_FALSE(state.AreMeldsValid(0));
    // SetRow clears the row first, so this replaces the nines above. There are now two naturals,
    // but four wild cards.
    SetRow(state, 0, 9, "9C 9D 2C 2D JoC 2H");
    EXPECT_FALSE(state.AreMeldsValid(0));
}

TEST(CanastaRules, BlackThreesMeldOnlyWhenTheHumanGoesOutWithThem) {
    TestHost host;
    CanastaState state(&host);
    StartTable(state);
    state.Live().m_abHasMelded[0] = 1;
    SetRow(state, 0, 8, "8C 8D 8H 8S 8C 8D 8H");
    SetHand(state, 0, "3C 3S 3C KD");
    EXPECT_FALSE(state.CanMeldBlackThrees(0));
    // The cards are unchanged; having drawn is what turns the answer. Three threes go down and the
    // KD is left as the final discard.
    state.Seat(0).m_bHasDrawn = 1;
    EXPECT_TRUE(state.CanMeldBlackThrees(0));
    // After the threes and one discard a card would remain, so the seat would not go out and the
    // threes may not be melded.
    SetHand(state, 0, "3C 3S 3C KD QD");
    EXPECT_FALSE(state.CanMeldBlackThrees(0));
}

TEST(CanastaRules, ASortedHandHasJokersFirstAndAcesLast) {
    std::vector<CardCode> cards = CardsOf("AS 5D JoC 2H 5C KD 2C");
    // The input has the 2H before the 2C and the 5D before the 5C, so the result also checks that
    // equal ranks are ordered by suit.
    CanastaState::SortCards(cards.data(), static_cast<int>(cards.size()));
    EXPECT_EQ(cards, CardsOf("JoC 2C 2H 5C 5D KD AS"));
}

TEST(CanastaRules, AFullHistoryDropsItsOldestCard) {
    CardCode history[CANASTA_MAX_CARDS];
    // Ranks run from 4 to 13 and suits from 1 to 4, so no slot is empty and neighbours differ,
    // which makes a shift by one slot visible.
    for (int i = 0; i < CANASTA_MAX_CARDS; i++) history[i] = MakeCard(4 + i % 10, 1 + i % 4);
    const CardCode second = history[1];
    CanastaState::PushCard(history, CardOf("AS"));
    EXPECT_EQ(history[0], second);
    EXPECT_EQ(history[CANASTA_MAX_CARDS - 1], CardOf("AS"));
}

}  // namespace canastastate_rules_tests
