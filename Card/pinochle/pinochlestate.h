// The Pinochle position in a fixed little-endian record: the table's scalars, one 208-byte
// record per player and the deck's card codes. The same record is the saved game, the
// checkpoint at the start of every trick and the kept last hand.
#pragma once

#include <cstddef>
#include <cstdint>

// Checkpoint 0 at the deal, 1 before the first card, t at the start of trick t, 25 also when
// the hand is scored.
constexpr int PINOCHLE_HISTORY_CHECKPOINTS = 26;
constexpr size_t PINOCHLE_STATE_SIZE = 1016;
// The current position followed by the hand's 26 checkpoints.
constexpr size_t PINOCHLE_SAVE_BLOCK_SIZE = PINOCHLE_STATE_SIZE * (PINOCHLE_HISTORY_CHECKPOINTS + 1);

namespace pinochle_state {

// The record's offsets.
constexpr int kDealer = 0;
constexpr int kLeader = 1;
constexpr int kReserved = 2;
constexpr int kHandNumber = 4;
constexpr int kTrickNumber = 6;
constexpr int kDealIndex = 7;
constexpr int kPlayers = 8;
constexpr int kPlayerSize = 208;
constexpr int kTrumpSuit = 840;
constexpr int kHighBidder = 842;
constexpr int kHighBid = 844;
constexpr int kTrumpChosen = 846;
constexpr int kTrumpCard = 847;
constexpr int kTrumpCardOwner = 848;
constexpr int kSaveWinner = 852;
constexpr int kDeck = 853;
// In the reserved bytes after the deck: the step the flow goes on with where the position alone
// does not tell it, 0 for none: the talk after a card (its speaker is drawn) or after a trick's
// points, the trick's collection and its end, the step after the trick's last card, and
// two-handed the winner's meld and draw.
constexpr int kPendingStep = 933;
constexpr uint8_t kStepTrickTalk = 2;
constexpr uint8_t kStepCollect = 3;
constexpr uint8_t kStepFinishTrick = 4;
constexpr uint8_t kStepMeld = 5;
constexpr uint8_t kStepDraw = 6;
// The flow's next step after a card, carried only with the whole trick on the table.
constexpr uint8_t kStepGoOn = 7;
constexpr uint8_t kStepCardTalk = 14;
// The dix exchange and its end, with the seat exchanging (its seat + 1 in the next byte).
constexpr uint8_t kStepDix = 17;
constexpr uint8_t kStepDixDone = 22;
constexpr int kPendingSeat = 934;
inline bool IsCarriedStep(int state) {
    return state == kStepTrickTalk || state == kStepCollect || state == kStepFinishTrick ||
           state == kStepMeld || state == kStepDraw || state == kStepCardTalk || state == kStepDix ||
           state == kStepDixDone;
}

// Offsets within a player's record.
constexpr int kPosition = 0;
constexpr int kHandScore = 2;
constexpr int kGameScore = 4;
constexpr int kCardPlayed = 6;
constexpr int kLastTrickCard = 7;
constexpr int kPlayerReserved = 8;
constexpr int kHand = 10;
constexpr int kHandPlaces = 20;
constexpr int kMeldGroups = 30;
constexpr int kClass1 = 70;
constexpr int kClass2 = 90;
constexpr int kClass3 = 110;
constexpr int kMeldPoints = 130;
constexpr int kCountersTaken = 132;
constexpr int kSignalled = 135;
constexpr int kVoid = 140;
constexpr int kHighestHeld = 146;
constexpr int kDidMeld = 154;
constexpr int kHasPassed = 155;
constexpr int kIsBidding = 156;
constexpr int kDixChecked = 157;
constexpr int kMeldsInList = 158;
constexpr int kMeldList = 159;
constexpr int kMeldCounter = 207;

// The hand count stops here, so that every hand play reaches is one a save takes.
constexpr int kHandLimit = 32766;
inline int16_t StepHandNumber(int hand) {
    return static_cast<int16_t>(hand < kHandLimit ? hand + 1 : hand);
}

// A game ends once a score passes its limit.
constexpr int GameLimit(bool doublePack) {
    return doublePack ? 3549 : 999;
}

// The kinds of card of the pack: six ranks, nine to ace, in each suit.
constexpr int kCardKinds = 24;
// The kind of a card code (0 to 23); -1 for a code of no card.
int CardKind(uint8_t code);

}  // namespace pinochle_state

struct PinochleState {
    uint8_t bytes[PINOCHLE_STATE_SIZE] = {};

    uint8_t Get8(int at) const { return bytes[at]; }
    void Put8(int at, uint8_t value) { bytes[at] = value; }
    int16_t Get16(int at) const {
        return static_cast<int16_t>(static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8));
    }
    void Put16(int at, int value) {
        bytes[at] = static_cast<uint8_t>(value & 0xFF);
        bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
    }
    int32_t Get32(int at) const {
        uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= uint32_t{bytes[at + i]} << (8 * i);
        return static_cast<int32_t>(bits);
    }
    void Put32(int at, int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
    // The offset of player i's record.
    static int PlayerAt(int player) {
        return pinochle_state::kPlayers + player * pinochle_state::kPlayerSize;
    }
    // Nothing written yet.
    bool IsBlank() const;
    // The deck's cards: 48, 80 when the double pack was stored.
    int CountDeckCards() const;
    // Two players were stored: the third and fourth records are blank.
    bool HasTwoPlayers() const;
    // The position's rules: the deck a whole pack and the cards held, on the table and the trump
    // card cards of it; every hand as large as the stage of the hand and the tricks played (and,
    // two-handed, the draws) make it; the cards on the table played in turn from the leader;
    // scores, counters and flags within what play reaches; seats and fields in range.
    bool IsUsable() const;
    // The position fits the flow of variation `type` (as PinochleVariationOf gives it): four-
    // handed, once a seat has melded or played, the games that turn up trump have checked every
    // seat's dix, and in the auction games the auction is over (the high bidder alone bidding,
    // the other three passed) and the single pack's checks no dix.
    bool FitsVariation(int type) const;
};
static_assert(sizeof(PinochleState) == PINOCHLE_STATE_SIZE);

// A saved block of the right size whose current position is usable and whose checkpoints are
// usable or blank.
bool IsUsablePinochleSaveBlock(const uint8_t* data, size_t size);
// The same for the game played in variation `type` (the options' game type): the variation the
// restore plays it in, PinochleVariationOf, fits every position of the block.
bool IsUsablePinochleSaveBlock(const uint8_t* data, size_t size, int type);

// The variation a position is played in when the options name `type`: two players are two-hand,
// 80 cards the double pack, and a four-handed single pack keeps a four-handed single-pack type
// (the team auction in place of the others).
int PinochleVariationOf(const PinochleState& position, int type);

// The room's saved block: the current position and the 26 checkpoints of the hand, in one
// piece so that a save is one copy.
struct PinochleSavedGame {
    PinochleState currentState;
    PinochleState savedCheckpoints[PINOCHLE_HISTORY_CHECKPOINTS];
};
static_assert(sizeof(PinochleSavedGame) == PINOCHLE_SAVE_BLOCK_SIZE);
