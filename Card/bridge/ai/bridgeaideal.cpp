/*
 * Builds a deal from four hands and their seats, then hands out each seat's cards again as a fresh
 * unplayed hand. The constructor first checks pointers and seats, then sizes and suits, and only
 * then copies the cards into sets indexed by seat. Only the first group of checks stops the
 * construction; the others report and go on.
 */
#include "Card/bridge/ai/bridgeaideal.h"

#include <initializer_list>

#include "Card/bridge/ai/bridgeaicheck.h"

namespace {

// Report texts are fixed strings, so each position has its own; the last table follows seat index,
// the others argument position.
const char* const kNullHand[4] = {"pbhHands[0] != 0", "pbhHands[1] != 0", "pbhHands[2] != 0",
                                  "pbhHands[3] != 0"};
const char* const kNullSeat[4] = {"pbsSeats[0] != 0", "pbsSeats[1] != 0", "pbsSeats[2] != 0",
                                  "pbsSeats[3] != 0"};
const char* const kHandSize[4] = {"pbhHands[0]->CountCards() == 13", "pbhHands[1]->CountCards() == 13",
                                  "pbhHands[2]->CountCards() == 13", "pbhHands[3]->CountCards() == 13"};
const char* const kSeatSize[4] = {
    "GetHand(BridgeAISeat::North).CountCards() == 13", "GetHand(BridgeAISeat::East).CountCards() == 13",
    "GetHand(BridgeAISeat::South).CountCards() == 13", "GetHand(BridgeAISeat::West).CountCards() == 13"};

}  // namespace

BridgeAIDeal::BridgeAIDeal(const BridgeAIHand* const pbhHands[4], const BridgeAISeat* const pbsSeats[4]) {
    bool usable = true;
    for (int j = 0; j < 4; j++) {
        // The non-short-circuit &= lets every bad pointer or seat be reported before giving up.
        usable &= BRIDGE_CHECK(pbhHands[j] != nullptr, kNullHand[j]);
        usable &= BRIDGE_CHECK(pbsSeats[j] != nullptr && pbsSeats[j]->IsSeat(), kNullSeat[j]);
    }
    // Everything below dereferences these pointers.
    if (!usable) return;
    for (int a = 0; a < 4; a++)
        for (int b = a + 1; b < 4; b++)
            BRIDGE_CHECK(!(*pbsSeats[a] == *pbsSeats[b]), "*pbsSeats[0] != *pbsSeats[1]");
    for (int j = 0; j < 4; j++) BRIDGE_CHECK(pbhHands[j]->CountCards() == 13, kHandSize[j]);
    for (const BridgeAISuit& suit : {BridgeAICard::SpadesSuit, BridgeAICard::HeartsSuit,
                                     BridgeAICard::DiamondsSuit, BridgeAICard::ClubsSuit}) {
        BridgeAIRankBunch all;
        int count = 0;
        for (int j = 0; j < 4; j++) {
            const BridgeAIRankBunch ranks = pbhHands[j]->GetCardsInSuit(suit);
            count += ranks.GetCount();
            all += ranks;
        }
        // Both tests are needed: two aces and no king still count 13, but their union lacks a
        // rank.
        BRIDGE_CHECK(count == 13 && all.IsFull(),
                     "(pbhHands[0]->GetCardsInSuit(...) + ...).GetCount() == 13");
    }
    for (auto& cards : m_bcbHands) cards.Clear();
    for (int j = 0; j < 4; j++) {
        // Works on a copy so the caller's hand keeps its played cards; unplaying puts all cards
        // within reach of GetUnplayedCard.
        BridgeAIHand hand = *pbhHands[j];
        hand.UnplayAllCards();
        BridgeAICardBunch& cards = m_bcbHands[pbsSeats[j]->GetIndex()];
        for (int i = 1; i <= hand.CountUnplayedCards(); i++) cards.AddCard(hand.GetUnplayedCard(i));
    }
    // Catches a seat given twice, which collects two hands while another seat stays empty.
    for (int s = 0; s < 4; s++) BRIDGE_CHECK(m_bcbHands[s].GetCount() == 13, kSeatSize[s]);
}

bool BridgeAIDeal::operator==(const BridgeAIDeal& rhs) const {
    for (int s = 0; s < 4; s++)
        if (!(m_bcbHands[s] == rhs.m_bcbHands[s])) return false;
    return true;
}

BridgeAIHand BridgeAIDeal::GetHand(const BridgeAISeat& seat) const {
    // A value that is no seat gets index 3, West. The set is a copy, since the loop below drains
    // it.
    BridgeAICardBunch cards = m_bcbHands[seat.IsSeat() ? seat.GetIndex() : 3];
    BridgeAIHand hand;
    while (!cards.IsEmpty()) hand.AddCard(cards.RemoveFirstCard());
    BRIDGE_CHECK(hand.CountCards() == 13, "bhReturn.CountCards() == 13");
    return hand;
}
