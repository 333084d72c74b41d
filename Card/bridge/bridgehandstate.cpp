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

bool HoldsSuit(const CardCode (&hand)[BRIDGE_NUM_TRICKS], int suit) {
    for (CardCode card : hand)
        if (card != EMPTY_CARD && GetSuit(card) == suit) return true;
    return false;
}

// Whether `seat` shows `suit` after trick `t`: in a later trick, on the table or in its hand.
bool ShowsSuitAfter(const BridgeHandState& s, int t, int seat, int suit) {
    for (int later = t + 1; later < BRIDGE_NUM_TRICKS; later++) {
        const CardCode card = s.tricks[later].cards[seat];
        if (card != EMPTY_CARD && GetSuit(card) == suit) return true;
    }
    const CardCode played = s.players[seat].cardPlayed;
    return (played != EMPTY_CARD && GetSuit(played) == suit) || HoldsSuit(s.players[seat].hand, suit);
}

// In the play the tricks went in turn: the declarer's left-hand opponent led the first, each
// winner the next, every seat followed suit while it could, and the cards on the table were
// played in turn from the trick's leader. The record of the trick just completed lies on the
// table until it is swept; a claim ends the hand with the tricks laid out as claimed.
bool IsPlayInTurn(const BridgeHandState& s) {
    if (!s.auctionFinished || s.contractLevel == 0 || s.trickNumber < 1 || s.trickNumber > BRIDGE_NUM_TRICKS)
        return true;
    int recorded = 0;
    while (recorded < BRIDGE_NUM_TRICKS && s.tricks[recorded].leader != -1) recorded++;
    if (recorded != s.trickNumber - 1 && recorded != s.trickNumber) return false;
    for (int t = recorded; t < BRIDGE_NUM_TRICKS; t++)
        for (CardCode card : s.tricks[t].cards)
            if (card != EMPTY_CARD || s.tricks[t].leader != -1) return false;
    int leader = (s.declarer + 1) % BRIDGE_NUM_PLAYERS;
    for (int t = 0; t < recorded; t++) {
        const BridgeTrickRecord& trick = s.tricks[t];
        if (trick.leader != leader) return false;
        for (CardCode card : trick.cards)
            if (card == EMPTY_CARD) return false;
        const int led = GetSuit(trick.cards[leader]);
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            if (GetSuit(trick.cards[seat]) != led && ShowsSuitAfter(s, t, seat, led)) return false;
        leader = BridgeTrickWinner(leader, trick.cards, BridgeTrumpSuit(s.contractDenomination));
    }
    if (s.trickLeader != leader) return false;
    if (recorded == s.trickNumber) {
        for (int seat = 0; seat < BRIDGE_NUM_PLAYERS; seat++)
            if (s.players[seat].cardPlayed != s.tricks[recorded - 1].cards[seat]) return false;
        return true;
    }
    const CardCode lead = s.players[leader].cardPlayed;
    bool waiting = false;
    for (int i = 0; i < BRIDGE_NUM_PLAYERS; i++) {
        const int seat = (leader + i) % BRIDGE_NUM_PLAYERS;
        const CardCode card = s.players[seat].cardPlayed;
        if (card == EMPTY_CARD) {
            waiting = true;
            continue;
        }
        if (waiting) return false;
        if (GetSuit(card) != GetSuit(lead) && HoldsSuit(s.players[seat].hand, GetSuit(lead))) return false;
    }
    return true;
}

// The calls, made again in turn from the dealer, are each one the rules allow and leave the
// stored contract, doubles, declarer and end of the auction: three passes in a row after the
// fourth call at the earliest end it, and a passed-out hand has no contract.
bool IsAuctionReplayed(const BridgeHandState& s) {
    int level = 0, denomination = BRIDGE_DENOMINATION_NOBID, doubles = 0, bidder = -1;
    // The first seat of each side to name each denomination: the declarer, should it be the contract's.
    int firstToName[2][BRIDGE_DENOMINATION_NOTRUMP + 1] = {{-1, -1, -1, -1, -1, -1},
                                                           {-1, -1, -1, -1, -1, -1}};
    int passesInARow = 0;
    bool finished = false;
    for (int i = 0; i < s.callCount; i++) {
        if (finished) return false;
        const int seat = (s.dealer + i) % BRIDGE_NUM_PLAYERS;
        const int call = s.auction[seat].calls[i / BRIDGE_NUM_PLAYERS];
        passesInARow = call == BRIDGE_CALL_PASS ? passesInARow + 1 : 0;
        if (call == BRIDGE_CALL_PASS) {
            finished = i >= 3 && passesInARow >= 3;
        } else if (call == BRIDGE_CALL_DOUBLE || call == BRIDGE_CALL_REDOUBLE) {
            // A double answers the other side's bid, a redouble the other side's double.
            const bool bidders = bidder >= 0 && bidder % 2 == seat % 2;
            if (bidder < 0 || doubles != call - BRIDGE_CALL_DOUBLE ||
                bidders != (call == BRIDGE_CALL_REDOUBLE))
                return false;
            doubles = call - BRIDGE_CALL_PASS;
        } else {
            const int callLevel = BridgeBidLevel(call), callDenomination = BridgeBidDenomination(call);
            if (callLevel < level || (callLevel == level && callDenomination <= denomination)) return false;
            level = callLevel;
            denomination = callDenomination;
            doubles = 0;
            bidder = seat;
            if (firstToName[seat % 2][denomination] < 0) firstToName[seat % 2][denomination] = seat;
        }
    }
    if (finished != (s.auctionFinished != 0)) return false;
    if (s.passedOut != (finished && level == 0)) return false;
    if (s.contractLevel != level || s.contractDenomination != denomination || s.contractDoubles != doubles)
        return false;
    return s.declarer == (bidder < 0 ? BRIDGE_NUM_PLAYERS : firstToName[bidder % 2][denomination]);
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
    return IsAuctionReplayed(s);
}

}  // namespace

bool BridgeCardBeats(CardCode challenger, CardCode winner, int trump) {
    if (challenger == EMPTY_CARD) return false;
    if (GetSuit(challenger) == GetSuit(winner)) return GetRank(challenger) > GetRank(winner);
    return trump != 0 && GetSuit(challenger) == trump;
}

int BridgeTrickWinner(int leader, const CardCode* cards, int trump) {
    int winner = leader;
    for (int i = 1; i < BRIDGE_NUM_PLAYERS; i++) {
        const int seat = (leader + i) % BRIDGE_NUM_PLAYERS;
        if (BridgeCardBeats(cards[seat], cards[winner], trump)) winner = seat;
    }
    return winner;
}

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
    return IsAuctionUsable(*this) && AreCardsUsable(*this) && IsPlayInTurn(*this);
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
