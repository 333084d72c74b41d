// Cribbage scoring over plain cards: counting a hand or the crib with its starter, and scoring
// the last card of a pegging sequence. Pure functions: the rules state records what they find,
// the computer player tries plays out with them, and either can be called on its own.
#pragma once

#include <cstdint>

#include "shell/card/cardcode.h"

constexpr int CRIBBAGE_COUNT_CARDS = 5;
constexpr int CRIBBAGE_PLAY_CARDS = 8;

// What one count scored, part by part.
struct CribbageCountParts {
    uint8_t m_nFifteenPoints = 0;
    uint8_t m_nPairPoints = 0;
    uint8_t m_nFlushPoints = 0;  // 0, 4 or 5
    uint8_t m_nRunPoints = 0;
    uint8_t m_nNobsPoints = 0;
    int Total() const {
        return m_nFifteenPoints + m_nPairPoints + m_nFlushPoints + m_nRunPoints + m_nNobsPoints;
    }
};

// What one pegging play scored, part by part.
struct CribbagePegParts {
    uint8_t m_nPegFifteen = 0;
    uint8_t m_nPegThirtyOne = 0;
    uint8_t m_nPegPairs = 0;  // 2, 6 or 12
    uint8_t m_nPegRun = 0;    // run length, 3 to 7
    uint8_t m_nPegLastCard = 0;
};

// The pegging so far, as the scorer reads it: every card of the hand in playing order, how many
// of the last ones make the current sequence, and its count.
struct CribbageTrickInfo {
    CardCode m_aPlayed[CRIBBAGE_PLAY_CARDS] = {};
    int32_t m_nSequenceCards = 0;
    int32_t count = 0;
    int32_t m_aPlayedRanks[CRIBBAGE_PLAY_CARDS] = {};
    int32_t m_nCardsPlayed = 0;

    // The card follows the others: false, and nothing changed, when all eight are played.
    bool Add(CardCode card);
};

class CribbageCounter {
public:
    // The rank, and 10 for ranks above 10.
    static int GetCardValue(CardCode card) { return ValueOfRank(GetRank(card)); }
    static int ValueOfRank(int rank) { return rank > 10 ? 10 : rank; }

    // Five cards with the starter among them: a hand's four in playing order then the starter,
    // or the crib with the starter sorted in. A hand scores a flush of its first four cards,
    // the crib only one of all five.
    static int CountCards(const CardCode cards[CRIBBAGE_COUNT_CARDS], CardCode starter, bool isCrib,
                          CribbageCountParts* parts = nullptr, int* runs = nullptr);
    static int CountFifteens(const CardCode cards[CRIBBAGE_COUNT_CARDS]);
    static int CountPairs(const CardCode cards[CRIBBAGE_COUNT_CARDS]);
    // `runs` gets the number of runs found.
    static int CountRuns(const CardCode cards[CRIBBAGE_COUNT_CARDS], int* runs = nullptr);
    static int CountFlush(const CardCode cards[CRIBBAGE_COUNT_CARDS], bool isCrib);
    // The jack of the starter's suit held beside the starter.
    static int CountNobs(const CardCode cards[CRIBBAGE_COUNT_CARDS], CardCode starter);
    // n different ranks in a row (ace low), n from 3 to 7.
    static bool IsRun(const int* ranks, int n);

    // Points of the last card of the sequence; `parts`, when given, gets the breakdown.
    static int ScoreTrick(const CribbageTrickInfo& ti, CribbagePegParts* parts = nullptr);
    static int ScoreTrickPairs(const CribbageTrickInfo& ti);
    static int ScoreTrickRun(const CribbageTrickInfo& ti);
};
