#include <gtest/gtest.h>

#include "Card/bridge/bridgeairulelist.h"
#include "tests/Card/bridge/bridgebiddingtable.h"

using namespace bridge_test;

namespace {

TEST(BridgeRuleList, TheFirstRuleThatHoldsEndsTheListUnlessItGoesOn) {
    BridgeAIPlayerSAYCAuctionSituation s;
    BridgeAIRuleList r(s);
    r.When(false, "1C").Mark("1D", PLAUSIBLE);
    r.When(true).Mark("1H", UNLIKELY).GoOn();
    EXPECT_FALSE(r.Ended());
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
    EXPECT_EQ(BridgeAIRuleList::Code("7NT"), 35);
    EXPECT_EQ(BridgeAIRuleList::Code("XX"), CALLCODE_REDOUBLE);
}

TEST(BridgeRuleList, GameCallsWithThePartScore) {
    struct Case {
        int denomination, partScore;
        const char* call;
    };
    const Case cases[] = {
        {SUIT_NOTRUMP, 0, "3NT"},  {SUIT_NOTRUMP, 30, "2NT"}, {SUIT_NOTRUMP, 60, "1NT"},
        {SUIT_HEARTS, 0, "4H"},    {SUIT_SPADES, 10, "3S"},   {SUIT_HEARTS, 40, "2H"},
        {SUIT_CLUBS, 0, "5C"},     {SUIT_DIAMONDS, 20, "4D"}, {SUIT_CLUBS, 40, "3C"},
        {SUIT_DIAMONDS, 60, "2D"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BridgeAIRuleList::GameCall(c.denomination, c.partScore), CodeOf(c.call)) << c.call;
}

}  // namespace
