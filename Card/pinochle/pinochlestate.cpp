#include "Card/pinochle/pinochlestate.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "Card/cardblock.h"
#include "Card/pinochle/pinochlegamedata.h"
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
    const int dealer = bytes[kDealer];
    const int leader = bytes[kLeader];
    if (dealer >= players || leader >= players || bytes[kSaveWinner] >= players) return false;
    const int perHand = doublePack ? 20 : 12;
    const int tricks = players == 2 ? 24 : perHand;
    const int trick = bytes[kTrickNumber];
    if (trick > tricks + 1) return false;
    // A trick's winner in seat 0 is stored as none: after the first trick the leader stands for
    // him, and saves as himself.
    if (trick > 1 && bytes[kSaveWinner] == 0 && leader != 0) return false;
    if (Get16(kTrumpSuit) < 0 || Get16(kTrumpSuit) > SPADES) return false;
    // The hand count goes up by one a hand to its limit, the scores by a hand's points.
    if (Get16(kHandNumber) < 0 || Get16(kHandNumber) > kHandLimit) return false;
    // A hand under way: nobody has passed the game's limit yet (the game would have ended).
    const int limit = GameLimit(doublePack);
    const int counters = doublePack ? 500 : 250;
    for (int p = 0; p < players; ++p) {
        for (int i : {kHandScore, kGameScore, kMeldPoints})
            if (Get16(PlayerAt(p) + i) < -kScoreLimit || Get16(PlayerAt(p) + i) > kScoreLimit) return false;
        if (trick <= tricks && Get16(PlayerAt(p) + kGameScore) > limit) return false;
        if (Get16(PlayerAt(p) + kCountersTaken) < 0 || Get16(PlayerAt(p) + kCountersTaken) > counters)
            return false;
    }
    if (Get16(kHighBidder) < -1 || Get16(kHighBidder) >= players) return false;
    // Trump is named by the high bidder.
    if (bytes[kTrumpChosen] > 1 ||
        (bytes[kTrumpChosen] && (Get16(kTrumpSuit) == 0 || Get16(kHighBidder) < 0)))
        return false;
    const int owner = Get32(kTrumpCardOwner);
    const int stock = dealIndex + 1;
    if (owner < -1 || owner >= players) return false;
    if (bytes[kTrumpCard] ? CardKind(bytes[kTrumpCard]) < 0 : owner != -1) return false;
    // The stage of the hand: before its deal (trick 0), its cards going out, its tricks, scored.
    const bool dealing = trick == 1 && (players == 2 ? dealIndex > 22 : dealIndex >= 0);
    // A trump card of nobody's is turned up on the table (four-handed in the first trick,
    // two-handed while the stock lasts) or, later, among the cards played.
    const bool trumpUnowned = bytes[kTrumpCard] && owner < 0;
    const bool trumpUp = trumpUnowned && trick >= 1 && !dealing && (players == 2 ? stock > 0 : trick == 1);
    // Two-handed, the winner of each of the first twelve tricks draws, then the other: the
    // stock's 23 cards and the trump card are drawn in pairs.
    int draws = 0;
    if (players == 2 && trick >= 1 && !dealing) {
        if (stock > 23 || (stock > 0 && (stock % 2 == 0 || !trumpUnowned))) return false;
        draws = stock > 0 ? (23 - stock) / 2 : 12;
        if (draws > std::min(trick - 1, 12) || draws < std::min(trick - 2, 12)) return false;
    }
    if (dealing && (dealIndex != size - 1 || bytes[kTrumpCard])) return false;
    if (trick > tricks && stock > 0) return false;
    // The cards the players hold and have on the table, and the trump card on the table, are
    // cards of the deck.
    CardPackCount<kCardKinds> placed(copies);
    if (trumpUnowned && !placed.Take(CardKind(bytes[kTrumpCard]))) return false;
    int firstHeld = -1;
    bool anyPlayed = false;
    bool allMelded = true;
    int inTrick = 0;
    for (int k = 0; k < players; ++k) {
        const int p = (leader + k) % players;
        const int at = PlayerAt(p);
        // Each seat at its place at the table: two-handed the second faces the first.
        if (bytes[at + kPosition] != (players == 2 ? 2 * p : p) || bytes[at + kMeldsInList] > 12)
            return false;
        if (bytes[at + kLastTrickCard] && CardKind(bytes[at + kLastTrickCard]) < 0) return false;
        const bool played = bytes[at + kCardPlayed] != 0;
        if (played && !placed.Take(CardKind(bytes[at + kCardPlayed]))) return false;
        // The cards on the table were played in turn from the leader: the seat to act is the
        // first after them.
        if (played && inTrick != k) return false;
        inTrick += played ? 1 : 0;
        anyPlayed = anyPlayed || played;
        allMelded = allMelded && bytes[at + kDidMeld];
        CardCode hand[kHandPlaces];
        for (int c = 0; c < kHandPlaces; ++c) hand[c] = bytes[at + kHand + c];
        const int held = CheckPackedCards(hand, kHandPlaces, &placed,
                                          [](CardCode code) { return CardKind(static_cast<uint8_t>(code)); });
        if (held < 0 || held > perHand) return false;
        // Every hand holds, with its card on the table, one card for each trick still to play
        // (and, two-handed, one more for each draw); before the deal all hands are alike, empty
        // or (a pack redealt) whole. With the trump card turned up the dealer is a card short
        // until the dix is settled.
        const int count = held + (played ? 1 : 0);
        int expected = 0;
        if (trick == 0) {
            if (played || (count != 0 && count != perHand) || (firstHeld >= 0 && count != firstHeld))
                return false;
            firstHeld = count;
        } else if (dealing || trick > tricks) {
            if (count != 0) return false;
        } else {
            expected = perHand + 1 - trick + draws - (players == 4 && trumpUp && p == dealer ? 1 : 0);
            if (count != expected) return false;
        }
        // The places past the hand are blank; the meld marks of a card are flags.
        for (int c = 0; c < kHandPlaces; ++c) {
            const bool blank = c >= held;
            if ((blank && Get16(at + kMeldGroups + 2 * c)) || bytes[at + kClass1 + c] > (blank ? 0 : 1) ||
                bytes[at + kClass2 + c] > (blank ? 0 : 1) || bytes[at + kClass3 + c] > (blank ? 0 : 1))
                return false;
        }
        for (int i : {kDidMeld, kHasPassed, kIsBidding, kDixChecked})
            if (bytes[at + i] > 1) return false;
        for (int suit = 0; suit < 4; ++suit)
            if (bytes[at + kSignalled + suit] > 1 || bytes[at + kVoid + suit] > 1) return false;
    }
    // Cards are played once trump is named and, four-handed, every seat has melded; the turned
    // up trump card is settled before the first card.
    if (anyPlayed && (Get16(kTrumpSuit) == 0 || (players == 4 && (!allMelded || trumpUp)))) return false;
    // The step carried: the talk after a card follows a card on the table; the trick's talk,
    // collection and end, and the step after its last card, a whole trick; two-handed the winner's meld and
    // draw an empty table in the first twelve tricks' aftermath; the dix exchange, with its seat, before the
    // first card (two-handed, after a trick). The bytes after them are blank.
    const int step = bytes[kPendingStep];
    const bool inPlay = trick >= 1 && trick <= tricks && !dealing;
    const bool whole = inPlay && inTrick == players;
    bool carried = step == 0;
    if (step == kStepCardTalk) carried = inPlay && inTrick > 0;
    if (step == kStepTrickTalk || step == kStepCollect || step == kStepFinishTrick || step == kStepGoOn)
        carried = whole;
    if (step == kStepMeld || step == kStepDraw)
        carried = players == 2 && inPlay && inTrick == 0 && trick >= 2 && trick <= 13 && draws == trick - 2;
    const int seat = bytes[kPendingSeat];
    const bool dix = step == kStepDix || step == kStepDixDone;
    if (dix)
        carried = inPlay && inTrick == 0 && (players == 4 ? trick == 1 : trick >= 2) && seat >= 1 &&
                  seat <= players;
    if (!carried || (!dix && seat != 0)) return false;
    for (int i = kPendingSeat + 1; i < static_cast<int>(PINOCHLE_STATE_SIZE); ++i)
        if (bytes[i]) return false;
    return true;
}

bool IsUsablePinochleSaveBlock(const uint8_t* data, size_t size) {
    using namespace pinochle_state;
    if (!data || size != PINOCHLE_SAVE_BLOCK_SIZE) return false;
    PinochleState record;
    for (int n = 0; n <= PINOCHLE_HISTORY_CHECKPOINTS; ++n) {
        std::memcpy(record.bytes, data + n * PINOCHLE_STATE_SIZE, PINOCHLE_STATE_SIZE);
        // A checkpoint not reached yet is blank.
        if (n > 0 && record.IsBlank()) continue;
        if (!record.IsUsable()) return false;
    }
    // The restore reads the start of the trick under way (what its points and meld were): in
    // play it is there, of the same hand, once the first trick's first card is played.
    PinochleState live;
    std::memcpy(live.bytes, data, PINOCHLE_STATE_SIZE);
    const int players = live.HasTwoPlayers() ? 2 : 4;
    const int tricks = players == 2 ? 24 : live.CountDeckCards() == 80 ? 20 : 12;
    const int trick = live.Get8(kTrickNumber);
    bool played = false;
    for (int p = 0; p < players; ++p)
        played = played || live.Get8(PinochleState::PlayerAt(p) + kCardPlayed) != 0;
    if (trick < 1 || trick > tricks || (trick == 1 && !played)) return true;
    std::memcpy(record.bytes, data + (trick + 1) * PINOCHLE_STATE_SIZE, PINOCHLE_STATE_SIZE);
    return !record.IsBlank() && record.Get16(kHandNumber) == live.Get16(kHandNumber);
}

bool PinochleState::FitsVariation(int type) const {
    using namespace pinochle_state;
    if (HasTwoPlayers()) return true;
    // Before a deal the last hand's marks stay.
    const bool dealt = Get8(kTrickNumber) >= 1;
    bool underWay = false;
    int dixChecked = 0, bidding = 0, passed = 0, bidder = -1;
    for (int p = 0; p < 4; ++p) {
        const int at = PlayerAt(p);
        underWay = underWay || (dealt && (bytes[at + kDidMeld] || bytes[at + kCardPlayed]));
        dixChecked += bytes[at + kDixChecked];
        passed += bytes[at + kHasPassed];
        if (bytes[at + kIsBidding]) {
            bidding++;
            bidder = p;
        }
    }
    // Once the meld or the play has begun, an auction is over: the high bidder alone is still
    // bidding and the other three have passed.
    if (type == PGT_TEAMAUCTION || type == PGT_DOUBLEPACK) {
        if (underWay && (bidding != 1 || passed != 3 || bidder != Get16(kHighBidder))) return false;
        return dixChecked == 0 || type == PGT_DOUBLEPACK;
    }
    return !underWay || dixChecked == 4;
}

int PinochleVariationOf(const PinochleState& position, int type) {
    if (position.HasTwoPlayers()) return PGT_TWOHANDPINOCHLE;
    if (position.CountDeckCards() == 80) return PGT_DOUBLEPACK;
    return type == PGT_TWOHANDPINOCHLE || type == PGT_DOUBLEPACK ? PGT_TEAMAUCTION : type;
}

bool IsUsablePinochleSaveBlock(const uint8_t* data, size_t size, int type) {
    if (!IsUsablePinochleSaveBlock(data, size)) return false;
    PinochleState record;
    std::memcpy(record.bytes, data, PINOCHLE_STATE_SIZE);
    const int played = PinochleVariationOf(record, type);
    for (int n = 0; n <= PINOCHLE_HISTORY_CHECKPOINTS; ++n) {
        std::memcpy(record.bytes, data + n * PINOCHLE_STATE_SIZE, PINOCHLE_STATE_SIZE);
        if (!record.FitsVariation(played)) return false;
    }
    return true;
}
