/*
 * Packs a card into one byte, with the suit in the high four bits and the rank in the low four.
 * Each setter and the assignment end in UpdateActor, so the sprite of a deck card follows its
 * byte. The checks report a bad value but do not correct it.
 */
#include "Card/poker/pokercard.h"

#include "Card/poker/pokercardactor.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Wild rank and wild suit must come together, and so must bug rank and bug suit. An ace with
// WildSuit is reported by the first check.
void CheckPokerCardPairing(PokerCardRank pcr, PokerCardSuit pcs) {
    KIV_ASSERT(((pcr.ucRank != WildRank.ucRank) && (pcs.ucSuit != WildSuit.ucSuit)) ||
               ((pcr.ucRank == WildRank.ucRank) && (pcs.ucSuit == WildSuit.ucSuit)));
    KIV_ASSERT(((pcr.ucRank != BugRank.ucRank) && (pcs.ucSuit != BugSuit.ucSuit)) ||
               ((pcr.ucRank == BugRank.ucRank) && (pcs.ucSuit == BugSuit.ucSuit)));
}

// A nibble of 15 marks a card that was never set, since the default byte is 0xFF.
void CheckPokerCardNibbles(uint8_t ucSuitAndRank) {
    KIV_ASSERT((ucSuitAndRank & 0x0Fu) != 0x0Fu);
    KIV_ASSERT((ucSuitAndRank & 0xF0u) != 0xF0u);
}

}  // namespace

// Adding works as a merge because the two parts share no bits: ace 12 plus spades 0x40 gives 0x4C.
PokerCard::PokerCard(PokerCardRank pcr, PokerCardSuit pcs) {
    CheckPokerCardPairing(pcr, pcs);
    ucSuitAndRank = static_cast<uint8_t>(pcr.ucRank + pcs.ucSuit);
}

// The actor pointer is not copied: each card deletes its own actor, and a shared one would be
// deleted twice.
PokerCard& PokerCard::operator=(const PokerCard& other) {
    ucSuitAndRank = other.ucSuitAndRank;
    UpdateActor();
    return *this;
}

PokerCard::~PokerCard() {
    delete actor;
}

void PokerCard::SetCard(PokerCardRank pcr, PokerCardSuit pcs) {
    CheckPokerCardPairing(pcr, pcs);
    ucSuitAndRank = static_cast<uint8_t>(pcr.ucRank + pcs.ucSuit);
    UpdateActor();
}

void PokerCard::SetSuit(PokerCardSuit pcs) {
    KIV_ASSERT(pcs.ucSuit != WildSuit.ucSuit);
    KIV_ASSERT(pcs.ucSuit != BugSuit.ucSuit);
    ucSuitAndRank = static_cast<uint8_t>((ucSuitAndRank & 0x0Fu) | (pcs.ucSuit & 0xF0u));
    UpdateActor();
}

void PokerCard::SetRank(PokerCardRank pcr) {
    KIV_ASSERT(pcr.ucRank != WildRank.ucRank);
    KIV_ASSERT(pcr.ucRank != BugRank.ucRank);
    ucSuitAndRank = static_cast<uint8_t>((ucSuitAndRank & 0xF0u) | (pcr.ucRank & 0x0Fu));
    UpdateActor();
}

// Takes the byte unchecked, so 0xFF can turn the card back into no card.
void PokerCard::SetSuitAndRank(uint8_t suitAndRank) {
    ucSuitAndRank = suitAndRank;
    UpdateActor();
}

PokerCardSuit PokerCard::GetSuit() const {
    CheckPokerCardNibbles(ucSuitAndRank);
    return PokerCardSuit(static_cast<uint8_t>(ucSuitAndRank & 0xF0u));
}

PokerCardRank PokerCard::GetRank() const {
    CheckPokerCardNibbles(ucSuitAndRank);
    return PokerCardRank(static_cast<uint8_t>(ucSuitAndRank & 0x0Fu));
}

bool PokerCard::operator==(const PokerCard& pcRHS) const {
    CheckPokerCardNibbles(ucSuitAndRank);
    KIV_ASSERT((pcRHS.ucSuitAndRank & 0x0Fu) != 0x0Fu);
    KIV_ASSERT((pcRHS.ucSuitAndRank & 0xF0u) != 0xF0u);
    return ucSuitAndRank == pcRHS.ucSuitAndRank;
}

void PokerCard::UpdateActor() {
    if (actor) actor->UpdateFace();
}

// Values run two above ranks: king 13 gives 11, high ace 14 gives 12. The low ace is handled first
// because 1 - 2 would wrap to 255 in a byte.
PokerCardRank PokerCardValue::GetRank() const {
    KIV_ASSERT(*this != EmptyValue);
    if (*this == AceLowValue) return AceRank;
    return PokerCardRank(static_cast<uint8_t>(ucValue - 2));
}
