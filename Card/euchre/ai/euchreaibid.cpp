/*
 * Rates a euchre hand for both bidding rounds and picks the card the dealer throws away. Either
 * choice starts with Begin, which keeps a pointer to the seat's view and rebuilds the card masks
 * and suit counts that later steps read. A bid adds a table value for the trumps held, scores for
 * the side suits and, in round one, a signed value for the up card, then compares the sum with
 * thresholds set by skill and score. Reset clears the draw-again flags, deduced voids and last bid
 * strength, which outlive a single call. Flip settles equal ranks.
 */
#include <algorithm>

#include "Card/euchre/ai/euchreai.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/random.h"

namespace euchreai_bid {

// The trump-holding values by the mask of trumps held: bit 0 the nine, 1 the ten, 2 the queen,
// 3 the king, 4 the ace, 5 the left bower, 6 the right bower.
constexpr int kHoldingRuns[4][32] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 14, 28, 30, 50},
    {0, 0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  16, 30, 30, 50,
     0, 22, 22, 46, 24, 46, 46, 50, 27, 46, 46, 50, 46, 50, 50, 50},
    {0,  0,  0,  14, 0,  15, 16, 30, 0,  20, 21, 30, 22, 30, 30, 50,
     16, 23, 24, 30, 25, 46, 46, 50, 28, 46, 46, 50, 46, 50, 50, 50},
    {20, 38, 38, 46, 38, 46, 46, 50, 38, 46, 46, 50, 46, 50, 50, 50,
     38, 46, 46, 50, 46, 50, 50, 50, 46, 50, 50, 50, 50, 50, 50, 50},
};

// The mask bit of a card of the suit rated.
int HoldingBit(int rank) {
    switch (rank) {
        case 9:
            return 1;
        case 10:
            return 2;
        case EUCHRE_JACK:
            return 64;
        case 12:
            return 4;
        case 13:
            return 8;
        case EUCHRE_ACE:
            return 16;
        default:
            return 0;
    }
}

int ForcedValue(int rank) {
    switch (rank) {
        case 9:
            return 1;
        case 10:
            return 2;
        case 12:
            return 3;
        case 13:
            return 4;
        case EUCHRE_ACE:
            return 5;
        default:
            return 6;  // either jack of the colour
    }
}

}  // namespace euchreai_bid

EuchreAI::EuchreAI() {
    // Entries 0 to 126 are filled. RateTrumpHolding caps its index at 126, so a full mask of 127
    // reads the entry below it, which holds the same 50.
    for (int mask = 0; mask < 127; ++mask) m_anHoldingValue[mask] = GetHoldingValue(mask);
}

int EuchreAI::GetHoldingValue(int mask) {
    return euchreai_bid::kHoldingRuns[mask / 32][mask % 32];
}

void EuchreAI::Reset() {
    std::fill(&m_abDrawTrumpAgain[0], &m_abDrawTrumpAgain[0] + EUCHRE_NUM_PLAYERS, false);
    // The byte size serves as the element count here, which holds only while each element takes
    // one byte.
    std::fill(&m_abDeducedVoid[0][0][0], &m_abDeducedVoid[0][0][0] + sizeof m_abDeducedVoid, false);
    m_nLastBidStrength = -1;
}

// A zero stream draws from RandomInt; any other value steps a repeatable sequence, so the order
// and number of calls affect later choices. The product needs 64 bits before the modulus. Bit 16
// is the result: from 1 the stream goes 16807, 282475249, 1622650073, which give false, false,
// true.
bool EuchreAI::Flip() {
    if (m_nFlipStream == 0) return RandomInt(2) != 0;
    // Park and Miller's minimal standard generator.
    m_nFlipStream = static_cast<int32_t>(int64_t{m_nFlipStream} * 16807 % 2147483647);
    return (m_nFlipStream >> 16 & 1) != 0;
}

// Must run before any helper that reads the hand. Only the pointer is kept, so the view has to
// outlive the whole decision. The trump count is not set here; ChooseDiscard and ChoosePlay each
// fill it afterwards.
void EuchreAI::Begin(const EuchreSeatView& view) {
    m_v = &view;
    m_nSkill = view.skill;
    m_nTrump = view.trump;
    m_nNextSuit = view.trump >= 0 ? EuchreNextSuit(view.trump) : -1;
    m_nHandMask = 0;
    for (int suit = 0; suit < 4; ++suit) m_anSuitCount[suit] = 0;
    for (int i = 0; i < view.handSize; ++i) {
        const uint8_t card = view.hand[i];
        // Shifting a 64-bit value by 64 or more is undefined, so larger card codes stay out of the
        // mask.
        if (card < 64) m_nHandMask |= uint64_t{1} << card;
        const int suit = Effective(card);
        if (suit >= 0 && suit < 4) ++m_anSuitCount[suit];
    }
    const auto played = [this](uint8_t card) {
        if (card < 64) m_nPlayedMask |= uint64_t{1} << card;
    };
    m_nPlayedMask = 0;
    for (int i = 0; i < view.playedCount; ++i) played(view.played[i]);
    for (int i = 0; i < view.trickCount; ++i) played(view.trick[i]);
    // Only the dealer knows what he buried, so the discard counts as gone for his seat alone.
    if (view.bidRound == 1 && view.seat == view.dealer) played(view.ownDiscard);
}

// Takes the candidate suit as an argument because bidding tries suits before trump is fixed.
int EuchreAI::CountTrumpsFor(int trump) const {
    int count = 0;
    for (int i = 0; i < m_v->handSize; ++i)
        if (EuchreEffectiveSuit(m_v->hand[i], trump) == trump) ++count;
    return count;
}

// Builds the seven-bit mask and looks up its value. A dealer holding ace and king with the jack
// turned up gets 16 + 8 + 64 = 88, worth 28. With promote, right bower and ace move from 80, worth
// 16, to 96, worth 20. For a dealer it also sets m_nDealerBonus; for other seats the bonus is left
// untouched, so ChooseBid zeroes it first.
int EuchreAI::RateTrumpHolding(int suit, int upRank, bool promote) {
    using namespace euchreai_bid;
    int mask = 0;
    for (int i = 0; i < m_v->handSize; ++i) {
        const uint8_t card = m_v->hand[i];
        const int rank = EuchrePackedRank(card);
        if (EuchrePackedSuit(card) == suit)
            mask |= HoldingBit(rank);
        else if (rank == EUCHRE_JACK && EuchrePackedSuit(card) == EuchreNextSuit(suit))
            mask |= 32;
    }
    const bool dealer = m_v->seat == m_v->dealer;
    if (upRank != 0 && dealer) mask |= HoldingBit(upRank);
    // The turned-down jack would have been this suit's left bower: every trump moves up one.
    if (promote) mask = (mask & 64) | ((mask & 31) << 1);
    if (dealer) {
        m_nDealerBonus = 2;
        int sideHonours = 0;
        for (int i = 0; i < m_v->handSize; ++i) {
            const uint8_t card = m_v->hand[i];
            if (EuchrePackedSuit(card) == suit) continue;
            if (EuchrePackedRank(card) == 13) sideHonours += 1;
            if (EuchrePackedRank(card) == EUCHRE_ACE) sideHonours += 2;
        }
        // A mask of 96 or more has both bowers; 56 to 63 is left bower, ace and king without the
        // right; 88 to 95 is right bower, ace and king without the left.
        const bool strong = mask >= 96 || (mask >= 56 && mask <= 63) || (mask >= 88 && mask <= 95);
        if (strong && sideHonours >= 2) m_nDealerBonus += 3;
    }
    return m_anHoldingValue[std::min(mask, 126)];
}

// Scores only suits of one or two cards; an empty suit or one of three or more gives 0. The left
// bower is skipped because it plays as trump.
int EuchreAI::RateSideSuit(int suit, int trump, int turnedRank) const {
    int count = 0;
    int highest = 0;
    for (int i = 0; i < m_v->handSize; ++i) {
        const uint8_t card = m_v->hand[i];
        if (EuchrePackedSuit(card) != suit || EuchreIsLeftBower(card, trump)) continue;
        ++count;
        highest = std::max(highest, EuchrePackedRank(card));
    }
    if (count == 1) {
        if (highest == EUCHRE_ACE) return 7;
        if (highest == 13) return turnedRank > 13 ? 7 : 5;
        if (highest == 12) return turnedRank > 13 ? 5 : 2;
        return 0;
    }
    if (count == 2) {
        // Three trumps and a two-card side suit fill a five-card hand, so there are no other
        // losers, and an ace there is worth 13 instead of 6.
        const int paired = CountTrumpsFor(trump) == 3 ? 13 : 6;
        if (highest == EUCHRE_ACE) return paired;
        if (highest == 13) return turnedRank > 13 ? paired : 4;
    }
    return 0;
}

int EuchreAI::RateSideSuits(int trump, int turnedRank) const {
    int total = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (suit != trump) total += RateSideSuit(suit, trump, turnedRank);
    return total;
}

// The dealer gets 0 because RateTrumpHolding already put the up card in his mask. The value helps
// when the partner deals and hurts when an opponent does: an ace counts +7 for the partner, -7 for
// the left opponent and -6 for the right.
int EuchreAI::RateUpCard(int rank) const {
    if (m_v->seat == m_v->dealer) return 0;
    int base = 0;
    switch (rank) {
        case EUCHRE_JACK:
            base = 12;
            break;
        case EUCHRE_ACE:
            base = 7;
            break;
        case 13:
            base = 6;
            break;
        case 12:
            base = 5;
            break;
        case 10:
            base = 4;
            break;
        default:
            base = 3;
            break;
    }
    if (rank != EUCHRE_JACK && m_v->dealer == RightOpponent()) base -= 1;
    return m_v->dealer == Partner() ? base : -base;
}

// Each matching card turns the score into four times itself plus 200 plus the card's value, so
// length decides first. A lone ace gives 205 and at most 206 is possible with one card, while ace
// then nine gives 1021. Among equal lengths, cards earlier in the hand weigh more.
int EuchreAI::ChooseForcedTrump(int turnedDownSuit) const {
    int bestSuit = -1;
    int64_t bestScore = -1;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == turnedDownSuit) continue;
        int64_t score = 0;
        for (int i = 0; i < m_v->handSize && i < EUCHRE_HAND_SIZE; ++i) {
            const uint8_t card = m_v->hand[i];
            const int rank = EuchrePackedRank(card);
            const bool belongs =
                EuchrePackedSuit(card) == suit ||
                (rank == EUCHRE_JACK && EuchreSuitColour(EuchrePackedSuit(card)) == EuchreSuitColour(suit));
            if (!belongs) continue;
            score = score * 2 + 100;
            score = score * 2 + euchreai_bid::ForcedValue(rank);
        }
        // Ties and an all-zero hand fall to the lowest suit that may be named.
        if (score > bestScore) {
            bestScore = score;
            bestSuit = suit;
        }
    }
    return bestSuit;
}

int EuchreAI::ChooseBid(const EuchreSeatView& view, bool* alone) {
    Begin(view);
    bool goAlone = false;
    m_nDealerBonus = 0;
    int order = 23;
    int aloneThreshold = 50;
    if (m_nSkill <= 1) {
        order = 28;
        aloneThreshold = 60;
    } else if (m_nSkill >= 3) {
        order = 20;
        aloneThreshold = view.partnerHuman ? 41 : 39;
        if (view.scores[LeftOpponent()] >= view.scores[view.seat] + 4) {
            order = 18;
            aloneThreshold = 38;
        }
    }
    // An order of 1 lets any suit with a positive value be named, and below it also marks that the
    // dealer may not pass.
    if (view.stickTheDealer && view.bidRound == 2 && view.seat == view.dealer) order = 1;
    // A lone sweep pays more than the usual two points, which is no use to a side needing two or
    // fewer.
    const bool nearWin = view.pointsToWin - view.scores[view.seat] <= 2;
    const int upSuit = EuchrePackedSuit(view.upCard);
    const int upRank = EuchrePackedRank(view.upCard);
    int answer = kPass;
    if (view.bidRound == 1) {
        const int h = RateTrumpHolding(upSuit, upRank, false);
        const int s = RateSideSuits(upSuit, 0);
        const int u = RateUpCard(upRank);
        // Without a rated trump holding the side cards and up card count for nothing.
        int total = h != 0 ? h + s + u : 0;
        if (h + s >= aloneThreshold)
            goAlone = !nearWin;
        else
            total += m_nDealerBonus;
        m_nLastBidStrength = total;
        if (total >= order) answer = EUCHRE_BID_ORDERUP;
        DebugLog("EUCHRE BID: seat %d round 1 holding %d side %d up %d total %d\n", view.seat, h, s, u,
                 total);
    } else {
        const int turnedRank = m_nSkill >= 2 && (upRank == 13 || upRank == EUCHRE_ACE) ? upRank : 0;
        int best = 0;
        int bestSuit = -1;
        // Best starts at 0 and is replaced only by a larger value, so worthless suits are not
        // chosen and ties stay with the lower suit number.
        for (int suit = 0; suit < 4; ++suit) {
            if (suit == upSuit) continue;
            const bool promote =
                m_nSkill >= 2 && upRank == EUCHRE_JACK && EuchreSuitColour(suit) == EuchreSuitColour(upSuit);
            int value = RateTrumpHolding(suit, 0, promote);
            if (value != 0) value += RateSideSuits(suit, turnedRank);
            if (value > best) {
                best = value;
                bestSuit = suit;
            }
        }
        if (best >= aloneThreshold) goAlone = !nearWin;
        m_nLastBidStrength = best;
        if (bestSuit >= 0 && best >= order)
            answer = bestSuit;
        else if (order == 1)
            answer = ChooseForcedTrump(upSuit);
        DebugLog("EUCHRE BID: seat %d round 2 best %d suit %d\n", view.seat, best, answer);
    }
    if (alone) *alone = goAlone;
    return answer;
}

// Returns 0 when the hand is all trump. Flip runs only on equal ranks.
uint8_t EuchreAI::GetLowestSideCard() {
    uint8_t best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == m_nTrump) continue;
        for (int i = 0; i < m_v->handSize; ++i) {
            const uint8_t card = m_v->hand[i];
            if (Effective(card) != suit) continue;
            if (!best || EuchrePackedRank(card) < EuchrePackedRank(best) ||
                (EuchrePackedRank(card) == EuchrePackedRank(best) && Flip()))
                best = card;
        }
    }
    return best;
}

uint8_t EuchreAI::GetLowestSideSingleton() {
    uint8_t best = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (suit == m_nTrump || CountInSuit(suit) != 1) continue;
        const uint8_t card = GetLowestOfSuit(suit);
        if (!best || EuchrePackedRank(card) < EuchrePackedRank(best) ||
            (EuchrePackedRank(card) == EuchrePackedRank(best) && Flip()))
            best = card;
    }
    return best;
}

// Returns an index into the hand, not a card. With two or three trumps, a lone side card up to the
// queen goes first, since an empty suit lets the dealer trump in. At skill 3, a hand with one
// trump gives up a lone king too.
int EuchreAI::ChooseDiscard(const EuchreSeatView& view) {
    Begin(view);
    m_nTrumpCount = CountTrumpsFor(m_nTrump);
    uint8_t card = 0;
    const uint8_t singleton = GetLowestSideSingleton();
    if (m_nTrumpCount == 6)
        card = GetLowestOfSuit(m_nTrump);
    else if (m_nTrumpCount >= 4 || m_nSkill <= 1)
        card = GetLowestSideCard();
    else if (singleton && EuchrePackedRank(singleton) <= 12)
        card = singleton;
    else if (m_nTrumpCount == 1 && m_nSkill >= 3 && singleton && EuchrePackedRank(singleton) <= 13)
        card = singleton;
    else
        card = GetLowestSideCard();
    for (int i = 0; i < view.handSize; ++i)
        if (view.hand[i] == card) return i;
    // Reached when the chosen card is not in the hand; index 0 keeps the result usable and the
    // counter records it.
    ++m_nFallbacks;
    return 0;
}
