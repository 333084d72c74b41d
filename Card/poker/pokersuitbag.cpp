/*
 * Keeps a set of cards as four rank masks and two counters. A card byte holds its suit in the high
 * four bits and its rank in the low four; adding, removing and looking up test the rank for wild
 * and bug first, since those cards have no bit in a mask. FillDeck or Clear has to run before
 * other use, because the assertions treat a spades mask of 0xFFFF as a bag not yet set up.
 * TakeCard then empties the bag one card at a time in a fixed order.
 */
#include "Card/poker/pokersuitbag.h"

#include "Card/poker/pokerhand.h"
#include "kivlib/platform/kivassert.h"

namespace {

// Thirteen bits, one for each rank from 0 to 12.
constexpr uint16_t kPokerFullSuitMask = 0x1FFF;

}  // namespace

// Gives the 52 suited cards only; bugs and wild cards have to be added with AddCard.
void PokerSuitBag::FillDeck() {
    usSpades = usHearts = usDiamonds = usClubs = kPokerFullSuitMask;
    ucBugs = ucWilds = 0;
}

void PokerSuitBag::Clear() {
    usSpades = usHearts = usDiamonds = usClubs = 0;
    ucBugs = ucWilds = 0;
}

// Returns a reference so that AddCard and RemoveCard change the member itself. An unknown suit
// asserts and then falls back to clubs, so callers must rule out bugs and wild cards first.
uint16_t& PokerSuitBag::GetSuitMask(const PokerCard& card) {
    switch (card.GetSuitAndRank() & 0xF0) {
        case 0x40:
            return usSpades;
        case 0x30:
            return usHearts;
        case 0x20:
            return usDiamonds;
        case 0x10:
            return usClubs;
        default:
            KIV_ASSERT(0);
            return usClubs;
    }
}

// The read-only counterpart of GetSuitMask for ContainsCard, working on the raw byte; the two
// switches must agree.
uint16_t PokerSuitBag::GetSuitMaskOf(uint8_t suitAndRank) const {
    switch (suitAndRank & 0xF0) {
        case 0x40:
            return usSpades;
        case 0x30:
            return usHearts;
        case 0x20:
            return usDiamonds;
        case 0x10:
            return usClubs;
        default:
            KIV_ASSERT(0);
            return usClubs;
    }
}

void PokerSuitBag::AddCard(const PokerCard& card) {
    KIV_ASSERT(usSpades != 0xFFFFu);
    // For the byte 0x4C the rank is 12 and the suit 0x40, so bit 0x1000 is set in usSpades.
    const uint8_t rank = card.GetSuitAndRank() & 0x0F;
    if (rank == WildRank.ucRank) {
        ++ucWilds;
    } else if (rank == BugRank.ucRank) {
        // Checked before the increment, so the bag expects two bugs at most.
        KIV_ASSERT(ucBugs <= 0x1u);
        ++ucBugs;
    } else if (rank <= AceRank.ucRank) {
        // Setting a bit twice changes nothing, so a duplicate suited card is absorbed, while bugs
        // and wild cards are counted each time.
        GetSuitMask(card) |= static_cast<uint16_t>(1u << rank);
    }
}

void PokerSuitBag::AddHand(const PokerHand& hand) {
    for (int16_t i = 0; i < hand.GetSize(); ++i) AddCard(hand.GetCard(i));
}

void PokerSuitBag::RemoveCard(const PokerCard& card) {
    KIV_ASSERT(usSpades != 0xFFFFu);
    const uint8_t rank = card.GetSuitAndRank() & 0x0F;
    if (rank == WildRank.ucRank) {
        // The decrement hangs on the assertion's result, because taking one from an unsigned zero
        // would wrap to 255.
        if (KIV_ASSERT(ucWilds)) --ucWilds;
    } else if (rank == BugRank.ucRank) {
        if (KIV_ASSERT(ucBugs)) --ucBugs;
    } else if (rank <= AceRank.ucRank) {
        uint16_t& mask = GetSuitMask(card);
        // Removing a card that is not in the bag leaves the mask's thirteen rank bits as they
        // were.
        mask = static_cast<uint16_t>(mask & (kPokerFullSuitMask & ~(1u << rank)));
    }
}

void PokerSuitBag::RemoveHand(const PokerHand& hand) {
    for (int16_t i = 0; i < hand.GetSize(); ++i) RemoveCard(hand.GetCard(i));
}

bool PokerSuitBag::TakeCard(PokerCard& card) {
    KIV_ASSERT(usSpades != 0xFFFFu);
    // Holds the addresses of the masks, so taking a card clears its bit in the bag itself. The
    // order of the entries is the order in which suits are used up.
    const struct {
        uint16_t* mask;
        uint8_t suit;
    } suits[] = {{&usSpades, SpadesSuit.ucSuit},
                 {&usHearts, HeartsSuit.ucSuit},
                 {&usDiamonds, DiamondsSuit.ucSuit},
                 {&usClubs, ClubsSuit.ucSuit}};
    for (const auto& s : suits) {
        if ((*s.mask & kPokerFullSuitMask) == 0) continue;
        // The suit goes in first, because TakeLowestRank keeps the card's high four bits and
        // replaces only the rank.
        card.SetSuit(PokerCardSuit(s.suit));
        TakeLowestRank(*s.mask, card);
        return true;
    }
    if (ucBugs != 0) {
        --ucBugs;
        card.SetCard(BugRank, BugSuit);
        return true;
    }
    if (ucWilds != 0) {
        --ucWilds;
        card.SetCard(WildRank, WildSuit);
        return true;
    }
    return false;
}

bool PokerSuitBag::ContainsCard(const PokerCard& card) const {
    KIV_ASSERT(usSpades != 0xFFFFu);
    const uint8_t byte = card.GetSuitAndRank();
    const uint8_t rank = byte & 0x0F;
    if (rank == WildRank.ucRank) return ucWilds != 0;
    if (rank == BugRank.ucRank) return ucBugs != 0;
    if (rank > AceRank.ucRank) return false;
    return (GetSuitMaskOf(byte) & (1u << rank)) != 0;
}

// The mask must not be empty. With 0x0009, ranks 0 and 3, the card gets rank 0 and the mask
// becomes 0x0008.
void PokerSuitBag::TakeLowestRank(uint16_t& usSuitBag, PokerCard& card) {
    KIV_ASSERT(usSuitBag != 0x0000u);
    for (uint8_t rank = TwoRank.ucRank; rank <= AceRank.ucRank; ++rank) {
        if (usSuitBag & (1u << rank)) {
            card.SetSuitAndRank(static_cast<uint8_t>((card.GetSuitAndRank() & 0xF0) | rank));
            usSuitBag = static_cast<uint16_t>(usSuitBag & ~(1u << rank));
            return;
        }
    }
    KIV_ASSERT(0);
}
