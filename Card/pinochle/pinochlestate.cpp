#include "Card/pinochle/pinochlestate.h"

#include <cstring>
#include <initializer_list>

#include "shell/card/cardcode.h"

namespace pinochle_state {

bool IsCardCode(uint8_t code, bool doublePack) {
    const int rank = code & 15;
    const int suit = (code >> 4) & 15;
    return rank >= (doublePack ? TEN : NINE) && rank <= ACEHIGH && suit >= CLUBS && suit <= SPADES;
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
    // Each card of the pack as often as the pack holds it.
    int seen[16][5] = {};
    for (int i = 0; i < size; ++i) {
        const uint8_t code = bytes[kDeck + i];
        if (!IsCardCode(code, doublePack)) return false;
        if (++seen[code & 15][(code >> 4) & 15] > (doublePack ? 4 : 2)) return false;
    }
    for (int i = kDeck + size; i < kDeck + 80; ++i)
        if (bytes[i]) return false;
    const int dealIndex = static_cast<int8_t>(bytes[kDealIndex]);
    if (dealIndex < -1 || dealIndex >= size) return false;
    if (bytes[kDealer] >= players || bytes[kLeader] >= players || bytes[kSaveWinner] >= players) return false;
    if (bytes[kTrickNumber] >= 26) return false;
    if (Get16(kTrumpSuit) < 0 || Get16(kTrumpSuit) > SPADES) return false;
    if (Get16(kHighBidder) < -1 || Get16(kHighBidder) >= players) return false;
    const int owner = Get32(kTrumpCardOwner);
    if (owner < -1 || owner >= players) return false;
    if (bytes[kTrumpCard] && !IsCardCode(bytes[kTrumpCard], doublePack)) return false;
    for (int p = 0; p < players; ++p) {
        const int at = PlayerAt(p);
        if (bytes[at + kPosition] > 3 || bytes[at + kMeldsInList] > 12) return false;
        for (int i : {kCardPlayed, kLastTrickCard})
            if (bytes[at + i] && !IsCardCode(bytes[at + i], doublePack)) return false;
        for (int i = 0; i < kHandPlaces; ++i)
            if (bytes[at + kHand + i] && !IsCardCode(bytes[at + kHand + i], doublePack)) return false;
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
