// Omaha: the features of four own cards (pairs, top values, suits, straight flops, lows), the
// best low a widow allows, the opponent holdings against the hand, and the tallies of every
// completion of the widow for quads, full houses, straights, flushes and lows.
#include "Card/poker/combinationenumerator.h"
#include "Card/poker/pokerhand.h"
#include "Card/poker/pokersuitbag.h"
#include "kivlib/platform/kivassert.h"

namespace pokerhandomaha {

// The suit sits in the high four bits of a card byte and the rank in the low four, so these
// constants compare directly with a byte masked by 0xF0. Their order decides which suit
// GetOmahaFeatures reports first.
constexpr uint8_t kSuits[4] = {0x40, 0x30, 0x20, 0x10};

PokerHandValue EvaluateHigh(const PokerHand& hand) {
    return hand.Evaluate(true, true, true, true, false, false, false);
}

// Per value 0..14: each card at its high value, an ace at 1 as well.
void CountHighValues(const PokerHand& hand, int16_t* counts) {
    // The array needs 15 entries. An ace adds to two of them, so the counts can sum to more than
    // the hand size: A A K 2 gives 2 at 14, 2 at 1, and 1 each at 13 and 2.
    for (int v = 0; v <= AceHighValue.ucValue; ++v) counts[v] = 0;
    for (int16_t i = 0; i < hand.GetSize(); ++i) {
        const PokerCardRank rank(hand.GetSuitAndRank(i) & 0x0F);
        ++counts[rank.GetAceHighValue().ucValue];
        if (rank == AceRank) ++counts[AceLowValue.ucValue];
    }
}

// Per low value 0..14.
void CountLowValues(const PokerHand& hand, int16_t* counts) {
    for (int v = 0; v <= AceHighValue.ucValue; ++v) counts[v] = 0;
    for (int16_t i = 0; i < hand.GetSize(); ++i)
        ++counts[PokerCardRank(hand.GetSuitAndRank(i) & 0x0F).GetAceLowValue().ucValue];
}

// The counting below gives each rank four cards and each card a fixed rank and suit, which a bug
// or wild card would break.
void CheckOrdinary(const PokerHand& hand) {
    KIV_ASSERT(!hand.ContainsCard(PokerCard(BugRank, BugSuit)));
    KIV_ASSERT(!hand.ContainsCard(PokerCard(WildRank, WildSuit)));
}

// Applies the no-low mark: a low at or above it is no low.
PokerHandValue MarkNoLow(const PokerHandValue& low) {
    // Folding every no-low into one value makes two hands without a low compare equal, so they
    // count as tied instead of being ranked by their high cards.
    const PokerHandValue mark = PokerHand::NoEightsOrBetterLow();
    return low >= mark ? mark : low;
}

// A rank completion: value i + 1 for index i, an ace also at 14.
struct Completion {
    int16_t counts[15] = {};
};

// Calls visit(completion, weight) for every rank completion of a widow lacking `missing`
// cards, and for a widow of three also every paired completion.
template <class Visit>
void EachRankCompletion(const int16_t* own, const int16_t* widow, int missing, Visit visit) {
    // A full widow is its own single completion, visited once with nothing added.
    if (missing <= 0) {
        Completion none;
        visit(none, 1);
        return;
    }
    // Works on ranks rather than cards: each set of different ranks is visited once, weighted by
    // the number of card choices behind it. With four own cards and a widow of three, 45 cards are
    // unseen, and the weights of both loops add up to 45 * 44 / 2 = 990.
    CombinationEnumerator sets(13, missing);
    while (sets.Next()) {
        Completion c;
        int32_t weight = 1;
        for (int i = 0; i < missing; ++i) {
            const int value = sets.GetIndex(i) + 1;
            c.counts[value] = 1;
            // Multiplies by the unseen cards of this rank. Drawing a king and a seven with one
            // king in view gives 3 * 4 = 12; a rank with all four cards in view makes the weight 0
            // and drops the set.
            weight *= 4 - own[value] - widow[value];
        }
        c.counts[AceHighValue.ucValue] = c.counts[AceLowValue.ucValue];
        if (weight > 0) visit(c, weight);
    }
    if (missing != 2) return;
    // The sets above hold different ranks only, so two cards of one rank are added here: three
    // unseen cards give 3 * 2 / 2 = 3 pairs. Stopping at king keeps the ace, already taken as
    // value 1, from being visited twice.
    for (int value = AceLowValue.ucValue; value <= KingValue.ucValue; ++value) {
        const int n = 4 - own[value] - widow[value];
        const int32_t weight = n * (n - 1) / 2;
        if (weight <= 0) continue;
        Completion c;
        c.counts[value] = 2;
        c.counts[AceHighValue.ucValue] = c.counts[AceLowValue.ucValue];
        visit(c, weight);
    }
}

// Step A: 0 no quads, 1 quads, 2 board trips.
int QuadsCase(const int16_t* own, const int16_t* board) {
    // The highest matching value decides and lower ones are not looked at. Own 8 8 on a board with
    // 8 8 returns 1; a board with 9 9 9 returns 1 if the hand has the fourth nine and 2 if not.
    for (int v = AceHighValue.ucValue; v >= TwoValue.ucValue; --v) {
        if (board[v] == 2 && own[v] == 2) return 1;
        if (board[v] == 3) return own[v] == 1 ? 1 : 2;
    }
    return 0;
}

// Step B: 0 none possible, 1 the nut full house, 2 a lesser one, 3 another's.
int FullHouseCase(const int16_t* own, const int16_t* board) {
    // An Omaha hand uses exactly two own cards and three from the board. The loops run from the
    // highest trips value down, and within it from the highest pair value down, so the first full
    // house the board allows is the nut one, whether or not this hand has it.
    bool possible = false, first = true;
    for (int t = AceHighValue.ucValue; t >= TwoValue.ucValue; --t)
        for (int p = AceHighValue.ucValue; p >= TwoValue.ucValue; --p) {
            if (p == t) continue;
            const int bt = board[t] > 3 ? 3 : board[t];
            const int bp = board[p] > 2 ? 2 : board[p];
            // The hand supplies only two of the five cards, so the board must bring three. On K K
            // 7 4 2, kings over sevens comes first with 2 + 1: own K 7 returns 1, while own K 4
            // fails there and returns 2 at kings over fours.
            if (bt + bp < 3) continue;
            const bool nut = first;
            first = false;
            possible = true;
            if (own[t] + bt >= 3 && own[p] + bp >= 2 && own[t] + own[p] >= 2) return nut ? 1 : 2;
        }
    return possible ? 3 : 0;
}

// Step C: 0 none possible, 1 the nut straight, 2 a lower one, 3 another's.
int StraightCase(const int16_t* own, const int16_t* board) {
    bool possible = false, first = true;
    // The last window, five down to one, works because an ace is also counted at 1. On K 9 8 7 2
    // the window J to 7 is the first with three board values, so own J T returns 1, and own T 6
    // returns 2 one window lower.
    for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
        int onBoard = 0, mine = 0, present = 0;
        for (int v = top - 4; v <= top; ++v) {
            onBoard += board[v] > 0;
            mine += own[v] > 0;
            present += (board[v] > 0 || own[v] > 0);
        }
        if (onBoard < 3) continue;
        const bool nut = first;
        first = false;
        possible = true;
        // These tests are enough for a legal two-and-three split: the board has at least three of
        // the values, so at most two are missing from it, and the hand covers those.
        if (mine >= 2 && present == 5) return nut ? 1 : 2;
    }
    return possible ? 3 : 0;
}

// Step D on cards: 0 no flush possible, 1 the nut flush, 2 a flush, 3 another's.
int FlushCase(const PokerHand& own, const uint8_t* board, int boardSize) {
    for (uint8_t suit : kSuits) {
        int onBoard = 0;
        bool held[15] = {};
        for (int i = 0; i < boardSize; ++i)
            if ((board[i] & 0xF0) == suit) {
                ++onBoard;
                held[PokerCardRank(board[i] & 0x0F).GetAceHighValue().ucValue] = true;
            }
        // With at most five board cards only one suit can reach three, so the first such suit
        // settles the result.
        if (onBoard < 3) continue;
        int mine = 0;
        bool ownHeld[15] = {};
        for (int16_t i = 0; i < own.GetSize(); ++i)
            if ((own.GetSuitAndRank(i) & 0xF0) == suit) {
                ++mine;
                ownHeld[PokerCardRank(own.GetSuitAndRank(i) & 0x0F).GetAceHighValue().ucValue] = true;
            }
        if (mine < 2) return 3;
        // The nut card is the highest of the suit that is not on the board: with A K 4 there, it
        // is the queen. If ace through ten all lie on the board, the starting value nine stands.
        int nut = NineValue.ucValue;
        for (int v = AceHighValue.ucValue; v >= TenValue.ucValue; --v)
            if (!held[v]) {
                nut = v;
                break;
            }
        return ownHeld[nut] ? 1 : 2;
    }
    return 0;
}

}  // namespace pokerhandomaha

void PokerHand::GetOmahaFeatures(int16_t* pshStraightFlops, int16_t* pshTopPairExtra, int16_t* pshTopPair,
                                 int16_t* pshSecondPair, int16_t* pshTopValue, int16_t* pshSecondValue,
                                 int16_t* pshSuitExtra, int16_t* pshFirstSuitTop,
                                 int16_t* pshSecondSuitTop) const {
    using namespace pokerhandomaha;
    *pshStraightFlops = *pshTopPairExtra = *pshTopPair = *pshSecondPair = 0;
    *pshTopValue = *pshSecondValue = *pshSuitExtra = *pshFirstSuitTop = *pshSecondSuitTop = 0;
    KIV_ASSERT(shSize == 4);
    CheckOrdinary(*this);
    // Four cards can hold at most two suits with two or more cards each, so two outputs are
    // enough. First and second follow the order of kSuits, not the height of the top cards. A top
    // is at least 2, so 0 reliably marks the first output as free.
    for (uint8_t suit : kSuits) {
        int count = 0, top = 0;
        for (int16_t i = 0; i < shSize; ++i)
            if ((Cards()[i] & 0xF0) == suit) {
                ++count;
                const int value = PokerCardRank(Cards()[i] & 0x0F).GetAceHighValue().ucValue;
                if (value > top) top = value;
            }
        if (count < 2) continue;
        *pshSuitExtra = static_cast<int16_t>(count - 2);
        (*pshFirstSuitTop == 0 ? *pshFirstSuitTop : *pshSecondSuitTop) = static_cast<int16_t>(top);
    }
    int16_t own[15];
    CountHighValues(*this, own);
    // Going upwards, each new find pushes the previous one into second place: K K 7 7 first
    // records sevens, then moves them down for kings. Starting at two keeps the ace's copy at 1
    // from counting as another value.
    for (int v = TwoValue.ucValue; v <= AceHighValue.ucValue; ++v) {
        if (own[v] >= 2) {
            *pshSecondPair = *pshTopPair;
            *pshTopPair = static_cast<int16_t>(v);
            *pshTopPairExtra = static_cast<int16_t>(own[v] - 2);
        }
        if (own[v] >= 1) {
            *pshSecondValue = *pshTopValue;
            *pshTopValue = static_cast<int16_t>(v);
        }
    }
    // Counts flops of three different ranks that complete a straight with two own cards. The sum
    // fits 16 bits, since 286 rank sets of at most 64 flops each make 18304.
    CombinationEnumerator flops(13, 3);
    while (flops.Next()) {
        bool flop[15] = {};
        for (int i = 0; i < 3; ++i) {
            // Index 0 is the two, 12 the ace.
            const int value = flops.GetIndex(i) + 2;
            flop[value] = true;
            if (value == AceHighValue.ucValue) flop[AceLowValue.ucValue] = true;
        }
        for (int top = AceHighValue.ucValue; top >= FiveValue.ucValue; --top) {
            int flopCards = 0, weight = 1;
            bool passed = true;
            for (int v = top; v > top - 5; --v) {
                if (flop[v]) {
                    ++flopCards;
                    // A value on the flop is charged to the flop even if the hand holds it too.
                    // Own J T with flop ranks 9 8 7 gives 4 * 4 * 4 = 64 flops; an own nine lowers
                    // that to 48.
                    weight *= 4 - own[v];
                } else if (own[v] == 0) {
                    passed = false;
                    break;
                }
            }
            // Exactly three flop values means the other two came from the hand. The break counts
            // each flop once, at its highest straight.
            if (passed && flopCards == 3) {
                *pshStraightFlops = static_cast<int16_t>(*pshStraightFlops + weight);
                break;
            }
        }
    }
}

void PokerHand::GetOmahaHiLoFeatures(int16_t* pshStraightFlops, int16_t* pshTopPairExtra, int16_t* pshTopPair,
                                     int16_t* pshSecondPair, int16_t* pshTopValue, int16_t* pshSecondValue,
                                     int16_t* pshSuitExtra, int16_t* pshFirstSuitTop,
                                     int16_t* pshSecondSuitTop, int16_t* pshLowCount, int16_t* pshLowest,
                                     int16_t* pshSecondLowest) const {
    GetOmahaFeatures(pshStraightFlops, pshTopPairExtra, pshTopPair, pshSecondPair, pshTopValue,
                     pshSecondValue, pshSuitExtra, pshFirstSuitTop, pshSecondSuitTop);
    *pshLowCount = *pshLowest = *pshSecondLowest = 0;
    int16_t own[15];
    pokerhandomaha::CountHighValues(*this, own);
    int found = 0;
    for (int v = AceLowValue.ucValue; v <= EightValue.ucValue; ++v) {
        if (own[v] == 0) continue;
        ++*pshLowCount;
        if (found == 0) *pshLowest = static_cast<int16_t>(v);
        if (found == 1) *pshSecondLowest = static_cast<int16_t>(v);
        ++found;
    }
    // A low needs two own values, so a single one is no use: A A K 9 finds only the ace and
    // reports 0 throughout.
    if (found < 2) *pshLowest = *pshLowCount = 0;
}

int16_t PokerHand::GetDifferentEightsOrBetterCount() const {
    int16_t counts[15];
    pokerhandomaha::CountLowValues(*this, counts);
    // Counts values, not cards: A 2 2 3 K gives 3.
    int16_t n = 0;
    for (int v = AceLowValue.ucValue; v <= EightValue.ucValue; ++v)
        n = static_cast<int16_t>(n + (counts[v] > 0));
    return n;
}

PokerHandValue PokerHand::GetBestPossibleLow() const {
    KIV_ASSERT(GetDifferentEightsOrBetterCount() >= 3);
    KIV_ASSERT(shSize <= 5);
    int16_t counts[15];
    pokerhandomaha::CountLowValues(*this, counts);
    int own = 0, widow = 0, free = 0, chosen = 0;
    uint8_t five[5] = {};
    // This hand is the widow, and the walk picks the lowest five values that two unknown own cards
    // and three widow cards can supply. For 2 3 7 K K it takes A from the holding, 2 and 3 as
    // free, 4 from the holding, skips 5 and 6 because both own cards are spent, and ends with 7:
    // the low 7 4 3 2 A.
    for (int v = AceLowValue.ucValue; chosen < 5; ++v) {
        // KIV_ASSERT also yields its condition, so a widow with too few low values leaves here
        // with the no-low mark instead of running past eight.
        if (!KIV_ASSERT(v <= EightValue.ucValue)) return NoEightsOrBetterLow();
        const int c = counts[v];
        if (c >= 1 && c <= 3) {
            // Free means the value could come from either side. It is assigned only when a later
            // value uses up one side's room, two own cards or three widow cards.
            ++free;
        } else if (c == 0 && own < 2) {
            ++own;
            while (own + free > 2) {
                --free;
                ++widow;
                KIV_ASSERT(widow <= 3);
            }
        } else if (c >= 4 && widow < 3) {
            ++widow;
            while (widow + free > 3) {
                --free;
                ++own;
                KIV_ASSERT(own <= 2);
            }
        } else {
            continue;
        }
        five[chosen++] = static_cast<uint8_t>(v);
    }
    return PokerHandValue(NoPair, PokerCardValue(five[4]), PokerCardValue(five[3]), PokerCardValue(five[2]),
                          PokerCardValue(five[1]), PokerCardValue(five[0]));
}

void PokerHand::CountOmahaOpponentHoldings(PokerHand phWidow, int32_t* plOpponentAhead,
                                           int32_t* plOpponentTied, int32_t* plOpponentBehind,
                                           bool bHigh) const {
    using namespace pokerhandomaha;
    *plOpponentAhead = *plOpponentTied = *plOpponentBehind = 0;
    KIV_ASSERT(shSize == 4);
    KIV_ASSERT(phWidow.shSize >= 3);
    CheckOrdinary(*this);
    const PokerHandValue own =
        bHigh ? EvaluateOwnAndWidow(phWidow, true, true, true, true, false, false, false)
              : MarkNoLow(EvaluateOwnAndWidow(phWidow, false, false, true, false, false, false, false));
    // Only cards outside both the hand and the widow can be an opponent's, 45 of them with a widow
    // of three.
    PokerSuitBag bag;
    bag.FillDeck();
    bag.RemoveHand(*this);
    bag.RemoveHand(phWidow);
    PokerHand pair;
    PokerCard first, second;
    while (bag.TakeCard(first)) {
        // The copy lacks the first card and those taken before it, so each pair is seen once: 45
        // cards give 990 pairs.
        PokerSuitBag rest = bag;
        while (rest.TakeCard(second)) {
            pair.Clear();
            pair.AddCard(first);
            pair.AddCard(second);
            int outcome;
            if (bHigh) {
                const PokerHandValue value =
                    pair.EvaluateOwnAndWidow(phWidow, true, true, true, true, false, false, false);
                outcome = value > own ? 0 : value == own ? 1 : 2;
            } else {
                // The same no-low mark is applied to both sides, so an opponent without a low ties
                // a hand without one. For lows the smaller value is ahead, the reverse of the high
                // comparison.
                const PokerHandValue value = MarkNoLow(pair.GetEightsOrBetterLowWithWidow(nullptr, phWidow));
                outcome = value < own ? 0 : value == own ? 1 : 2;
            }
            ++*(outcome == 0 ? plOpponentAhead : outcome == 1 ? plOpponentTied : plOpponentBehind);
        }
    }
}

void PokerHand::TallyOmahaBoards(PokerHand phWidow, int32_t* const* plCounters) const {
    using namespace pokerhandomaha;
    KIV_ASSERT(shSize == 4);
    KIV_ASSERT((phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5));
    CheckOrdinary(*this);
    KIV_ASSERT(!phWidow.ContainsCard(PokerCard(BugRank, BugSuit)));
    KIV_ASSERT(!phWidow.ContainsCard(PokerCard(WildRank, WildSuit)));
    // The pointers form four groups: quads from 0, full houses from 3, flushes from 7 and
    // straights from 11. Each completion adds to one counter in every group, so each group sums to
    // the number of completions: 990, 44 or 1 for a widow of three, four or five.
    for (int i = 0; i < OMAHA_BOARD_COUNTERS; ++i) *plCounters[i] = 0;
    int16_t own[15], widow[15];
    CountHighValues(*this, own);
    CountHighValues(phWidow, widow);
    const int missing = phWidow.shSize >= 5 ? 0 : 5 - phWidow.shSize;
    EachRankCompletion(own, widow, missing, [&](const Completion& c, int32_t weight) {
        int16_t board[15];
        for (int v = 0; v < 15; ++v) board[v] = static_cast<int16_t>(widow[v] + c.counts[v]);
        *plCounters[QuadsCase(own, board)] += weight;
        *plCounters[3 + FullHouseCase(own, board)] += weight;
        *plCounters[11 + StraightCase(own, board)] += weight;
    });
    // Flushes by the cards themselves.
    uint8_t board[5];
    for (int16_t i = 0; i < phWidow.shSize && i < 5; ++i) board[i] = phWidow.Cards()[i];
    const int known = phWidow.shSize < 5 ? phWidow.shSize : 5;
    if (missing == 0) {
        *plCounters[7 + FlushCase(*this, board, known)] += 1;
        return;
    }
    // Rank completions carry no suits, so flushes need a second pass over the actual cards. Pairs
    // containing a card already in view are skipped, which leaves the same total as the weighted
    // pass.
    CombinationEnumerator cards(52, missing);
    while (cards.Next()) {
        bool skip = false;
        for (int i = 0; i < missing; ++i) {
            const int index = cards.GetIndex(i);
            const uint8_t suit = kSuits[index / 13];
            // Each block of 13 indices is one suit, with the ace first and the other ranks coded 0
            // to 11 after it. Index 14 is suit 0x30 with rank code 0.
            const uint8_t rank = index % 13 == 0 ? AceRank.ucRank : static_cast<uint8_t>(index % 13 - 1);
            const PokerCard card{PokerCardRank(rank), PokerCardSuit(suit)};
            if (ContainsCard(card) || phWidow.ContainsCard(card)) skip = true;
            board[known + i] = static_cast<uint8_t>(suit | rank);
        }
        if (skip) continue;
        *plCounters[7 + FlushCase(*this, board, known + missing)] += 1;
    }
}

void PokerHand::TallyOmahaHiLoBoards(PokerHand phWidow, int32_t* const* plLowCounters,
                                     int32_t* const* plCounters) const {
    using namespace pokerhandomaha;
    // This call also checks the sizes and cards that the low pass relies on.
    TallyOmahaBoards(phWidow, plCounters);
    for (int i = 0; i < 4; ++i) *plLowCounters[i] = 0;
    int16_t own[15], widow[15];
    CountHighValues(*this, own);
    CountHighValues(phWidow, widow);
    const int missing = phWidow.shSize >= 5 ? 0 : 5 - phWidow.shSize;
    EachRankCompletion(own, widow, missing, [&](const Completion& c, int32_t weight) {
        int ownLow = 0, boardLow = 0, any = 0;
        bool onBoard[9] = {}, mine[9] = {};
        for (int v = AceLowValue.ucValue; v <= EightValue.ucValue; ++v) {
            mine[v] = own[v] > 0;
            onBoard[v] = widow[v] + c.counts[v] > 0;
            ownLow += mine[v];
            boardLow += onBoard[v];
            any += (mine[v] || onBoard[v]);
        }
        int which;
        // The hand gives only two cards, so without three different low values on the board nobody
        // can make a low.
        if (boardLow < 3) {
            which = 0;
        } else if (any < 5 || ownLow < 2) {
            // A low is possible here but not for this hand. Own A 2 K Q on A 2 3 9 K has just
            // three different low values in all, so it lands in counter 3.
            which = 3;
        } else {
            int taken = 0, offBoard = 0, held = 0;
            for (int v = AceLowValue.ucValue; taken < 5; ++v) {
                if (!KIV_ASSERT(v <= EightValue.ucValue)) break;
                if (onBoard[v]) {
                    ++taken;
                } else if (offBoard < 2) {
                    ++offBoard;
                    ++taken;
                } else {
                    continue;
                }
                held += mine[v];
            }
            which = held >= 2 ? 1 : 2;
        }
        *plLowCounters[which] += weight;
    });
}
