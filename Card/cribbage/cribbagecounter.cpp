/*
 * Scores cribbage cards in two settings: a five-card hand or crib through CountCards, and the last
 * card pegged through ScoreTrick. CountCards adds up independent counts, and the starter must
 * stand at index 4 as well as being passed on its own. For pegging, CribbageTrickInfo::Add first
 * records the card, then ScoreTrick looks back from the end of the play history. The number of
 * cards in the current sequence limits how far back it looks.
 */
#include "Card/cribbage/cribbagecounter.h"

// A full history returns false and changes nothing. The sum is not checked against 31 here, so the
// caller must know that the card fits.
bool CribbageTrickInfo::Add(CardCode card) {
    if (m_nCardsPlayed < 0 || m_nCardsPlayed >= CRIBBAGE_PLAY_CARDS) return false;
    count += CribbageCounter::GetCardValue(card);
    m_nSequenceCards++;
    m_aPlayedRanks[m_nCardsPlayed] = GetRank(card);
    m_aPlayed[m_nCardsPlayed] = card;
    m_nCardsPlayed++;
    return true;
}

// Fives in three suits with a jack, and the fourth five as starter in the jack's suit, give 16 for
// fifteens, 12 for pairs and 1 for nobs. `parts` and `runs` may be null.
int CribbageCounter::CountCards(const CardCode cards[CRIBBAGE_COUNT_CARDS], CardCode starter, bool isCrib,
                                CribbageCountParts* parts, int* runs) {
    CribbageCountParts p;
    p.m_nFifteenPoints = static_cast<uint8_t>(CountFifteens(cards));
    p.m_nPairPoints = static_cast<uint8_t>(CountPairs(cards));
    p.m_nRunPoints = static_cast<uint8_t>(CountRuns(cards, runs));
    p.m_nFlushPoints = static_cast<uint8_t>(CountFlush(cards, isCrib));
    p.m_nNobsPoints = static_cast<uint8_t>(CountNobs(cards, starter));
    if (parts) *parts = p;
    return p.Total();
}

int CribbageCounter::CountFifteens(const CardCode cards[CRIBBAGE_COUNT_CARDS]) {
    // ways[s]: the subsets of the cards so far whose values add up to s. No single card is 15,
    // so every way to 15 is a combination of two cards or more.
    int ways[16] = {1};
    for (int i = 0; i < CRIBBAGE_COUNT_CARDS; i++) {
        const int v = GetCardValue(cards[i]);
        // Going down from 15 uses each card once at most. Going up, a single five would first
        // reach 5, then build 10 and 15 on itself.
        for (int s = 15; s >= v; s--) ways[s] += ways[s - v];
    }
    return 2 * ways[15];
}

int CribbageCounter::CountPairs(const CardCode cards[CRIBBAGE_COUNT_CARDS]) {
    // Each pair of equal ranks is 2: three of a kind 6, four 12.
    int points = 0;
    for (int i = 0; i < CRIBBAGE_COUNT_CARDS; i++)
        for (int j = i + 1; j < CRIBBAGE_COUNT_CARDS; j++)
            if (GetRank(cards[i]) == GetRank(cards[j])) points += 2;
    return points;
}

// Order does not matter. Distinct ranks follow one another exactly when their distances from the
// lowest add up to 0 + 1 + ... + (n - 1), the table's entry: 4, 6, 5 gives 15 - 12 = 3, while 4,
// 5, 7 gives 4 and fails.
bool CribbageCounter::IsRun(const int* ranks, int n) {
    static const int kSpread[8] = {0, 0, 0, 3, 6, 10, 15, 21};
    if (n < 3 || n > 7) return false;
    int low = ranks[0];
    int sum = 0;
    for (int i = 0; i < n; i++) {
        for (int j = i + 1; j < n; j++)
            if (ranks[i] == ranks[j]) return false;
        if (ranks[i] < low) low = ranks[i];
        sum += ranks[i];
    }
    return sum - n * low == kSpread[n];
}

int CribbageCounter::CountRuns(const CardCode cards[CRIBBAGE_COUNT_CARDS], int* runs) {
    // Among five cards at most one stretch of three or more ranks in a row exists. A run of
    // five scores 5; otherwise every four (or, with none, every three) of its cards in a row
    // score, which is the stretch's length times the repeats of its ranks.
    int counts[KING + 2] = {};
    for (int i = 0; i < CRIBBAGE_COUNT_CARDS; i++) counts[GetRank(cards[i])]++;
    int found = 0;
    int length = 0;
    // The extra step past the king closes a stretch that ends on it. Ranks do not wrap round, so
    // queen, king, ace is no run.
    for (int r = 1; r <= KING + 1 && found == 0; r++) {
        if (r <= KING && counts[r] > 0) {
            length++;
            continue;
        }
        if (length >= 3) {
            found = 1;
            // For 3, 3, 4, 4, 5 the repeats multiply to 2 * 2 * 1 = 4 runs of length 3, which is
            // 12 points.
            for (int k = r - length; k < r; k++) found *= counts[k];
        } else {
            length = 0;
        }
    }
    if (runs) *runs = found;
    return found * length;
}

// The first four cards must share a suit before the starter counts. A crib scores only with all
// five.
int CribbageCounter::CountFlush(const CardCode cards[CRIBBAGE_COUNT_CARDS], bool isCrib) {
    const int suit = GetSuit(cards[0]);
    int same = 1;
    while (same < 4 && GetSuit(cards[same]) == suit) same++;
    if (same < 4) return 0;
    if (GetSuit(cards[4]) == suit) return 5;
    return isCrib ? 0 : 4;
}

int CribbageCounter::CountNobs(const CardCode cards[CRIBBAGE_COUNT_CARDS], CardCode starter) {
    // The starter is skipped because a jack turned up would otherwise match its own suit.
    for (int i = 0; i < CRIBBAGE_COUNT_CARDS; i++)
        if (cards[i] != starter && GetRank(cards[i]) == JACK && GetSuit(cards[i]) == GetSuit(starter))
            return 1;
    return 0;
}

int CribbageCounter::ScoreTrickPairs(const CribbageTrickInfo& ti) {
    const int n = ti.m_nCardsPlayed;
    const int seq = ti.m_nSequenceCards;
    if (seq < 2 || n < 2 || n > CRIBBAGE_PLAY_CARDS) return 0;
    const int* r = ti.m_aPlayedRanks;
    if (r[n - 1] != r[n - 2]) return 0;
    // The sequence length is tested before each look further back, so an equal rank from an
    // earlier sequence does not count.
    if (seq < 3 || r[n - 3] != r[n - 1]) return 2;
    if (seq < 4 || r[n - 4] != r[n - 1]) return 6;
    return 12;
}

int CribbageCounter::ScoreTrickRun(const CribbageTrickInfo& ti) {
    const int n = ti.m_nCardsPlayed;
    if (n > CRIBBAGE_PLAY_CARDS) return 0;
    int longest = 0;
    // A failed length does not end the search: after 3, 5, 2, 4 the last three cards are no run,
    // but all four are. Seven is the limit, since ace to seven makes 28 and eight cards in a row
    // would pass 31.
    for (int k = 3; k <= ti.m_nSequenceCards && k <= n && k <= 7; k++)
        if (IsRun(ti.m_aPlayedRanks + n - k, k)) longest = k;
    return longest;
}

int CribbageCounter::ScoreTrick(const CribbageTrickInfo& ti, CribbagePegParts* parts) {
    CribbagePegParts p;
    // The final card of the play earns its point only when it does not make 31, which scores 2 by
    // itself.
    if (ti.m_nCardsPlayed == CRIBBAGE_PLAY_CARDS && ti.count != 31) p.m_nPegLastCard = 1;
    if (ti.count == 15) p.m_nPegFifteen = 2;
    if (ti.count == 31) p.m_nPegThirtyOne = 2;
    p.m_nPegPairs = static_cast<uint8_t>(ScoreTrickPairs(ti));
    // A pair at the end rules out a run, as every longer tail would contain the repeated rank.
    if (p.m_nPegPairs == 0 && ti.m_nSequenceCards >= 3) p.m_nPegRun = static_cast<uint8_t>(ScoreTrickRun(ti));
    if (parts) *parts = p;
    return p.m_nPegLastCard + p.m_nPegFifteen + p.m_nPegThirtyOne + p.m_nPegPairs + p.m_nPegRun;
}
