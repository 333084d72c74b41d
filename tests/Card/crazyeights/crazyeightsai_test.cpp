#include <gtest/gtest.h>

#include <map>

#include "Card/crazyeights/crazyeightsai.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "tests/Card/crazyeights/crazytesttable.h"

namespace crazyeightsai_tests {

using namespace crazy_test;

void Seed(uint32_t seed) {
    if (pApp && pApp->GetRandom())
        pApp->GetRandom()->SetSeed(static_cast<int32_t>(seed));
    else
        kivrandom::srandom(seed);
}

struct AITable : Table {
    explicit AITable(int seats = 4, const char* upcard = "5H") : Table(seats, upcard) {}
    CardCode Choose(int seat, int skill) { return ai.ChooseCard(CrazySeatView(state, seat), skill); }
    int Suit(int seat, int skill) { return ai.ChooseSuit(CrazySeatView(state, seat), skill); }
    CrazySeatRecord& Seat(int seat) { return state.Live().m_aSeats[seat]; }
    CrazyAI ai;
};

// The beginner plays each legal card equally often: a chi-square test over 5000 seeded choices
// (3 degrees of freedom; the bound is the 99.9 % point), never an illegal card.
TEST(CrazyAI, BeginnerChoosesUniformlyAmongLegalCards) {
    Seed(2024);
    AITable t;
    t.SetHand(0, "3C 5C 6H 9H 8S 10S KS");  // legal on 5H: 5C 6H 9H 8S (and nothing else)
    t.SetHand(1, "QH");
    t.FillDrawPile();
    std::map<CardCode, int> counts;
    const int n = 5000;
    for (int i = 0; i < n; i++) counts[t.Choose(0, CRAZY_SKILL_BEGINNER)]++;
    ASSERT_EQ(counts.size(), 4u);
    double chi2 = 0;
    for (const char* c : {"5C", "6H", "9H", "8S"}) {
        const double expected = n / 4.0;
        const double d = counts[CardOf(c)] - expected;
        chi2 += d * d / expected;
    }
    EXPECT_LT(chi2, 16.27);

    t.SetHand(0, "3C 10S");
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_BEGINNER), EMPTY_CARD);
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), EMPTY_CARD);
    // A seat that is not current has nothing legal.
    t.SetHand(1, "5D 6H");
    EXPECT_EQ(t.Choose(1, CRAZY_SKILL_BEGINNER), EMPTY_CARD);
}

// Rather than give the next player, down to one card, the suit it named, the expert draws, as
// long as it holds two or more cards and the draw pile has cards. The intermediate never does.
TEST(CrazyAI, ExpertDrawsInsteadOfHelpingAPlayerAboutToGoOut) {
    AITable t;
    t.SetHand(0, "6H 9H");
    t.SetHand(1, "2D");
    t.Seat(1).m_abNamedSuit[HEARTS] = 1;
    t.FillDrawPile();
    CrazySeatView view(t.state, 0);
    t.ai.SetSeat(view, CRAZY_SKILL_EXPERT);
    EXPECT_EQ(t.ai.GetCardValue(CardOf("6H")), -1000 + 3);
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), EMPTY_CARD);

    t.SetDrawPile("");  // nothing to draw: play
    EXPECT_NE(t.Choose(0, CRAZY_SKILL_EXPERT), EMPTY_CARD);
    t.FillDrawPile();
    t.SetHand(0, "6H");  // last card: play it
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), CardOf("6H"));
    t.SetHand(0, "6H 9H");
    t.Seat(1).m_abNamedSuit[HEARTS] = 0;
    EXPECT_NE(t.Choose(0, CRAZY_SKILL_EXPERT), EMPTY_CARD);
}

TEST(CrazyAI, WeighedPlayerHoldsBackEightsUnlessInDanger) {
    AITable t;
    t.SetHand(0, "8C 8D 6H 2S");
    t.SetHand(1, "KD QD");
    t.SetHand(2, "KS QS JS");
    t.SetHand(3, "KC QC JC");
    t.FillDrawPile();
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), CardOf("6H"));
    // With scoring and a seat at two cards, an eight that values best goes at once.
    t.SetScoreTarget(100);
    t.Seat(1).m_abCouldNotFollow[CLUBS] = 1;  // the next player lacks clubs: 8C values best
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), CardOf("8C"));
    t.SetScoreTarget(0);
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), CardOf("6H"));
    // Only eights legal: the last of the sorted list, the lowest valued.
    t.SetHand(0, "8C 8D 2S");
    EXPECT_EQ(t.Choose(0, CRAZY_SKILL_EXPERT), CardOf("8D"));
}

TEST(CrazyAI, VeryCrazyTwosAndTheQueenOfSpadesAreNeverWantedAndAlwaysLacked) {
    AITable t(4, "5S");
    t.SetVeryCrazy();
    t.SetHand(0, "2S QS 9C");
    t.SetHand(1, "aD");
    t.SetHand(2, "KH QH");
    t.SetHand(3, "KC QC");
    for (int seat = 1; seat < 4; seat++) t.Seat(seat).m_abNamedSuit[SPADES] = 1;
    t.FillDrawPile();
    CrazySeatView view(t.state, 0);
    t.ai.SetSeat(view, CRAZY_SKILL_EXPERT);
    for (const char* card : {"2S", "QS"}) {
        EXPECT_FALSE(t.ai.SeatWantsSuit(1, CardOf(card))) << card;
        EXPECT_TRUE(t.ai.SeatLacksSuit(1, CardOf(card))) << card;
    }
    EXPECT_TRUE(t.ai.SeatWantsSuit(1, CardOf("5S")));
    EXPECT_FALSE(t.ai.SeatLacksSuit(1, CardOf("5S")));
    // The two lacks nothing once the draw pile is empty; the queen still does.
    t.SetDrawPile("");
    EXPECT_TRUE(t.ai.SeatWantsSuit(1, CardOf("2S")));
    EXPECT_TRUE(t.ai.SeatLacksSuit(1, CardOf("QS")));
    // Values: the queen of spades adds 50; each lacking opponent adds 1000 (one card), 15, 10.
    t.FillDrawPile();
    EXPECT_EQ(t.ai.GetCardValue(CardOf("QS")), 1000 + 15 + 10 + 50 + 3);
    // A two on a two: 200 per card of the obligation.
    t.SetDiscards("5S 2H");
    t.state.Live().m_nPenalty = -2;
    EXPECT_EQ(t.ai.GetCardValue(CardOf("2S")), 1000 + 15 + 10 + 400 + 3);
}

// A weighed suit choice without a strong reason names the suit held most, the first to reach
// the top count in hand order on a tie, clubs for an empty hand; a strong reason wins.
TEST(CrazyAI, SuitChoiceFallsBackOnTheMostFrequentSuit) {
    AITable t;
    t.FillDrawPile();
    struct Case {
        const char* hand;
        int suit;
    };
    const Case cases[] = {
        {"3D 4S 5S 6D 7H", SPADES},  // spades reach two before diamonds do
        {"3H 4D 5D 6H", DIAMONDS},
        {"9C 10C", CLUBS},
        {"", CLUBS},
    };
    for (const Case& c : cases) {
        t.SetHand(0, c.hand);
        for (int skill : {CRAZY_SKILL_BEGINNER, CRAZY_SKILL_EXPERT})
            EXPECT_EQ(t.Suit(0, skill), c.suit) << c.hand;
    }
    // The next player, down to one card, failed to follow hearts: name hearts.
    t.SetHand(0, "3D 4D 5D");
    t.SetHand(1, "KC");
    t.Seat(1).m_abCouldNotFollow[HEARTS] = 1;
    EXPECT_EQ(t.Suit(0, CRAZY_SKILL_EXPERT), HEARTS);
    EXPECT_EQ(t.Suit(0, CRAZY_SKILL_BEGINNER), DIAMONDS);
}

TEST(CrazyAI, RemarksFollowTheEventTable) {
    AITable t;
    t.host.m_human[0] = true;
    t.FillDrawPile();
    CrazyAI ai;
    struct Case {
        const char* what;
        CrazyRemarkFacts facts;
        int speaker, situation, general;
    };
    auto facts = [](int event, int seat, bool stuck = false, int points = 0) {
        CrazyRemarkFacts f;
        f.event = event;
        f.seat = seat;
        f.victimHasNoLegalPlay = stuck;
        f.handPoints = points;
        return f;
    };
    t.state.Live().m_nChosenSuit = DIAMONDS;
    t.state.SetCurrentPlayer(2);
    t.state.Live().m_nPenalty = -4;
    const Case cases[] = {
        {"suit named", facts(CRAZY_EVENT_SUITNAMED, 1), 1, 1048, -1},
        {"computer stuck", facts(CRAZY_EVENT_DREWSTUCK, 3), 3, -1, 1046},
        {"human stuck long", facts(CRAZY_EVENT_DREWSTUCKLONG, 0), 0, 4034, 1047},
        {"two on a stuck computer", facts(CRAZY_EVENT_DRAWTWO, 1, true), 2, 4026, 1046},
        {"two, victim can play", facts(CRAZY_EVENT_DRAWTWO, 1, false), -1, -1, -1},
        {"skipped human", facts(CRAZY_EVENT_SKIP, 0), 0, 4029, -1},
        {"reverse by a human", facts(CRAZY_EVENT_REVERSE, 0), -1, -1, -1},
        {"computer passes", facts(CRAZY_EVENT_PASS, 2), 2, 1084, -1},
        {"human passes", facts(CRAZY_EVENT_PASS, 0), 0, 1160, 1047},
        {"blocked hand", facts(CRAZY_EVENT_BLOCKED, -1), -1, -1, -1},
        {"computer wins a big hand", facts(CRAZY_EVENT_HANDWON, 3, false, 120), 3, 1089, -1},
        {"human wins a small hand", facts(CRAZY_EVENT_HANDWON, 0, false, 20), 0, 1166, -1},
    };
    for (const Case& c : cases) {
        LineRequest r;
        const bool speak = ai.ChooseLine(CrazySeatView(t.state, c.facts.seat), c.facts, &r);
        EXPECT_EQ(speak, c.situation != -1 || c.general != -1) << c.what;
        if (!speak) continue;
        EXPECT_EQ(r.m_nSpeaker, c.speaker) << c.what;
        EXPECT_EQ(r.m_nSituation, c.situation) << c.what;
        EXPECT_EQ(r.m_nGeneralSituation, c.general) << c.what;
    }
    // A human victim of a computer's two hears the computer; the game won by a computer by
    // a long way, with scoring, gets 1091.
    t.state.SetCurrentPlayer(0);
    LineRequest r;
    ASSERT_TRUE(ai.ChooseLine(CrazySeatView(t.state, 3), facts(CRAZY_EVENT_DRAWTWO, 3, true), &r));
    EXPECT_EQ(r.m_nSpeaker, 3);
    EXPECT_EQ(r.m_nSituation, 4035);
    t.SetScoreTarget(100);
    t.state.Live().m_aSeats[3].m_nScore = 150;
    t.state.Live().m_aSeats[1].m_nScore = 20;
    ASSERT_TRUE(ai.ChooseLine(CrazySeatView(t.state, 3), facts(CRAZY_EVENT_HANDWON, 3), &r));
    EXPECT_EQ(r.m_nSituation, 1091);
}

}  // namespace crazyeightsai_tests
