// The computer player's skat discard.
#include "Card/skat/skatai.h"
#include "Card/skat/skatstate.h"
#include "kivlib/platform/kivassert.h"

namespace skat_ai_play {

// Chooses the two cards a computer seat lays into the skat. The hand is loaded, a contract is
// planned from it, and suit by suit the cards get levels in m_priority, where a higher number
// leaves sooner. PickDiscards turns these levels into two slots; the skat as received and then a
// scan of the hand fill what is missing. Outside Ramsch, a trial contract choice on the cards that
// stay may send the original skat back. Choices are kept as slot numbers into m_hand, so the hand
// must keep its order until the cards are read out.
constexpr int kSuits[4] = {CLUBS, DIAMONDS, HEARTS, SPADES};

bool IsLowRank(int rank) {
    return rank <= 9 && rank != 0;
}

// A card below the suit's ace: the low level for a 7, 8 or 9, 1 for a queen or king, none for the ten.
int BesideTheAce(int rank, int lowLevel) {
    if (IsLowRank(rank)) return lowLevel;
    // The ten gets 0, which mark() ignores, so a ten held beside its ace stays unmarked.
    return rank == QUEEN || rank == KING ? 1 : 0;
}

}  // namespace skat_ai_play

// The skat discard.

bool SkatAICore::DiscardKeepsAGame(int first, int second) {
    // The probe works on a copy of the cards: the ten that stay.
    CardCode kept[SKAT_AI_SLOTS] = {};
    CardCode all[SKAT_AI_SLOTS];
    for (int i = 0; i < SKAT_AI_SLOTS; i++) all[i] = m_hand[i];
    int n = 0;
    for (int i = 0; i < SKAT_AI_SLOTS; i++)
        if (i != first && i != second && all[i] != EMPTY_CARD) kept[n++] = all[i];
    ServeCards(kept, n);
    const int type = ChooseContractType();
    // The contract is read while the reduced cards are served. The full hand then goes back slot
    // for slot before returning, because ChooseSkatDiscards still holds slot numbers into it.
    ServeCards(all, SKAT_AI_SLOTS);
    return type != SKATCT_NONE;
}

// Goes down the levels from 7 to 1 and, within a level, through the slots in order, until two are
// found. Slots at level 0 are not considered, so a result can stay -1 and the caller has to fill
// it.
void SkatAICore::PickDiscards(int planned, int* first, int* second) {
    using namespace skat_ai_play;
    *first = *second = -1;
    const bool suitGame = planned != SKATCT_NULL && planned != SKATCT_RAMSCH;
    for (int level = 7; level >= 1 && *second < 0; level--) {
        for (int i = 0; i < SKAT_AI_SLOTS && *second < 0; i++) {
            if (m_priority[i] != level || i == *first) continue;
            // Level 5 marks the two cards of a pair. With nothing chosen yet, or a first card from
            // level 5 itself, the slot is taken directly. If the first card came from level 6 or
            // 7, there is room for one more card, and the code below decides which one of the suit
            // it is.
            if (level != 5 || *first < 0 || m_priority[*first] == 5) {
                (*first < 0 ? *first : *second) = i;
                continue;
            }
            // A pair that leaves together: the partner card comes from this suit, in Null with
            // its jack.
            const int suit = GetSuit(m_hand[i]);
            const bool nullGame = planned == SKATCT_NULL;
            int pick = -1;
            for (int k = 0; k < SKAT_AI_SLOTS; k++) {
                const CardCode card = m_hand[k];
                if (card == EMPTY_CARD || GetSuit(card) != suit || (GetRank(card) == JACK && !nullGame) ||
                    k == *first)
                    continue;
                if (pick < 0 || SkatState::GetRankOrder(GetRank(card), nullGame) >
                                    SkatState::GetRankOrder(GetRank(m_hand[pick]), nullGame))
                    pick = k;
            }
            // When the highest candidate is a 7, 8 or 9, the choice turns round to the lowest one:
            // from a 9 and a 7 the 7 leaves, while from a king and an 8 it is the king.
            if (pick >= 0 && suitGame && GetRank(m_hand[pick]) < QUEEN && GetRank(m_hand[pick]) != 10) {
                for (int k = 0; k < SKAT_AI_SLOTS; k++) {
                    const CardCode card = m_hand[k];
                    if (card == EMPTY_CARD || GetSuit(card) != suit || GetRank(card) == JACK || k == *first)
                        continue;
                    if (SkatState::GetRankOrder(GetRank(card), false) <
                        SkatState::GetRankOrder(GetRank(m_hand[pick]), false))
                        pick = k;
                }
            }
            if (pick >= 0 && pick != *first) *second = pick;
        }
    }
}

int SkatAICore::GetDiscardPriority(CardCode card) const {
    // The empty test keeps an empty card from matching a vacant slot. The levels are those left by
    // the last ChooseSkatDiscards run.
    for (int i = 0; i < SKAT_AI_SLOTS; i++)
        if (card != EMPTY_CARD && m_hand[i] == card) return m_priority[i];
    return 0;
}

void SkatAICore::ChooseSkatDiscards(const SkatState& s, int seat, CardCode* first, CardCode* second) {
    using namespace skat_ai_play;
    Serve(s, seat, s.GetSkillLevel());
    // Levels of an earlier call would survive without this, since mark raises a level but does not
    // lower it.
    for (int& p : m_priority) p = 0;
    const int planned = ChooseContractType();
    const int trump = SkatState::GetTrumpSuit(planned);
    const bool ramsch = planned == SKATCT_RAMSCH;
    auto slotOf = [&](int rank, int suit) {
        for (int i = 0; i < SKAT_AI_SLOTS; i++)
            if (m_hand[i] != EMPTY_CARD && GetRank(m_hand[i]) == rank && GetSuit(m_hand[i]) == suit) return i;
        return -1;
    };
    auto mark = [&](int rank, int suit, int level) {
        const int slot = slotOf(rank, suit);
        // A card that is not held is ignored, so the rules below may name a rank without checking
        // for it. The higher of two marks wins, and level 0 changes nothing.
        if (slot >= 0 && level > m_priority[slot]) m_priority[slot] = level;
    };
    for (int suit : kSuits) {
        // The suit's cards (without its jack outside Null), ascending in the play order.
        int ranks[8];
        int n = 0;
        const bool nullOrder = planned == SKATCT_NULL;
        for (CardCode card : m_hand)
            if (card != EMPTY_CARD && GetSuit(card) == suit && (nullOrder || GetRank(card) != JACK))
                ranks[n++] = GetRank(card);
        // Sorts by play order and not by number: outside Null a 10, a king and a 9 end up as 9,
        // king, 10.
        for (int a = 0; a < n; a++)
            for (int b = a + 1; b < n; b++)
                if (SkatState::GetRankOrder(ranks[b], nullOrder) <
                    SkatState::GetRankOrder(ranks[a], nullOrder)) {
                    const int t = ranks[a];
                    ranks[a] = ranks[b], ranks[b] = t;
                }
        if (n == 0) continue;
        const int high = ranks[n - 1], low = ranks[0];
        const bool ace = Has(ACEHIGH, suit), ten = Has(10, suit), king = Has(KING, suit),
                   queen = Has(QUEEN, suit);
        if (planned == SKATCT_NULL) {
            const int losers = CountNullLosersInSuit(suit);
            if (n == 1 && losers == 1) mark(high, suit, 7);
            if (n == 2) {
                if (losers == 2) mark(high, suit, 5), mark(low, suit, 5);
                if (losers == 1) mark(high, suit, 7);
            }
            if (n >= 3) {
                if (losers > 1) mark(high, suit, 5), mark(ranks[n - 2], suit, 5);
                // One loser among three cards is worth 6, in a longer suit 3, so the shorter suit
                // is relieved first.
                if (losers == 1) mark(high, suit, n == 3 ? 6 : 3);
            }
        } else if (ramsch) {
            const bool risky = IsSuitRiskyInRamsch(suit);
            // The top: 3 for an ace or a ten, else 2.
            const int topLevel = high == ACEHIGH || high == 10 ? 3 : 2;
            if (n == 1) {
                // A lone ace or ten gets 7, a king or queen 6, a 9 gets 2, and a 7 or 8 stays
                // unmarked. The ace has to be tested before the comparison with QUEEN, because its
                // number is higher too.
                mark(high, suit, high == ACEHIGH || high == 10 ? 7 : high >= QUEEN ? 6 : high == 9 ? 2 : 0);
            } else if (n == 2) {
                // Compared by number, this means that the lower card is a queen, king, ten or ace,
                // so both cards are high. Ace and ten together get 7, other high pairs 5.
                if (low >= 10) {
                    const int level =
                        (low == 10 && high == ACEHIGH) || (low == ACEHIGH && high == 10) ? 7 : 5;
                    mark(high, suit, level), mark(low, suit, level);
                } else if (risky) {
                    mark(high, suit, topLevel);
                }
            } else if (risky && Has(SEVEN, suit)) {
                mark(high, suit, topLevel);
            } else if (risky) {
                if (ace) mark(ACEHIGH, suit, 6);
                // Beside the ace the ten gets 3 instead of 6, so the ace of the suit goes first.
                if (ten) mark(10, suit, ace ? 3 : 6);
            }
        } else if (suit != trump) {
            if (n == 1) {
                mark(high, suit, high == ACEHIGH ? 0 : high == 10 ? 7 : high >= QUEEN ? 6 : 4);
            } else if (n == 2) {
                if (ace && !ten) mark(low, suit, 3);
                if (!ace && ten && king) mark(10, suit, 2), mark(KING, suit, 1);
                // Any other pair without the ace leaves together.
                if (!ace && !(ten && king)) mark(high, suit, 5), mark(low, suit, 5);
            } else if (n == 3) {
                if (ace) {
                    // Ace, king and 8 give the 8 a 3 and the king a 1; with ace, ten and 8 the ten
                    // keeps 0.
                    mark(low, suit, BesideTheAce(low, 3)), mark(ranks[1], suit, BesideTheAce(ranks[1], 3));
                } else if (ten && king) {
                    mark(10, suit, 2), mark(KING, suit, 1);
                } else if (ten || king || queen) {
                    mark(high, suit, 2);
                    // King, 9 and 7 offer the king and the 7, while king, queen and 7 offer the
                    // king and the queen.
                    mark(IsLowRank(ranks[1]) ? low : ranks[1], suit, 2);
                } else {
                    mark(low, suit, 2), mark(ranks[1], suit, 2);
                }
            } else if (!ace) {
                const int level = ten || king ? 1 : 2;
                mark(high, suit, level), mark(ranks[n - 2], suit, level);
            } else {
                for (int k = 0; k < 2; k++) mark(ranks[k], suit, BesideTheAce(ranks[k], 2));
            }
        }
    }
    if (ramsch) {
        // Unmarked tops: 3 in a dangerous suit, 1 for an ace or a ten.
        for (int pass = 0; pass < 2; pass++)
            for (int suit : kSuits) {
                // The pass over risky suits is finished before aces and tens elsewhere get their
                // 1. A top card marked by the suit rules keeps its level.
                const int high = GetHighestRankInSuitInHand(suit, false);
                const int slot = high ? slotOf(high, suit) : -1;
                if (slot < 0 || m_priority[slot] != 0) continue;
                if (pass == 0 && IsSuitRiskyInRamsch(suit)) m_priority[slot] = 3;
                if (pass == 1 && (high == ACEHIGH || high == 10)) m_priority[slot] = 1;
            }
        int marked = 0, one = -1;
        for (int i = 0; i < SKAT_AI_SLOTS; i++)
            if (m_priority[i] > 0) marked++, one = i;
        if (marked < 2) {
            const CardCode c = GetTheHighestCountingCard(false);
            const int cs = c != EMPTY_CARD ? slotOf(GetRank(c), GetSuit(c)) : -1;
            if (cs >= 0 && cs != one && GetRank(c) != JACK && m_priority[cs] == 0)
                m_priority[cs] = 1, marked++;
            // Fills up to two marked slots in slot order. A jack can be marked here as well; the
            // exchange at the end of the method deals with it.
            for (int i = 0; i < SKAT_AI_SLOTS && marked < 2; i++)
                if (m_hand[i] != EMPTY_CARD && i != one && i != cs && m_priority[i] == 0)
                    m_priority[i] = 1, marked++;
            if (marked < 2) Assert("false", "skatai", __LINE__);
        }
    }
    // Never an ace or a ten that guards its suit's ace-ten pair, nor a trump, in a suit game.
    int a = -1, b = -1;
    if (planned == SKATCT_NONE) {
        // Nothing to play: the skat goes back as it was dealt.
        CardCode o1 = EMPTY_CARD, o2 = EMPTY_CARD;
        s.GetOriginalSkat(&o1, &o2);
        a = slotOf(GetRank(o1), GetSuit(o1)), b = slotOf(GetRank(o2), GetSuit(o2));
        if (a == b) b = -1;
    } else {
        PickDiscards(planned, &a, &b);
    }
    // Missing slots: the skat as the seat received it.
    if (b < 0) {
        CardCode p1 = EMPTY_CARD, p2 = EMPTY_CARD;
        s.GetPassedSkat(&p1, &p2);
        const int i1 = p1 != EMPTY_CARD ? slotOf(GetRank(p1), GetSuit(p1)) : -1;
        const int i2 = p2 != EMPTY_CARD ? slotOf(GetRank(p2), GetSuit(p2)) : -1;
        // With nothing chosen, the passed skat is taken as a pair, so both cards must be in the
        // hand and in different slots. With one slot chosen, the second passed card is preferred
        // and the first is the reserve.
        if (a < 0 && i1 >= 0 && i2 >= 0 && i1 != i2)
            a = i1, b = i2;
        else if (a >= 0 && i2 >= 0 && i2 != a)
            b = i2;
        else if (a >= 0 && i1 >= 0 && i1 != a)
            b = i1;
    }
    // Anything still missing: the lowest cards that are no jack and no trump, then any.
    for (int pass = 0; pass < 2 && b < 0; pass++) {
        // The first acceptable slots win, and the test against a keeps one card from being chosen
        // twice. Aces and cards of the trump suit have to wait for the second pass.
        for (int i = 0; i < SKAT_AI_SLOTS && b < 0; i++) {
            const CardCode card = m_hand[i];
            if (card == EMPTY_CARD || i == a) continue;
            // In Ramsch a jack is refused in both passes; in other games the second pass accepts
            // it.
            if (GetRank(card) == JACK && (ramsch || pass == 0)) continue;
            if (pass == 0 && !ramsch && planned != SKATCT_NULL && GetSuit(card) == trump) continue;
            if (pass == 0 && GetRank(card) == ACEHIGH) continue;
            (a < 0 ? a : b) = i;
        }
    }
    if (!ramsch && planned != SKATCT_NONE && a >= 0 && b >= 0 && !DiscardKeepsAGame(a, b)) {
        // No game after that discard: the skat goes back as it came.
        CardCode o1 = EMPTY_CARD, o2 = EMPTY_CARD;
        s.GetOriginalSkat(&o1, &o2);
        const int i1 = slotOf(GetRank(o1), GetSuit(o1)), i2 = slotOf(GetRank(o2), GetSuit(o2));
        // If either original card cannot be found in the hand, the chosen pair stands.
        if (i1 >= 0 && i2 >= 0 && i1 != i2) a = i1, b = i2;
    }
    // No jack goes into a Ramsch skat: the first other slot that is no jack takes its place.
    if (ramsch || s.GetRamschStage() != RAMSCH_GS_NONE) {
        for (int pass = 0; pass < 2; pass++) {
            int& slot = pass == 0 ? a : b;
            // Read anew in both passes: by the second one a may have moved, and the exchange for b
            // must not land on the same slot.
            const int other = pass == 0 ? b : a;
            if (slot < 0 || GetRank(m_hand[slot]) != JACK) continue;
            for (int i = 0; i < SKAT_AI_SLOTS; i++)
                if (m_hand[i] != EMPTY_CARD && GetRank(m_hand[i]) != JACK && i != other) {
                    slot = i;
                    break;
                }
        }
    }
    *first = a >= 0 ? m_hand[a] : EMPTY_CARD;
    *second = b >= 0 ? m_hand[b] : EMPTY_CARD;
}
