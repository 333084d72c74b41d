/*
 * Handles fixed-size arrays of card codes: text conversion, adding and removing, searching,
 * counting, shuffling and sorting. The arrays are packed, with cards at the front and EMPTY_CARD
 * in the free slots behind, and searches and counts stop at the first empty slot. The insert and
 * remove functions keep that form by shifting cards. The sorts share one exchange sort and differ
 * only in the comparison, which answers whether the first card belongs after the second.
 */
#include "shell/card/cardcode.h"

#include <cstdio>
#include <cstring>

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"
#include "kivlib/stringlookup.h"

namespace {

// Indexed by suit number, so the letters must stay in the order of the suit constants.
// ParseCardText reads the same letters back.
const char kSuitLetters[] = "?CDHSTE";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Plain exchange sort: count passes over the neighbouring pairs; ties keep their order. A pass
// that exchanges nothing leaves the array as it was, and so would every later pass.
template <typename SortsAfter>
void ExchangeSort(CardCode* cards, int count, SortsAfter sortsAfter) {
    for (int pass = 0; pass < count; pass++) {
        bool exchanged = false;
        for (int j = 0; j + 1 < count; j++) {
            if (sortsAfter(cards[j], cards[j + 1])) {
                CardCode t = cards[j];
                cards[j] = cards[j + 1];
                cards[j + 1] = t;
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
}

// A higher position sorts later, so s4 comes last. A suit that is not listed gets 0 and sorts
// before the four.
int SuitPosition(int suit, int s4, int s3, int s2, int s1) {
    if (suit == s4) return 4;
    if (suit == s3) return 3;
    if (suit == s2) return 2;
    if (suit == s1) return 1;
    return 0;
}

// The n-th card of the suit in a sorted scratch copy of the array.
int GetNthRankOfSuit(int n, const CardCode* cards, int maxCount, int suit, bool highest) {
    if (n <= 0) {
        Assert("n > 0", __FILE__, __LINE__);
        return 0;
    }
    // The scratch array has MAX_DECK_SIZE slots, so a larger count is cut down and the cards
    // beyond it are not looked at.
    if (maxCount > MAX_DECK_SIZE) {
        Assert("maxCount <= MAX_DECK_SIZE", __FILE__, __LINE__);
        maxCount = MAX_DECK_SIZE;
    }
    if (maxCount <= 0) return 0;
    CardCode scratch[MAX_DECK_SIZE] = {};
    CopyCards(scratch, cards, maxCount);
    if (highest) {
        SortCardsByRankDescending(scratch, maxCount);
    } else {
        SortCardsByRank(scratch, maxCount);
    }
    int seen = 0;
    for (int i = 0; i < maxCount; i++) {
        // Empty slots are skipped rather than ending the search, because the descending sort puts
        // them in front. Equal ranks count one by one: with 9, 9 and 5 in the suit, the second
        // highest is 9.
        if (scratch[i] != EMPTY_CARD && GetSuit(scratch[i]) == suit && ++seen == n) {
            return GetRank(scratch[i]);
        }
    }
    // No rank is 0 in these searches, so 0 tells the caller that the suit has fewer than n cards.
    return 0;
}

}  // namespace

// Writes the rank and then the suit letter: the jack of hearts is "JH", or "VH" with tarot names,
// and a ten of clubs is "10C". A rank without a token is written as a number, which covers all
// tarot trumps when tarotNames is set. Rank 1 and ACEHIGH both give "A", which ParseCardText reads
// as ACEHIGH. The buffer must hold CARD_TEXT_SIZE characters.
void GetCardText(char* buf, int rank, int suit, bool tarotNames) {
    const char* token = nullptr;
    if (!tarotNames) {
        switch (rank) {
            case 1:
            case ACEHIGH:
                token = "A";
                break;
            case JACK:
                token = "J";
                break;
            case QUEEN:
                token = "Q";
                break;
            case KING:
                token = "K";
                break;
            case JOKER:
                token = "Jo";
                break;
        }
    } else if (suit != TAROT_TRUMPS) {
        switch (rank) {
            case JACK:
                token = "V";
                break;
            case QUEEN:
                token = "C";
                break;
            case KING:
                token = "D";
                break;
            case ACEHIGH:
                token = "R";
                break;
        }
    }
    // A suit outside the range leaves this string empty, and the text is then the rank alone.
    char letter[2] = {};
    if (suit >= CLUBS && suit <= TAROT_EXCUSE) letter[0] = kSuitLetters[suit];
    if (token) {
        snprintf(buf, CARD_TEXT_SIZE, "%s%s", token, letter);
    } else {
        snprintf(buf, CARD_TEXT_SIZE, "%hd%s", static_cast<short>(rank), letter);
    }
}

// Reads the n-th word of a blank-separated list, counting from 0. For "10H QS" and n = 1 the loop
// stops at the Q, giving QUEEN and SPADES. Each blank counts, so two in a row make an empty word
// between them.
void ParseCardText(const char* text, int n, int* rank, int* suit) {
    if (!text) text = "";
    size_t len = strlen(text);
    size_t i = 0;
    while (i < len && n > 0) {
        if (text[i] == ' ') n--;
        i++;
    }
    // Fewer words than asked for: both results are 0.
    if (i == len) {
        *rank = 0;
        *suit = 0;
        return;
    }
    // text[i] is inside the string, so text[i + 1] is at worst its terminator, and
    // text[i + 2] is only read when text[i + 1] was a character.
    char c = text[i];
    size_t letter = i + 1;
    // A second digit belongs to the rank, so "21T" is rank 21 of the tarot trumps. C and D are
    // ranks here but suits in the second switch, so "DC" is the king of clubs.
    if (c >= '1' && c <= '9') {
        if (IsDigit(text[i + 1])) {
            *rank = (c - '0') * 10 + (text[i + 1] - '0');
            letter = i + 2;
        } else {
            *rank = c - '0';
        }
    } else if (c == 'A' || c == 'R') {
        *rank = ACEHIGH;
    } else if (c == 'C' || c == 'Q') {
        *rank = QUEEN;
    } else if (c == 'D' || c == 'K') {
        *rank = KING;
    } else if (c == 'V') {
        *rank = JACK;
    } else if (c == 'a') {
        *rank = 1;
    } else if (c == 'J') {
        // The o must be tested first, or a joker would be taken for a jack with an unknown suit
        // letter.
        if (text[i + 1] == 'o') {
            *rank = JOKER;
            letter = i + 2;
        } else {
            *rank = JACK;
        }
    } else {
        Assert("FALSE", __FILE__, __LINE__);
    }
    // The letter A is accepted here for ANY_SUIT, though GetCardText has no such suit letter. An
    // unknown letter leaves *suit as the caller set it.
    switch (text[letter]) {
        case 'A':
            *suit = ANY_SUIT;
            break;
        case 'C':
            *suit = CLUBS;
            break;
        case 'D':
            *suit = DIAMONDS;
            break;
        case 'H':
            *suit = HEARTS;
            break;
        case 'S':
            *suit = SPADES;
            break;
        case 'T':
            *suit = TAROT_TRUMPS;
            break;
        case 'E':
            *suit = TAROT_EXCUSE;
            break;
        default:
            Assert("FALSE", __FILE__, __LINE__);
            break;
    }
}

// Jack of hearts looks up "SID_CARD_JH". Since the result may point into the static key, it must
// be used or copied before the next call.
const char* GetCardName(int rank, int suit, bool tarotNames) {
    // Static: the string look-up may hand back the key itself when it has no text.
    static char key[32];
    char text[CARD_TEXT_SIZE];
    GetCardText(text, rank, suit, tarotNames);
    snprintf(key, sizeof(key), "SID_CARD_%s", text);
    return GetString(key);
}

void ClearCards(CardCode* cards, int count) {
    for (int i = 0; i < count; i++) cards[i] = EMPTY_CARD;
}

void CopyCards(CardCode* dst, const CardCode* src, int count) {
    for (int i = 0; i < count; i++) dst[i] = src[i];
}

int CountPackedCards(const CardCode* cards, int count) {
    int n = 0;
    while (n < count && cards[n] != EMPTY_CARD) n++;
    return n;
}

// Takes the first free slot. A full array asserts and stays unchanged.
void AddCard(CardCode* cards, int count, CardCode card) {
    for (int i = 0; i < count; i++) {
        if (cards[i] == EMPTY_CARD) {
            cards[i] = card;
            return;
        }
    }
    KIV_ASSERT(false);
}

void InsertCardAt(CardCode* cards, int count, CardCode card, int index) {
    if (index < 0 || index >= count) {
        KIV_ASSERT(false);
        return;
    }
    // Runs from the back so that each card is copied before its slot is overwritten. The card in
    // the last slot falls off, so the array needs a free slot if none is to be lost.
    for (int i = count - 1; i > index; i--) cards[i] = cards[i - 1];
    cards[index] = card;
}

// Expects cards already in ascending order. The comparison is strict, so an equal card goes behind
// those already there. With no free slot and no greater card there is no place, and it asserts.
void InsertCardAscending(CardCode* cards, int count, CardCode card) {
    for (int i = 0; i < count; i++) {
        if (cards[i] == EMPTY_CARD || CardSortsAfterByRank(cards[i], card)) {
            InsertCardAt(cards, count, card, i);
            return;
        }
    }
    KIV_ASSERT(false);
}

// Expects the highest card first and the free slots at the end; a free slot in front would take
// the card at once.
void InsertCardDescending(CardCode* cards, int count, CardCode card) {
    for (int i = 0; i < count; i++) {
        if (cards[i] == EMPTY_CARD || CardSortsAfterByRank(card, cards[i])) {
            InsertCardAt(cards, count, card, i);
            return;
        }
    }
    KIV_ASSERT(false);
}

// Goes behind the first copy of afterCard, or to the first free slot when that card is absent. If
// afterCard sits in the last slot, the position equals count and the call asserts.
void InsertCardAfter(CardCode* cards, int count, CardCode card, CardCode afterCard) {
    int pos = count;
    for (int i = 0; i < count; i++) {
        if (cards[i] == EMPTY_CARD) {
            pos = i;
            break;
        }
        if (cards[i] == afterCard) {
            pos = i + 1;
            break;
        }
    }
    if (pos >= count) {
        KIV_ASSERT(false);
        return;
    }
    InsertCardAt(cards, count, card, pos);
}

// Removes the first copy only and closes the gap, so the order and the packing hold: 5, 9, 12
// without 9 becomes 5, 12, empty. An absent card changes nothing.
void RemoveCard(CardCode* cards, int count, CardCode card) {
    for (int i = 0; i < count; i++) {
        if (cards[i] == card) {
            for (int j = i; j + 1 < count; j++) cards[j] = cards[j + 1];
            cards[count - 1] = EMPTY_CARD;
            return;
        }
    }
}

// The count is used as an index, so the array must be packed and hold only what CountCardsOfSuit
// counts: ranks 1 to ACEHIGH and jokers. GetLastCard and GetSecondLastCard rest on the same rule.
CardCode PopLastCard(CardCode* cards, int count) {
    int n = CountCardsOfSuit(cards, count, ANY_SUIT);
    if (n < 1) {
        KIV_ASSERT(false);
        return EMPTY_CARD;
    }
    CardCode card = cards[n - 1];
    cards[n - 1] = EMPTY_CARD;
    return card;
}

CardCode GetLastCard(const CardCode* cards, int count) {
    int n = CountCardsOfSuit(cards, count, ANY_SUIT);
    if (n < 1) {
        KIV_ASSERT(false);
        return EMPTY_CARD;
    }
    return cards[n - 1];
}

CardCode GetSecondLastCard(const CardCode* cards, int count) {
    int n = CountCardsOfSuit(cards, count, ANY_SUIT);
    if (n < 2) {
        KIV_ASSERT(false);
        return EMPTY_CARD;
    }
    return cards[n - 2];
}

// ANY_RANK and ANY_SUIT match everything, so passing both finds the first card. The result is an
// index, or -1 for none.
int FindCard(const CardCode* cards, int count, int rank, int suit) {
    for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++) {
        if ((rank == ANY_RANK || GetRank(cards[i]) == rank) &&
            (suit == ANY_SUIT || GetSuit(cards[i]) == suit)) {
            return i;
        }
    }
    return -1;
}

int FindCard(const CardCode* cards, int count, const CardCode& card) {
    return FindCard(cards, count, GetRank(card), GetSuit(card));
}

bool HasCard(const CardCode* cards, int count, int rank, int suit) {
    return FindCard(cards, count, rank, suit) != -1;
}

bool HasCard(const CardCode* cards, int count, CardCode card) {
    // EMPTY_CARD marks a free slot and is not a card to ask for.
    if (card == EMPTY_CARD) KIV_ASSERT(false);
    return HasCard(cards, count, GetRank(card), GetSuit(card));
}

// Both bounds are included.
int CountCardsInRange(const CardCode* cards, int count, int suit, int low, int high) {
    int n = 0;
    for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++) {
        int rank = GetRank(cards[i]);
        if ((suit == ANY_SUIT || GetSuit(cards[i]) == suit) && rank >= low && rank <= high) n++;
    }
    return n;
}

int CountCardsOfSuit(const CardCode* cards, int count, int suit) {
    int n = CountCardsInRange(cards, count, suit, 1, ACEHIGH);
    // A joker's rank lies outside the range above, so it is added here, and only when no
    // particular suit is asked for. A five of hearts, a king of spades and a joker give 3 for
    // ANY_SUIT but 1 for HEARTS.
    if (suit == ANY_SUIT) n += CountCardsInRange(cards, count, ANY_SUIT, JOKER, JOKER);
    return n;
}

// Counts up to 21, the highest tarot trump, and adds no jokers.
int CountTarotCardsOfSuit(const CardCode* cards, int count, int suit) {
    return CountCardsInRange(cards, count, suit, 1, 21);
}

int CountCardsOfRank(const CardCode* cards, int count, int rank) {
    int n = 0;
    for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++) {
        if (GetRank(cards[i]) == rank) n++;
    }
    return n;
}

// Compares the suit literally: unlike in FindCard, ANY_SUIT is no wildcard here. CountCardsOfRank
// treats ANY_RANK the same way.
int SumRanksOfSuit(const CardCode* cards, int count, int suit) {
    int sum = 0;
    for (int i = 0; i < count && cards[i] != EMPTY_CARD; i++) {
        if (GetSuit(cards[i]) == suit) sum += GetRank(cards[i]);
    }
    return sum;
}

// Gives 0 when the suit has fewer than n cards, as do the three functions below. The caller's
// array stays as it is, since the sorting is done on a copy.
int GetNthHighestRankOfSuit(int n, const CardCode* cards, int maxCount, int suit) {
    return GetNthRankOfSuit(n, cards, maxCount, suit, true);
}

int GetHighestRankOfSuit(const CardCode* cards, int maxCount, int suit) {
    return GetNthHighestRankOfSuit(1, cards, maxCount, suit);
}

int GetNthLowestRankOfSuit(int n, const CardCode* cards, int maxCount, int suit) {
    return GetNthRankOfSuit(n, cards, maxCount, suit, false);
}

int GetLowestRankOfSuit(const CardCode* cards, int maxCount, int suit) {
    return GetNthLowestRankOfSuit(1, cards, maxCount, suit);
}

// Each pass offers every neighbouring pair an even chance to swap. A card can move back by only
// one place per pass, so many passes are needed: 52 cards get 260. Empty slots are moved like
// cards, so count should cover only the packed ones.
void ShuffleCardsAdjacent(CardCode* cards, int count) {
    for (int pass = 0; pass < count * 5; pass++) {
        for (int j = 0; j + 1 < count; j++) {
            if (RandomInt(2) == 0) {
                CardCode t = cards[j];
                cards[j] = cards[j + 1];
                cards[j + 1] = t;
            }
        }
    }
}

void SortCardsBySuit(CardCode* cards, int count) {
    ExchangeSort(cards, count, CardSortsAfterBySuit);
}

void SortCardsByRank(CardCode* cards, int count) {
    ExchangeSort(cards, count, CardSortsAfterByRank);
}

// Negating the test also reverses the empty slots, which gather in front: a five followed by an
// empty slot becomes empty, five. Equal cards are exchanged in each pass as well, so there the
// pass limit ends the sort.
void SortCardsByRankDescending(CardCode* cards, int count) {
    ExchangeSort(cards, count, [](CardCode a, CardCode b) { return !CardSortsAfterByRank(a, b); });
}

void SortCardsWithTrump(CardCode* cards, int count, int trump) {
    ExchangeSort(cards, count,
                 [trump](CardCode a, CardCode b) { return CardSortsAfterWithTrump(a, b, trump); });
}

void SortCardsInSuitOrder(CardCode* cards, int count, int s4, int s3, int s2, int s1) {
    ExchangeSort(cards, count,
                 [=](CardCode a, CardCode b) { return CardSortsAfterInSuitOrder(a, b, s4, s3, s2, s1); });
}

bool CardSortsAfterBySuit(CardCode a, CardCode b) {
    // This test must come first: two empty slots then count as equal and are not exchanged.
    // Together the two tests move empty slots behind the cards.
    if (b == EMPTY_CARD) return false;
    if (a == EMPTY_CARD) return true;
    if (GetSuit(a) != GetSuit(b)) return GetSuit(a) > GetSuit(b);
    return GetRank(a) > GetRank(b);
}

bool CardSortsAfterByRank(CardCode a, CardCode b) {
    if (b == EMPTY_CARD) return false;
    if (a == EMPTY_CARD) return true;
    if (GetRank(a) != GetRank(b)) return GetRank(a) > GetRank(b);
    return GetSuit(a) > GetSuit(b);
}

// From first to last: the plain suits with s4 as the latest, the excuse, then the tarot trumps by
// rank. Within a plain suit the rank decides.
bool CardSortsAfterInSuitOrder(CardCode a, CardCode b, int s4, int s3, int s2, int s1) {
    if (b == EMPTY_CARD) return false;
    if (a == EMPTY_CARD) return true;
    bool aTrump = GetSuit(a) == TAROT_TRUMPS;
    bool bTrump = GetSuit(b) == TAROT_TRUMPS;
    if (aTrump || bTrump) {
        if (!bTrump) return true;
        if (!aTrump) return false;
        return GetRank(a) > GetRank(b);
    }
    if (GetSuit(a) == TAROT_EXCUSE) return true;
    if (GetSuit(b) == TAROT_EXCUSE) return false;
    int pa = SuitPosition(GetSuit(a), s4, s3, s2, s1);
    int pb = SuitPosition(GetSuit(b), s4, s3, s2, s1);
    if (pa != pb) return pa > pb;
    return GetRank(a) > GetRank(b);
}

// The trump suit comes last and the colours alternate: hearts as trump gives clubs, diamonds,
// spades, hearts. TAROT_TRUMPS shares the order for spades, since the trumps themselves already
// sort behind the suits. Other values fall back to plain suit order.
bool CardSortsAfterWithTrump(CardCode a, CardCode b, int trump) {
    switch (trump) {
        case CLUBS:
            return CardSortsAfterInSuitOrder(a, b, CLUBS, HEARTS, SPADES, DIAMONDS);
        case DIAMONDS:
            return CardSortsAfterInSuitOrder(a, b, DIAMONDS, SPADES, HEARTS, CLUBS);
        case HEARTS:
            return CardSortsAfterInSuitOrder(a, b, HEARTS, SPADES, DIAMONDS, CLUBS);
        case SPADES:
        case TAROT_TRUMPS:
            return CardSortsAfterInSuitOrder(a, b, SPADES, HEARTS, CLUBS, DIAMONDS);
        default:
            return CardSortsAfterBySuit(a, b);
    }
}

// A lastSuit of 0 means that no suit is moved to the end.
bool CardSortsAfterWithSuitLast(CardCode a, CardCode b, int lastSuit) {
    if (lastSuit == 0 || GetSuit(a) == GetSuit(b)) return CardSortsAfterBySuit(a, b);
    return GetSuit(a) == lastSuit;
}

// A nextToLastSuit of 0 switches off lastSuit too. Otherwise lastSuit is tested first, so it sorts
// behind nextToLastSuit.
bool CardSortsAfterWithTwoSuitsLast(CardCode a, CardCode b, int nextToLastSuit, int lastSuit) {
    if (nextToLastSuit == 0 || GetSuit(a) == GetSuit(b)) return CardSortsAfterBySuit(a, b);
    if (lastSuit != 0) {
        if (GetSuit(a) == lastSuit) return true;
        if (GetSuit(b) == lastSuit) return false;
    }
    return GetSuit(a) == nextToLastSuit;
}

// Gives the trump suit 4, a suit of the other colour 3, and the remaining two 1 and 2. A red trump
// uses flagA, other values flagB. With the flag false, the order is the one in
// CardSortsAfterWithTrump; true swaps the two lowest suits. For clubs as trump, diamonds and
// spades get 1 and 2, or 2 and 1 when flagB is set.
int GetTrumpSuitPosition(int suit, int trump, bool flagA, bool flagB) {
    // P and Q give opposite answers for the same flag, so the two low suits do not share a
    // position.
    auto P = [](bool f) { return f ? 1 : 2; };
    auto Q = [](bool f) { return f ? 2 : 1; };
    switch (suit) {
        case CLUBS:
            if (trump == CLUBS) return 4;
            if (trump == DIAMONDS || trump == HEARTS) return Q(flagA);
            return P(flagB);
        case DIAMONDS:
            if (trump == CLUBS) return Q(flagB);
            if (trump == DIAMONDS) return 4;
            if (trump == HEARTS) return P(flagA);
            return Q(flagB);
        case HEARTS:
            if (trump == DIAMONDS) return P(flagA);
            if (trump == HEARTS) return 4;
            return 3;
        case SPADES:
            if (trump == CLUBS) return P(flagB);
            if (trump == DIAMONDS || trump == HEARTS) return 3;
            return 4;
        default:
            KIV_ASSERT(false);
            return 0;
    }
}
