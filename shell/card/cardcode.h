// Card codes (rank in the low byte, suit in the high byte), their text form and names,
// and the free functions the games call on caller-owned card arrays.
// Card arrays are packed from index 0; free slots hold EMPTY_CARD.
#pragma once

#include <cstdint>

typedef uint16_t CardCode;

constexpr CardCode EMPTY_CARD = 0;
constexpr CardCode FACE_DOWN_CARD = 0xFFFF;
constexpr int MAX_DECK_SIZE = 1024;

enum CardSuit {
    ANY_SUIT = 0,
    CLUBS = 1,
    DIAMONDS = 2,
    HEARTS = 3,
    SPADES = 4,
    TAROT_TRUMPS = 5,
    TRUMPS = TAROT_TRUMPS,
    TAROT_EXCUSE = 6,
};

enum CardRank {
    ANY_RANK = 0,
    TWO = 2,
    THREE,
    FOUR,
    FIVE,
    SIX,
    SEVEN,
    EIGHT,
    NINE,
    TEN,
    JACK = 11,
    QUEEN = 12,
    KING = 13,
    ACEHIGH = 14,
    JOKER = 15,
};

// A card text needs at most this many characters, NUL included.
constexpr int CARD_TEXT_SIZE = 8;

inline CardCode MakeCard(int rank, int suit) {
    return static_cast<CardCode>(rank | suit << 8);
}
inline int GetRank(CardCode card) {
    return card & 0xFF;
}
inline int GetSuit(CardCode card) {
    return (card >> 8) & 0xFF;
}
inline CardCode WithRank(CardCode card, int rank) {
    return MakeCard(rank, GetSuit(card));
}
inline CardCode WithSuit(CardCode card, int suit) {
    return MakeCard(GetRank(card), suit);
}
inline bool IsRealCard(CardCode card) {
    return card != EMPTY_CARD && card != FACE_DOWN_CARD;
}
inline int IsBlackCard(CardCode card) {
    return GetSuit(card) == CLUBS || GetSuit(card) == SPADES ? 1 : 0;
}
inline bool CardIsBlack(CardCode card) {
    return IsBlackCard(card) == 1;
}
inline bool IsRedCard(CardCode card) {
    return !IsBlackCard(card);
}

// Writes one card's text (no separator) into buf, which holds CARD_TEXT_SIZE characters.
void GetCardText(char* buf, int rank, int suit, bool tarotNames);
// Reads the n-th card (from 0) of a space-separated card text; rank and suit 0 past the end.
void ParseCardText(const char* text, int n, int* rank, int* suit);
// The localised card name, from the key "SID_CARD_" followed by the card text.
const char* GetCardName(int rank, int suit, bool tarotNames);

void ClearCards(CardCode* cards, int count);
void CopyCards(CardCode* dst, const CardCode* src, int count);
// Cards before the first empty slot, never looking past `count` slots.
int CountPackedCards(const CardCode* cards, int count);
void AddCard(CardCode* cards, int count, CardCode card);
void InsertCardAt(CardCode* cards, int count, CardCode card, int index);
void InsertCardAscending(CardCode* cards, int count, CardCode card);
void InsertCardDescending(CardCode* cards, int count, CardCode card);
void InsertCardAfter(CardCode* cards, int count, CardCode card, CardCode afterCard);
void RemoveCard(CardCode* cards, int count, CardCode card);
CardCode PopLastCard(CardCode* cards, int count);
CardCode GetLastCard(const CardCode* cards, int count);
CardCode GetSecondLastCard(const CardCode* cards, int count);

int FindCard(const CardCode* cards, int count, int rank, int suit);
int FindCard(const CardCode* cards, int count, const CardCode& card);
bool HasCard(const CardCode* cards, int count, int rank, int suit);
bool HasCard(const CardCode* cards, int count, CardCode card);

int CountCardsInRange(const CardCode* cards, int count, int suit, int low, int high);
int CountCardsOfSuit(const CardCode* cards, int count, int suit);
int CountTarotCardsOfSuit(const CardCode* cards, int count, int suit);
int CountCardsOfRank(const CardCode* cards, int count, int rank);
int SumRanksOfSuit(const CardCode* cards, int count, int suit);
int GetNthHighestRankOfSuit(int n, const CardCode* cards, int maxCount, int suit);
int GetHighestRankOfSuit(const CardCode* cards, int maxCount, int suit);
int GetNthLowestRankOfSuit(int n, const CardCode* cards, int maxCount, int suit);
int GetLowestRankOfSuit(const CardCode* cards, int maxCount, int suit);

void ShuffleCardsAdjacent(CardCode* cards, int count);
void SortCardsBySuit(CardCode* cards, int count);
void SortCardsByRank(CardCode* cards, int count);
void SortCardsByRankDescending(CardCode* cards, int count);
void SortCardsWithTrump(CardCode* cards, int count, int trump);
void SortCardsInSuitOrder(CardCode* cards, int count, int s4, int s3, int s2, int s1);

// Ordering tests: whether card a must come after card b.
bool CardSortsAfterBySuit(CardCode a, CardCode b);
bool CardSortsAfterByRank(CardCode a, CardCode b);
bool CardSortsAfterInSuitOrder(CardCode a, CardCode b, int s4, int s3, int s2, int s1);
bool CardSortsAfterWithTrump(CardCode a, CardCode b, int trump);
bool CardSortsAfterWithSuitLast(CardCode a, CardCode b, int lastSuit);
bool CardSortsAfterWithTwoSuitsLast(CardCode a, CardCode b, int nextToLastSuit, int lastSuit);

// A suit's place 1..4 in the display order for a trump suit; 0 for a suit outside 1..4.
int GetTrumpSuitPosition(int suit, int trump, bool flagA, bool flagB);
