/*
 * Checks a bridge player's bidding and lead rules against tables of hands written as
 * spades.hearts.diamonds.clubs. Openings are judged by every mark the rules give, while slam
 * answers and continuations are judged on bare situations where only the ace and king counts are
 * set. Lead rules run on a situation whose suit flags a test fills in by hand, then again through
 * the player's own choice. The last test asks which suits a seat's calls have shown. Expected
 * results sit in the rows, so a change of rule shows up as a row that no longer matches.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/Card/bridge/bridgebiddingtable.h"

namespace bridgeaisayc_rules_tests {

using namespace bridge_test;

using S = BridgeAISeat;
using B = BridgeAIBid;

// Passes before the opener's turn: seat position 1 .. 4.
std::string PassesBefore(int seatPosition) {
    std::string calls;
    // The space goes before each pass but the first, so seat 1 gives an empty string and seat 4
    // gives "P P P".
    for (int i = 1; i < seatPosition; i++) calls += i > 1 ? " P" : "P";
    return calls;
}

// One hand and the full list of calls under each mark. The three strings are compared whole, with
// calls parted by a space and the lower call first, so "P 3S" means those two and no others, and
// an empty string means that no call may carry the mark.
struct Opening {
    const char* hand;
    int seat;
    const char* correct;
    const char* plausible;
    const char* unlikely;
    // These belong to the opener's side, except the one named for the opponents. Rows that leave
    // them out play with neither side vulnerable and no part score.
    bool vulnerable = false;
    bool opponentsVulnerable = false;
    int partScore = 0;
};

// A row fails when a call gains or loses a mark, even if the correct call stays the same.
TEST(BridgeSAYCOpening, EveryCaseWithEveryMark) {
    // Several rows repeat a hand to isolate one condition. J32.KJ87654.Q2.5 opens 3H in seat 2 but
    // 2H in seat 4. AKQJ8765.32.32.2 opens 4S with a clean score, yet 3S with a part score of 20,
    // because three spades score 90 and 20 + 90 already passes the 100 needed for game.
    const Opening cases[] = {
        // Balanced 15-17 with a five-card major.
        {"K8765.AK2.Q93.K4", 1, "1NT", "1S", ""},
        {"AQ765.K92.Q93.KJ", 1, "1S", "1NT", ""},
        {"K92.AKJ76.Q93.K4", 1, "1H", "1NT", ""},
        {"K92.AK976.Q93.KJ", 1, "1NT", "1H", ""},
        {"K92.AQ976.KQ3.K4", 1, "1H", "1NT", ""},
        {"K92.AKJ76.Q93.Q4", 1, "1NT", "1H", ""},
        {"K92.AK9.Q9.KJ876", 1, "1NT", "", "1C"},
        // Balanced 21-22, 25-27, and the strong 2C.
        {"AK2.AQ3.KQ32.KJ", 1, "2NT", "", "2C"},
        {"AK32.AQ3.KQ3.K32", 1, "2NT", "", ""},
        {"AKJ2.AKQ.KQ3.K32", 1, "3NT", "2C", ""},
        {"AK32.AKQ.KQ3.K32", 1, "2C", "", ""},
        {"AKQ2.AKQ.KQ3.KQ2", 1, "2C", "", ""},
        {"AKJ32.AK32.Q2.K2", 1, "1S", "", ""},
        {"AKJ432.AK32.Q2.K", 1, "2C", "", ""},
        // Preempts and weak twos.
        {"J32.KJ87654.Q2.5", 2, "3H", "P", "2H"},
        {"J32.KJ87654.Q2.5", 4, "2H", "", "P"},
        {"AKQJ8765.32.32.2", 1, "4S", "P 3S", "1S 2S"},
        {"AKQJ8765.32.32.2", 1, "3S", "P", "2S", false, false, 20},
        {"Q32.Q2.Q765432.3", 1, "P", "", "2D 3D", true, false},
        {"AJ5432.K432.32.2", 1, "P", "2S", ""},
        // One of a suit, or Pass.
        {"AK32.Q432.Q32.J2", 1, "P", "", ""},
        {"AK432.Q43.Q32.J2", 1, "1S", "", "P"},
        {"AK432.Q432.Q32.2", 1, "1S", "", "P"},
        {"AK432.Q43.Q32.32", 1, "P", "", ""},
        {"AK32.KJ32.Q32.32", 3, "1S", "1D", "1H"},
        {"AK32.K32.Q32.J32", 1, "1C", "", "1D"},
        {"AK3.K3.Q432.J432", 1, "1D", "", "1C"},
        {"AK432..32.KQ5432", 1, "1C", "", "P"},
        {"AK432.AK432.32.2", 1, "1S", "", "1H"},
    };
    for (const Opening& c : cases) {
        BridgeAIScore score;
        // The opener sits at seat position c.seat with North the dealer.
        const BridgeAISide side = S::FromIndex(c.seat - 1).GetSide();
        // The score must be complete before MarkedCall is built, since the marks are worked out
        // from it and only read afterwards.
        score.SetVulnerable(side, c.vulnerable);
        score.SetVulnerable(side.GetOpponents(), c.opponentsVulnerable);
        score.SetPartScore(side, c.partScore);
        const MarkedCall m(c.hand, AuctionOf(S::North, PassesBefore(c.seat)), score);
        // Stops the test if the passes led to another seat position, because the marks below would
        // then belong to a different decision.
        ASSERT_EQ(m.s.m_nSeatPosition, c.seat);
        EXPECT_EQ(m.Marked(CORRECT), c.correct) << c.hand << " seat " << c.seat;
        EXPECT_EQ(m.Marked(PLAUSIBLE), c.plausible) << c.hand << " seat " << c.seat;
        EXPECT_EQ(m.Marked(UNLIKELY), c.unlikely) << c.hand << " seat " << c.seat;
    }
}

// Calls each answering rule directly first, then goes through ChooseCall to see that the same
// answers are reached from a real auction.
TEST(BridgeSAYCSlam, AnswersByStepsAndTheDispatcherDefault) {
    struct Answer {
        // The ace and king rules share this signature, which lets one loop run them all.
        void (*rule)(BridgeAIPlayerSAYCAuctionSituation&);
        int count;
        const char* correct;
    };
    // The answer is the first step above the ask plus the count, with four sharing the step of
    // none. Over 4NT, 0 and 4 give 5C, 1 gives 5D and 3 gives 5S. Over 4C the steps start at 4D,
    // so three aces run 4D, 4H, 4S, 4NT.
    const Answer answers[] = {
        {&BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk, 0, "5C"},
        {&BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk, 4, "5C"},
        {&BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk, 1, "5D"},
        {&BridgeAIPlayerSAYC::AnswerFourNotrumpAceAsk, 3, "5S"},
        {&BridgeAIPlayerSAYC::AnswerFiveNotrumpKingAsk, 2, "6H"},
        {&BridgeAIPlayerSAYC::AnswerFiveNotrumpKingAsk, 4, "6C"},
        {&BridgeAIPlayerSAYC::AnswerFourClubAceAsk, 3, "4NT"},
        {&BridgeAIPlayerSAYC::AnswerFourClubAceAsk, 1, "4H"},
        {&BridgeAIPlayerSAYC::AnswerFourClubAceAsk, 0, "4D"},
        {&BridgeAIPlayerSAYC::AnswerFiveClubKingAsk, 3, "5NT"},
    };
    for (const Answer& a : answers) {
        BridgeAIPlayerSAYCAuctionSituation s;
        // Both counts get the same number, so a row need not say whether its rule reads aces or
        // kings.
        s.m_nAces = s.m_nKings = a.count;
        a.rule(s);
        EXPECT_EQ(s.m_nCallPlausibilities[CodeOf(a.correct)], CORRECT) << a.correct;
        // Finding the expected call marked is not enough: a second CORRECT call would leave the
        // answer ambiguous.
        EXPECT_EQ(BridgeAIPlayerSAYC::AssertCorrectCallCount(s), 1);
    }
    // Through the whole choice: partner's 4NT on a line no table holds is answered.
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    // One ace and one king, so both asks below should draw the second step: 5D over 4NT and 6D
    // over 5NT.
    const BridgeAIHand oneAce = AIHandOf("A432.K432.Q32.32");
    EXPECT_EQ(player.ChooseCall(oneAce, AuctionOf(S::North, "1C P 4NT P"), BridgeAIScore(), opponents),
              AICallOf("5D"));
    EXPECT_EQ(player.ChooseCall(oneAce, AuctionOf(S::North, "1C P 5NT P"), BridgeAIScore(), opponents),
              AICallOf("6D"));
    // 3NT asks for nothing, so the same line with this call in place of 4NT must end in a pass.
    EXPECT_EQ(player.ChooseCall(oneAce, AuctionOf(S::North, "1C P 3NT P"), BridgeAIScore(), opponents),
              AICallOf("P"));
}

// Checks what the asker does once partner has answered: ask again, stop in a small slam or bid the
// grand slam.
TEST(BridgeSAYCSlam, Continuations) {
    struct Continuation {
        void (*rule)(BridgeAIPlayerSAYCAuctionSituation&, const BridgeAIDenomination&,
                     const BridgeAIDenomination&);
        // The asker's own aces or kings, to be added to the number partner's answer stands for.
        int own;
        BridgeAIDenomination agreed, answer;
        const char* correct;
    };
    using P = BridgeAIPlayerSAYC;
    // Own count plus answer decides. After 4NT, one ace and a spade answer (three) make four, so
    // 5NT asks for kings, while a heart answer (two) makes three and stops in 6H. A club answer
    // means none or four: with no ace of one's own it is read as four, and with all four it is
    // read as none. After 5C the steps start at 5D, so a spade answer is two kings, and two of
    // one's own bring 7NT.
    const Continuation cases[] = {
        {&P::ContinueAfterFourNotrumpAnswer, 1, B::HeartsDenomination, B::SpadesDenomination, "5NT"},
        {&P::ContinueAfterFourNotrumpAnswer, 1, B::HeartsDenomination, B::HeartsDenomination, "6H"},
        {&P::ContinueAfterFourNotrumpAnswer, 0, B::SpadesDenomination, B::ClubsDenomination, "5NT"},
        {&P::ContinueAfterFourNotrumpAnswer, 4, B::NotrumpDenomination, B::ClubsDenomination, "5NT"},
        {&P::ContinueAfterFourNotrumpAnswer, 2, B::NotrumpDenomination, B::DiamondsDenomination, "6NT"},
        {&P::ContinueAfterFourClubAnswer, 1, B::NotrumpDenomination, B::NotrumpDenomination, "5C"},
        {&P::ContinueAfterFourClubAnswer, 1, B::SpadesDenomination, B::HeartsDenomination, "6S"},
        {&P::ContinueAfterFiveClubAnswer, 2, B::NotrumpDenomination, B::SpadesDenomination, "7NT"},
        {&P::ContinueAfterFiveClubAnswer, 1, B::HeartsDenomination, B::SpadesDenomination, "6H"},
    };
    for (const Continuation& c : cases) {
        BridgeAIPlayerSAYCAuctionSituation s;
        s.m_nAces = s.m_nKings = c.own;
        c.rule(s, c.agreed, c.answer);
        EXPECT_EQ(s.m_nCallPlausibilities[CodeOf(c.correct)], CORRECT) << c.correct;
    }

    // After the king ask, by agreed denomination (rows) and answer 6C..6S (columns), with a
    // king missing; all four kings bid the grand slam.
    const BridgeAIDenomination agreed[] = {B::ClubsDenomination, B::DiamondsDenomination,
                                           B::HeartsDenomination, B::SpadesDenomination,
                                           B::NotrumpDenomination};
    const BridgeAIDenomination answers[] = {B::ClubsDenomination, B::DiamondsDenomination,
                                            B::HeartsDenomination, B::SpadesDenomination};
    // The asker wants six of the agreed suit. If partner's answer is that very bid he passes, and
    // if the answer has gone past it only seven is left: with clubs agreed, 6D forces 7C. Notrump
    // ranks above each answer, so 6NT is always open.
    const char* const table[5][4] = {
        {"P", "7C", "7C", "7C"}, {"6D", "P", "7D", "7D"},      {"6H", "6H", "P", "7H"},
        {"6S", "6S", "6S", "P"}, {"6NT", "6NT", "6NT", "6NT"},
    };
    for (int row = 0; row < 5; row++) {
        for (int column = 0; column < 4; column++) {
            BridgeAIPlayerSAYCAuctionSituation s;
            // Partner's answer counts 4, 1, 2, 3 by column; the own kings keep the total off 4.
            s.m_nKings = column == 0 ? 1 : 0;
            P::ContinueAfterFiveNotrumpAnswer(s, agreed[row], answers[column]);
            EXPECT_EQ(s.m_nCallPlausibilities[CodeOf(table[row][column])], CORRECT) << row << " " << column;
            EXPECT_EQ(P::AssertCorrectCallCount(s), 1);
        }
        // A fresh situation, so that no mark from the loop above remains. One own king and a spade
        // answer, worth three, make all four kings.
        BridgeAIPlayerSAYCAuctionSituation all;
        all.m_nKings = 1;
        P::ContinueAfterFiveNotrumpAnswer(all, agreed[row], B::SpadesDenomination);
        // BidCode takes the denomination one lower than GetNumber gives it.
        EXPECT_EQ(all.m_nCallPlausibilities[BidCode(7, agreed[row].GetNumber() - 1)], CORRECT) << row;
    }
}

// The lead rules on a situation whose suits-shown flags the test sets.
struct LeadQuestion {
    // The situation keeps pointers to this object's own hand and auction, so a copied LeadQuestion
    // would still point into the one it was copied from. SetLeader runs last because it gets
    // nothing but the situation and needs the pointers in place.
    LeadQuestion(const std::string& text, const char* calls)
        : hand(AIHandOf(text)), auction(AuctionOf(S::North, calls)) {
        s.m_pbhLeadHand = &hand;
        s.m_pbaAuction = &auction;
        BridgeAIPlayerSAYC::SetLeader(s);
    }
    // The rank and suit of the card marked CORRECT.
    BridgeAICard Chosen() {
        // Marking waits until here, so a test must set its m_bSuitShown flags after construction
        // and before this call.
        BridgeAIPlayerSAYC::MarkOpeningLeads(s);
        // Marks are indexed from 0 and cards from 1, hence the shift. The first CORRECT card is
        // taken.
        for (int i = 0; i < 13; i++)
            if (s.m_nLeadPlausibilities[i] == CORRECT) return hand.GetUnplayedCard(i + 1);
        return BridgeAICard();
    }
    BridgeAIHand hand;
    BridgeAIAuction auction;
    BridgeAIPlayerSAYCLeadSituation s;
};

// Each case names one card, so it checks both the choice of suit and the choice of card within it.
TEST(BridgeSAYCLead, SuitsByScoreAndCardsByHolding) {
    using C = BridgeAICard;
    // Against 3NT: K 7 3 wins once the declarer's suits score less.
    LeadQuestion kingThird("K73.Q8.J642.T952", "3NT P P P");
    // Flagging both four-card suits as the declarer's lowers them enough for the three-card spades
    // to win.
    kingThird.s.m_bSuitShown[SUIT_DIAMONDS][LEADSEAT_DECLARER] = true;
    kingThird.s.m_bSuitShown[SUIT_CLUBS][LEADSEAT_DECLARER] = true;
    EXPECT_TRUE(kingThird.Chosen() == C(C::KingRank, C::SpadesSuit));
    // The same shape with the nine for the king: the suit stays spades, but the low card is led
    // and not the top one.
    LeadQuestion nineThird("973.Q8.J642.T952", "3NT P P P");
    nineThird.s.m_bSuitShown[SUIT_DIAMONDS][LEADSEAT_DECLARER] = true;
    nineThird.s.m_bSuitShown[SUIT_CLUBS][LEADSEAT_DECLARER] = true;
    EXPECT_TRUE(nineThird.Chosen() == C(C::ThreeRank, C::SpadesSuit));
    // Equal best scores: the higher-ranking suit.
    LeadQuestion tie("K73.K73.J642.T95", "3NT P P P");
    tie.s.m_bSuitShown[SUIT_DIAMONDS][LEADSEAT_DECLARER] = true;
    EXPECT_TRUE(tie.Chosen() == C(C::KingRank, C::SpadesSuit));

    // Against 4S.
    LeadQuestion ace("K5.A732.9876.432", "4S P P P");
    ace.s.m_bSuitShown[SUIT_HEARTS][LEADSEAT_PARTNER] = true;
    EXPECT_TRUE(ace.Chosen() == C(C::AceRank, C::HeartsSuit));
    // From K Q 7 the higher of the touching honours is led.
    LeadQuestion kingQueen("K5.KQ7.9876.5432", "4S P P P");
    EXPECT_TRUE(kingQueen.Chosen() == C(C::KingRank, C::HeartsSuit));
    // From 8 6 4 2 the fourth card from the top goes out, although clubs are longer and headed by
    // A J.
    LeadQuestion fourth("K5.8642.Q9.AJ543", "4S P P P");
    EXPECT_TRUE(fourth.Chosen() == C(C::TwoRank, C::HeartsSuit));
    // A singleton beats all but A K and partner's suit shown in competition.
    LeadQuestion singleton("K5.8.KQJ4.AJ5432", "4S P P P");
    EXPECT_TRUE(singleton.Chosen() == C(C::EightRank, C::HeartsSuit));
    // The singleton is still there, but A K outranks it, and the king is the card led from that
    // pair.
    LeadQuestion aceKing("K5.8.AK42.QJ5432", "4S P P P");
    EXPECT_TRUE(aceKing.Chosen() == C(C::KingRank, C::DiamondsSuit));
    // The declarer's and dummy's suit loses 80.
    LeadQuestion shown("K5.KQ7.98765.432", "4S P P P");
    shown.s.m_bSuitShown[SUIT_HEARTS][LEADSEAT_DECLARER] = true;
    shown.s.m_bSuitShown[SUIT_HEARTS][LEADSEAT_DUMMY] = true;
    EXPECT_EQ(shown.Chosen().m_nSuit, BRIDGEAI_CLUBS) << "43 - 3 beats K Q 7 at 57 - 80";
}

// Reaches the lead rules by the player's public calls, with no flags set by hand. The hand matches
// the K Q 7 case above and must give the same king of hearts.
TEST(BridgeSAYCLead, ChoiceAndPlausibility) {
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE), opponents(BridgeAIPlayer::INTERMEDIATE);
    using C = BridgeAICard;
    const BridgeAIHand hand = AIHandOf("K5.KQ7.9876.5432");
    const BridgeAIAuction auction = AuctionOf(S::North, "4S P P P");
    const C lead = player.ChooseOpeningLead(hand, auction, BridgeAIScore(), opponents);
    EXPECT_TRUE(lead == C(C::KingRank, C::HeartsSuit));
    EXPECT_EQ(player.IsLeadPlausible(lead, hand, auction, BridgeAIScore(), opponents), CORRECT);
    // A card that is in the hand but not chosen gets 0. The ace of spades further down is not in
    // the hand at all, so it gets ILLEGAL and not merely the lowest grade.
    EXPECT_EQ(
        player.IsLeadPlausible(C(C::QueenRank, C::HeartsSuit), hand, auction, BridgeAIScore(), opponents), 0);
    EXPECT_EQ(
        player.IsLeadPlausible(C(C::KingRank, C::SpadesSuit), hand, auction, BridgeAIScore(), opponents), 0);
    EXPECT_EQ(player.IsLeadPlausible(C(C::AceRank, C::SpadesSuit), hand, auction, BridgeAIScore(), opponents),
              ILLEGAL);
}

// One question about one seat and suit. `shown` is the expected result of HasShownSuit and
// `inCompetition` that of HasShownSuitForLead.
struct Shown {
    S dealer;
    const char* calls;
    S seat;
    BridgeAISuit suit;
    bool shown;
    bool inCompetition;
};

TEST(BridgeSAYCShown, SuitsShownByTheCalls) {
    using C = BridgeAICard;
    // Conventional calls must count for what they mean and not for the suit they name. The 2D
    // answer to 1NT shows hearts, 2C over 1NT and a strong 2C show no clubs, a 2H cue over 1H
    // shows spades, and 2NT over 1D shows clubs and hearts. Answers to an ace ask show nothing. In
    // these rows the lead version is true only where both sides have bid.
    const Shown cases[] = {
        {S::North, "1S P P P", S::North, C::SpadesSuit, true, false},
        {S::North, "2C P 2D P 2NT P P P", S::North, C::ClubsSuit, false, false},
        {S::North, "1NT P 2D P 2H P P P", S::South, C::HeartsSuit, true, false},
        {S::North, "1NT P 2D P 2H P P P", S::South, C::DiamondsSuit, false, false},
        {S::North, "1NT P 2C P 2D P P P", S::South, C::ClubsSuit, false, false},
        {S::North, "1NT P 2C P 2D P P P", S::South, C::DiamondsSuit, false, false},
        {S::East, "1H 2H P P P", S::South, C::SpadesSuit, true, true},
        {S::East, "1H 2H P P P", S::South, C::HeartsSuit, false, false},
        {S::East, "1D 2NT P 3C P P P", S::South, C::ClubsSuit, true, true},
        {S::East, "1D 2NT P 3C P P P", S::South, C::HeartsSuit, true, true},
        {S::East, "1D 2NT P 3C P P P", S::South, C::DiamondsSuit, false, false},
        {S::North, "1C 1S X P 2H P P P", S::South, C::HeartsSuit, true, true},
        {S::North, "1C 1S X P 2H P P P", S::South, C::SpadesSuit, false, false},
        {S::North, "1S P 3S P 4NT P 5D P 6S P P P", S::South, C::DiamondsSuit, false, false},
        {S::North, "1S P 3S P 4NT P 5D P 6S P P P", S::South, C::SpadesSuit, true, false},
        {S::North, "2C P 2D P 2NT P 4C P 4S P 5C P 5D P P P", S::South, C::ClubsSuit, false, false},
    };
    BridgeAIPlayerSAYC player(BridgeAIPlayer::INTERMEDIATE);
    for (const Shown& c : cases) {
        const BridgeAIAuction auction = AuctionOf(c.dealer, c.calls);
        // The same auction, suit and seat go to both questions, so a row like 1S with three passes
        // can pin down their difference: shown, but not for the lead.
        EXPECT_EQ(player.HasShownSuit(auction, c.suit, c.seat), c.shown)
            << c.calls << " suit " << c.suit.m_nValue;
        EXPECT_EQ(player.HasShownSuitForLead(auction, c.suit, c.seat), c.inCompetition)
            << c.calls << " suit " << c.suit.m_nValue;
    }
}

}  // namespace bridgeaisayc_rules_tests
