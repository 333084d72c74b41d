/*
 * Checks the rule list that turns an ordered chain of conditions into marks on a bidding
 * situation. Each test builds a situation, puts a rule list on it and then reads either the marks
 * and the part-score flag left there or the answer to one query. The list writes into the
 * situation it was given, so the expectations look at the situation, and the order in which rules
 * are written decides which of them counts.
 */
#include <gtest/gtest.h>

#include "Card/bridge/bidding/bridgeairulelist.h"
#include "tests/Card/bridge/bridgebiddingtable.h"

namespace bridgeairulelist_tests {

using namespace bridge_test;

TEST(BridgeRuleList, TheFirstRuleThatHoldsEndsTheListUnlessItGoesOn) {
    BridgeAIPlayerSAYCAuctionSituation s;
    BridgeAIRuleList r(s);
    r.When(false, "1C").Mark("1D", PLAUSIBLE);
    r.When(true).Mark("1H", UNLIKELY).GoOn();
    EXPECT_FALSE(r.Ended());
    // The -1 passed to Mark is no call's code; the chain has to take it and still leave 1S and 2S
    // with their marks.
    r.When(true, "1S").Mark("2S", PLAUSIBLE).Mark(-1, PLAUSIBLE);
    EXPECT_TRUE(r.Ended());
    r.When(true, "2C").Mark("2D", PLAUSIBLE);
    r.Otherwise("P");
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("1C")], INCORRECT);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("1D")], INCORRECT);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("1H")], UNLIKELY);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("1S")], CORRECT);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("2S")], PLAUSIBLE);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("2C")], INCORRECT);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("2D")], INCORRECT);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("P")], INCORRECT);
    // Seven levels times five denominations make 35 bids, so 7NT, the highest, gets 35 when they
    // are numbered from 1.
    EXPECT_EQ(BridgeAIRuleList::Code("7NT"), 35);
    EXPECT_EQ(BridgeAIRuleList::Code("XX"), CALLCODE_REDOUBLE);
}

TEST(BridgeRuleList, GameCallsWithThePartScore) {
    struct Case {
        int denomination, partScore;
        const char* call;
    };
    // Each call is the lowest whose trick score and part score together reach 100: 3S with 10 is
    // 90 + 10, 4D with 20 is 80 + 20, while hearts from 0 need 4H because 3H scores only 90.
    const Case cases[] = {
        {SUIT_NOTRUMP, 0, "3NT"},  {SUIT_NOTRUMP, 30, "2NT"}, {SUIT_NOTRUMP, 60, "1NT"},
        {SUIT_HEARTS, 0, "4H"},    {SUIT_SPADES, 10, "3S"},   {SUIT_HEARTS, 40, "2H"},
        {SUIT_CLUBS, 0, "5C"},     {SUIT_DIAMONDS, 20, "4D"}, {SUIT_CLUBS, 40, "3C"},
        {SUIT_DIAMONDS, 60, "2D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BridgeAIRuleList::GameCall(c.denomination, c.partScore), CodeOf(c.call)) << c.call;
}

TEST(BridgeRuleList, CallsLoweredByThePartScore) {
    struct Case {
        int partScore;
        const char* minorGame;  // 5C (4C with 20-39, 3C with 40+)
        const char* notrump;    // 3NT (2NT with 30+)
    };
    // The rows sit on both sides of the steps; at 40 the thresholds 20 and 40 are both reached and
    // the higher one decides, giving 3C.
    const Case cases[] = {{0, "5C", "3NT"},  {19, "5C", "3NT"}, {20, "4C", "3NT"},
                          {30, "4C", "2NT"}, {40, "3C", "2NT"}, {60, "3C", "2NT"}};
    for (const Case& c : cases) {
        BridgeAIPlayerSAYCAuctionSituation s;
        s.m_nPartScore = c.partScore;
        const BridgeAIRuleList r(s);
        EXPECT_EQ(r.ByPartScore("5C", {{20, "4C"}, {40, "3C"}}), CodeOf(c.minorGame)) << c.partScore;
        EXPECT_EQ(r.ByPartScore("3NT", {{30, "2NT"}}), CodeOf(c.notrump)) << c.partScore;
    }
}

// The rule-list terms read from an evaluated hand.
struct Evaluated {
    explicit Evaluated(const std::string& hand)
        : opponents(BridgeAIPlayer::INTERMEDIATE),
          bhHand(AIHandOf(hand)),
          auction(AuctionOf(BridgeAISeat::North, "")) {
        // BuildSituation fills s from the other members, so it runs in the body, after all of them
        // have been initialised.
        BridgeAIPlayerSAYC::BuildSituation(s, bhHand, auction, score, opponents);
    }
    BridgeAIPlayerSAYC opponents;
    BridgeAIHand bhHand;
    BridgeAIAuction auction;
    BridgeAIScore score;
    BridgeAIPlayerSAYCAuctionSituation s;
};

TEST(BridgeRuleList, StopNeedsThreeHCPInTheSuit) {
    struct Case {
        const char* hand;
        int suit;
        bool stop;
    };
    // Points decide, not length: a lone ace passes with 4, while JT432 has five cards and fails
    // with 1.
    const Case cases[] = {
        {"AK32.Q432.Q32.Q2", SUIT_CLUBS, false},  // Qx: 2 HCP
        {"AK32.Q432.Q32.K2", SUIT_CLUBS, true},   // Kx
        {"AK32.Q432.Q2.QJ2", SUIT_CLUBS, true},   // QJx: 3 HCP
        {"AK32.Q432.Q432.A", SUIT_CLUBS, true},   // a singleton ace
        {"AK32.Q432.JT432.", SUIT_CLUBS, false},  // void
        {"AK32.Q432.JT432.", SUIT_SPADES, true}, {"AK32.Q432.JT432.", SUIT_DIAMONDS, false},  // J only: 1 HCP
    };
    for (const Case& c : cases) {
        Evaluated e(c.hand);
        EXPECT_EQ(BridgeAIRuleList(e.s).Stop(c.suit), c.stop) << c.hand << " suit " << c.suit;
    }
}

TEST(BridgeRuleList, ASuitBeatsAnotherByLengthOrByHCP) {
    struct Case {
        const char* hand;
        bool heartsBeatSpades;
    };
    // Either measure is enough, but it has to be strictly greater: AK32 against AK43 ties on both,
    // 4 cards and 7 HCP, and gives false.
    const Case cases[] = {
        {"Q432.AK32.Q32.32", true},   // equal length, stronger hearts
        {"AK32.Q432.Q32.32", false},  // equal length, weaker hearts
        {"AK32.AK43.Q32.32", false},  // equal length, equal HCP: spades
        {"Q32.J5432.AK.K32", true},   // longer hearts, weaker
        {"Q5432.AK32.32.K2", true},   // shorter hearts, stronger
        {"AK432.Q432.32.K2", false},  // spades longer and stronger
    };
    for (const Case& c : cases) {
        Evaluated e(c.hand);
        EXPECT_EQ(BridgeAIRuleList(e.s).Beats(SUIT_HEARTS, SUIT_SPADES), c.heartsBeatSpades) << c.hand;
    }
}

TEST(BridgeRuleList, FinalMarksThePartScoreHandledOnlyForTheRuleThatHeld) {
    BridgeAIPlayerSAYCAuctionSituation s;
    BridgeAIRuleList r(s);
    r.When(false, "5C").Final();
    EXPECT_FALSE(s.m_bPartScoreHandled);
    r.When(true).Mark("5C", UNLIKELY).GoOn();
    r.When(true, "3C").Final();
    EXPECT_TRUE(s.m_bPartScoreHandled);
    EXPECT_EQ(s.m_nCallPlausibilities[CodeOf("3C")], CORRECT);

    BridgeAIPlayerSAYCAuctionSituation after;
    BridgeAIRuleList ended(after);
    // Nothing has ended this list yet, so Otherwise applies and ends it; the Final below then has
    // no rule that held.
    ended.Otherwise("P");
    ended.When(true, "5C").Final();  // after the end: nothing
    EXPECT_FALSE(after.m_bPartScoreHandled);
    EXPECT_EQ(after.m_nCallPlausibilities[CodeOf("5C")], INCORRECT);
}

}  // namespace bridgeairulelist_tests
