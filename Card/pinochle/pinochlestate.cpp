#include "Card/pinochle/pinochlestate.h"

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "Card/cardblock.h"
#include "shell/card/cardcode.h"

namespace pinochle_state {

// Scores stay this far inside the 16-bit fields, so that a hand's points cannot overflow them.
constexpr int kScoreLimit = 16000;

int CardKind(uint8_t code) {
    const int rank = code & 15;
    const int suit = (code >> 4) & 15;
    if (rank < NINE || rank > ACEHIGH || suit < CLUBS || suit > SPADES) return -1;
    return (suit - CLUBS) * 6 + rank - NINE;
}

}  // namespace pinochle_state

bool PinochleState::IsBlank() const {
    for (uint8_t b : bytes)
        if (b) return false;
    return true;
}

int PinochleState::CountDeckCards() const {
    return bytes[pinochle_state::kDeck + 48] ? 80 : 48;
}

bool PinochleState::HasTwoPlayers() const {
    for (int i = PlayerAt(2); i < PlayerAt(4); ++i)
        if (bytes[i]) return false;
    return true;
}

bool PinochleState::IsUsable() const {
    using namespace pinochle_state;
    const int size = CountDeckCards();
    const bool doublePack = size == 80;
    const int players = HasTwoPlayers() ? 2 : 4;
    if (doublePack && players == 2) return false;
    // Each card of the pack as often as the pack holds it: two of each from the nines, or four
    // of each from the tens.
    uint8_t copies[kCardKinds] = {};
    for (int kind = 0; kind < kCardKinds; ++kind) copies[kind] = doublePack ? (kind % 6 == 0 ? 0 : 4) : 2;
    CardPackCount<kCardKinds> pack(copies);
    if (!pack.TakeAll(bytes + kDeck, size, CardKind)) return false;
    for (int i = kDeck + size; i < kDeck + 80; ++i)
        if (bytes[i]) return false;
    const int dealIndex = static_cast<int8_t>(bytes[kDealIndex]);
    if (dealIndex < -1 || dealIndex >= size) return false;
    if (bytes[kDealer] >= players || bytes[kLeader] >= players || bytes[kSaveWinner] >= players) return false;
    const int tricks = players == 2 ? 24 : doublePack ? 20 : 12;
    if (bytes[kTrickNumber] > tricks + 1) return false;
    // A trick's winner in seat 0 is stored as none: after the first trick the leader stands for
    // him, and saves as himself.
    if (bytes[kTrickNumber] > 1 && bytes[kSaveWinner] == 0 && bytes[kLeader] != 0) return false;
    if (Get16(kTrumpSuit) < 0 || Get16(kTrumpSuit) > SPADES) return false;
    // The hand count goes up by one a hand, the scores by a hand's points.
    if (Get16(kHandNumber) < 0 || Get16(kHandNumber) == INT16_MAX) return false;
    for (int p = 0; p < players; ++p)
        for (int i : {kHandScore, kGameScore, kMeldPoints, kCountersTaken})
            if (Get16(PlayerAt(p) + i) < -kScoreLimit || Get16(PlayerAt(p) + i) > kScoreLimit) return false;
    if (Get16(kHighBidder) < -1 || Get16(kHighBidder) >= players) return false;
    if (bytes[kTrumpChosen] > 1) return false;
    const int owner = Get32(kTrumpCardOwner);
    if (owner < -1 || owner >= players) return false;
    if (bytes[kTrumpCard] ? CardKind(bytes[kTrumpCard]) < 0 : owner != -1) return false;
    // The cards the players hold and have on the table, and the trump card on the table, are
    // cards of the deck.
    CardPackCount<kCardKinds> placed(copies);
    if (bytes[kTrumpCard] && owner < 0 && !placed.Take(CardKind(bytes[kTrumpCard]))) return false;
    const int perHand = doublePack ? 20 : 12;
    int firstCount = -1;
    for (int p = 0; p < players; ++p) {
        const int at = PlayerAt(p);
        if (bytes[at + kPosition] > 3 || bytes[at + kMeldsInList] > 12) return false;
        if (bytes[at + kLastTrickCard] && CardKind(bytes[at + kLastTrickCard]) < 0) return false;
        if (bytes[at + kCardPlayed] && !placed.Take(CardKind(bytes[at + kCardPlayed]))) return false;
        int held = 0;
        while (held < kHandPlaces && bytes[at + kHand + held])
            if (!placed.Take(CardKind(bytes[at + kHand + held++]))) return false;
        if (held > perHand) return false;
        // Once the first trick is in, each of four players holds, with his card on the table,
        // as many cards as the others: one for each trick still to play, or to finish.
        const int trick = bytes[kTrickNumber];
        const int count = held + (bytes[at + kCardPlayed] ? 1 : 0);
        if (players == 4 && trick >= 2 && trick <= tricks) {
            if (count < perHand - trick || count > perHand + 1 - trick ||
                (firstCount >= 0 && count != firstCount))
                return false;
            firstCount = count;
        }
        // The places past the hand are blank; the meld marks of a card are flags.
        for (int c = 0; c < kHandPlaces; ++c) {
            const bool blank = c >= held;
            if ((blank && (bytes[at + kHand + c] || Get16(at + kMeldGroups + 2 * c))) ||
                bytes[at + kClass1 + c] > (blank ? 0 : 1) || bytes[at + kClass2 + c] > (blank ? 0 : 1) ||
                bytes[at + kClass3 + c] > (blank ? 0 : 1))
                return false;
        }
        for (int i : {kDidMeld, kHasPassed, kIsBidding, kDixChecked})
            if (bytes[at + i] > 1) return false;
        for (int suit = 0; suit < 4; ++suit)
            if (bytes[at + kSignalled + suit] > 1 || bytes[at + kVoid + suit] > 1) return false;
    }
    return true;
}

bool IsUsablePinochleSaveBlock(const uint8_t* data, size_t size) {
    if (!data || size != PINOCHLE_SAVE_BLOCK_SIZE) return false;
    PinochleState record;
    for (int n = 0; n <= PINOCHLE_HISTORY_CHECKPOINTS; ++n) {
        std::memcpy(record.bytes, data + n * PINOCHLE_STATE_SIZE, PINOCHLE_STATE_SIZE);
        // A checkpoint not reached yet is blank.
        if (n > 0 && record.IsBlank()) continue;
        if (!record.IsUsable()) return false;
    }
    return true;
}
