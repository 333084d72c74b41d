// The Mau-Mau rule set, switched on for these tests only: jacks wild, sevens draw two and eights
// skip under Very Crazy, one draw a turn, its card points; and the switch as the program has it.
#include <gtest/gtest.h>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightsseatview.h"
#include "Card/crazyeights/crazyeightsstate.h"
#include "Card/crazyeights/crazyeightsswitches.h"
#include "tests/Card/crazyeights/crazytesttable.h"

namespace crazymaumau_tests {

using namespace crazy_test;

class MauMauRules : public testing::Test {
protected:
    CrazySwitchesForTest m_switches{{.mauMauRules = true, .ownArtwork = true}};
};

TEST(MauMauSwitch, IsOffAsTheProgramHasIt) {
    EXPECT_FALSE(CrazyState::IsMauMauRules());
    EXPECT_EQ(CrazyState::GetSpecialValue(CRAZY_RANK_WILD), EIGHT);
    CrazyGameData data;
    data.InitOptions();
    EXPECT_EQ(data.m_bReshuffle, 0);
}

TEST_F(MauMauRules, SpecialValuesAndCardPoints) {
    struct Kind {
        int kind, value;
    };
    for (Kind k :
         {Kind{CRAZY_RANK_WILD, JACK}, Kind{CRAZY_RANK_DRAWTWO, SEVEN}, Kind{CRAZY_RANK_SKIP, EIGHT},
          Kind{CRAZY_RANK_DRAWFIVE, -1}, Kind{CRAZY_SUIT_DRAWFIVE, -1}, Kind{CRAZY_RANK_REVERSE, -1}})
        EXPECT_EQ(CrazyState::GetSpecialValue(k.kind), k.value) << k.kind;
    Table t;
    struct Points {
        const char* card;
        int points;
    };
    for (Points p : {Points{"7C", 25}, Points{"8H", 25}, Points{"JS", 50}, Points{"AD", 1}, Points{"5H", 1},
                     Points{"KC", 1}, Points{"QS", 1}})
        EXPECT_EQ(t.state.GetCardPoints(CardOf(p.card)), p.points) << p.card;
    t.SetHand(0, "");
    t.SetHand(1, "7C 8D JS 2H");
    t.SetHand(2, "KD");
    t.SetHand(3, "");
    t.state.ScoreHand();
    EXPECT_EQ(t.state.GetScore(0), 25 + 25 + 50 + 1 + 1);
    // The descriptor's defaults turn the reshuffle on.
    CrazyGameData data;
    data.InitOptions();
    EXPECT_EQ(data.m_bReshuffle, 1);
}

// Each case: the game type, seat 0's hand, the card it plays; then who is current, the penalty
// and whether a suit is owed.
TEST_F(MauMauRules, PlaysByGameType) {
    struct Case {
        const char* what;
        bool veryCrazy;
        const char* play;
        int current, penalty;
        bool suitOwed;
    };
    const Case cases[] = {
        {"a jack is wild and names a suit", false, "JD", 0, 0, true},
        {"a Normal seven is plain", false, "7H", 1, 0, false},
        {"a Normal eight is plain", false, "8H", 1, 0, false},
        {"a Very Crazy seven draws two", true, "7H", 1, -2, false},
        {"a Very Crazy eight skips", true, "8H", 2, 0, false},
        {"the queen of spades draws nothing", true, "QH", 1, 0, false},
        {"a king does not reverse", true, "KH", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Table t(4, "5H");
        t.SetVeryCrazy(c.veryCrazy);
        t.SetHand(0, "JD 7H 8H QH KH 3C");
        t.SetDrawPile("2C 3D 4S");
        ASSERT_TRUE(t.state.IsLegalPlay(CardOf(c.play)));
        t.state.PlayCard(CardOf(c.play));
        EXPECT_EQ(t.Current(), c.current);
        EXPECT_EQ(t.state.GetPenalty(), c.penalty);
        EXPECT_EQ(t.state.GetChosenSuit() == ANY_SUIT, c.suitOwed);
        EXPECT_EQ(t.state.GetDirection(), CRAZY_FORWARD);
    }
    // Sevens stack, and under the obligation only a seven is legal.
    Table t(4, "5H");
    t.SetVeryCrazy();
    t.SetHand(0, "7H 2C");
    t.SetHand(1, "7C 5D");
    t.state.PlayCard(CardOf("7H"));
    EXPECT_FALSE(t.state.IsLegalPlay(CardOf("5D")));
    t.state.PlayCard(CardOf("7C"));
    EXPECT_EQ(t.state.GetPenalty(), -4);
    EXPECT_EQ(t.state.Live().m_nStatusMessage, CRAZY_STATUS_DRAW4);
}

TEST_F(MauMauRules, OneDrawThenPlayOrPass) {
    // A seat holding a legal card may not draw.
    Table t(4, "5H");
    t.SetHand(0, "9H 3C");
    EXPECT_FALSE(t.state.MayDraw());
    t.SetHand(0, "2C 3C");
    EXPECT_TRUE(t.state.MayDraw());

    // A useless drawn card passes the turn at once.
    t.SetDrawPile("9H 4S");
    EXPECT_EQ(t.state.DrawCard(), CardOf("4S"));
    EXPECT_EQ(t.Current(), 1);
    EXPECT_EQ(t.state.GetDrawnCard(), EMPTY_CARD);
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_DREWSTUCK);

    // A playable one stays with the seat, remembered, and no second draw is allowed.
    t.SetHand(1, "2D 3D");
    EXPECT_EQ(t.state.DrawCard(), CardOf("9H"));
    EXPECT_EQ(t.Current(), 1);
    EXPECT_EQ(t.state.GetDrawnCard(), CardOf("9H"));
    EXPECT_FALSE(t.state.MayDraw());
    // The seat's own view sees it; another seat's does not.
    EXPECT_EQ(CrazySeatView(t.state, 1).GetDrawnCard(), CardOf("9H"));
    EXPECT_EQ(CrazySeatView(t.state, 2).GetDrawnCard(), EMPTY_CARD);

    // The pass on it: event 9, the next seat, nothing else counted.
    const int passes = t.state.Live().m_nPasses;
    t.state.PassMauMau();
    EXPECT_EQ(t.Current(), 2);
    EXPECT_EQ(t.state.GetDrawnCard(), EMPTY_CARD);
    EXPECT_EQ(t.state.Live().m_nLastEvent, CRAZY_EVENT_MAUMAUPASS);
    EXPECT_EQ(t.state.Live().m_nEventSeat, 1);
    EXPECT_EQ(t.state.Live().m_nPasses, passes);

    // Played instead, the remembered card is cleared.
    Table p(4, "5H");
    p.SetHand(0, "2C 3C");
    p.SetDrawPile("9H");
    p.state.DrawCard();
    p.state.PlayCard(CardOf("9H"));
    EXPECT_EQ(p.state.GetDrawnCard(), EMPTY_CARD);
    EXPECT_EQ(p.Current(), 1);
}

// The expert computer that would rather draw than help a player go out may only pass on a drawn
// card under Mau-Mau, never draw while it holds a legal card.
TEST_F(MauMauRules, AComputerNeverDrawsHoldingALegalCard) {
    Table t(3, "5H");
    t.state.SetSkillLevel(CRAZY_SKILL_EXPERT);
    t.SetHand(0, "9H 3C 4C");
    t.SetHand(1, "6H");
    t.SetHand(2, "7H");
    t.FillDrawPile();
    CrazyAI ai;
    ai.Init();
    for (int i = 0; i < 20; i++) {
        const CardCode card = ai.ChooseCard(CrazySeatView(t.state, 0), CRAZY_SKILL_EXPERT);
        EXPECT_TRUE(card != EMPTY_CARD && t.state.IsLegalPlay(card)) << i;
    }
}

}  // namespace crazymaumau_tests
