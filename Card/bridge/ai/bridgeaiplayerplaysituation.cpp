/*
 * Turns a position in the play of a deal into the fields a card choice is made from: roles, trick
 * state, tricks still needed, suits shown out, and the 52 cards split into played, own, visible
 * and missing. BuildPlaySituation sets the contract's fields, empties what accumulates and reads
 * the play from round 1; AdvancePlaySituation reuses that state and reads only from the last known
 * round. Both go through UpdatePlayFields, which works on the one situation passed in.
 * MarkLegalPlays then needs those fields, and ChooseTestPlays needs its marks. InferSuitsShown
 * needs only the own hand and the auction, and fills a separate table.
 */
#include "Card/bridge/ai/bridgeaiplayerplaysituation.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "Card/bridge/ai/bridgeaicheck.h"
#include "Card/bridge/ai/bridgeaiplayer.h"

namespace {

// The seat of each hand index, from the declarer.
BridgeAISeat SeatFromDeclarer(const BridgeAISeat& declarer, int nHand) {
    switch (nHand) {
        case DECLARER_LHO:
            return declarer.GetNext();
        case DUMMY:
            return declarer.GetPartner();
        case DECLARER_RHO:
            return declarer.GetPrevious();
        // DECLARER lands here, and so does an index outside the four roles.
        default:
            return declarer;
    }
}

// Ranks a card within one trick; the lowest value wins, the ace having the lowest rank. The
// offsets form bands 13 apart that can't overlap: rank r scores r - 26 for a trump when trumps are
// led, r - 13 for a ruff, r in a led side suit and r + 13 for a discard. Two discards of equal
// rank can tie, but both lose to the led card.
int CardValue(const BridgeAICard& card, const BridgeAICard& led, int nTrumpSuit) {
    int value = card.m_nRank;
    if (card.m_nSuit != led.m_nSuit) value += 13;
    if (nTrumpSuit != -1 && GetSuitIndex(card.GetSuit()) == nTrumpSuit) value -= 26;
    return value;
}

// Adds the cards of a hand's slots first .. first + count - 1 to `bunch` and to `bits` (13 a
// suit, from spades and the ace); a card that is none takes the set's checked way, and then the
// answer is false: the bits no longer hold what the set holds.
bool AddSlots(BridgeAICardBunch& bunch, uint64_t& bits, const BridgeAIHand& hand, int first, int count) {
    first = std::clamp(first, 0, 13);
    // Slots are zero-based and a hand has 13, so a range running past the end is cut; a zero or
    // negative count leaves the loop with nothing to do.
    const int end = std::clamp(first + count, 0, 13);
    bool asBits = true;
    for (int i = first; i < end; i++) {
        const BridgeAICard& card = hand.m_bcCards[i];
        const int suit = card.m_nSuit - BRIDGEAI_SPADES;
        const int rank = card.m_nRank - BRIDGEAI_ACE;
        if (suit < 0 || suit >= 4 || rank < 0 || rank >= 13) {
            bunch.AddCard(card);
            asBits = false;
            continue;
        }
        // The set and the bits are written together so that they stay equal. The ace of spades is
        // bit 0, and the ace of the next suit is bit 13.
        bunch.m_brbSuits[suit].m_bCardRankBag[rank] = true;
        bits |= uint64_t{1} << (suit * 13 + rank);
    }
    return asBits;
}

// Every field that follows from the play's position; the shown-out marks from nFirstRound on
// and the cards played since the last update are added to those already there.
void UpdatePlayFields(BridgeAIPlayerPlaySituation& bpaips, int nFirstRound) {
    BridgeAIPlay& play = *bpaips.m_pbpPlay;
    const BridgeAISeat declarer = bpaips.m_bsDeclarer;

    // This overwrites the round AdvancePlaySituation starts from, which is why that round comes in
    // by value as nFirstRound.
    bpaips.m_nRound = play.GetCurrentRound();
    bpaips.m_pbsSeat = play.GetCurrentPlaySeat();
    const BridgeAISeat seat = bpaips.m_pbsSeat;
    if (seat == declarer.GetNext()) {
        bpaips.m_nOwnHand = DECLARER_LHO;
    } else if (seat == declarer.GetPrevious()) {
        bpaips.m_nOwnHand = DECLARER_RHO;
    } else if (seat == declarer.GetPartner()) {
        bpaips.m_nOwnHand = DUMMY;
    } else {
        bpaips.m_nOwnHand = DECLARER;
    }

    const int nRound = bpaips.m_nRound;
    const BridgeAISeat leader = play.GetTrickLead(nRound);
    // The number of cards already on the trick: with the leader at index 3 and the seat at index
    // 1, (1 - 3 + 4) % 4 = 2. Adding 4 keeps the remainder from going negative.
    bpaips.m_nPlaySeat = (seat.GetIndex() - leader.GetIndex() + 4) % 4;
    bpaips.m_nWinningCard = -1;
    // Cleared first so that no card of an earlier trick remains in the places not yet played to.
    for (int i = 0; i < 3; ++i) bpaips.m_bcTrickCards[i] = BridgeAICard();
    for (int i = 0; i < bpaips.m_nPlaySeat; ++i) {
        bpaips.m_bcTrickCards[i] = play.GetPlayedCard(nRound, BridgeAISeat::FromIndex(leader.GetIndex() + i));
    }
    const BridgeAICard* trick = bpaips.m_bcTrickCards;
    if (bpaips.m_nPlaySeat == 1) {
        bpaips.m_nWinningCard = 0;
    } else if (bpaips.m_nPlaySeat >= 2) {
        int test[3] = {};
        for (int i = 0; i < bpaips.m_nPlaySeat; ++i)
            test[i] = CardValue(trick[i], trick[0], bpaips.m_nTrumpSuit);
        if (bpaips.m_nPlaySeat == 2) {
            BRIDGE_CHECK(test[0] != test[1], "nTest[0] != nTest[1]");
            bpaips.m_nWinningCard = test[0] >= test[1] ? 1 : 0;
        } else if (test[0] < test[1] && test[0] < test[2]) {
            bpaips.m_nWinningCard = 0;
        } else {
            // Reached when the led card is beaten by at least one of the others, so only those two
            // are left to compare.
            bpaips.m_nWinningCard = test[1] < test[2] ? 1 : 2;
        }
    }
    bpaips.m_nLedSuit = bpaips.m_nPlaySeat == 0 ? -1 : GetSuitIndex(trick[0].GetSuit());

    for (int h = 0; h < 4; ++h) bpaips.m_pbhHands[h] = play.GetHandPointer(SeatFromDeclarer(declarer, h));

    const int nWon = play.CountTricksWon(declarer) + play.CountTricksWon(declarer.GetPartner());
    const int nLevel = bpaips.m_nContractTricks - 6;
    bpaips.m_nDeclarerTricksNeeded = bpaips.m_nContractTricks - nWon;
    // The defence has won nRound - 1 - nWon tricks and needs 8 - nLevel to beat the contract. At
    // level 4 in round 5 with 3 won by declarer's side, it needs 3 - 5 - 4 + 9 = 3 more, while
    // declarer needs 10 - 3 = 7. The two sum to one more than the 9 tricks left, so exactly one
    // side can succeed.
    bpaips.m_nDefenderTricksNeeded = nWon - nRound - nLevel + 9;

    const BridgeAIHand& own = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    bpaips.m_nTotalCount = own.CountUnplayedCards();
    bpaips.m_bFollowingSuit =
        bpaips.m_nPlaySeat > 0 && own.CountUnplayedCardsInSuit(trick[0].GetSuit()) > 0 ? 1 : 0;

    // A hand that once failed to follow stays shown out, so earlier tricks need no new look.
    const int nLastRound = play.GetPlaysCurrentRound() > 0 ? nRound : nRound - 1;
    for (int k = std::max(nFirstRound, 1); k <= nLastRound && k <= 13; ++k) {
        const BridgeAISeat kLeader = play.GetTrickLead(k);
        const BridgeAICard led = play.GetPlayedCard(k, kLeader);
        for (int h = 0; h < 4; ++h) {
            const BridgeAIHand& hand = *bpaips.m_pbhHands[h];
            // In the unfinished trick, only a hand that has played as many cards as there are
            // rounds has already contributed to it.
            if (k == nRound && hand.CountPlayedCards() != nRound) continue;
            if (hand.CountPlayedCards() < k) continue;
            const BridgeAICard card = hand.GetPlayedCard(k);
            // The leader's own card matches itself, so only a hand that failed to follow is
            // marked.
            if (card.m_nSuit != led.m_nSuit) bpaips.m_bShownOut[h][GetSuitIndex(led.GetSuit())] = 1;
        }
    }

    // The played cards only grow along one play, so those already read stay.
    for (int h = 0; h < 4; ++h) {
        const BridgeAIHand& hand = *bpaips.m_pbhHands[h];
        int32_t& nRead = bpaips.m_nPlayedRead[h];
        // A hand keeps its played cards in the slots before m_nPlayed and the unplayed ones from
        // there on, so the new cards are slots nRead to m_nPlayed - 1. One failure clears
        // m_bPlayedAsBits until the next full build, because the played set is carried along.
        if (!AddSlots(bpaips.m_bcbPlayedCards, bpaips.m_nPlayedBits, hand, nRead, hand.m_nPlayed - nRead))
            bpaips.m_bPlayedAsBits = false;
        nRead = std::max(nRead, hand.m_nPlayed);
    }
    // Dummy's seat looks at declarer's cards; each of the other three looks at dummy's.
    const BridgeAIHand& visible = *bpaips.m_pbhHands[bpaips.m_nOwnHand == DUMMY ? DECLARER : DUMMY];
    uint64_t nOwnBits = 0;
    // Unlike the played cards, the unplayed ones shrink as play goes on, so this set and the
    // visible one are emptied and refilled.
    bpaips.m_bcbOwnCards.Clear();
    const bool bOwnAsBits = AddSlots(bpaips.m_bcbOwnCards, nOwnBits, own, own.m_nPlayed, own.m_nUnplayed);
    uint64_t nVisibleBits = 0;
    bpaips.m_bcbDummyOrDeclarerCards.Clear();
    const bool bVisibleAsBits = AddSlots(bpaips.m_bcbDummyOrDeclarerCards, nVisibleBits, visible,
                                         visible.m_nPlayed, visible.m_nUnplayed);
    // The missing cards are those in none of the other three sets.
    const uint64_t nAll = bpaips.m_nPlayedBits | nOwnBits | nVisibleBits;
    for (int suit = 0; suit < 4; suit++) {
        for (int rank = 0; rank < 13; rank++)
            bpaips.m_bcbMissingCards.m_brbSuits[suit].m_bCardRankBag[rank] =
                (nAll >> (suit * 13 + rank) & 1) == 0;
    }
    bpaips.m_nOwnBits = nOwnBits;
    bpaips.m_nVisibleBits = nVisibleBits;
    // The mask keeps the 52 card bits; without it the complement would also set the 12 unused high
    // bits.
    bpaips.m_nMissingBits = ~nAll & ((uint64_t{1} << 52) - 1);
    bpaips.m_bSetsAsBits = bpaips.m_bPlayedAsBits && bOwnAsBits && bVisibleAsBits;
    const uint64_t nDummyBits = bpaips.m_nOwnHand == DUMMY ? nOwnBits : nVisibleBits;
    for (int s = 0; s < 4; ++s) {
        // Suit indexes start from clubs but the bits start from spades, so the shift goes by the
        // suit's own value: spades have index 3 and shift 0.
        const int nShift = (GetSuitFromIndex(s).m_nValue - BRIDGEAI_SPADES) * 13;
        // Dummy's cards are open, so a void there is known before dummy fails to follow.
        if ((nDummyBits >> nShift & 0x1FFF) == 0) bpaips.m_bShownOut[DUMMY][s] = 1;
    }
    // The counts add up to the count of the union only if no card is in two sets. One shared card
    // among 27 would give 27 against 26.
    const bool bPartition =
        std::popcount(bpaips.m_nPlayedBits) + std::popcount(nOwnBits) + std::popcount(nVisibleBits) ==
        std::popcount(nAll);
    BRIDGE_CHECK(bPartition,
                 "(bpaips.m_bcbMissingCards.GetCount() + bpaips.m_bcbPlayedCards.GetCount() + "
                 "bpaips.m_bcbOwnCards.GetCount() + bpaips.m_bcbDummyOrDeclarerCards.GetCount()) == 52");
}

}  // namespace

BridgeAISeat BridgeAIPlayerPlaySituation::SeatOfHand(int nHand) const {
    // Before the situation is built m_bsDeclarer may hold no seat, and the auction is asked
    // instead.
    return SeatFromDeclarer(m_bsDeclarer.IsSeat() ? m_bsDeclarer : m_pbaAuction->GetDeclarer(), nHand);
}

BridgeAICard BridgeAIPlayerPlaySituation::TestPlayCard(int i) const {
    // Test plays hold zero-based positions among the unplayed cards, while GetUnplayedCard counts
    // from 1.
    return m_pbhHands[m_nOwnHand]->GetUnplayedCard(m_nTestPlays[i] + 1);
}

void BuildPlaySituation(BridgeAIPlayerPlaySituation& bpaips) {
    if (!BRIDGE_CHECK(bpaips.m_pbpPlay != nullptr, "bpaips.m_pbpPlay != 0")) return;
    if (!BRIDGE_CHECK(bpaips.m_pbaAuction != nullptr, "bpaips.m_pbaAuction != 0")) return;
    const BridgeAIPlay& play = *bpaips.m_pbpPlay;
    const BridgeAIAuction& auction = *bpaips.m_pbaAuction;

    bpaips.m_nContractTricks = auction.GetContract().GetBid().GetOddTricks().GetNumber() + 6;
    const BridgeAIDenomination trump = play.GetTrump();
    bpaips.m_nTrumpSuit = trump == BridgeAIBid::NotrumpDenomination ? -1 : GetSuitIndex(trump.GetSuit());
    bpaips.m_bsDeclarer = auction.GetDeclarer();
    // UpdatePlayFields only ever sets these marks, so a rebuild has to clear the old ones.
    for (auto& row : bpaips.m_bShownOut) {
        for (auto& flag : row) flag = 0;
    }
    bpaips.m_bcbPlayedCards.Clear();
    bpaips.m_nPlayedBits = 0;
    bpaips.m_bPlayedAsBits = true;
    // The read counts must go back to zero together with the played set; otherwise cards already
    // counted as read would be left out of the emptied set.
    for (int32_t& n : bpaips.m_nPlayedRead) n = 0;
    UpdatePlayFields(bpaips, 1);
}

void AdvancePlaySituation(BridgeAIPlayerPlaySituation& bpaips) {
    if (!BRIDGE_CHECK(bpaips.m_pbpPlay != nullptr, "bpaips.m_pbpPlay != 0")) return;
    // Starts at the last known round, not the one after, since that trick may have been unfinished
    // when it was read.
    UpdatePlayFields(bpaips, bpaips.m_nRound);
}

void InferSuitsShown(BridgeAIPlayerPlaySituation& bpaips, BridgeAIPlayer& decider) {
    if (!BRIDGE_CHECK(bpaips.m_pbaAuction != nullptr, "bpaips.m_pbaAuction != 0")) return;
    const bool bDefending = bpaips.m_nOwnHand == DECLARER_LHO || bpaips.m_nOwnHand == DECLARER_RHO;
    for (int h = 0; h < 4; ++h) {
        const bool bDeclaringSide = h == DECLARER || h == DUMMY;
        // The two flags are equal exactly when hand h belongs to the other side: a defender
        // looking at declarer or dummy, or the declaring side looking at a defender.
        BridgeAIPlayer* reader =
            bDeclaringSide == bDefending ? bpaips.m_pbpaiOpponentUnderstanding : &decider;
        if (reader == nullptr) reader = &decider;
        const unsigned shown = reader->ShownSuitBits(*bpaips.m_pbaAuction, bpaips.SeatOfHand(h));
        // Bit s stands for suit index s, so a value of 10 (binary 1010) marks diamonds and spades.
        // This table is indexed by suit first, the shown-out one by hand first.
        for (int s = 0; s < 4; ++s) bpaips.m_bSuitShown[s][h] = shown >> s & 1u;
    }
}

void MarkLegalPlays(BridgeAIPlayerPlaySituation& bpaips) {
    const BridgeAIHand& own = *bpaips.m_pbhHands[bpaips.m_nOwnHand];
    // The play's rule, read from the built fields: a hand that holds the led suit follows.
    const int32_t nLed = bpaips.m_bcTrickCards[0].m_nSuit;
    for (int i = 0; i < bpaips.m_nTotalCount; ++i) {
        const bool bLegal = !bpaips.m_bFollowingSuit || own.GetUnplayedCard(i + 1).m_nSuit == nLed;
        bpaips.m_nPlayOptions[i] = bLegal ? CORRECT : ILLEGAL;
    }
}

void ChooseTestPlays(BridgeAIPlayerPlaySituation& bpaips, bool bInner) {
    int nLast = -1;
    bpaips.m_nLegalCount = 0;
    for (int i = 0; i < bpaips.m_nTotalCount; ++i) {
        if (bpaips.m_nPlayOptions[i] == CORRECT) {
            ++bpaips.m_nLegalCount;
            nLast = i;
        }
    }
    BRIDGE_CHECK(nLast != -1, "nLastLegalPlayIndex != -1");
    bpaips.m_nTestPlaySize = 0;
    // Here each legal card is entered once, even if there is only one.
    if (bpaips.m_nOwnHand == DUMMY || bInner) {
        for (int i = 0; i < bpaips.m_nTotalCount; ++i) {
            if (bpaips.m_nPlayOptions[i] == CORRECT) bpaips.m_nTestPlays[bpaips.m_nTestPlaySize++] = i;
        }
    } else if (bpaips.m_bFollowingSuit) {
        // A hand following suit gets at least two entries, so a single legal card is entered
        // twice. With three cards and only index 2 legal, index 0 takes the spare entry as nLast,
        // which is 2, and the walk then adds 2 itself, giving {2, 2}.
        const int nSize = bpaips.m_nLegalCount > 2 ? bpaips.m_nLegalCount : 2;
        int nExtra = nSize - bpaips.m_nLegalCount;
        int nLastCorrect = nLast;
        for (int i = 0; i < bpaips.m_nTotalCount && bpaips.m_nTestPlaySize < nSize; ++i) {
            if (bpaips.m_nPlayOptions[i] == CORRECT) {
                bpaips.m_nTestPlays[bpaips.m_nTestPlaySize++] = i;
                nLastCorrect = i;
            } else if (nExtra > 0) {
                bpaips.m_nTestPlays[bpaips.m_nTestPlaySize++] = nLastCorrect;
                --nExtra;
            }
        }
        // A card met before any legal one is entered again once the walk has found it.
        while (bpaips.m_nTestPlaySize < nSize) bpaips.m_nTestPlays[bpaips.m_nTestPlaySize++] = nLast;
    } else {
        // Leading or void in the led suit, a hand may play any card, so MarkLegalPlays has marked
        // them all CORRECT.
        BRIDGE_CHECK(bpaips.m_nTotalCount == bpaips.m_nLegalCount,
                     "bpaips.m_nTotalCount == bpaips.m_nLegalCount");
        for (int i = 0; i < bpaips.m_nTotalCount; ++i) {
            BRIDGE_CHECK(bpaips.m_nPlayOptions[i] == CORRECT, "bpaips.m_nPlayOptions[nTemp] == CORRECT");
            bpaips.m_nTestPlays[bpaips.m_nTestPlaySize++] = i;
        }
    }
}

// Counts from the marks themselves, so the result holds even before ChooseTestPlays has set
// m_nLegalCount.
int AssertCorrectPlayCount(const BridgeAIPlayerPlaySituation& bpaips) {
    int count = 0;
    for (int i = 0; i < bpaips.m_nTotalCount; ++i) count += bpaips.m_nPlayOptions[i] == CORRECT ? 1 : 0;
    return count;
}
