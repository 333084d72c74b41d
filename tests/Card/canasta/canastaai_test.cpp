// The Canasta computer player: the frozen pile, the partner's no, a huge hand melded down, the
// discard's randomness by skill, the expert's jokers, the go-out answer, the searches' running
// scores against a fresh reading, the ratings that draw counted card by card, and decisions that
// do not change when the hidden cards are dealt differently.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Card/canasta/canastaai.h"
#include "Card/cardselfplay.h"
#include "kivlib/platform/random.h"
#include "tests/Card/canasta/canastatesttable.h"
#include "tests/support/apptestfixture.h"

namespace canastaai_tests {

using namespace canasta_test;

// West (a computer whose partner is a computer too) to act, team East-West melded.
class CanastaAITest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        StartTable(state, 20);
        state.Live().m_nCurrentPlayer = CANASTA_WEST;
        state.Live().m_abHasMelded[1] = 1;
        SetHand(state, CANASTA_SOUTH, "4C 5C 6C 7C 8C 9C 10C 4D");
        SetHand(state, CANASTA_NORTH, "4H 5H 6H 7H 8H 9H 10H 4S");
        SetHand(state, CANASTA_EAST, "4D 5D 6D 7D 8D 9D 10D 5S");
    }

    // West's turn planned from `seed` with the score check off and then on: the same discard,
    // score, rows and hand, and the generator left in the same place. Returns the times the search
    // without the check passed over a plan's plans.
    int ExpectTheCheckChangesNoTurn(int skill, int32_t seed, const std::string& where) {
        CanastaMeldPlan plans[2];
        CardCode discards[2] = {};
        int scores[2] = {};
        int32_t next[2] = {};
        int passes = 0;
        for (int check = 0; check < 2; check++) {
            ai.SetCheckScores(check != 0);
            SeedSelfPlayRandom(seed);
            discards[check] = ai.PlanTurn(CANASTA_WEST, plans[check], skill);
            scores[check] = ai.GetBestScore();
            next[check] = kivrandom::random();
            if (check == 0) passes = ai.GetPassCount();
        }
        ai.SetCheckScores(false);
        EXPECT_EQ(discards[0], discards[1]) << where;
        EXPECT_EQ(scores[0], scores[1]) << where;
        EXPECT_EQ(next[0], next[1]) << where;
        const std::vector<CardCode> kept[2] = {{plans[0].m_aHand, plans[0].m_aHand + CANASTA_MAX_CARDS},
                                               {plans[1].m_aHand, plans[1].m_aHand + CANASTA_MAX_CARDS}};
        EXPECT_EQ(kept[0], kept[1]) << where;
        for (int row = 0; row < CANASTA_MELD_ROWS; row++)
            for (int column = 0; column < 3; column++)
                EXPECT_EQ(plans[0].m_aRows[row][column], plans[1].m_aRows[row][column])
                    << where << " row " << row << " column " << column;
        return passes;
    }

    TestHost host;
    CanastaState state{&host};
    CanastaAI ai{state};
    CanastaMeldPlan plan;
};

TEST_F(CanastaAITest, AFrozenPileIsNeverTakenWithFewerThanTwoNaturals) {
    SetRow(state, 1, 9, "9C 9D 9H 9S");
    SetPile(state, "2C 5D 9C");
    for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
        SetHand(state, CANASTA_WEST, "9D JoC JoD KC QC");
        EXPECT_FALSE(ai.ShouldTakeDiscardPile(CANASTA_WEST, plan, skill)) << skill;
        EXPECT_FALSE(ai.ShouldTakeDiscardPileFromEmptyStock(CANASTA_WEST, plan, skill)) << skill;
        SetHand(state, CANASTA_WEST, "9D 9H KC QC JC 5H 6S 4H");
        ASSERT_TRUE(ai.ShouldTakeDiscardPile(CANASTA_WEST, plan, skill)) << skill;
        // The top card and two naturals join the row.
        EXPECT_EQ(plan.Total(9), 7) << skill;
        EXPECT_EQ(CanastaAI::CountPlanHand(plan), 6) << skill;
    }
}

TEST_F(CanastaAITest, NoGoOutPlanAfterThePartnerSaidNo) {
    SetRow(state, 1, 8, "8C 8D 8H 8S 8C 8D 8H");
    SetRow(state, 1, 13, "KC KD KH");
    SetHand(state, CANASTA_WEST, "KS QD QH QS");
    state.Seat(CANASTA_WEST).m_bHasDrawn = 1;
    for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
        state.Seat(CANASTA_WEST).m_nPartnerAnswer = -1;
        const CardCode discard = ai.PlanTurn(CANASTA_WEST, plan, skill);
        EXPECT_LE(CanastaAI::CountPlanHand(plan), 1) << skill;
        if (discard != EMPTY_CARD) {
            EXPECT_EQ(discard, plan.m_aHand[0]);
        }
        state.Seat(CANASTA_WEST).m_nPartnerAnswer = 0;
        const CardCode kept = ai.PlanTurn(CANASTA_WEST, plan, skill);
        EXPECT_GE(CanastaAI::CountPlanHand(plan), 2) << skill;
        EXPECT_NE(kept, EMPTY_CARD) << skill;
    }
}

TEST_F(CanastaAITest, AHandOfMoreThan25CardsIsMeldedDownTo25OrFewer) {
    SetRow(state, 1, 8, "8C 8D 8H 8S 8C 8D 8H");
    const char* hand26 = "4C 4D 4H 5C 5D 5H 6C 6D 6H 7C 7D 7H 9C 9D 9H 10C 10D 10H JC JD JH QC QD QH KC KD";
    SetHand(state, CANASTA_WEST, hand26);
    ai.Prepare(CANASTA_WEST, CANASTA_SKILL_EXPERT, plan);
    ASSERT_EQ(CanastaAI::CountPlanHand(plan), 26);
    ai.MeldDownLargeHand(plan);
    EXPECT_LE(CanastaAI::CountPlanHand(plan), 25);
    EXPECT_GE(CanastaAI::CountPlanHand(plan), 23);
    // Three queens, a rank the opponents have no row of.
    EXPECT_EQ(plan.Total(QUEEN), 3);
    SetHand(state, CANASTA_WEST,
            "4C 4D 4H 5C 5D 5H 6C 6D 6H 7C 7D 7H 9C 9D 9H 10C 10D 10H JC JD JH QC QD QH KC");
    ai.Prepare(CANASTA_WEST, CANASTA_SKILL_EXPERT, plan);
    ai.MeldDownLargeHand(plan);
    EXPECT_EQ(CanastaAI::CountPlanHand(plan), 25);
}

TEST_F(CanastaAITest, TheDiscardIsRandomAboutOnceInThreeForABeginnerAndOnceInElevenForAnIntermediate) {
    SetRow(state, 0, 7, "7C 7D 7H 7S 7C 7D 7H");
    state.Live().m_abHasMelded[0] = 1;
    SetPile(state, "");
    SetHand(state, CANASTA_WEST, "7S KD QH JC 9S 5D");
    const struct {
        int skill;
        double randomShare;  // skipped rating times the chance of a card other than the best
        double tolerance;
    } cases[] = {{CANASTA_SKILL_BEGINNER, 1.0 / 3 * 5 / 6, 0.03},
                 {CANASTA_SKILL_INTERMEDIATE, 1.0 / 11 * 5 / 6, 0.02},
                 {CANASTA_SKILL_EXPERT, 0, 0}};
    Random random(2024);
    ai.SetRandom(&random);
    constexpr int kTrials = 3300;
    for (const auto& c : cases) {
        ai.Prepare(CANASTA_WEST, c.skill, plan);
        // The seven, of the opponents' canasta rank on an empty pile, is the one best card.
        const int seven = ai.RateDiscard(CardOf("7S"), plan);
        for (const char* other : {"KD", "QH", "JC", "9S", "5D"})
            ASSERT_LT(ai.RateDiscard(CardOf(other), plan), seven);
        int others = 0;
        for (int i = 0; i < kTrials; i++)
            if (ai.ChooseDiscard(plan) != CardOf("7S")) others++;
        EXPECT_NEAR(static_cast<double>(others) / kTrials, c.randomShare, c.tolerance) << c.skill;
    }
}

TEST_F(CanastaAITest, AnUnmeldedExpertKeepsItsJokers) {
    state.Live().m_abHasMelded[1] = 0;
    SetPile(state, "4C 5D 6H 8S KC");
    SetHand(state, CANASTA_WEST, "JoC KD QH 9S 5D 4C");
    ai.Prepare(CANASTA_WEST, CANASTA_SKILL_EXPERT, plan);
    EXPECT_EQ(ai.RateDiscard(CardOf("JoC"), plan), -30);
    EXPECT_EQ(ai.RateDiscard(CardOf("2C"), plan), -20);
    for (int i = 0; i < 50; i++) EXPECT_NE(ai.ChooseDiscard(plan), CardOf("JoC"));
}

TEST_F(CanastaAITest, AnIntermediateRatesTheRankOfTheOpponentsSixCardMeldLowOnAnEmptyPile) {
    SetRow(state, 0, 10, "10C 10D 10H 10S 10C 10D");
    state.Live().m_abHasMelded[0] = 1;
    SetPile(state, "");
    SetHand(state, CANASTA_WEST, "10H KD QH");
    ai.Prepare(CANASTA_WEST, CANASTA_SKILL_INTERMEDIATE, plan);
    EXPECT_LE(ai.RateDiscard(CardOf("10H"), plan), -18);
}

TEST_F(CanastaAITest, ThePartnerSaysNoWithTwoWildCardsOrANearCanasta) {
    SetRow(state, 1, 8, "8C 8D 8H 8S 8C 8D 8H");
    SetRow(state, 1, 13, "KC KD KH KS KC KD");
    SetHand(state, CANASTA_WEST, "5D 6S");
    SetHand(state, CANASTA_EAST, "JoC 2D 4S");
    EXPECT_FALSE(ai.AnswerGoOut(CANASTA_EAST, CANASTA_SKILL_EXPERT));
    SetHand(state, CANASTA_EAST, "KH 4S 5S");
    EXPECT_FALSE(ai.AnswerGoOut(CANASTA_EAST, CANASTA_SKILL_EXPERT));
    SetHand(state, CANASTA_EAST, "QH 4S 5S");
    EXPECT_TRUE(ai.AnswerGoOut(CANASTA_EAST, CANASTA_SKILL_EXPERT));
}

TEST_F(CanastaAITest, ThePartnerAnswersByTheRowsANaturalWouldCarryPastFiveOrSix) {
    SetRow(state, 1, 8, "8C 8D 8H 8S 8C 8D 8H");
    struct Case {
        const char* kingRow;
        const char* east;
        const char* west;
        bool yes;
    };
    const Case cases[] = {
        // Six kings and no king row: a canasta of their own waits while West holds four.
        {"", "KC KD KH KS KC KD", "5D 6S 7S 9D", false},
        {"", "KC KD KH KS KC KD", "5D 6S 7S", true},
        {"", "KC KD KH KS KC", "5D 6S 7S 9D", true},
        {"KC KD KH", "KS KC KD 4S", "5D 6S 7S 9D", false},
        {"KC KD KH", "KS KC 4S", "5D 6S 7S 9D", true},
        {"KC KD KH KS KC KD", "KH 4S", "5D", false},
        {"KC KD KH KS KC KD", "QH 4S", "5D 6S 7S 9D", true},
        {"", "JoC 2D 4S", "5D", false},
    };
    for (const Case& c : cases) {
        SetRow(state, 1, 13, c.kingRow);
        SetHand(state, CANASTA_EAST, c.east);
        SetHand(state, CANASTA_WEST, c.west);
        EXPECT_EQ(ai.AnswerGoOut(CANASTA_EAST, CANASTA_SKILL_EXPERT), c.yes)
            << "row " << c.kingRow << " East " << c.east << " West " << c.west;
    }
}

TEST_F(CanastaAITest, ABeginnerWhoCanGoOutAlwaysAsks) {
    SetRow(state, 1, 8, "8C 8D 8H 8S 8C 8D 8H");
    SetRow(state, 1, 13, "KC KD KH");
    SetHand(state, CANASTA_WEST, "KS QD QH QS");
    SetStock(state, "4C 4D 4H 4S 5C");
    EXPECT_TRUE(ai.ShouldAskToGoOut(CANASTA_WEST, CANASTA_SKILL_BEGINNER));
    SetHand(state, CANASTA_WEST, "KS QD 5H 6S");
    EXPECT_FALSE(ai.ShouldAskToGoOut(CANASTA_WEST, CANASTA_SKILL_BEGINNER));
}

// The searches keep running scores and a memo of each rank's terms: the best plan found scores
// the same read afresh in a new decision, and its hand is the seat's hand in order with the first
// cards of each melded rank taken out. Two black threes held keep every hand from going out. The
// partner's melded pairs change single cards' terms. Five wild cards held weigh otherwise than
// four: a wild card placed from five leaves four.
TEST_F(CanastaAITest, TheBestPlanScoresTheSameReadAfreshAndKeepsTheHandsOrder) {
    const struct {
        bool melded;
        std::vector<std::pair<int, const char*>> rows;
        const char* hand;
        const char* partnerMelded = "";
    } cases[] = {
        {true,
         {{4, "4C 4D 4H"},
          {5, "5C 5D 5H"},
          {6, "6C 6D 6H"},
          {7, "7C 7D 7H"},
          {8, "8C 8D 8H"},
          {9, "9C 9D 9H"}},
         "9S 4S 5C 6S 4C 5S 8S 6C 7S 3C 7C 8C 2C 9C 3S JoC KD"},
        {true,
         {{13, "KC KD KH KS KC KD"}, {12, "QC QD 2H QS QH"}, {10, "10C 10D 10H"}},
         "KH QD 10S JC 10C JD 5C JH 3C 5D 2S JoD 7C 8S 3S 7D"},
        {false, {}, "AC KC AD QH AH KD JoC KS 2D QS 5C 6D 3C 7S 8H 9C 3S"},
        {true,
         {{4, "4C 4D 4H"}, {5, "5C 5D 5H 5S"}, {6, "6C 6D 6H"}, {8, "8C 8D 8H 8S"}, {9, "9C 9D 9H"}},
         "9S 4S 5C 6S 4C 8S 6C 3C 8C 2C 9C 3S JoC KD",
         "4C 4D 9C 9D 9H"},
        {true, {{7, "7C 7D 7H"}, {9, "9C 9D 9H 9S"}}, "2C 2D 2H JoC JoD 5C 6S 8H KD KS 3C 3S"},
    };
    // A pile of six: the discard target turns some ratings from safe to unsafe.
    SetPile(state, "4H 5S 9D JS KH 6D");
    ai.SetCheckScores(true);
    for (const auto& c : cases) {
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) SetRow(state, 1, row, "");
        for (const auto& [row, cards] : c.rows) SetRow(state, 1, row, cards);
        state.Live().m_abHasMelded[1] = c.melded ? 1 : 0;
        SetHand(state, CANASTA_WEST, c.hand);
        ClearCards(state.Seat(CANASTA_EAST).m_aMeldedCards, CANASTA_MAX_CARDS);
        for (const CardCode card : CardsOf(c.partnerMelded))
            AddCard(state.Seat(CANASTA_EAST).m_aMeldedCards, CANASTA_MAX_CARDS, card);
        for (int skill = CANASTA_SKILL_BEGINNER; skill < CANASTA_SKILL_EXPERT; skill++)
            ai.PlanTurn(CANASTA_WEST, plan, skill);
        ai.PlanTurn(CANASTA_WEST, plan, CANASTA_SKILL_EXPERT);
        const int best = ai.GetBestScore();
        const CanastaMeldPlan chosen = ai.GetBestPlan();
        ASSERT_LT(CanastaAI::CountPlanHand(chosen), state.CountHand(CANASTA_WEST)) << c.hand;

        std::vector<CardCode> expected;
        int taken[16] = {};
        for (int rank = TWO; rank <= JOKER; rank++)
            taken[rank] = CanastaState::CountRank(state.Seat(CANASTA_WEST).m_aHand, CANASTA_MAX_CARDS, rank) -
                          CanastaAI::CountPlanRank(chosen, rank);
        for (const CardCode card : CardsOf(c.hand))
            if (taken[GetRank(card)]-- <= 0) expected.push_back(card);
        const std::vector<CardCode> kept(chosen.m_aHand, chosen.m_aHand + CanastaAI::CountPlanHand(chosen));
        EXPECT_EQ(kept, expected) << c.hand;

        CanastaMeldPlan fresh;
        ai.Prepare(CANASTA_WEST, CANASTA_SKILL_EXPERT, fresh);
        EXPECT_EQ(ai.ScorePlan(chosen), best) << c.hand;
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// A beginner's plan score reads its draws ahead of taking them. With the score check on, each plan
// one natural or one wild card on is scored so and again whole with the same draws given one at a
// time: under a small pile, a pile of 10 or more (where a pair may read a second draw) and a frozen
// pile. The check changes no decision: the same plan, discard and score, and the generator left in
// place.
TEST_F(CanastaAITest, ABeginnersDrawsReadAheadAreTheDrawsMadeOneAtATime) {
    for (int row = 4; row <= 9; row++) {
        const std::string rank(1, static_cast<char>('0' + row));
        SetRow(state, 1, row, (rank + "C " + rank + "D " + rank + "H").c_str());
    }
    const char* piles[] = {"4H 5S 9D JS KH 6D", "4H 5S 9D JS KH 6D 7C 8D 10S QH AC 4D",
                           "4H 5S 2D JS KH 6D 7C 8D 10S QH AC 4D"};
    for (const char* pile : piles) {
        for (int32_t seed = 1; seed <= 3; seed++) {
            SetPile(state, pile);
            SetHand(state, CANASTA_WEST, "9S 4S 5C 6S 4C 5S 8S 6C 7S 3C 7C 8C 2C 9C 3S JoC KD");
            ExpectTheCheckChangesNoTurn(CANASTA_SKILL_BEGINNER, seed,
                                        std::string(pile) + " seed " + std::to_string(seed));
        }
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// A beginner's search passes over the plans under a plan where none could beat the best, taking
// the draws their scores would. With the score check on every plan is scored: the same turn, score
// and generator place, under small and large piles, the partner's pairs, a rank the opponents
// melded three of held three times, and rows started from a pair with a joker or a two, both held.
TEST_F(CanastaAITest, ABeginnersPlansPassedOverTakeTheDrawsTheirScoresWould) {
    struct Case {
        const char* pile;
        const char* partnerMelded;
        const char* hand;
    };
    const char* small = "4H 5S 9D JS KH 6D";
    const char* large = "4H 5S 9D JS KH 6D 7C 8D 10S QH AC 4D";
    const Case cases[] = {
        {small, "", "9S 4S 5C 6S 4C 5S 8S 6C 7S 3C 7C 8C 9C 3S JoC KD"},
        {large, "", "9S 4S 5C 6S 4C 5S 8S 6C 7S 3C 7C 8C 9C 3S JoC KD"},
        {small, "5C 5D 7C 7D", "9S 4S 5C 6S 4C 5S 8S 6C 7S 3C 7C 8C 9C 3S JoC KD"},
        {large, "5C 5D 7C 7D", "9S 4S 5C 6S 4C 5S 8S 6C 7S 3C 7C 8C 9C 3S JoC KD"},
        {small, "", "9S 4S 5C 6S 4C 5S 8S 6C 3C 10C 10D 10H 3S 2C KD"},
        {large, "", "9S 4S 5C 6S 4C 5S 8S 6C 3C 10C 10D 10H 3S 2C KD"},
        {small, "", "9S 4S 5C 6S JC JD QC QD 3C KC KD 3S JoC 2D AS"},
        {large, "", "9S 4S 5C 6S JC JD QC QD 3C KC KD 3S JoC 2D AS"},
    };
    for (int row = 4; row <= 9; row++) {
        const std::string rank(1, static_cast<char>('0' + row));
        SetRow(state, 1, row, (rank + "C " + rank + "D " + rank + "H").c_str());
    }
    state.Live().m_abHasMelded[0] = 1;
    SetRow(state, 0, 10, "10C 10D 10S");
    for (const Case& c : cases) {
        ClearCards(state.Seat(CANASTA_EAST).m_aMeldedCards, CANASTA_MAX_CARDS);
        for (const CardCode card : CardsOf(c.partnerMelded))
            AddCard(state.Seat(CANASTA_EAST).m_aMeldedCards, CANASTA_MAX_CARDS, card);
        int passes = 0;
        for (int32_t seed = 1; seed <= 2; seed++) {
            SetPile(state, c.pile);
            SetHand(state, CANASTA_WEST, c.hand);
            passes += ExpectTheCheckChangesNoTurn(CANASTA_SKILL_BEGINNER, seed,
                                                  std::string(c.hand) + " seed " + std::to_string(seed));
        }
        EXPECT_GT(passes, 0) << c.hand;
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// On an empty pile against a canasta, a natural of a rank whose opponents' row holds five is
// rated with a random draw, card by card: counting the safe discards draws as rating each card
// of the hand in order does.
TEST_F(CanastaAITest, SafeDiscardsOfRanksThatDrawAreCountedCardByCardInTheHandsOrder) {
    SetRow(state, 0, 8, "8C 8D 8H 8S 8C 8D 8H");
    SetRow(state, 0, 5, "5C 5D 5H 5S 5C");
    SetRow(state, 0, 6, "6C 6D 6H 6S 6C");
    state.Live().m_abHasMelded[0] = 1;
    SetRow(state, 1, 9, "9C 9D 9H 9S 9C 9D 9H");
    SetPile(state, "");
    SetHand(state, CANASTA_WEST, "5D 6D KS 5H QD 6S 5S 3C 2C");
    for (const int skill : {CANASTA_SKILL_INTERMEDIATE, CANASTA_SKILL_EXPERT}) {
        for (int32_t seed = 1; seed <= 20; seed++) {
            Random counted(seed);
            ai.SetRandom(&counted);
            ai.Prepare(CANASTA_WEST, skill, plan);
            const int safe = ai.CountSafeDiscards(plan);
            const uint32_t after = counted.GetRandom(1u << 30);

            Random rated(seed);
            ai.SetRandom(&rated);
            ai.Prepare(CANASTA_WEST, skill, plan);
            int positive = 0;
            for (int i = 0; i < CanastaAI::CountPlanHand(plan); i++)
                if (ai.RateDiscard(plan.m_aHand[i], plan) > 0) positive++;
            EXPECT_EQ(safe, positive) << skill << " seed " << seed;
            EXPECT_EQ(after, rated.GetRandom(1u << 30)) << skill << " seed " << seed;
            Random untouched(seed);
            EXPECT_NE(after, untouched.GetRandom(1u << 30)) << "no rating drew";
        }
    }
    ai.SetRandom(nullptr);
}

// The hidden cards of the other seats (all but those they picked up with the pile) and the stock
// are dealt again in another order.
void ShuffleHiddenCards(CanastaState& state, int seat, std::mt19937& random) {
    CanastaPosition& p = state.Live();
    std::vector<CardCode> pool;
    int counts[CANASTA_NUM_SEATS] = {};
    std::vector<CardCode> kept[CANASTA_NUM_SEATS];
    for (int other = 0; other < CANASTA_NUM_SEATS; other++) {
        if (other == seat) continue;
        CanastaSeatRecord& s = state.Seat(other);
        std::vector<CardCode> hidden(s.m_aHand, s.m_aHand + state.CountHand(other));
        for (int i = 0; i < CANASTA_MAX_CARDS && s.m_aPickedUpCards[i] != EMPTY_CARD; i++) {
            const auto at = std::find(hidden.begin(), hidden.end(), s.m_aPickedUpCards[i]);
            if (at == hidden.end()) continue;
            kept[other].push_back(*at);
            hidden.erase(at);
        }
        counts[other] = static_cast<int>(hidden.size());
        pool.insert(pool.end(), hidden.begin(), hidden.end());
    }
    const int stock = state.GetDrawPileCount();
    pool.insert(pool.end(), p.m_aDrawPile, p.m_aDrawPile + stock);
    std::shuffle(pool.begin(), pool.end(), random);
    size_t at = 0;
    for (int other = 0; other < CANASTA_NUM_SEATS; other++) {
        if (other == seat) continue;
        CardCode* hand = state.Seat(other).m_aHand;
        ClearCards(hand, CANASTA_MAX_CARDS);
        for (CardCode card : kept[other]) AddCard(hand, CANASTA_MAX_CARDS, card);
        for (int i = 0; i < counts[other]; i++) AddCard(hand, CANASTA_MAX_CARDS, pool[at++]);
        CanastaState::SortCards(hand, state.CountHand(other));
    }
    ClearCards(p.m_aDrawPile, CANASTA_MAX_CARDS);
    for (int i = 0; i < stock; i++) p.m_aDrawPile[i] = pool[at++];
}

struct Decision {
    bool take = false;
    CanastaMeldPlan takePlan;
    CanastaMeldPlan turnPlan;
    CardCode discard = EMPTY_CARD;
    bool ask = false;
};

bool SameRows(const CanastaMeldPlan& a, const CanastaMeldPlan& b) {
    for (int row = 0; row < CANASTA_MELD_ROWS; row++)
        for (int column = 0; column < 3; column++)
            if (a.m_aRows[row][column] != b.m_aRows[row][column]) return false;
    return true;
}

Decision Decide(CanastaAI& ai, CanastaState& state, int seat) {
    Random random(99);
    ai.SetRandom(&random);
    Decision d;
    const int skill = state.GetSkillLevel(seat);
    d.take = ai.ShouldTakeDiscardPile(seat, d.takePlan, skill);
    d.discard = ai.PlanTurn(seat, d.turnPlan, skill);
    d.ask = ai.ShouldAskToGoOut(seat, skill);
    ai.SetRandom(nullptr);
    return d;
}

TEST_F(CanastaAITest, DecisionsStayTheSameWhenTheHiddenCardsAreDealtDifferently) {
    TestHooks hooks;
    for (bool& human : hooks.m_abHuman) human = false;
    CanastaState table(&hooks);
    CanastaAI player(table);
    CanastaGame game(&table, &player, &hooks);
    hooks.Attach(&game);
    std::mt19937 shuffler(5);
    int checked = 0;
    for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
        hooks.SetSkill(skill);
        SeedSelfPlayRandom(300 + skill);
        table.Init();
        for (int step = 0; step < 3000 && hooks.m_nStandings < 2; step++) {
            game.Advance();
            const int seat = table.GetCurrentPlayer();
            const CanastaPosition& p = table.Live();
            if (step % 3 != 0 || table.NeedsDeal() || !p.m_bUpCardSettled || table.IsHandOver() ||
                table.Seat(seat).m_bHasDrawn || table.FindRedThreeHolder() >= 0 ||
                table.FindReplacementDrawer() >= 0)
                continue;
            const CanastaPosition before = table.Live();
            const Decision a = Decide(player, table, seat);
            ShuffleHiddenCards(table, seat, shuffler);
            const Decision b = Decide(player, table, seat);
            table.Live() = before;
            EXPECT_EQ(a.take, b.take) << "step " << step;
            EXPECT_TRUE(SameRows(a.takePlan, b.takePlan)) << "step " << step;
            EXPECT_TRUE(SameRows(a.turnPlan, b.turnPlan)) << "step " << step;
            EXPECT_EQ(a.discard, b.discard) << "step " << step;
            EXPECT_EQ(a.ask, b.ask) << "step " << step;
            checked++;
        }
    }
    EXPECT_GT(checked, 20);
}

// The searches' running facts as rows open, grow and complete. With the score check on, every
// plan a search scores is read afresh and compared (an assertion where they differ), and the
// check changes no decision: rows opened from nothing by three naturals or a pair and a wild
// card, rows of 3 to 5 grown, rows of 6 made natural and mixed canastas, canastas grown, under an
// unfrozen and a frozen pile, melded or not, for every skill.
TEST_F(CanastaAITest, RunningPlanFactsHoldAsRowsOpenGrowAndComplete) {
    const struct {
        std::vector<std::pair<int, const char*>> rows;
        const char* hand;
        bool melded = true;
    } cases[] = {
        {{}, "4C 4D 4H 5C 5D 6C 2C JoD 7S 7C 3C KD QS 8H"},
        {{{8, "8C 8D 8H 8S 8C 8D"}, {9, "9C 9D 2H 9S 9H 9D"}, {5, "5C 5D 5H 5S 5C"}},
         "8H 9C 9S 10C 10D JoC 5S 5D KD QH"},
        {{{7, "7C 7D 7H 7S 7C 7D 7H"}, {6, "6C 6D JoH 6S 6H 6D 6C 2S"}, {11, "JC JD JH"}},
         "7S 7C 6H JS JC 4C 4D 2D QH"},
        {{{10, "10C 10D 10H 10S"}, {12, "QC QD 2H"}}, "10C QS QH 4C 4D 4H 4S 9C 9D 2C 3S"},
        {{}, "KC KD KH AC AD JoC 2D 9S 9C 9D 5S 6H", false},
        // Five of a rank: the expert's discard target before its row opens.
        {{}, "9C 9D 9H 9S 9C 5D 6H 2S KD 3C"},
    };
    const char* piles[] = {"4H 5S 9D JS KH 6D", "4H 5S 2D JS KH 6D 7C 8D 10S QH AC 4D"};
    for (size_t at = 0; at < std::size(cases); at++) {
        const auto& c = cases[at];
        for (int row = CANASTA_FIRST_RANK_ROW; row <= CANASTA_LAST_RANK_ROW; row++) SetRow(state, 1, row, "");
        for (const auto& [row, cards] : c.rows) SetRow(state, 1, row, cards);
        state.Live().m_abHasMelded[1] = c.melded ? 1 : 0;
        for (const char* pile : piles) {
            for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
                SetPile(state, pile);
                SetHand(state, CANASTA_WEST, c.hand);
                ExpectTheCheckChangesNoTurn(
                    skill, 7,
                    "case " + std::to_string(at) + " pile " + pile + " skill " + std::to_string(skill));
            }
        }
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

// Going out places each wild card on the row of 3 to 6 cards with the most naturals, until it
// holds three: a natural first, then wild cards one by one, each finding the row again. The
// canasta on the table holds three wild cards already.
TEST_F(CanastaAITest, GoingOutPutsWildCardsOnARowUntilItHoldsThree) {
    SetRow(state, 1, 8, "8C 8D 8H 8S JoC 2H 2C");
    SetRow(state, 1, 13, "KC KD KH");
    SetRow(state, 1, 6, "6C 6D 6H");
    const struct {
        const char* hand;
        bool out;
    } cases[] = {
        {"JoD 2D 2S 5S", true},
        {"KS JoD 2D 2S 5S", true},
        {"KS 6S JoD 2D 2S JoH 2C 5S", true},
        {"JoD 2D 2S 2C JoH 2H 2S 5S", false},
    };
    for (const auto& c : cases) {
        SetHand(state, CANASTA_WEST, c.hand);
        EXPECT_EQ(ai.ShouldAskToGoOut(CANASTA_WEST, CANASTA_SKILL_BEGINNER), c.out) << c.hand;
    }
}

// The searches place a wild card after a natural whatever lower ranks are held besides: none, one
// (which cannot start a row alone) or two. The row of five kings takes a natural and the joker
// and makes a canasta, for every skill.
TEST_F(CanastaAITest, ACanastaIsMadeWithANaturalAndAWildCardWhateverLowerRanksAreHeld) {
    SetRow(state, 1, KING, "KC KD KH KS KC");
    SetPile(state, "4H 5S 9D JS KH 6D");
    for (const char* hand : {"KD JoC 3C 3S", "KD 7C JoC 3C 3S", "KD 7C 9H JoC 3C 3S"}) {
        for (int skill = CANASTA_SKILL_BEGINNER; skill <= CANASTA_SKILL_EXPERT; skill++) {
            SetHand(state, CANASTA_WEST, hand);
            SeedSelfPlayRandom(3);
            ai.PlanTurn(CANASTA_WEST, plan, skill);
            const CanastaMeldPlan& best = ai.GetBestPlan();
            EXPECT_EQ(best.Total(KING), 7) << hand << " skill " << skill;
            EXPECT_EQ(best.Jokers(KING), 1) << hand << " skill " << skill;
        }
    }
    EXPECT_EQ(CountInLog("Assert: "), 0);
}

}  // namespace canastaai_tests
