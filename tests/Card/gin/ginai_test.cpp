// The Gin computer player: its up-card rules, its discard and knock, the expert's knock target,
// its remarks, and decisions that do not change when the cards it cannot see are shuffled.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/gin/ginai.h"
#include "Card/gin/ginstate.h"
#include "tests/Card/gin/gintesttable.h"
#include "tests/support/apptestfixture.h"

namespace ginai_tests {

using namespace gin_test;

class AIHost : public CardGameHost {
public:
    // The block gets a default game's data, not zeros. Its own initializer runs before this body,
    // so it does not wipe what is written here.
    AIHost() { GinGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsPlayerHuman(int seat) override { return seat == 0; }
    bool IsPlayerAI(int seat) override { return seat == 1; }
    uint8_t block[GIN_GAME_DATA_SIZE] = {};
};

class GinAITest : public dravo_test::AppSandboxTest {
protected:
    // North (seat 1) to decide with `north`, the discard pile's top `up`, at `turn`.
    void Position(const char* north, const char* up, int turn, const char* south = "") {
        StartHand(m_state, 0, south, north, "", up, turn);
        // The tests ask for seat 1's decisions, so the turn is given to that seat once the hand is
        // set up.
        m_state.Block().m_nCurrentPlayer = 1;
    }

    // The order of these three matters: members are built as declared, and the state takes the
    // host's address while the player takes the state.
    AIHost m_host;
    GinState m_state{&m_host};
    GinAI m_ai{m_state};
};

TEST_F(GinAITest, TheUpCardRulesTakeWhatMakesAMeldOrLowersTheDeadwood) {
    struct Case {
        const char* what;
        const char* north;
        const char* up;
        int turn;
        bool take;
    };
    // The cases come in near pairs, so that one condition decides each. The 9H makes a run with 7H
    // 8H, but is refused when 7H already belongs to three sevens. The 5S is taken below a loose 6S
    // and left above a loose 4S. The 9C is refused on turn 5 and taken on turn 6 with the same
    // hand.
    const Case cases[] = {
        {"rule 2: a pair of sevens outside runs", "7C 7S 2D 9H QH KD 4S 5C JC 10D", "7D", 4, true},
        {"rule 3: a run with 7H 8H", "7H 8H AC 2D QS KS 4S 5C JC 10D", "9H", 4, true},
        {"rule 3: the run would break a set", "7C 7D 7H 8H AS 3S JS QD KC 10C", "9H", 4, false},
        {"rule 4: the card above is deadwood", "6S KD QC JH 10C 9D 8H 8C 2D 3H", "5S", 1, true},
        {"rule 4: the card below does not count", "4S KD QC JH 10C 9D 8H 8C 2D 3H", "5S", 1, false},
        {"rule 4: a three is never taken on turn 1", "AC 2C 3C 5H 6H 7H 8H 9H KD 4S", "3D", 1, false},
        {"rule 5: 14 less 9 is within the limit", "AC 2C 3C 5H 6H 7H 8H 9H KD 4S", "4D", 4, true},
        {"rule 5: nothing lower", "AC 2C 3C 5H 6H 7H 8H 9H 2S 4S", "6D", 4, false},
        {"rule 6: two deadwood cards, one of the rank", "AC 2C 3C 5H 6H 7H 8H 9H KD 9S", "9C", 6, true},
        {"rule 6 waits for turn 6", "AC 2C 3C 5H 6H 7H 8H 9H KD 9S", "9C", 5, false},
    };
    for (const Case& c : cases) {
        Position(c.north, c.up, c.turn);
        EXPECT_EQ(m_ai.ShouldITakeUpCard(1), c.take) << c.what;
    }
}

TEST_F(GinAITest, ACardTheSeatDiscardedItselfIsNotTakenBack) {
    // Rule 2 would take it.
    Position("7C 7S 2D 9H QH KD 4S 5C JC 10D", "7D", 4);
    // With the seven in its own history the seat refuses the card. The seven then moves to the
    // other seat's history and the same card is taken, so only the seat's own discards count.
    SetCards(m_state.Player(1).m_aDiscardHistory, GIN_PILE_SIZE, "AS 7D");
    EXPECT_FALSE(m_ai.ShouldITakeUpCard(1));
    SetCards(m_state.Player(0).m_aDiscardHistory, GIN_PILE_SIZE, "7D");
    SetCards(m_state.Player(1).m_aDiscardHistory, GIN_PILE_SIZE, "AS");
    EXPECT_TRUE(m_ai.ShouldITakeUpCard(1));
}

TEST_F(GinAITest, RuleFiveMeasuresAgainstTheHandsKnockLimit) {
    Position("AC 2C 3C 5H 6H 7H 8H 9H KD 4S", "4D", 4);
    // The loose KD and 4S make 14 points, and 14 less 9 is 5. A limit of 4 refuses the card and a
    // limit of 5 allows it, so the limit itself is included.
    m_state.Block().m_nKnockLimit = 4;
    EXPECT_FALSE(m_ai.ShouldITakeUpCard(1));
    m_state.Block().m_nKnockLimit = 5;
    EXPECT_TRUE(m_ai.ShouldITakeUpCard(1));
}

TEST_F(GinAITest, AnUpAceIsTakenAboutTwoTimesInThreeAndATwoHalfTheTime) {
    struct Case {
        const char* up;
        double low;
        double high;
    };
    // The bounds leave room for chance. Over 3000 trials the ace must be taken 1860 to 2130 times,
    // around an expected 2000, and the two 1350 to 1650 times, around 1500. Each bound is about
    // five standard deviations away.
    const Case cases[] = {{"AD", 0.62, 0.71}, {"2D", 0.45, 0.55}};
    for (const Case& c : cases) {
        // Nothing to gain from the card otherwise.
        Position("5C 6S 7H 9C JD QS KH 8D 10S 4H", c.up, 1);
        int taken = 0;
        const int trials = 3000;
        for (int i = 0; i < trials; i++)
            if (m_ai.ShouldITakeUpCard(1)) taken++;
        EXPECT_GE(taken, c.low * trials) << c.up;
        EXPECT_LE(taken, c.high * trials) << c.up;
    }
}

TEST_F(GinAITest, ElevenMeldedCardsGoGinWithTheFirstCardOfAMeldOfFour) {
    // Melds of four, three and four cards use all eleven, yet one card has to go. Without the AC
    // the clubs still make a run, 2C 3C 4C, and no deadwood is left.
    Position("AC 2C 3C 4C 5H 6H 7H 9S 9D 9C 9H", "KS", 5);
    bool knock = false;
    EXPECT_EQ(m_ai.ChooseDiscard(1, knock), CardOf("AC"));
    EXPECT_TRUE(knock);
}

TEST_F(GinAITest, TheComputerKnocksWithinItsTargetAndOtherwiseDiscardsSafely) {
    // Deadwood 6 after the king goes.
    Position("AC 2C 3C 5H 6H 7H 9S 9D 9C 6D KS", "QS", 5);
    bool knock = false;
    EXPECT_EQ(m_ai.ChooseDiscard(1, knock), CardOf("KS"));
    EXPECT_TRUE(knock);
    // The expert's target lowered to 4: no knock, and the discard is still the king.
    m_state.SetKnockTarget(1, 4);
    // The 6D left over is worth 6, more than the target of 4. The flag still holds true from the
    // call before, so the check below also shows that ChooseDiscard clears it.
    EXPECT_EQ(m_ai.ChooseDiscard(1, knock), CardOf("KS"));
    EXPECT_FALSE(knock);
}

TEST_F(GinAITest, TheCardJustDrawnIsTheLastToGo) {
    Position("AC 2C 3C 5H 6H 7H 9S 9D 9C QD KS", "2S", 5);
    // Whichever of the queen and king goes, the other leaves 10 points. A target of 0 therefore
    // rules out a knock and leaves the discard as the only question.
    m_state.SetKnockTarget(1, 0);
    m_state.Player(1).m_nDrawnCard = CardOf("KS");
    CardCode g[GIN_GROUPING_SIZE];
    GinState::GroupCards(m_state.Player(1).m_aHand, nullptr, nullptr, g);
    const CardCode* candidates = m_state.Player(1).m_aHand;
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("KS"), candidates, g, 2), 15);
    bool knock = false;
    EXPECT_EQ(m_ai.ChooseDiscard(1, knock), CardOf("QD"));
    // Only the drawn card changes, and the choice moves to the king. The cards' ranks alone would
    // not explain both answers.
    m_state.Player(1).m_nDrawnCard = CardOf("QD");
    EXPECT_EQ(m_ai.ChooseDiscard(1, knock), CardOf("KS"));
    EXPECT_FALSE(knock);
}

TEST_F(GinAITest, DangerRisesWithLiveNeighboursAndTheOpponentsKnownCards) {
    // The melds take nine cards and leave 4D and KS to rate. A king has a neighbour only below it,
    // while the four has one on each side, which is why their sums start differently.
    Position("AC 2C 3C 5H 6H 7H 9S 9D 9C 4D KS", "2S", 5);
    CardCode g[GIN_GROUPING_SIZE];
    GinState::GroupCards(m_state.Player(1).m_aHand, nullptr, nullptr, g);
    const CardCode* hand = m_state.Player(1).m_aHand;
    // KS: QS live (+1), three kings unseen (+2), above 7 (-1).
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("KS"), hand, g, 2), 2);
    // 4D: 3D and 5D live (+2), three fours unseen (+2).
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("4D"), hand, g, 2), 4);
    // The opponent took a four: +4; two of them: 16.
    SetCards(m_state.Player(0).m_aKnownCards, GIN_HAND_SIZE, "4C");
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("4D"), hand, g, 2), 8);
    SetCards(m_state.Player(0).m_aKnownCards, GIN_HAND_SIZE, "4C 4S");
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("4D"), hand, g, 2), 16);
    // The expert reads the opponent's 5D as a run draw: 16 when it holds 3D too.
    SetCards(m_state.Player(0).m_aKnownCards, GIN_HAND_SIZE, "5D");
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("4D"), hand, g, 3), 4 + 2 + 2);
    SetCards(m_state.Player(0).m_aKnownCards, GIN_HAND_SIZE, "5D 3D");
    // 3D and 5D would make a run with this card. The 16 is one more than the 15 given to the card
    // just drawn, so a discard that completes a known meld rates as the greater danger.
    EXPECT_EQ(m_ai.RateDanger(1, CardOf("4D"), hand, g, 3), 16);
}

TEST_F(GinAITest, MeldPotentialCountsOpenDrawsAndLowCards) {
    Position("AC 2C 3C 9S 9D 9C 4D 6D QH KH JS", "2S", 3);
    CardCode g[GIN_GROUPING_SIZE];
    GinState::GroupCards(m_state.Player(1).m_aHand, nullptr, nullptr, g);
    const CardCode* hand = m_state.Player(1).m_aHand;
    // 4D: 6D two above is spare and 5D not discarded (+1); low card +0 (rank 4).
    EXPECT_EQ(m_ai.RateMeldPotential(1, CardOf("4D"), hand, g, 1), 0);
    // The same card rates 0 at level 1, in the check above, and 1 at level 2: the gap between 4D
    // and 6D counts only from the higher level. The direct neighbours QH and KH count at level 1
    // already.
    EXPECT_EQ(m_ai.RateMeldPotential(1, CardOf("4D"), hand, g, 2), 1);
    // QH with KH above: JH not discarded (+1).
    EXPECT_EQ(m_ai.RateMeldPotential(1, CardOf("QH"), hand, g, 1), 1);
    // Late in the hand the king loses: QH below (+1), then t = 7 takes 4.
    m_state.Block().m_nTurnNumber = 15;
    EXPECT_EQ(m_ai.RateMeldPotential(1, CardOf("KH"), hand, g, 2), 1 - 4);
}

TEST_F(GinAITest, TheExpertLowersItsTargetAsTheOpponentsHandFirmsUp) {
    struct Case {
        const char* history;
        const char* known;
        int target;
    };
    // The index adds up the opponent's discards, its known cards and something for low cards
    // thrown away. Four discards and three known cards give 7 and a target of 7; with two known
    // cards the index is 6 and the target 8.
    const Case cases[] = {
        {"", "", 10},                            // index 0
        {"KS QD", "", 10},                       // 2
        {"KS QD JC", "", 9},                     // 3
        {"KS QD JC 10H", "4D 5D", 8},            // 4 + 2
        {"KS QD JC 10H", "4D 5D 6D", 7},         // 4 + 3
        {"AS 2H", "", 8},                        // 2 + 8 points of low cards: 2 + 4
        {"AS AD AH KS QD JC 10H 9C 8C", "", 3},  // 9 + 4
        {"5S 5H KD", "", 8},                     // 3 + 2 points: 3 + 2
    };
    for (const Case& c : cases) {
        // The position is set up anew for each case because the target only falls within a hand.
        // Without that, the 7 of the fifth case would hold back the 8 expected in the sixth.
        Position("AC 2C 3C 9S 9D 9C 4D 6D QH KH JS", "2S", 9);
        SetCards(m_state.Player(0).m_aDiscardHistory, GIN_PILE_SIZE, c.history);
        SetCards(m_state.Player(0).m_aKnownCards, GIN_HAND_SIZE, c.known);
        m_ai.UpdateExpertKnockTarget(1);
        EXPECT_EQ(m_state.Player(1).m_nKnockTarget, c.target) << c.history << " / " << c.known;
    }
    // It never rises again within the hand.
    SetCards(m_state.Player(0).m_aDiscardHistory, GIN_PILE_SIZE, "");
    // The last case left the target at 8. With no discards and no known cards the index is 0,
    // which gives 10 in a fresh hand, but the 8 has to stay.
    m_ai.UpdateExpertKnockTarget(1);
    EXPECT_EQ(m_state.Player(1).m_nKnockTarget, 8);
}

TEST_F(GinAITest, RemarksFollowTheEventAndTheWinnersMargin) {
    struct Case {
        int event;
        int seat;
        int points;
        int situation;
        int general;
    };
    // The points pick the winner's line. For seat 1, 3 points give one line, 20 another and 21 a
    // third, so the large margin begins above 20.
    const Case cases[] = {
        {GIN_EVENT_PASSED, 0, 0, 1084, -1},      {GIN_EVENT_TOOKDISCARD, 1, 0, 4056, 1063},
        {GIN_EVENT_TOOKDISCARD, 0, 0, 4058, -1}, {GIN_EVENT_WONHAND, 0, 25, 1165, -1},
        {GIN_EVENT_WONHAND, 0, 3, 1166, -1},     {GIN_EVENT_WONHAND, 0, 12, 1164, -1},
        {GIN_EVENT_WONHAND, 1, 3, 1090, -1},     {GIN_EVENT_WONHAND, 1, 21, 1089, -1},
        {GIN_EVENT_WONHAND, 1, 20, 1088, -1},    {GIN_EVENT_WONMATCH, 1, 0, 1091, -1},
        {GIN_EVENT_WONMATCH, 0, 0, 1167, -1},
    };
    for (const Case& c : cases) {
        Position("AC 2C 3C 9S 9D 9C 4D 6D QH KH", "2S", 9);
        // The seat is made the knocker with 5 points of deadwood, so that a won hand is neither a
        // gin nor an undercut and the points alone choose the line.
        m_state.Block().m_nKnocker = c.seat;
        m_state.Player(c.seat).m_nDeadwood = 5;
        m_state.Player(c.seat).m_nHandPoints = c.points;
        LineRequest line;
        ASSERT_TRUE(m_ai.ChooseLine(c.event, c.seat, line));
        EXPECT_EQ(line.m_nSpeaker, c.seat);
        EXPECT_EQ(line.m_nSituation, c.situation) << c.event << " " << c.seat << " " << c.points;
        EXPECT_EQ(line.m_nGeneralSituation, c.general);
    }
    LineRequest line;
    EXPECT_FALSE(m_ai.ChooseLine(1, 0, line));
    // A gin and an undercut have their own lines.
    m_state.Player(1).m_nDeadwood = 0;
    m_state.Block().m_nKnocker = 1;
    ASSERT_TRUE(m_ai.ChooseLine(GIN_EVENT_WONHAND, 1, line));
    EXPECT_EQ(line.m_nSituation, 4054);
    // Seat 1 is still the knocker, now with deadwood, and the bonus goes to seat 0. The win is
    // therefore an undercut, no longer a gin.
    m_state.Player(1).m_nDeadwood = 6;
    m_state.Player(0).m_nUndercutBonus = 25;
    ASSERT_TRUE(m_ai.ChooseLine(GIN_EVENT_WONHAND, 0, line));
    EXPECT_EQ(line.m_nSituation, 4059);
    EXPECT_EQ(line.m_nGeneralSituation, 1046);
}

// Plays the hand on with the computer player's own choices for `turns` turns; false when it ended.
bool PlayOn(GinState& state, GinAI& ai, int turns) {
    // Each pass is one decision, not a whole turn: a seat that draws in one pass discards in the
    // next. The hand may end on the last pass, so it is checked again after the loop.
    for (int n = 0; n < turns; n++) {
        if (state.IsHandOver()) return false;
        const int seat = state.GetCurrentPlayer();
        // A full hand means that the seat has drawn and owes a discard. Otherwise it takes the up
        // card, passes while the turn number is at most 2, or draws from the stock.
        if (state.CountHand(seat) == GIN_HAND_SIZE) {
            bool knock = false;
            const CardCode card = ai.ChooseDiscard(seat, knock);
            state.Discard(seat, card, knock);
            state.SortDrawnCard(seat);
        } else if (ai.ShouldITakeUpCard(seat)) {
            state.DrawFromDiscards(seat);
        } else if (state.GetTurnNumber() <= 2) {
            state.Pass(seat);
        } else {
            state.DrawFromStock(seat);
        }
    }
    return !state.IsHandOver();
}

// The opponent's cards it did not take from the pile, and the stock, dealt again among themselves.
void ShuffleUnseen(GinState& state, int seat, std::mt19937& random) {
    GinPlayerRecord& other = state.Player(GinState::Opponent(seat));
    std::vector<CardCode> unseen;
    std::vector<int> slots;
    for (int i = 0; i < GIN_HAND_SIZE && other.m_aHand[i] != EMPTY_CARD; i++) {
        // A card the seat saw being taken from the pile stays where it is. Moving it would change
        // what the seat knows, and its choice could then rightly differ.
        if (HasCard(other.m_aKnownCards, GIN_HAND_SIZE, other.m_aHand[i])) continue;
        unseen.push_back(other.m_aHand[i]);
        slots.push_back(i);
    }
    const int stock = state.CountStock();
    for (int i = 0; i < stock; i++) unseen.push_back(state.Block().m_aStock[i]);
    std::shuffle(unseen.begin(), unseen.end(), random);
    size_t next = 0;
    // The hand's slots are filled first and the stock gets the rest, so both keep their sizes.
    // With 8 unknown cards in the hand and 25 in the stock, 33 are mixed and dealt back as 8 and
    // 25.
    for (int slot : slots) other.m_aHand[slot] = unseen[next++];
    for (int i = 0; i < stock; i++) state.Block().m_aStock[i] = unseen[next++];
}

TEST_F(GinAITest, ChoicesStayWhenTheCardsTheSeatCannotSeeAreShuffled) {
    std::mt19937 random(119);
    int decisions = 0;
    for (int round = 0; round < 300; round++) {
        // Levels run from 1 to 3 and variants from 1 to 2, so each pairing comes round every six
        // rounds. Round 4 plays level 2 with variant 1.
        m_state.SetGinSkillLevel(1 + round % 3);
        m_state.SetGinVariant(1 + round % 2);
        m_state.Init();
        m_state.NewMatch();
        // A shuffled deal, as the deal animation makes it.
        std::vector<CardCode> pack;
        for (int suit = CLUBS; suit <= SPADES; suit++)
            for (int rank = 1; rank <= KING; rank++) pack.push_back(MakeCard(rank, suit));
        std::shuffle(pack.begin(), pack.end(), random);
        // Twenty cards go alternately to the two hands and the other 32 to the stock, before the
        // up card is turned.
        for (int i = 0; i < 20; i++) AddCard(m_state.Player(i % 2).m_aHand, GIN_DEAL_SIZE, pack[i]);
        for (int i = 20; i < 52; i++) AddCard(m_state.Block().m_aStock, GIN_PILE_SIZE, pack[i]);
        m_state.TurnUpCard();
        for (int s = 0; s < 2; s++) SortCardsByRank(m_state.Player(s).m_aHand, GIN_DEAL_SIZE);
        m_app.GetRandom()->SetSeed(round);
        // Stopping after 0 to 24 decisions samples the opening, the middle and both kinds of
        // choice, draw and discard. A hand that ended on the way offers no decision and is
        // skipped.
        if (!PlayOn(m_state, m_ai, round % 25)) continue;

        const int seat = m_state.GetCurrentPlayer();
        const GinStateBlock original = m_state.Block();
        const auto decide = [&](const GinStateBlock& block) {
            GinState state(&m_host);
            state.Block() = block;
            GinAI ai(state);
            // Some choices are random, such as taking an up ace. The same seed before each
            // decision makes those draws equal, so a different answer can come only from the
            // cards.
            m_app.GetRandom()->SetSeed(7000 + round);
            if (state.CountHand(seat) == GIN_DEAL_SIZE) return ai.ShouldITakeUpCard(seat) ? 1 : 0;
            bool knock = false;
            const CardCode card = ai.ChooseDiscard(seat, knock);
            // The card, the knock flag and the knock target are packed into one number, so a
            // change in any of them shows. The target belongs there because the expert may lower
            // it while choosing.
            return card << 1 | (knock ? 1 : 0) | state.Player(seat).m_nKnockTarget << 20;
        };
        const int expected = decide(original);
        for (int shuffle = 0; shuffle < 3; shuffle++) {
            GinState other(&m_host);
            // Each shuffle starts from the original position, and the answer is compared with the
            // one given there.
            other.Block() = original;
            ShuffleUnseen(other, seat, random);
            EXPECT_EQ(decide(other.Block()), expected) << "round " << round;
        }
        decisions++;
    }
    // Hands that ended early were skipped, so this makes sure that more than 200 of the 300 rounds
    // were really compared.
    EXPECT_GT(decisions, 200);
}

}  // namespace ginai_tests
