// Gin melds and scoring: the grouping's preferences, lay-offs, undercut, gin, the Oklahoma spade
// doubling, the game end with boxes and shutout, and the grouping checked against a brute-force
// partition of random hands.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "Card/gin/ginstate.h"
#include "tests/Card/gin/gintesttable.h"
#include "tests/support/apptestfixture.h"

namespace ginstate_scoring_tests {

using namespace gin_test;

// Supplies only the game data; questions about the tutorial or the kind of player get the base
// class's answers.
class ScoringHost : public CardGameHost {
public:
    ScoringHost() { GinGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    uint8_t block[GIN_GAME_DATA_SIZE] = {};
};

// The groups of a grouping, each as a list of cards.
std::vector<std::vector<CardCode>> Groups(const CardCode* grouping) {
    // Each group is closed by one EMPTY_CARD, and an empty slot where a group should start ends
    // the grouping. So 5C, empty, 5D, empty, 5H 6H 7H, empty, empty reads as three groups. The
    // index is tested before each slot is read, because a full grouping may have no closer.
    std::vector<std::vector<CardCode>> groups;
    for (int at = 0; at < GIN_GROUPING_SIZE && grouping[at] != EMPTY_CARD;) {
        std::vector<CardCode> group;
        while (at < GIN_GROUPING_SIZE && grouping[at] != EMPTY_CARD) group.push_back(grouping[at++]);
        groups.push_back(group);
        // Steps over the closer to the start of the next group.
        at++;
    }
    return groups;
}

// The groups are compared in order, and so are the cards within them. Lone cards and melds come
// out by rising rank, and a set runs clubs, diamonds, hearts, spades. In the third case the full
// run 3S to 7S would strand 7C 7D for 14, while the cut run leaves nothing.
TEST(GinGrouping, TheLeastDeadwoodGroupingWinsAsTheExamplesShow) {
    struct Case {
        const char* hand;
        int deadwood;
        std::vector<const char*> groups;
    };
    const Case cases[] = {
        // The run leaves the two fives (10), the set would leave 6H 7H (13).
        {"5C 5D 5H 6H 7H", 10, {"5C", "5D", "5H 6H 7H"}},
        // Reached through the set of three that leaves 7H out.
        {"7C 7D 7H 7S 8H 9H", 0, {"7C 7D 7S", "7H 8H 9H"}},
        // The run is cut to 3S..6S so that the sevens make a set.
        {"3S 4S 5S 6S 7S 7C 7D", 0, {"3S 4S 5S 6S", "7C 7D 7S"}},
        {"AC 2C 3C KD KH KS KC", 0, {"AC 2C 3C", "KC KD KH KS"}},
        // No wrap past the king, and the ace is low.
        {"QH KH AH", 21, {"AH", "QH", "KH"}},
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        CardCode hand[GIN_HAND_SIZE];
        SetCards(hand, GIN_HAND_SIZE, c.hand);
        CardCode grouping[GIN_GROUPING_SIZE];
        // Starts at a value no hand can have, so the empty hand's 0 must really have been written
        // by GroupCards.
        int deadwood = -1;
        // The second argument is the knocker's grouping to lay off on; null means that nothing is
        // laid off.
        GinState::GroupCards(hand, nullptr, &deadwood, grouping);
        EXPECT_EQ(deadwood, c.deadwood) << c.hand;
        std::vector<std::vector<CardCode>> expected;
        for (const char* group : c.groups) expected.push_back(CardsOf(group));
        EXPECT_EQ(Groups(grouping), expected) << c.hand;
    }
}

TEST(GinGrouping, TheQuestionsOnAGroupingFindItsMeldsAndDeadwood) {
    CardCode hand[GIN_HAND_SIZE];
    // Groups into four nines, the run 4H to 7H, and the loose cards 2D, QS and KC, worth 2 + 10 +
    // 10 = 22.
    SetCards(hand, GIN_HAND_SIZE, "9C 9D 9H 9S 4H 5H 6H 7H KC 2D QS");
    CardCode g[GIN_GROUPING_SIZE];
    int deadwood = 0;
    GinState::GroupCards(hand, nullptr, &deadwood, g);
    EXPECT_EQ(deadwood, 22);
    EXPECT_EQ(GinState::CountDeadwoodCards(g, nullptr), 3);
    EXPECT_EQ(GinState::CountDeadwoodWithRank(g, 2, nullptr), 1);
    // QS and KC both count 10, so the higher rank decides.
    EXPECT_EQ(GinState::GetHighestDeadwoodCard(g, nullptr), CardOf("KC"));
    EXPECT_TRUE(GinState::IsDeadwoodCard(g, CardOf("QS")));
    EXPECT_FALSE(GinState::IsDeadwoodCard(g, CardOf("9S")));
    int start = -1;
    EXPECT_TRUE(GinState::IsInRun(g, CardOf("6H"), &start));
    // The start index points to the first card of the group and not to the card asked about.
    EXPECT_EQ(g[start], CardOf("4H"));
    EXPECT_TRUE(GinState::IsInSet(g, CardOf("9H"), &start));
    EXPECT_FALSE(GinState::IsInSet(g, CardOf("6H"), nullptr));
    EXPECT_TRUE(GinState::IsSpareCard(g, CardOf("9D")));  // a set of four gives one away
    EXPECT_TRUE(GinState::IsSpareCard(g, CardOf("2D")));
    // Taking 5H out of 4H 5H 6H 7H would leave no run of three with 4H in it.
    EXPECT_FALSE(GinState::IsSpareCard(g, CardOf("5H")));
    // Both the nines and the heart run have four cards, so only the size found is checked and not
    // which group it is.
    EXPECT_TRUE(GinState::FindGroupOfSize(g, 4, &start));
    EXPECT_EQ(GinState::GroupSize(g, start), 4);
    EXPECT_FALSE(GinState::FindGroupOfSize(g, 5, &start));
}

// A grouping whose last slot holds a card, with no closer after it: every reader stops at the
// grouping's end (the sanitizers see a read past this array).
TEST(GinGrouping, AGroupingFullToItsLastSlotIsReadWithinIt) {
    CardCode g[GIN_GROUPING_SIZE];
    SetCards(g, GIN_GROUPING_SIZE, "4H 5H 6H");
    // The layout is the run in slots 0 to 2, a closer, a long block of twos, another closer, then
    // KC in the last slot. The repeated twos are no real meld, but they count as one because a
    // group of three or more holds no deadwood.
    std::fill(g + 3, g + GIN_GROUPING_SIZE, MakeCard(TWO, CLUBS));
    g[3] = EMPTY_CARD;
    g[GIN_GROUPING_SIZE - 2] = EMPTY_CARD;
    g[GIN_GROUPING_SIZE - 1] = CardOf("KC");
    EXPECT_EQ(GinState::GroupSize(g, GIN_GROUPING_SIZE - 1), 1);
    EXPECT_EQ(GinState::CountDeadwood(g, nullptr, nullptr), 10) << "the twos are one group";
    EXPECT_EQ(GinState::CountDeadwoodCards(g, nullptr), 1);
    EXPECT_EQ(GinState::GetHighestDeadwoodCard(g, nullptr), CardOf("KC"));
    EXPECT_TRUE(GinState::IsDeadwoodCard(g, CardOf("KC")));
    EXPECT_FALSE(GinState::IsInRun(g, CardOf("KC"), nullptr));
    EXPECT_FALSE(GinState::IsInSet(g, CardOf("KC"), nullptr));
    // A lone KC is not a run, so QC cannot join it. 7H extends 4H 5H 6H, which shows that melds
    // ahead of the full tail are still found.
    EXPECT_FALSE(GinState::CanLayOff(CardOf("QC"), g, g));
    EXPECT_TRUE(GinState::CanLayOff(CardOf("7H"), g, g));
}

TEST(GinGrouping, ALayOffIsOneCardOrTwoChainedThroughTheRunsEnd) {
    CardCode knocker[GIN_HAND_SIZE];
    // The knocker melds 5D 6D 7D, the three jacks and AS 2S 3S, with 4C left over. Lay-offs can go
    // on these melds only.
    SetCards(knocker, GIN_HAND_SIZE, "5D 6D 7D JC JH JS AS 2S 3S 4C");
    CardCode kg[GIN_GROUPING_SIZE];
    GinState::GroupCards(knocker, nullptr, nullptr, kg);
    struct Case {
        const char* defender;
        int deadwood;
        int laidOff;
    };
    // In the first case the loose cards are 3 + 4 + 10 + 2 = 19. 4D joins 5D and then 3D joins 4D,
    // taking off 7 and leaving 12. In the second, breaking up the fours to lay off 3D and 4D would
    // strand 4C and 4H for 28, so the set stays and 23 remains.
    const Case cases[] = {
        {"3D 4D KC KD KH 8C 9C 10C QS 2H", 12, 7},  // 3D and 4D both go
        {"3D 4C 4H 4D KC KD KH QS 2H 8S", 23, 0},   // 4D in a set: 3D alone does not
        {"8D 9D JD KC KD KH 2C 2H 4H 6S", 14, 27},  // 8D 9D on the run, JD on the jacks
        {"4S 5S 10D KC KD KH QH QC QD 2H", 12, 9},  // 4S and 5S onto AS..3S
    };
    for (const Case& c : cases) {
        CardCode defender[GIN_HAND_SIZE];
        SetCards(defender, GIN_HAND_SIZE, c.defender);
        CardCode dg[GIN_GROUPING_SIZE];
        int deadwood = 0;
        // Given the knocker's grouping, GroupCards looks for the least deadwood after lay-offs,
        // which may differ from the best grouping of the hand alone.
        GinState::GroupCards(defender, kg, &deadwood, dg);
        int laid = 0;
        // Counts the finished grouping again, so the figure GroupCards reports must match the
        // groups it wrote, and yields the points laid off as well.
        EXPECT_EQ(GinState::CountDeadwood(dg, kg, &laid), deadwood) << c.defender;
        EXPECT_EQ(deadwood, c.deadwood) << c.defender;
        EXPECT_EQ(laid, c.laidOff) << c.defender;
    }
}

class GinScoringTest : public dravo_test::AppSandboxTest {
protected:
    // A dealt hand with South and North holding the given cards, `knocker` having knocked, and
    // the stock not run down.
    void Knocked(const char* south, const char* north, int knocker, const char* up = "KC") {
        // An empty stock text and a fill that leaves nothing out give a long stock, so scoring is
        // not cut short by the tie for a stock run down.
        StartHand(m_state, 0, south, north, "", up, 9);
        FillStock(m_state, 0);
        m_state.Block().m_nKnocker = knocker;
    }

    ScoringHost m_host;
    GinState m_state{&m_host};
};

TEST_F(GinScoringTest, HandsScoreByDeadwoodWithGinAndUndercutBonuses) {
    struct Case {
        const char* what;
        const char* south;  // the knocker
        const char* north;
        int winner;
        int handScore;
        int southDeadwood;
        int northDeadwood;
    };
    // An undercut pays 25 plus the difference, and equal deadwood is enough: 25 + 5 - 5 = 25. Gin
    // pays 25 plus the defender's deadwood, so 12 gives 37, and gin against 0 still wins for the
    // knocker. An ordinary knock pays the difference alone, 10 - 5 = 5.
    const Case cases[] = {
        {"knock 5 against 5: undercut", "AD 2D 3D 4C 5C 6C 9H 10H JH 5S", "2S 3S 4S 7C 7D 7H 10S JS QS 5H", 1,
         25, 5, 5},
        {"gin 0 against 0", "AD 2D 3D 4C 5C 6C 9H 10H JH QH", "2S 3S 4S 7C 7D 7H 10S JS QS KS", 0, 25, 0, 0},
        {"knock 5 against 10", "AD 2D 3D 4C 5C 6C 9H 10H JH 5S", "2S 3S 4S 7C 7D 7H 10S JS QS KD", 0, 5, 5,
         10},
        // 8H would lay off on a knock, but nothing is laid off on a gin.
        {"gin against 12", "AD 2D 3D 4C 5C 6C 9H 10H JH QH", "2S 3S 4S 5S 7C 7D 7H 8H 3H AC", 0, 37, 0, 12},
    };
    for (const Case& c : cases) {
        // Starts a new match on each pass, which is why the winner's hands won is 1 and the hands
        // total equals this one score.
        Knocked(c.south, c.north, 0);
        m_state.ScoreHand();
        EXPECT_EQ(m_state.GetHandWinner(), c.winner) << c.what;
        EXPECT_EQ(m_state.Player(c.winner).m_nHandScore, c.handScore) << c.what;
        EXPECT_EQ(m_state.Player(GinState::Opponent(c.winner)).m_nHandScore, 0) << c.what;
        EXPECT_EQ(m_state.Player(0).m_nDeadwood, c.southDeadwood) << c.what;
        EXPECT_EQ(m_state.Player(1).m_nDeadwood, c.northDeadwood) << c.what;
        EXPECT_EQ(m_state.Player(c.winner).m_nHandsWon, 1) << c.what;
        EXPECT_EQ(m_state.Player(c.winner).m_nHandsTotal, c.handScore) << c.what;
        // The winner of a hand becomes the dealer.
        EXPECT_EQ(m_state.GetDealer(), c.winner) << c.what;
        EXPECT_EQ(m_state.IsUndercut(), c.winner == 1) << c.what;
        EXPECT_EQ(m_state.IsGin(), c.southDeadwood == 0) << c.what;
    }
}

TEST_F(GinScoringTest, ASpadeTurnedUpInOklahomaCountsTheHandDouble) {
    const char* const knocker = "AD 2D 3D 4C 5C 6C 9H 10H JH 2H";  // 2
    const char* const defender = "2S 3S 4S 5S 7C 7D 7H KD AH AC";  // 12, nothing to lay off
    const char* const gin = "AD 2D 3D 4C 5C 6C 9H 10H JH QH";
    const char* const twelve = "2S 3S 4S 5S 7C 7D 7H 8H 3H AC";
    struct Case {
        int variant;
        const char* south;
        const char* north;
        const char* up;
        int spadeBonus;
        int handScore;
    };
    // The bonus equals the hand's score before doubling: 12 - 2 = 10 becomes 20, and gin at 25 +
    // 12 = 37 becomes 74. Both the Oklahoma variant and a spade up card are needed, as the last
    // two rows show.
    const Case cases[] = {
        {GIN_VARIANT_OKLAHOMA, knocker, defender, "KS", 10, 20},
        {GIN_VARIANT_OKLAHOMA, gin, twelve, "KS", 37, 74},
        {GIN_VARIANT_OKLAHOMA, gin, twelve, "KC", 0, 37},
        {GIN_VARIANT_GIN, gin, twelve, "KS", 0, 37},
    };
    for (const Case& c : cases) {
        m_state.SetGinVariant(c.variant);
        Knocked(c.south, c.north, 0, c.up);
        m_state.ScoreHand();
        EXPECT_EQ(m_state.Player(0).m_nSpadeBonus, c.spadeBonus) << c.south << " " << c.up;
        EXPECT_EQ(m_state.Player(0).m_nHandScore, c.handScore) << c.south << " " << c.up;
    }
}

TEST_F(GinScoringTest, TheGameEndsPast99WithBoxesGameBonusAndShutoutDoubling) {
    for (bool shutout : {false, true}) {
        // South knocks and wins 10 more, for 104 from three hands.
        Knocked("AD 2D 3D 4C 5C 6C 9H 10H JH 2H", "2S 3S 4S 5S 7C 7D 7H KD AH AC", 0);
        // The earlier score has to be written after Knocked, which starts a new match, and before
        // ScoreHand adds the third hand.
        m_state.Player(0).m_nHandsWon = 2;
        m_state.Player(0).m_nHandsTotal = 94;
        m_state.Player(1).m_nHandsWon = shutout ? 0 : 1;
        m_state.Player(1).m_nHandsTotal = shutout ? 0 : 23;
        m_state.Player(0).m_nMatchTotal = 40;
        m_state.Player(1).m_nMatchTotal = 70;
        m_state.ScoreHand();
        ASSERT_EQ(m_state.Player(0).m_nHandsTotal, 104);
        EXPECT_TRUE(m_state.IsGameWon());
        const GinPlayerRecord& w = m_state.Player(0);
        const GinPlayerRecord& l = m_state.Player(1);
        EXPECT_EQ(w.m_nGamesWon, 1);
        // Each hand won is a box of 25, so three give 75, and 104 + 75 + 100 = 279. The loser's
        // single hand makes 23 + 25 = 48 without a game bonus.
        EXPECT_EQ(w.m_nBoxBonus, 75);
        EXPECT_EQ(w.m_nGameBonus, 100);
        EXPECT_EQ(w.m_nGameTotal, 279);
        EXPECT_EQ(l.m_nGameBonus, 0);
        EXPECT_EQ(l.m_nGameTotal, shutout ? 0 : 48);
        EXPECT_EQ(w.m_nShutoutBonus, shutout ? 279 : 0);
        // Only the winner's match total grows, by the difference of the game totals: 279 - 48 =
        // 231. Against a loser with no hands won, the 279 is doubled to 558 instead.
        EXPECT_EQ(w.m_nMatchTotal, 40 + (shutout ? 558 : 231));
        EXPECT_EQ(l.m_nMatchTotal, 70);
    }
}

TEST_F(GinScoringTest, ScoringOutsideAFinishedHandChangesNothing) {
    StartHand(m_state, 0, "AD 2D 3D 4C 5C 6C 9H 10H JH 2H", "2S 3S 4S 7C 7D 7H 10S JS KD 2C", "", "KC", 9);
    FillStock(m_state, 0);
    // A copy by value, so it keeps the old figures whatever ScoreHand does to the live block.
    // Nobody has knocked and the stock is long, so the hand is not finished and the call is
    // refused with an assert.
    const GinStateBlock before = m_state.Block();
    m_state.ScoreHand();
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_EQ(m_state.Player(0).m_nDeadwood, before.m_aPlayers[0].m_nDeadwood);
    EXPECT_EQ(m_state.GetDealer(), before.m_nDealer);
}

TEST_F(GinScoringTest, AKnockIsTestedAgainstTheHandsLimitNotTheTarget) {
    StartHand(m_state, 0, "AD 2D 3D 4C 5C 6C 9H 10H JH 5S KS", "2S 3S 4S 7C 7D 7H 10S JS KD 2C", "", "KC", 9);
    // The target of 2 is below the 5 that South can reach, so a knock that obeyed the target would
    // fail here.
    m_state.SetKnockTarget(0, 2);
    int deadwood = 0;
    // Without KS only 5S is loose, for 5; without 5S the king stays, for 10, which just meets the
    // limit. Throwing JH breaks the heart run and leaves 9 + 10 + 5 + 10 = 34.
    EXPECT_TRUE(m_state.CanKnock(0, CardOf("KS"), &deadwood));
    EXPECT_EQ(deadwood, 5);
    EXPECT_TRUE(m_state.CanKnock(0, CardOf("5S"), &deadwood));
    EXPECT_EQ(deadwood, 10);
    EXPECT_FALSE(m_state.CanKnock(0, CardOf("JH"), &deadwood));
    m_state.Block().m_nKnockLimit = 4;
    EXPECT_FALSE(m_state.CanKnock(0, CardOf("KS"), nullptr));
}

TEST_F(GinScoringTest, AHandMayKnockOnlyWhenSomeDiscardLeavesTheLimit) {
    // 5 left after the king goes: a knock at 9 and at 5, none at 4.
    StartHand(m_state, 0, "AD 2D 3D 4C 5C 6C 9H 10H JH 5S KS", "2S 3S 4S 7C 7D 7H 10S JS KD 2C", "", "KC", 9);
    EXPECT_TRUE(m_state.MayKnock(0));
    // The limit is inclusive: the best discard, KS, leaves exactly 5.
    m_state.Block().m_nKnockLimit = 5;
    EXPECT_TRUE(m_state.MayKnock(0));
    m_state.Block().m_nKnockLimit = 4;
    EXPECT_FALSE(m_state.MayKnock(0));
    // High deadwood: no discard brings it under the limit.
    StartHand(m_state, 0, "AD 3C 5H 7S 9D JC KH 2S 4D 6H 8C", "2D 3S 4S 7C 7D 7H 10S JS KD 2C", "", "KC", 9);
    // The eleven cards hold no meld and add up to 65, so even throwing a ten-point card leaves 55.
    EXPECT_FALSE(m_state.MayKnock(0));
}

// The least deadwood of a hand by trying every set of disjoint melds.
int BruteForceDeadwood(const std::vector<CardCode>& cards) {
    // Card i of the hand is bit i of a mask, so a meld, or any part of the hand, is one unsigned
    // number.
    const int n = static_cast<int>(cards.size());
    const auto indexOf = [&](int rank, int suit) {
        for (int i = 0; i < n; i++)
            if (cards[i] == MakeCard(rank, suit)) return i;
        return -1;
    };
    std::vector<unsigned> melds;
    for (int i = 0; i < n; i++) {
        // Runs starting at card i.
        unsigned run = 1u << i;
        // Grows the run one rank at a time and records each length from three up. From 5H with 6H
        // 7H 8H present it stores 5H to 7H and 5H to 8H; 6H to 8H comes from the pass that starts
        // at 6H. The ace is rank 1 and nothing follows the king, so runs do not wrap.
        for (int length = 2;; length++) {
            const int next = indexOf(GetRank(cards[i]) + length - 1, GetSuit(cards[i]));
            if (next < 0) break;
            run |= 1u << next;
            if (length >= 3) melds.push_back(run);
        }
    }
    // Sets are found by testing each choice of three or four cards for a single rank. The cards of
    // a hand are distinct, so equal ranks mean different suits.
    for (unsigned mask = 1; mask < (1u << n); mask++) {
        const int size = __builtin_popcount(mask);
        if (size < 3 || size > 4) continue;
        int rank = -1;
        bool set = true;
        for (int i = 0; i < n && set; i++) {
            if (!(mask & (1u << i))) continue;
            if (rank < 0) rank = GetRank(cards[i]);
            set = GetRank(cards[i]) == rank;
        }
        if (set) melds.push_back(mask);
    }
    // best[mask] is the least deadwood of the cards in mask alone, and the empty mask costs 0.
    std::vector<int> best(1u << n, 0);
    // Counting upwards works because removing cards from a mask gives a smaller number, whose
    // answer is already known.
    for (unsigned mask = 1; mask < (1u << n); mask++) {
        // The lowest card is either deadwood or part of some meld, so trying it alone and then in
        // each meld that contains it and fits inside the mask covers every partition.
        const int low = __builtin_ctz(mask);
        int value = GinState::GetCardValue(cards[low]) + best[mask & ~(1u << low)];
        for (unsigned meld : melds)
            if ((meld & (1u << low)) && (meld & mask) == meld) value = std::min(value, best[mask & ~meld]);
        best[mask] = value;
    }
    return best[(1u << n) - 1];
}

TEST(GinGrouping, TheGroupingsDeadwoodIsTheLeastOfEveryPartitionOfRandomHands) {
    std::mt19937 random(20261216);
    std::vector<CardCode> pack;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        for (int rank = 1; rank <= KING; rank++) pack.push_back(MakeCard(rank, suit));
    for (int round = 0; round < 3000; round++) {
        // Small packs make melds likely.
        const int ranks = 4 + round % 10;
        // The top rank runs from 4 to 13, and every third round uses the full pack. The smallest
        // pool has 4 ranks of 4 suits, 16 cards, which is enough for the eleven taken below.
        std::vector<CardCode> pool;
        for (CardCode card : pack)
            if (GetRank(card) <= ranks || round % 3 == 0) pool.push_back(card);
        std::shuffle(pool.begin(), pool.end(), random);
        // Ten cards are a hand between turns and eleven a hand after a draw. With ten, the zeroed
        // last slot of the array marks the end.
        const int count = round % 2 == 0 ? 10 : 11;
        std::vector<CardCode> cards(pool.begin(), pool.begin() + count);
        CardCode hand[GIN_HAND_SIZE] = {};
        std::copy(cards.begin(), cards.end(), hand);
        CardCode grouping[GIN_GROUPING_SIZE];
        int deadwood = -1;
        GinState::GroupCards(hand, nullptr, &deadwood, grouping);
        ASSERT_EQ(deadwood, BruteForceDeadwood(cards)) << "round " << round;
        // The grouping holds every card once, and its own count agrees.
        std::vector<CardCode> grouped;
        for (const auto& group : Groups(grouping)) {
            // A pair is no meld, so two cards of one rank must come out as two single groups.
            EXPECT_TRUE(group.size() == 1 || group.size() >= 3);
            grouped.insert(grouped.end(), group.begin(), group.end());
        }
        // Grouping changes the order of the cards, so both lists are sorted before they are
        // compared; a lost or doubled card then shows.
        std::sort(grouped.begin(), grouped.end());
        std::sort(cards.begin(), cards.end());
        ASSERT_EQ(grouped, cards) << "round " << round;
        EXPECT_EQ(GinState::CountDeadwood(grouping, nullptr, nullptr), deadwood);
    }
}

}  // namespace ginstate_scoring_tests
