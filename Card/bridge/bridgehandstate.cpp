#include "Card/bridge/bridgehandstate.h"

#include <bitset>
#include <initializer_list>

#include "Card/cardblock.h"

namespace {

// No score cell of a real rubber comes near this; sixteen of them still add up within int32.
constexpr int32_t kBridgeScoreCellLimit = 100000000;

bool IsFlag(uint8_t value) {
    return value <= 1;
}

bool IsInRange(int32_t value, int32_t low, int32_t high) {
    return value >= low && value <= high;
}

bool IsStoredCard(CardCode card) {
    return card == EMPTY_CARD || (GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES && GetRank(card) >= TWO &&
                                  GetRank(card) <= ACEHIGH);
}

int HandStateCardIndex(CardCode card) {
    return (GetSuit(card) - CLUBS) * 13 + GetRank(card) - TWO;
}

// Adds each real card to `seen`; false when one is there already.
template <size_t N>
bool AddOnce(std::bitset<52>& seen, const CardCode (&cards)[N]) {
    for (CardCode card : cards) {
        if (card == EMPTY_CARD) continue;
        if (seen.test(HandStateCardIndex(card))) return false;
        seen.set(HandStateCardIndex(card));
    }
    return true;
}

bool AreCardsUsable(const BridgeHandState& s) {
    for (const auto& trick : s.tricks) {
        if (!IsInRange(trick.leader, -1, 3)) return false;
        for (CardCode card : trick.cards)
            if (!IsStoredCard(card)) return false;
    }
    std::bitset<52> held;  // hands and the current trick
    for (const auto& player : s.players) {
        if (!IsStoredCard(player.cardPlayed)) return false;
        bool ended = false;
        for (CardCode card : player.hand) {
            if (!IsStoredCard(card)) return false;
            if (card == EMPTY_CARD) ended = true;
            if (card != EMPTY_CARD && ended) return false;  // held cards come first
        }
        if (!AddOnce(held, player.hand) || !AddOnce(held, {player.cardPlayed})) return false;
    }
    // In the play each seat holds, with its card on the table, one card for each trick still
    // to play: the seat to play always has a card.
    if (s.auctionFinished && s.contractLevel > 0 && s.trickNumber >= 1 && s.trickNumber <= BRIDGE_NUM_TRICKS)
        for (const auto& player : s.players) {
            int count = player.cardPlayed != EMPTY_CARD ? 1 : 0;
            for (CardCode card : player.hand) count += card != EMPTY_CARD ? 1 : 0;
            if (count != BRIDGE_NUM_TRICKS + 1 - s.trickNumber) return false;
        }
    std::bitset<52> taken;  // the trick records
    for (int t = 0; t < BRIDGE_NUM_TRICKS; t++) {
        if (!AddOnce(taken, s.tricks[t].cards)) return false;
        // A trick swept off the table has left the hands; the record of the trick just completed
        // still lies on the table, and a claim ends the hand with the hands as they were.
        const bool swept = t + 1 < s.trickNumber && s.trickNumber < 14;
        for (CardCode card : s.tricks[t].cards)
            if (swept && card != EMPTY_CARD && held.test(HandStateCardIndex(card))) return false;
    }
    return true;
}

bool IsAuctionUsable(const BridgeHandState& s) {
    if (!IsInRange(s.callCount, 0, BRIDGE_NUM_PLAYERS * BRIDGE_SEAT_CALL_SLOTS)) return false;
    for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++) {
        const BridgeSeatAuction& a = s.auction[seat];
        if (a.position != (seat - s.dealer + 4) % 4) return false;
        const int made = s.callCount / 4 + (a.position < s.callCount % 4 ? 1 : 0);
        for (int i = 0; i < BRIDGE_SEAT_CALL_SLOTS; i++) {
            if (i < made && !IsInRange(a.calls[i], BRIDGE_CALL_PASS, BRIDGE_CALL_7NT)) return false;
            if (i >= made && a.calls[i] != BRIDGE_CALL_NONE) return false;
        }
    }
    if (!IsInRange(s.contractDenomination, BRIDGE_DENOMINATION_NOBID, BRIDGE_DENOMINATION_NOTRUMP))
        return false;
    if (!IsInRange(s.contractLevel, 0, 7) || !IsInRange(s.contractDoubles, 0, 2)) return false;
    if ((s.contractLevel == 0) != (s.contractDenomination == BRIDGE_DENOMINATION_NOBID)) return false;
    // A bid names its declarer; with none the declarer is no seat.
    if (s.contractLevel == 0) return s.declarer == BRIDGE_NUM_PLAYERS;
    return IsInRange(s.declarer, 0, BRIDGE_NUM_PLAYERS - 1);
}

}  // namespace

bool BridgeHandState::IsUsable() const {
    // The counters still count on, and every total of score cells stays within int32.
    if (!IsInRange(rubberCount, 0, kStoredCountLimit - 1) || !IsInRange(handNumber, 0, kStoredCountLimit - 1))
        return false;
    for (const auto& row : score)
        for (int32_t cell : row)
            if (!IsInRange(cell, 0, kBridgeScoreCellLimit)) return false;
    if (!IsInRange(trickNumber, 0, 14) || !IsInRange(dealer, 0, 3) || !IsInRange(trickLeader, 0, 3))
        return false;
    if (!IsInRange(activeSeat, -1, 3)) return false;
    for (uint8_t flag : {fourDealBridge,   vulnerable[0],     vulnerable[1],
                         rubberNotStarted, playStarted,       humanPlaysDeclarerSide,
                         doubleDummy,      claimOffered,      rubberScoreShown,
                         handEndDone,      rubberEndDone,     trickSweepStarted,
                         callDelayDone,    callRemarkPending, passedOut,
                         playDelayDone,    auctionFinished,   humanOvertricks,
                         gameInOneHand,    shutoutGame,       cleanGame})
        if (!IsFlag(flag)) return false;
    return IsAuctionUsable(*this) && AreCardsUsable(*this);
}

bool BridgeHandState::Write(uint8_t* data, size_t size) const {
    return WriteCardBlock<BRIDGE_HAND_STATE_SIZE>(*this, data, size,
                                                  [](auto& io, auto& d) { Transfer(io, d); });
}

bool BridgeHandState::Read(const uint8_t* data, size_t size) {
    return ReadCardBlock<BRIDGE_HAND_STATE_SIZE>(
        *this, data, size, [](auto& io, auto& d) { Transfer(io, d); },
        [](const BridgeHandState& read) { return read.IsUsable(); });
}
