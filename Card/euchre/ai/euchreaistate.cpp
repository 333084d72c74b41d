// The computer player's knowledge in a checkpoint: the fields in their order, little-endian,
// 32-bit unless a flag or the deduced voids' bits.
#include <bit>
#include <cstring>

#include "Card/euchre/ai/euchreai.h"

namespace euchreai_state {

// Little-endian; on a little-endian machine the four bytes move as one.
void Put(uint8_t* area, int at, int32_t value) {
    // Going through unsigned keeps the shifts below well defined for negative values; -1 is stored
    // as four bytes of 0xFF on either kind of machine.
    const auto bits = static_cast<uint32_t>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(area + at, &bits, 4);
    } else {
        // The lowest byte goes first, so 0x01020304 is stored as 04 03 02 01.
        for (int i = 0; i < 4; ++i) area[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

int32_t Get(const uint8_t* area, int at) {
    uint32_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bits, area + at, 4);
    } else {
        // Each byte is widened to uint32_t before the shift; as a plain int, a top byte of 0x80 or
        // more would run into the sign bit.
        for (int i = 0; i < 4; ++i) bits |= uint32_t{area[at + i]} << (8 * i);
    }
    return static_cast<int32_t>(bits);
}

}  // namespace euchreai_state

// The area must have room for kStateSize bytes. ReadState uses the same offsets and bit numbering,
// so a field moved or added here has to change there too.
void EuchreAI::WriteState(uint8_t* area) const {
    using namespace euchreai_state;
    // The voids below are OR-ed in bit by bit, so their bytes must start at zero.
    std::memset(area, 0, kStateSize);
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        for (int player = 0; player < EUCHRE_NUM_PLAYERS; ++player)
            for (int suit = 0; suit < 4; ++suit)
                if (m_abDeducedVoid[seat][player][suit]) {
                    // One bit per seat, player and suit. With four players, seat 1, player 2, suit
                    // 3 gives (1 * 4 + 2) * 4 + 3 = 27, which is bit 3 of byte 3.
                    const int bit = (seat * EUCHRE_NUM_PLAYERS + player) * 4 + suit;
                    area[kDeducedVoids + bit / 8] |= static_cast<uint8_t>(1 << (bit % 8));
                }
    Put(area, kTrump, m_nTrump);
    Put(area, kLeadSuit, m_nLeadSuit);
    Put(area, kDealerBonus, m_nDealerBonus);
    uint8_t again = 0;
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        if (m_abDrawTrumpAgain[seat]) again |= static_cast<uint8_t>(1 << seat);
    area[kDrawTrumpAgain] = again;
    area[kTrumpLed] = m_bTrumpLed ? 1 : 0;
    Put(area, kSkill, m_nSkill);
    Put(area, kSecondToPlay, m_bSecondToPlay);
    Put(area, kThirdToPlay, m_bThirdToPlay);
    Put(area, kFourthToPlay, m_bFourthToPlay);
    // A negative trump cannot index the lists, so zeros are stored then. This repeats the trump
    // suit's list, and ReadState takes the lists from kUnplayed alone.
    for (int i = 0; i < kListLength; ++i)
        Put(area, kTopTrumps + 4 * i, m_nTrump >= 0 ? m_anUnplayed[m_nTrump][i] : 0);
    // On a little-endian machine each list is its array's own bytes, moved at once.
    static_assert(sizeof(int) == 4, "the lists are written as 32-bit values");
    for (int suit = 0; suit < 4; ++suit) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(area + kUnplayed + 4 * suit * kListLength, m_anUnplayed[suit], 4 * kListLength);
        } else {
            for (int i = 0; i < kListLength; ++i)
                Put(area, kUnplayed + 4 * (suit * kListLength + i), m_anUnplayed[suit][i]);
        }
    }
    if constexpr (std::endian::native == std::endian::little) {
        // The size here comes from the array, while the other branch and ReadState count to 127; a
        // change of length concerns all three.
        std::memcpy(area + kHoldingValue, m_anHoldingValue, sizeof m_anHoldingValue);
    } else {
        for (int i = 0; i < 127; ++i) Put(area, kHoldingValue + 4 * i, m_anHoldingValue[i]);
    }
    Put(area, kNextSuit, m_nNextSuit);
    Put(area, kTrumpCount, m_nTrumpCount);
    Put(area, kUnseenTrumps, m_nUnseenTrumps);
    for (int suit = 0; suit < 4; ++suit) Put(area, kUnseen + 4 * suit, m_anUnseen[suit]);
}

// Resets the player first, then fills the fields from the area. Suits and ranks are checked
// against their ranges; the other numbers are taken as stored.
void EuchreAI::ReadState(const uint8_t* area) {
    using namespace euchreai_state;
    Reset();
    m_v = nullptr;
    // WriteState indexes the lists by trump once it is not negative, so a stored 7 or -5 must not
    // get through; both become -1.
    const auto suitOrNone = [](int32_t suit) { return suit >= 0 && suit < 4 ? suit : -1; };
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        for (int player = 0; player < EUCHRE_NUM_PLAYERS; ++player)
            for (int suit = 0; suit < 4; ++suit) {
                const int bit = (seat * EUCHRE_NUM_PLAYERS + player) * 4 + suit;
                m_abDeducedVoid[seat][player][suit] = (area[kDeducedVoids + bit / 8] >> (bit % 8) & 1) != 0;
            }
    m_nTrump = suitOrNone(Get(area, kTrump));
    m_nLeadSuit = suitOrNone(Get(area, kLeadSuit));
    m_nDealerBonus = Get(area, kDealerBonus);
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        m_abDrawTrumpAgain[seat] = (area[kDrawTrumpAgain] >> seat & 1) != 0;
    m_bTrumpLed = area[kTrumpLed] != 0;
    m_nSkill = Get(area, kSkill);
    m_bSecondToPlay = Get(area, kSecondToPlay) != 0;
    m_bThirdToPlay = Get(area, kThirdToPlay) != 0;
    m_bFourthToPlay = Get(area, kFourthToPlay) != 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (int i = 0; i < kListLength; ++i) {
            const int32_t rank = Get(area, kUnplayed + 4 * (suit * kListLength + i));
            // A rank outside 0 to EUCHRE_RIGHT_RANK becomes 0 and the rest of the list is still
            // read.
            m_anUnplayed[suit][i] = rank >= 0 && rank <= EUCHRE_RIGHT_RANK ? rank : 0;
        }
        // The array has one element beyond the kListLength stored ones. It is not in the area, so
        // it is set here.
        m_anUnplayed[suit][kListLength] = 0;
    }
    for (int i = 0; i < 127; ++i) m_anHoldingValue[i] = Get(area, kHoldingValue + 4 * i);
    m_nNextSuit = suitOrNone(Get(area, kNextSuit));
    m_nTrumpCount = Get(area, kTrumpCount);
    m_nUnseenTrumps = Get(area, kUnseenTrumps);
    for (int suit = 0; suit < 4; ++suit) m_anUnseen[suit] = Get(area, kUnseen + 4 * suit);
}
