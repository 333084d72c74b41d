// Counting hands and cribs, and the pegging scorer, over plain cards.
#include <gtest/gtest.h>

#include <cstdint>

#include "Card/cribbage/cribbagecounter.h"
#include "tests/Card/cribbage/cribbagetesttable.h"

namespace cribbagecounter_tests {

using namespace cribbage_test;

struct CountCase {
    const char* cards;  // four cards, then the starter (for a crib: any order)
    bool isCrib;
    int fifteens, pairs, flush, runs, nobs;
};

TEST(CribbageCounterTest, HandsAndCribsCountPartByPart) {
    const CountCase cases[] = {
        // Three fives and the jack of the starter's suit with a fifth five: 29.
        {"5H 5C 5S JD 5D", false, 16, 12, 0, 0, 1},
        // A double run of four with a pair.
        {"3H 4C 4S 5D 6C", false, 4, 2, 0, 8, 0},
        // A double run of three.
        {"10H 10C JS QD 2C", false, 0, 2, 0, 6, 0},
        {"AH 2H 3H 4H 5H", false, 2, 0, 5, 5, 0},
        // A hand's four-card flush; the starter of another suit.
        {"2H 4H 6H 8H KC", false, 0, 0, 4, 0, 0},
        // The crib needs all five.
        {"2H 4H 6H 8H KC", true, 0, 0, 0, 0, 0},
        {"2H 4H 6H 8H KH", true, 0, 0, 5, 0, 0},
        // Three of a kind and a pair; a triple run; a double double run.
        {"7H 7C 7S 9D 9C", false, 0, 8, 0, 0, 0},
        {"9H 9C 9S 10D JC", false, 0, 6, 0, 9, 0},
        {"6H 6C 7S 7D 8C", false, 4, 4, 0, 12, 0},
        // Crib nobs wherever the jack sorts; the starter jack itself is no nobs.
        {"AC 3D JC KS 3C", true, 0, 2, 0, 0, 1},
        {"JC 2D 4H 9S JH", true, 2, 2, 0, 0, 0},
        // Aces are low only.
        {"QH KC AS 2D 3C", false, 4, 0, 0, 3, 0},
        {"QH KC AS 4D 7C", false, 4, 0, 0, 0, 0},
    };
    for (const CountCase& c : cases) {
        CardCode cards[CRIBBAGE_COUNT_CARDS];
        CardsOf(c.cards, cards, CRIBBAGE_COUNT_CARDS);
        CribbageCountParts parts;
        const int total = CribbageCounter::CountCards(cards, cards[4], c.isCrib, &parts);
        EXPECT_EQ(parts.m_nFifteenPoints, c.fifteens) << c.cards;
        EXPECT_EQ(parts.m_nPairPoints, c.pairs) << c.cards;
        EXPECT_EQ(parts.m_nFlushPoints, c.flush) << c.cards << (c.isCrib ? " crib" : "");
        EXPECT_EQ(parts.m_nRunPoints, c.runs) << c.cards;
        EXPECT_EQ(parts.m_nNobsPoints, c.nobs) << c.cards;
        EXPECT_EQ(total, c.fifteens + c.pairs + c.flush + c.runs + c.nobs) << c.cards;
    }
    CardCode cards[CRIBBAGE_COUNT_CARDS];
    CardsOf("5H 5C 5S JD 5D", cards, CRIBBAGE_COUNT_CARDS);
    EXPECT_EQ(CribbageCounter::CountCards(cards, cards[4], false), 29);
    CardsOf("3H 4C 4S 5D 6C", cards, CRIBBAGE_COUNT_CARDS);
    EXPECT_EQ(CribbageCounter::CountCards(cards, cards[4], false), 14);
    CardsOf("10H 10C JS QD 2C", cards, CRIBBAGE_COUNT_CARDS);
    int runs = 0;
    EXPECT_EQ(CribbageCounter::CountCards(cards, cards[4], false, nullptr, &runs), 8);
    EXPECT_EQ(runs, 2);
}

// Every hand of four with every starter of the 48 left: 270,725 x 48 combinations.
TEST(CribbageCounterTest, EveryHandWithEveryStarterCountsAsTheKnownTable) {
    CardCode pack[52];
    for (int i = 0; i < 52; i++) pack[i] = MakeCard(i % 13 + 1, i / 13 + 1);
    int64_t seen[30] = {};
    int64_t total = 0;
    CardCode cards[CRIBBAGE_COUNT_CARDS];
    for (int a = 0; a < 52; a++)
        for (int b = a + 1; b < 52; b++)
            for (int c = b + 1; c < 52; c++)
                for (int d = c + 1; d < 52; d++) {
                    cards[0] = pack[a];
                    cards[1] = pack[b];
                    cards[2] = pack[c];
                    cards[3] = pack[d];
                    for (int s = 0; s < 52; s++) {
                        if (s == a || s == b || s == c || s == d) continue;
                        cards[4] = pack[s];
                        const int points = CribbageCounter::CountCards(cards, pack[s], false);
                        ASSERT_TRUE(points >= 0 && points <= 29) << points;
                        seen[points]++;
                        total++;
                    }
                }
    EXPECT_EQ(total, 12994800);
    EXPECT_EQ(seen[29], 4);
    EXPECT_EQ(seen[28], 76);
    EXPECT_EQ(seen[0], 1009008);
    for (int never : {19, 25, 26, 27}) EXPECT_EQ(seen[never], 0) << never;
}

// The points of the last card of `sequence`, played after `earlier` (a finished sequence).
int PegLast(const char* earlier, const char* sequence, CribbagePegParts* parts = nullptr) {
    CribbageTrickInfo ti;
    CardCode cards[CRIBBAGE_PLAY_CARDS];
    CardsOf(earlier, cards, CRIBBAGE_PLAY_CARDS);
    for (CardCode card : cards)
        if (card != EMPTY_CARD) ti.Add(card);
    ti.count = 0;
    ti.m_nSequenceCards = 0;
    CardsOf(sequence, cards, CRIBBAGE_PLAY_CARDS);
    for (CardCode card : cards)
        if (card != EMPTY_CARD) ti.Add(card);
    return CribbageCounter::ScoreTrick(ti, parts);
}

TEST(CribbageCounterTest, ThePeggingScorerScoresTheLastCardOfTheSequence) {
    struct PegCase {
        const char* earlier;
        const char* sequence;
        int points;
    };
    const PegCase cases[] = {
        {"", "2H 3C 5S 5D", 4},               // fifteen and a pair
        {"10H 10C JS QD AS", "KD 3C 2H", 3},  // the eighth card to 15 and the last card
        {"2H 2C 2S 2D", "KD QC 8S 3H", 2},    // the eighth card to 31: no last card
        {"", "3H 4C 5S 5D", 2},               // the pair only
        {"", "5H 3C 4S", 3},                  // a run out of order
        {"", "QH KC AS", 0},                  // aces are low
        {"", "AH 2C 3S 4D 5H 6C 7S", 7},      // a run of seven
        {"", "4H 4C 4S", 6},                  // pair royal
        {"", "2H 2C 2S 2D", 12},              // double pair royal
        {"", "KH QC 8S", 0},
        {"5C 6D", "7H", 0},  // no reach past a reset
        {"9C 9D", "9H", 0},
        {"", "JH 5D", 2},  // fifteen
        {"", "10H JD QC", 3},
        {"", "2H 4C 3S AD", 4},  // runs of three then four
    };
    for (const PegCase& c : cases)
        EXPECT_EQ(PegLast(c.earlier, c.sequence), c.points) << c.earlier << " | " << c.sequence;

    CribbagePegParts parts;
    EXPECT_EQ(PegLast("2H 2C 2S 2D", "KD 9C 6S 6H", &parts), 4);
    EXPECT_EQ(parts.m_nPegThirtyOne, 2);
    EXPECT_EQ(parts.m_nPegPairs, 2);
    EXPECT_EQ(parts.m_nPegLastCard, 0);
    EXPECT_EQ(PegLast("", "AH 2C 3S 4D 5H 6C 7S", &parts), 7);
    EXPECT_EQ(parts.m_nPegRun, 7);
}

}  // namespace cribbagecounter_tests
