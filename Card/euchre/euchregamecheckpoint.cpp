// Checkpoints: the position frozen into a 916-byte record and brought back, the trick history
// with its questions, saved games and the replay of a hand.
#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "Card/euchre/euchregame.h"
#include "Card/oldcard.h"
#include "kivlib/kivscript.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"

namespace euchre_checkpoint {

// The record's offsets.
constexpr int kDeck = 0;
constexpr int kMarked = 24;
constexpr int kHands = 25;
constexpr int kTricksWon = 45;
constexpr int kHandPoints = 49;
constexpr int kDiscarded = 53;
constexpr int kScores = 57;
constexpr int kVoids = 61;
constexpr int kPlayed = 77;
constexpr int kPlayedSlots = 21;
constexpr int kTrickCards = 98;
constexpr int kFreshGame = 101;
constexpr int kAwaitingHuman = 102;
constexpr int kDealComplete = 103;
constexpr int kAlone = 104;
constexpr int kTopFive = 105;
constexpr int kNewGame = 106;
constexpr int kGameOver = 107;
constexpr int kBidRound = 108;
constexpr int kBid = 109;
constexpr int kReserved = 110;
constexpr int kTricksPlayed = 111;
constexpr int kLedSuit = 112;
constexpr int kWinningCard = 113;
constexpr int kBestLedRank = 114;
constexpr int kWinnerIndex = 115;
constexpr int kTrumpSuit = 116;
constexpr int kBestTrumpRank = 117;
constexpr int kCurrentWinner = 118;
constexpr int kCardsPerTrick = 119;
constexpr int kOwnDiscardSuit = 120;
constexpr int kCurrentPlayer = 121;
constexpr int kDeclarer = 122;
constexpr int kDealer = 123;
constexpr int kBowers = 124;
constexpr int kSkill = 128;
constexpr int kPoints = 132;
constexpr int kSorting = 133;
constexpr int kStick = 134;
constexpr int kLeftLeads = 135;
// Reserved bytes the game fills: each seat's bid strength, and who last led each suit.
constexpr int kBidStrength = 136;
constexpr int kAI = 140;
constexpr int kAIOwnDiscardSuit = kAI + 40;
constexpr int kAISeats = 900;
constexpr int kAICards = 905;
constexpr int kAIHand = 909;
constexpr int kSuitLeaders = 910;
constexpr int kNextState = 912;
constexpr uint8_t kNone = 255;

// Little-endian; on a little-endian machine the four bytes move as one.
void Put32(uint8_t* record, int at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(record + at, &bits, 4);
    } else {
        for (int i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

int32_t Get32(const uint8_t* record, int at) {
    uint32_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&bits, record + at, 4);
    } else {
        for (int i = 0; i < 4; ++i) bits |= uint32_t{record[at + i]} << (8 * i);
    }
    return static_cast<int32_t>(bits);
}

uint8_t SeatByte(const EuchrePlayer* player) {
    return player ? static_cast<uint8_t>(player->GetIndex()) : kNone;
}

int Signed(uint8_t value) {
    return static_cast<int8_t>(value);
}

}  // namespace euchre_checkpoint

CardCode Euchre_Game::CodeOf(uint8_t packed) {
    return MakeCard(EuchrePackedRank(packed), OldSuitToCardSuit(EuchrePackedSuit(packed)));
}

void Euchre_Game::ReadDeck(EuchreDeckTable& table) const {
    const int size = deck ? deck->Size() : 0;
    const int count = size < EUCHRE_DECK_SIZE ? size : EUCHRE_DECK_SIZE;
    const kivObject* objects[EUCHRE_DECK_SIZE] = {};
    for (int i = 0; i < count; ++i) objects[i] = deck->At(i);
    // The addresses are placed again only when a slot holds another card than it did.
    if (!table.m_bBuilt || !SameBytes(objects, table.cards)) {
        // Every field is written below; a value is read only beside its key.
        std::fill(std::begin(table.m_apKeys), std::end(table.m_apKeys), nullptr);
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
            const kivObject* object = objects[i];
            table.cards[i] = object;
            table.m_apCards[i] = object ? deck->GetCard(i) : nullptr;
            table.m_apInTray[i] = object ? &table.m_apCards[i]->inDiscardTray : nullptr;
            if (!object) continue;
            int at = EuchreDeckTable::Place(object);
            while (table.m_apKeys[at] && table.m_apKeys[at] != object)
                at = (at + 1) % EuchreDeckTable::kPlaces;
            // A card lying twice keeps its first slot.
            if (!table.m_apKeys[at]) {
                table.m_apKeys[at] = object;
                table.m_anValues[at] = static_cast<int8_t>(i + 1);
            }
        }
        table.m_bBuilt = true;
    }
    table.marked = -1;
    table.whole = size == EUCHRE_DECK_SIZE;
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
        const EuchreCard* card = table.m_apCards[i];
        table.codes[i] = 0;
        if (!card) {
            table.whole = false;
            continue;
        }
        table.codes[i] = card->GetPackedCard();
        if (*table.m_apInTray[i]) table.marked = i;
    }
    // The lists' cards as slots, each list read once for every check of the position.
    table.placed = false;
    if (!table.whole) return;
    const auto slotsOf = [&table](const kivList& list, int8_t* slots, int room) {
        const int n = list.Size();
        if (n > room) return -1;
        for (int i = 0; i < n; ++i) slots[i] = static_cast<int8_t>(table.IndexOf(list.At(i)));
        return n;
    };
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        table.handCounts[seat] =
            slotsOf(players[seat]->hand, table.handSlots[seat], EuchreDeckTable::kHandRoom);
        if (table.handCounts[seat] < 0) return;
    }
    table.trickCount = slotsOf(trick, table.trickSlots, EUCHRE_NUM_PLAYERS);
    table.playedCount = slotsOf(playedCards, table.playedSlots, EUCHRE_DECK_SIZE);
    if (table.trickCount < 0 || table.playedCount < 0) return;
    table.playedCardSlot = static_cast<int8_t>(table.IndexOf(cardPlayed));
    table.placed = true;
}

void Euchre_Game::WriteRecord(EuchreCheckpoint& checkpoint, bool withComputer) const {
    ReadDeck(m_recordDeck);
    WriteRecord(checkpoint, withComputer, m_recordDeck);
}

void Euchre_Game::WriteRecord(EuchreCheckpoint& checkpoint, bool withComputer,
                              const EuchreDeckTable& table) const {
    using namespace euchre_checkpoint;
    uint8_t* r = checkpoint.bytes;
    std::memset(r, 0, EUCHRE_CHECKPOINT_SIZE);
    // A card's slot is found from its address in the table, without asking the card; a deck of
    // another size or with an empty slot is searched.
    const Euchre_Deck* cards = deck.get();
    const bool whole = table.whole;
    const auto index = [cards, whole, &table](const kivObject* card) {
        if (!card || !cards) return kNone;
        const int i = whole ? table.IndexOf(card) : cards->IndexOf(card);
        return i >= 0 ? static_cast<uint8_t>(i) : kNone;
    };
    r[kMarked] = table.marked >= 0 ? static_cast<uint8_t>(table.marked) : kNone;
    if (cards) std::copy(std::begin(table.codes), std::end(table.codes), r + kDeck);
    // The deck's cards as written above.
    const auto indexOfPacked = [cards, r](uint8_t packed) {
        for (int i = 0; packed && cards && i < EUCHRE_DECK_SIZE; ++i)
            if (r[kDeck + i] == packed) return static_cast<uint8_t>(i);
        return kNone;
    };
    const EuchreGameData options = GetOptions();
    const int points = options.GetPointsNeededToWin();
    // A slot read with the table as a record's byte.
    const auto slotByte = [](int8_t slot) { return slot >= 0 ? static_cast<uint8_t>(slot) : kNone; };
    const bool placed = table.placed;
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        const EuchrePlayer& player = *players[seat];
        for (int slot = 0; slot < EUCHRE_HAND_SIZE; ++slot)
            r[kHands + 5 * seat + slot] = !placed ? index(player.hand.At(slot))
                                          : slot < table.handCounts[seat]
                                              ? slotByte(table.handSlots[seat][slot])
                                              : kNone;
        r[kTricksWon + seat] = static_cast<uint8_t>(player.GetTricksWon());
        r[kHandPoints + seat] = static_cast<uint8_t>(player.handPoints);
        r[kDiscarded + seat] = player.discarded ? 1 : 0;
        // The score capped at the points needed, as GetScore gives it.
        const int score = player.GetStoredScore();
        r[kScores + seat] = static_cast<uint8_t>(score > points ? points : score);
        for (int suit = 0; suit < 4; ++suit) r[kVoids + 4 * suit + seat] = player.IsVoid(suit) ? 1 : 0;
        const int strength = player.hand.bidStrength;
        r[kBidStrength + seat] = static_cast<uint8_t>(static_cast<int8_t>(strength > 127 ? 127 : strength));
    }
    // A card on its way to the table is still its player's: the restore asks the turn again.
    const bool inFlight = cardInMotion && cardPlayed && currentPlayer;
    if (inFlight) {
        const int seat = currentPlayer->GetIndex();
        const int held = placed ? table.handCounts[seat] : currentPlayer->hand.Size();
        if (held < EUCHRE_HAND_SIZE)
            r[kHands + 5 * seat + held] = placed ? slotByte(table.playedCardSlot) : index(cardPlayed);
    }
    if (placed) {
        for (int i = 0; i < kPlayedSlots; ++i)
            r[kPlayed + i] = i < table.playedCount ? slotByte(table.playedSlots[i]) : kNone;
        for (int i = 0; i < 3; ++i)
            r[kTrickCards + i] = i < table.trickCount ? slotByte(table.trickSlots[i]) : kNone;
    } else {
        const int played = playedCards.Size();
        for (int i = 0; i < kPlayedSlots; ++i) r[kPlayed + i] = i < played ? index(playedCards.At(i)) : kNone;
        for (int i = 0; i < 3; ++i) r[kTrickCards + i] = index(trick.At(i));
    }
    r[kFreshGame] = freshGame;
    r[kAwaitingHuman] = awaitingHumanPlay;
    r[kDealComplete] = dealComplete;
    r[kAlone] = alone;
    r[kTopFive] = makerHoldsTopFive;
    r[kNewGame] = newGamePending;
    r[kGameOver] = gameOver;
    r[kBidRound] = static_cast<uint8_t>(bidRound);
    r[kBid] = static_cast<uint8_t>(static_cast<int8_t>(bid));
    r[kTricksPlayed] = static_cast<uint8_t>(trick.tricksPlayed);
    r[kLedSuit] = static_cast<uint8_t>(static_cast<int8_t>(trick.ledSuit));
    r[kWinningCard] = index(trick.winningCard);
    r[kBestLedRank] = static_cast<uint8_t>(trick.bestLedRank);
    r[kWinnerIndex] = static_cast<uint8_t>(trick.winnerIndex);
    r[kTrumpSuit] = static_cast<uint8_t>(static_cast<int8_t>(trick.trumpSuit));
    r[kBestTrumpRank] = static_cast<uint8_t>(trick.bestTrumpRank);
    r[kCurrentWinner] = static_cast<uint8_t>(trick.currentWinner);
    r[kCardsPerTrick] = static_cast<uint8_t>(trick.numCardsInATrick);
    // The dealer's own discard is what its player remembers of it, whoever sits there: the record
    // holds nothing that depends on which seats are human.
    const bool ownDiscard = dealer && dealer->discarded && discard;
    const int ownSuit = ownDiscard ? EuchreEffectiveSuit(discard->GetPackedCard(), trick.trumpSuit) : -1;
    r[kOwnDiscardSuit] = static_cast<uint8_t>(static_cast<int8_t>(ownSuit));
    r[kCurrentPlayer] = SeatByte(currentPlayer);
    r[kDeclarer] = SeatByte(declarer);
    r[kDealer] = SeatByte(dealer);
    r[kBowers] = index(rightBower);
    r[kBowers + 1] = index(leftBower);
    r[kBowers + 2] = index(upCard);
    r[kBowers + 3] = index(discard);
    Put32(r, kSkill, options.m_nSkillLevel);
    r[kPoints] = points == 10 ? 2 : points == 7 ? 1 : 0;
    r[kSorting] = static_cast<uint8_t>(options.m_nCardSorting);
    r[kStick] = options.m_bStickTheDealer ? 1 : 0;
    r[kLeftLeads] = options.m_bLeftAlwaysLeads ? 1 : 0;
    if (withComputer) ai.WriteState(r + kAI);
    Put32(r, kAIOwnDiscardSuit, ownSuit);
    for (int i = 0; i < EUCHRE_NUM_PLAYERS; ++i)
        r[kAISeats + i] = firstSeats[i] >= 0 ? static_cast<uint8_t>(firstSeats[i]) : kNone;
    r[kAISeats + 4] = SeatByte(currentPlayer);
    r[kAICards] = index(leftBower);
    r[kAICards + 1] = index(upCard);
    r[kAICards + 2] = indexOfPacked(ai.GetWinningCard());
    r[kAICards + 3] = ownDiscard ? index(discard) : kNone;
    r[kAIHand] = SeatByte(currentPlayer);
    // Who led each suit last: a seat + 1 in each half byte, 0 for none.
    uint16_t leaders = 0;
    for (int suit = 0; suit < 4; ++suit)
        if (trick.suitLeader[suit])
            leaders |= static_cast<uint16_t>((trick.suitLeader[suit]->GetIndex() + 1) << (4 * suit));
    r[kSuitLeaders] = static_cast<uint8_t>(leaders);
    r[kSuitLeaders + 1] = static_cast<uint8_t>(leaders >> 8);
    // A card awaited (the human's turn) or in flight is asked for again: the record never holds
    // the arrival.
    const int32_t next = m_hooks.GetScriptState();
    Put32(r, kNextState, inFlight || next == EUCHRE_STATE_CARD_ARRIVED ? EUCHRE_STATE_REQUEST_PLAY : next);
}

namespace euchre_checkpoint {

// Any deck index as itself.
int DeckIndex(uint8_t index) {
    return index;
}

// The dealer's discard, when the dealer has discarded this hand; kNone otherwise.
uint8_t DealerDiscard(const uint8_t* r) {
    const uint8_t dealer = r[kDealer];
    return dealer < EUCHRE_NUM_PLAYERS && r[kDiscarded + dealer] && r[kBowers + 3] < EUCHRE_DECK_SIZE
               ? r[kBowers + 3]
               : kNone;
}

// The deal takes the cards from the top of the deck down: the lowest deck index of a card dealt
// (held, played, on the table, turned up or discarded); the deck's size when none is.
int LowestDealt(const uint8_t* r) {
    int lowest = EUCHRE_DECK_SIZE;
    const auto dealt = [&](uint8_t value) {
        if (value < lowest) lowest = value;
    };
    for (int i = 0; i < 5 * EUCHRE_NUM_PLAYERS; ++i) dealt(r[kHands + i]);
    for (int i = 0; i < kPlayedSlots; ++i) dealt(r[kPlayed + i]);
    for (int i = 0; i < 3; ++i) dealt(r[kTrickCards + i]);
    dealt(r[kBowers + 2]);
    dealt(DealerDiscard(r));
    return lowest;
}

bool IsSuitOrNone(int suit) {
    return suit >= -1 && suit <= 3;
}

// The holding values of the computer player's area, which its bids write and its play leaves.
using HoldingValues = uint8_t[euchreai_state::kNextSuit - euchreai_state::kHoldingValue];
const HoldingValues& HoldingValuesOf(const uint8_t* r) {
    return *reinterpret_cast<const HoldingValues*>(r + kAI + euchreai_state::kHoldingValue);
}

// The computer player's area: suits, flags, ranks and counts as its play keeps them, the bytes
// it leaves unused zero, its holding values its own, and its top trumps the unplayed ranks of
// its trump suit. With `passed`, a record whose area passed: holding values the same as its are
// not read again.
bool IsUsableAIArea(const uint8_t* r, const uint8_t* passed) {
    namespace ai = euchreai_state;
    const uint8_t* area = r + kAI;
    // From each field's end to the next field: a bit of deduced voids per seat, player and suit,
    // then the game's own-discard suit, the flags and the skill.
    constexpr int kVoidBytes = EUCHRE_NUM_PLAYERS * EUCHRE_NUM_PLAYERS * 4 / 8;
    constexpr int kUnused[][2] = {{ai::kDeducedVoids + kVoidBytes, ai::kTrump},
                                  {kAIOwnDiscardSuit - kAI + 4, ai::kDealerBonus},
                                  {ai::kTrumpLed + 1, ai::kSkill},
                                  {ai::kSkill + 4, ai::kSecondToPlay}};
    for (const auto& unused : kUnused)
        for (int at = unused[0]; at < unused[1]; ++at)
            if (area[at] != 0) return false;
    for (int at : {ai::kTrump, ai::kLeadSuit, ai::kNextSuit})
        if (!IsSuitOrNone(Get32(area, at))) return false;
    if (area[ai::kTrumpLed] > 1 || area[ai::kDrawTrumpAgain] > 15) return false;
    for (int at : {ai::kSecondToPlay, ai::kThirdToPlay, ai::kFourthToPlay})
        if (Get32(area, at) < 0 || Get32(area, at) > 1) return false;
    if (!InRange(Get32(area, ai::kSkill), 0, 3)) return false;
    for (int at = ai::kTopTrumps; at < ai::kHoldingValue; at += 4)
        if (!InRange(Get32(area, at), 0, EUCHRE_RIGHT_RANK)) return false;
    // The holding values are the table every computer player rates its bids with.
    if (!passed || !SameBytes(HoldingValuesOf(r), HoldingValuesOf(passed)))
        for (int mask = 0; mask < 127; ++mask)
            if (Get32(area, ai::kHoldingValue + 4 * mask) != EuchreAI::GetHoldingValue(mask)) return false;
    if (!InRange(Get32(area, ai::kDealerBonus), -(1 << 20), 1 << 20)) return false;
    for (int at = ai::kTrumpCount; at < EuchreAI::kStateSize; at += 4)
        if (!InRange(Get32(area, at), 0, EUCHRE_DECK_SIZE)) return false;
    const int32_t trump = Get32(area, ai::kTrump);
    for (int i = 0; i < ai::kListLength; ++i) {
        const int32_t top = trump >= 0 ? Get32(area, ai::kUnplayed + 4 * (trump * ai::kListLength + i)) : 0;
        if (Get32(area, ai::kTopTrumps + 4 * i) != top) return false;
    }
    return true;
}

bool IsPlayState(int32_t state) {
    return state >= EUCHRE_STATE_START_PLAY && state <= EUCHRE_STATE_SCORE_HAND;
}

// The seat that played the last card on the table: the current player once the card has arrived
// (until the trick is taken in), the seat before the current player while the next is asked for.
int LastTrickSeat(int current, int32_t next) {
    const bool arrived =
        next == EUCHRE_STATE_AFTER_TRICK || next == EUCHRE_STATE_FINISH_TRICK || next == EUCHRE_STATE_COLLECT;
    return arrived ? current : (current + EUCHRE_NUM_PLAYERS - 1) % EUCHRE_NUM_PLAYERS;
}

// The trick's fields as its cards on the table make them, played in order by the seats given:
// the suit led and its leader, the best ranks, and the card and seat winning. Once the trick is
// finished (its cards still on the table) its winner stays and the rest is cleared, as it is
// before a trick is led.
bool TrickFollowsItsCards(const uint8_t* r, const int (&seats)[3], int onTable, bool finished) {
    int led = -1;
    int bestLed = 0;
    int bestTrump = 0;
    int winner = -1;
    uint8_t winning = kNone;
    const int trump = Signed(r[kTrumpSuit]);
    for (int i = 0; i < onTable; ++i) {
        const uint8_t at = r[kTrickCards + i];
        const uint8_t packed = r[kDeck + at];
        const int suit = EuchreEffectiveSuit(packed, trump);
        const int value = EuchreTrickRank(packed, trump);
        if (i == 0) {
            led = suit;
            bestLed = value;
            if (led == trump) bestTrump = value;
        } else if (trump >= 0 && suit == trump) {
            if (value <= bestTrump) continue;
            bestTrump = value;
            if (led == trump) bestLed = value;
        } else if (suit != led || bestTrump != 0 || value <= bestLed) {
            continue;
        } else {
            bestLed = value;
        }
        winner = seats[i];
        winning = at;
    }
    if (onTable > 0 && ((r[kSuitLeaders + led / 2] >> (4 * (led % 2)) & 15) != seats[0] + 1 ||
                        r[kCurrentWinner] != winner || r[kWinnerIndex] != winner))
        return false;
    if (onTable == 0 || finished)
        return Signed(r[kLedSuit]) == -1 && r[kBestLedRank] == 0 && r[kBestTrumpRank] == 0 &&
               r[kWinningCard] == kNone;
    return Signed(r[kLedSuit]) == led && r[kBestLedRank] == bestLed && r[kBestTrumpRank] == bestTrump &&
           r[kWinningCard] == winning;
}

// The next state as the hand's fields place it: the deal before any card is held or turned up,
// the up card turned once the deal is done, the bidding only without a declarer, the steps
// between trump and the first card before any card is played, the hand scored only after its
// last trick, and what follows the score only once the hand is scored. `cards` counts the cards
// held, played and on the table.
bool IsWhereTheFlowStands(const uint8_t* r, int32_t next, int cards, bool scored) {
    const bool declared = r[kDeclarer] != kNone;
    const bool upCard = r[kBowers + 2] != kNone;
    const int tricks = r[kTricksPlayed];
    const bool untouched =
        tricks == 0 && cards == 5 * EUCHRE_NUM_PLAYERS && r[kPlayed] == kNone && r[kTrickCards] == kNone;
    switch (next) {
        case EUCHRE_STATE_DEAL_SOUND:
        case EUCHRE_STATE_DEAL:
            return !declared && cards == 0 && !upCard && !r[kDealComplete] && r[kBidRound] == 1;
        case EUCHRE_STATE_TURN_UP:
            return !declared && !upCard && r[kBidRound] == 1;
        case EUCHRE_STATE_REQUEST_BID:
        case EUCHRE_STATE_HANDLE_BID:
            return !declared && upCard && r[kDealComplete] && cards == 5 * EUCHRE_NUM_PLAYERS;
        case EUCHRE_STATE_SIT_OUT:
        case EUCHRE_STATE_ALONE_LINE:
        case EUCHRE_STATE_PICK_UP:
        case EUCHRE_STATE_START_PLAY:
            return declared && untouched;
        case EUCHRE_STATE_REQUEST_PLAY:
            return declared && tricks < EUCHRE_NUM_TRICKS && !scored;
        case EUCHRE_STATE_FINISH_TRICK:
        case EUCHRE_STATE_AFTER_TRICK:
        case EUCHRE_STATE_COLLECT:
            return declared && !scored;
        case EUCHRE_STATE_SCORE_HAND:
            return declared && tricks == EUCHRE_NUM_TRICKS && !scored;
        case EUCHRE_STATE_END_GAME:
        case EUCHRE_STATE_STANDINGS:
        case EUCHRE_STATE_CELEBRATE:
            return declared && scored;
        case EUCHRE_STATE_START_HAND:
            return declared ? scored : r[kBidRound] == 3;
        default:
            return true;
    }
}

// What ties the record's fields together, as play leaves them: a hand thrown in only on its way
// to the standings; the tricks won summing to the tricks played, and the cards played and held
// matching them seat by seat; the seat to act the one the turn order gives; the scores within the
// game's points, the same for partners, and the hand's points only once it is played; and the
// next state where these fields place the flow.
bool HoldsTogether(const uint8_t* r, const int (&held)[EUCHRE_NUM_PLAYERS], int played, int onTable) {
    const int32_t next = Get32(r, kNextState);
    const bool declared = r[kDeclarer] != kNone;
    const int tricks = r[kTricksPlayed];
    const int perTrick = r[kCardsPerTrick];
    const bool thrownIn = next == EUCHRE_STATE_THROWN_IN || next == EUCHRE_STATE_THROWN_IN_STANDINGS;
    if (thrownIn != (r[kBidRound] == 3 && next != EUCHRE_STATE_START_HAND)) return false;
    if (r[kBidRound] == 3 && declared) return false;
    if (!declared && (tricks != 0 || played != 0 || onTable != 0 || perTrick != 4 || IsPlayState(next)))
        return false;
    // Once the up card is turned and a seat is to bid, the bidding goes on at a bid asked for or
    // one waiting to be applied.
    if (!declared && r[kBidRound] != 3 && r[kBowers + 2] != kNone && r[kCurrentPlayer] < EUCHRE_NUM_PLAYERS &&
        next != EUCHRE_STATE_REQUEST_BID && next != EUCHRE_STATE_HANDLE_BID)
        return false;
    const int out = declared && perTrick == 3 ? EuchrePartnerSeat(r[kDeclarer]) : -1;
    int won = 0;
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) won += r[kTricksWon + seat];
    if (won != tricks || (out >= 0 && r[kTricksWon + out] != 0)) return false;
    // A full trick is counted played when it is finished, and joins the cards played once taken in.
    const bool full = onTable == perTrick;
    if (played % perTrick != 0 || onTable > perTrick) return false;
    const int collected = played / perTrick;
    if (collected != tricks - (full && next != EUCHRE_STATE_FINISH_TRICK ? 1 : 0)) return false;
    if (full && next != EUCHRE_STATE_FINISH_TRICK && next != EUCHRE_STATE_COLLECT &&
        next != EUCHRE_STATE_AFTER_TRICK)
        return false;
    // A lone hand is played three to a trick.
    if (declared && (r[kAlone] != 0) != (perTrick == 3)) return false;
    // The seats that played to the trick on the table, backwards from the last.
    bool playedToTrick[EUCHRE_NUM_PLAYERS] = {};
    int trickSeats[3] = {};
    const int current = r[kCurrentPlayer];
    if (onTable > 0) {
        if (current >= EUCHRE_NUM_PLAYERS || current == out) return false;
        int seat = LastTrickSeat(current, next);
        for (int i = onTable - 1; i >= 0; --i) {
            if (seat == out) seat = (seat + EUCHRE_NUM_PLAYERS - 1) % EUCHRE_NUM_PLAYERS;
            playedToTrick[seat] = true;
            trickSeats[i] = seat;
            seat = (seat + EUCHRE_NUM_PLAYERS - 1) % EUCHRE_NUM_PLAYERS;
        }
    }
    if (!TrickFollowsItsCards(r, trickSeats, onTable, full && next != EUCHRE_STATE_FINISH_TRICK))
        return false;
    const bool dealt = r[kDealComplete] || r[kBowers + 2] != kNone;
    const int dealer = r[kDealer];
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        if (dealt) {
            const int left =
                seat == out ? EUCHRE_HAND_SIZE : EUCHRE_HAND_SIZE - collected - playedToTrick[seat];
            if (held[seat] != left) return false;
        } else if (dealer < EUCHRE_NUM_PLAYERS) {
            // Dealt one at a time from the dealer's left.
            const int before = (seat + EUCHRE_NUM_PLAYERS - dealer - 1) % EUCHRE_NUM_PLAYERS;
            const int first = held[(dealer + 1) % EUCHRE_NUM_PLAYERS];
            if (held[seat] != first && !(held[seat] == first - 1 && before > 0)) return false;
            if (before > 0 && held[seat] > held[(seat + EUCHRE_NUM_PLAYERS - 1) % EUCHRE_NUM_PLAYERS])
                return false;
        }
    }
    // In play, a trick not yet begun is led by the winner of the last one (the first leader at
    // the first).
    if (declared && next == EUCHRE_STATE_REQUEST_PLAY && onTable == 0 && current != r[kWinnerIndex])
        return false;
    if (declared && IsPlayState(next) && (current >= EUCHRE_NUM_PLAYERS || current == out)) return false;
    // Scores and the hand's points, by team.
    const int needed = r[kPoints] == 2 ? 10 : r[kPoints] == 1 ? 7 : 5;
    bool reached = false;
    int scoredTeams = 0;
    for (int seat = 0; seat < 2; ++seat) {
        const int partner = EuchrePartnerSeat(seat);
        if (r[kScores + seat] != r[kScores + partner] || r[kHandPoints + seat] != r[kHandPoints + partner])
            return false;
        if (r[kScores + seat] > needed || r[kHandPoints + seat] == 3) return false;
        reached = reached || r[kScores + seat] == needed;
        scoredTeams += r[kHandPoints + seat] != 0;
    }
    if (scoredTeams > 1 || (scoredTeams == 1 && (tricks != EUCHRE_NUM_TRICKS || !declared))) return false;
    if (r[kGameOver] != (reached ? 1 : 0)) return false;
    return IsWhereTheFlowStands(r, next, held[0] + held[1] + held[2] + held[3] + played + onTable,
                                scoredTeams == 1);
}

using RecordCounts = EuchrePassedRecords::Counts;

// One record: the deck whole; every card of the hands, the trick and the finished tricks in it
// once, packed from the front; every seat, suit, flag, count and option in its range; the
// copies the record keeps of the same value equal, so that the record restored saves the same;
// and the fields tied together as play leaves them. The checks before the next state's bytes
// (IsUsableBody), then those that read it (IsUsableState) with the cards the first counted.
// With `passed`, a record of the same kind that passed, whose computer player's area is read
// beside this one's.
bool IsUsableBody(const uint8_t* r, bool withComputer, RecordCounts& counts,
                  const uint8_t* passed = nullptr) {
    CardPackBits<EUCHRE_DECK_SIZE> deck;
    if (!deck.TakeAll(r + kDeck, EUCHRE_DECK_SIZE, EuchrePackedIndex)) return false;
    const auto cardOrNone = [](uint8_t value) { return value == kNone || value < EUCHRE_DECK_SIZE; };
    const auto seatOrNone = [](uint8_t value) { return value == kNone || value < EUCHRE_NUM_PLAYERS; };
    // The deck's slots placed so far, a bit each.
    CardPackBits<EUCHRE_DECK_SIZE> placed;
    int held[EUCHRE_NUM_PLAYERS] = {};
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        held[seat] = CheckPackedCards(r + kHands + 5 * seat, EUCHRE_HAND_SIZE, kNone, &placed, DeckIndex);
        if (held[seat] < 0) return false;
        if (r[kTricksWon + seat] > EUCHRE_NUM_TRICKS || r[kHandPoints + seat] > 4 ||
            r[kDiscarded + seat] > 1 || r[kScores + seat] > 13)
            return false;
        for (int suit = 0; suit < 4; ++suit)
            if (r[kVoids + 4 * suit + seat] > 1) return false;
    }
    const int played = CheckPackedCards(r + kPlayed, kPlayedSlots, kNone, &placed, DeckIndex);
    const int onTable = CheckPackedCards(r + kTrickCards, 3, kNone, &placed, DeckIndex);
    if (played < 0 || onTable < 0) return false;
    if (held[0] + held[1] + held[2] + held[3] + played + onTable > 20) return false;
    // Every card above the lowest dealt was dealt, and the discard is in no hand.
    const uint8_t discard = DealerDiscard(r);
    if (discard != kNone && placed.Has(discard)) return false;
    for (int i = LowestDealt(r); i < EUCHRE_DECK_SIZE; ++i)
        if (!placed.Has(i) && i != r[kBowers + 2] && i != discard) return false;
    for (int i : {kBowers, kBowers + 1, kBowers + 2, kBowers + 3, kMarked, kWinningCard, kAICards + 2})
        if (!cardOrNone(r[i])) return false;
    // Every position that can be saved has a dealer.
    if (r[kDealer] >= EUCHRE_NUM_PLAYERS) return false;
    for (int i : {kCurrentPlayer, kDeclarer})
        if (!seatOrNone(r[i])) return false;
    for (int i = 0; i < 4; ++i)
        if (!seatOrNone(r[kAISeats + i])) return false;
    if (r[kWinnerIndex] >= EUCHRE_NUM_PLAYERS || r[kCurrentWinner] >= EUCHRE_NUM_PLAYERS) return false;
    if (r[kCardsPerTrick] != 3 && r[kCardsPerTrick] != 4) return false;
    if (r[kTricksPlayed] > EUCHRE_NUM_TRICKS || played > r[kCardsPerTrick] * EUCHRE_NUM_TRICKS) return false;
    for (int i = kFreshGame; i <= kGameOver; ++i)
        if (r[i] > 1) return false;
    if (r[kReserved] != 0) return false;
    if (r[kBidRound] < 1 || r[kBidRound] > 3 ||
        !InRange(Signed(r[kBid]), EUCHRE_BID_PASS, EUCHRE_BID_ORDERUP))
        return false;
    // Trump and the suits led index the hands' suit lists.
    if (!IsSuitOrNone(Signed(r[kTrumpSuit])) || !IsSuitOrNone(Signed(r[kLedSuit])) ||
        !IsSuitOrNone(Signed(r[kOwnDiscardSuit])))
        return false;
    // Trump and the bowers come with the declarer: the jacks of trump and of its colour.
    const int trump = Signed(r[kTrumpSuit]);
    const bool declared = r[kDeclarer] != kNone;
    const auto jackOf = [r](int suit) {
        for (int i = 0; i < EUCHRE_DECK_SIZE; ++i)
            if (r[kDeck + i] == EuchrePack(EUCHRE_JACK, suit)) return static_cast<uint8_t>(i);
        return kNone;
    };
    if (declared != (trump >= 0) || r[kBowers] != (declared ? jackOf(trump) : kNone) ||
        r[kBowers + 1] != (declared ? jackOf(EuchreNextSuit(trump)) : kNone))
        return false;
    // A seat is marked void in a suit only in play, and in a plain suit only when it holds none
    // of it (in trump the mark may be a guess).
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        for (int suit = 0; suit < 4; ++suit) {
            if (!r[kVoids + 4 * suit + seat]) continue;
            if (!declared) return false;
            for (int slot = 0; slot < EUCHRE_HAND_SIZE && suit != trump; ++slot) {
                const uint8_t at = r[kHands + 5 * seat + slot];
                if (at != kNone && EuchreEffectiveSuit(r[kDeck + at], trump) == suit) return false;
            }
        }
    if (!InRange(Get32(r, kSkill), 1, 3) || r[kPoints] > 2 || r[kSorting] > 2 || r[kStick] > 1 ||
        r[kLeftLeads] > 1)
        return false;
    for (int suit = 0; suit < 4; ++suit)
        if ((r[kSuitLeaders + suit / 2] >> (4 * (suit % 2)) & 15) > EUCHRE_NUM_PLAYERS) return false;
    // The computer player's copies of the turn, the bowers and the dealer's own discard (with its
    // suit as trump makes it) once the dealer has discarded.
    const int ownSuit = discard != kNone ? EuchreEffectiveSuit(r[kDeck + discard], trump) : -1;
    if (r[kAISeats + 4] != r[kCurrentPlayer] || r[kAIHand] != r[kCurrentPlayer] ||
        r[kAICards] != r[kBowers + 1] || r[kAICards + 1] != r[kBowers + 2] || r[kAICards + 3] != discard ||
        Signed(r[kOwnDiscardSuit]) != ownSuit || Get32(r, kAIOwnDiscardSuit) != ownSuit)
        return false;
    if (withComputer && !IsUsableAIArea(r, passed)) return false;
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) counts.held[seat] = held[seat];
    counts.played = played;
    counts.onTable = onTable;
    return true;
}

bool IsUsableState(const uint8_t* r, const RecordCounts& counts) {
    // The record never holds a card's arrival: a card awaited or in flight is asked for again.
    const int32_t state = Get32(r, kNextState);
    if (state < EUCHRE_STATE_START_HAND || state > EUCHRE_STATE_THROWN_IN_STANDINGS ||
        state == EUCHRE_STATE_CARD_ARRIVED || (r[kAwaitingHuman] && state != EUCHRE_STATE_REQUEST_PLAY))
        return false;
    return HoldsTogether(r, counts.held, counts.played, counts.onTable);
}

bool IsUsableRecord(const uint8_t* r, bool withComputer) {
    RecordCounts counts;
    return IsUsableBody(r, withComputer, counts) && IsUsableState(r, counts);
}

// The bytes before the next state's, which IsUsableBody reads.
using RecordBody = uint8_t[kNextState];
const RecordBody& BodyOf(const EuchreCheckpoint& record) {
    return *reinterpret_cast<const RecordBody*>(record.bytes);
}

// A record as earlier versions saved it, in today's form: the human's turn held the card's
// arrival (restored as the card asked for), and a human dealer's own discard was left unnoted.
void TakeEarlierForm(uint8_t* r) {
    if (r[kAwaitingHuman] == 1 && Get32(r, kNextState) == EUCHRE_STATE_CARD_ARRIVED)
        Put32(r, kNextState, EUCHRE_STATE_REQUEST_PLAY);
    const uint8_t discard = DealerDiscard(r);
    const int trump = Signed(r[kTrumpSuit]);
    if (discard != kNone && trump >= 0 && trump <= 3 && r[kOwnDiscardSuit] == kNone &&
        Get32(r, kAIOwnDiscardSuit) == -1) {
        const int ownSuit = EuchreEffectiveSuit(r[kDeck + discard], trump);
        r[kOwnDiscardSuit] = static_cast<uint8_t>(static_cast<int8_t>(ownSuit));
        Put32(r, kAIOwnDiscardSuit, ownSuit);
    }
}

// The saved block in today's form; false for a block of another size.
bool TodaysForm(const uint8_t* data, size_t size, uint8_t (&block)[EUCHRE_SAVE_BLOCK_SIZE]) {
    if (!data || size != EUCHRE_SAVE_BLOCK_SIZE) return false;
    std::memcpy(block, data, EUCHRE_SAVE_BLOCK_SIZE);
    for (int n = 0; n < EUCHRE_SAVE_RECORDS; ++n) {
        uint8_t* r = block + n * EUCHRE_CHECKPOINT_SIZE;
        if (n == 0 || !IsBlankEuchreRecord(r)) TakeEarlierForm(r);
    }
    return true;
}

bool IsUsableBlock(const uint8_t* block) {
    for (int n = 0; n < EUCHRE_SAVE_RECORDS; ++n) {
        const uint8_t* r = block + n * EUCHRE_CHECKPOINT_SIZE;
        if (n > 0 && IsBlankEuchreRecord(r)) continue;
        if (!IsUsableRecord(r, true)) return false;
    }
    return true;
}

}  // namespace euchre_checkpoint

bool Euchre_Game::IsUsableSaveBlock(const uint8_t* data, size_t size) {
    using namespace euchre_checkpoint;
    uint8_t block[EUCHRE_SAVE_BLOCK_SIZE];
    return TodaysForm(data, size, block) && IsUsableBlock(block);
}

bool Euchre_Game::IsUsableCheckpoint(const EuchreCheckpoint& record) {
    return euchre_checkpoint::IsUsableRecord(record.bytes, true);
}

bool Euchre_Game::IsPositionUsable(bool withComputer) const {
    EuchreDeckTable table;
    ReadDeck(table);
    return IsPositionUsable(withComputer, table);
}

bool Euchre_Game::IsPositionUsable(bool withComputer, const EuchreDeckTable& table) const {
    if (!CanSave()) return true;
    EuchreCheckpoint record;
    WriteRecord(record, withComputer, table);
    return euchre_checkpoint::IsUsableRecord(record.bytes, withComputer);
}

bool Euchre_Game::IsPositionUsable(bool withComputer, const EuchreDeckTable& table,
                                   EuchrePassedRecords& passed) const {
    using namespace euchre_checkpoint;
    if (!CanSave()) return true;
    const int kind = withComputer ? 1 : 0;
    const int last = passed.last[kind];
    EuchreCheckpoint& record = passed.records[kind][1 - last];
    WriteRecord(record, withComputer, table);
    const EuchreCheckpoint& before = passed.records[kind][last];
    if (passed.passed[kind] && SameBytes(record, before)) return true;
    RecordCounts counts;
    if (passed.passed[kind] && SameBytes(BodyOf(record), BodyOf(before)))
        counts = passed.counts[kind];
    else if (!IsUsableBody(record.bytes, withComputer, counts, passed.passed[kind] ? before.bytes : nullptr))
        return false;
    if (!IsUsableState(record.bytes, counts)) return false;
    passed.counts[kind] = counts;
    passed.last[kind] = 1 - last;
    passed.passed[kind] = true;
    return true;
}

void Euchre_Game::TakeSnapshot() {
    WriteRecord(snapshot[0]);
    for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k) snapshot[k + 1] = history[k];
}

void Euchre_Game::SaveCheckpoint(int trickNumber) {
    if (trickNumber < 0) Assert("trickNumber >= 0", "euchregame", __LINE__);
    if (trickNumber >= EUCHRE_HISTORY_CHECKPOINTS)
        Assert("trickNumber < EUCHRE_HISTORY_CHECKPOINTS", "euchregame", __LINE__);
    if (trickNumber < 0 || trickNumber >= EUCHRE_HISTORY_CHECKPOINTS) return;
    // A replayed hand leaves the end of the hand as first played.
    if (trickNumber == EUCHRE_HISTORY_CHECKPOINTS - 1 && m_hooks.IsSaveBlocked()) return;
    WriteRecord(history[trickNumber]);
    m_nHistoryChanges |= 1u << trickNumber;
    if (trickNumber == EUCHRE_HISTORY_CHECKPOINTS - 1)
        for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k) handHistory[k] = history[k];
}

void Euchre_Game::RestoreCheckpoint(int trickNumber) {
    if (trickNumber < 0) Assert("trickNumber >= 0", "euchregame", __LINE__);
    if (trickNumber >= EUCHRE_HISTORY_CHECKPOINTS)
        Assert("trickNumber < EUCHRE_HISTORY_CHECKPOINTS", "euchregame", __LINE__);
    if (trickNumber < 0 || trickNumber >= EUCHRE_HISTORY_CHECKPOINTS) return;
    if (trickNumber == EUCHRE_HISTORY_CHECKPOINTS - 1)
        for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k) history[k] = handHistory[k];
    m_nHistoryChanges = ~0u;
    snapshot[0] = history[trickNumber];
    ApplySnapshot(false);
}

void Euchre_Game::StartReplay(int trickNumber) {
    // Set once: the room keeps the table's own picture when the flag goes on.
    if (!m_hooks.IsSaveBlocked()) m_hooks.SetSaveBlocked(true);
    RestoreCheckpoint(trickNumber);
    m_hooks.RefreshTableButtons();
}

void Euchre_Game::EndReplay() {
    m_hooks.SetSaveBlocked(false);
    RestoreCheckpoint(EUCHRE_HISTORY_CHECKPOINTS - 1);
    // The standings of the hand wait for their OK.
    SetNext(m_hooks.GetScriptState(), -1);
    m_hooks.RefreshTableButtons();
    ShowStandings();
    m_hooks.OpenTrickReview(false, true);
}

void Euchre_Game::ApplySnapshot(bool savedGame) {
    using namespace euchre_checkpoint;
    const uint8_t* r = snapshot[0].bytes;
    if (!deck) ResetDeck();
    // What runs on the table stops.
    m_hooks.ResetCharacterAnimations();
    awaitingHumanPlay = false;
    m_bAskAgain = false;
    // A card cut off in flight leaves nothing locked.
    cardInMotion = false;
    m_hooks.HideDiscardTray();
    ClearPlaques();
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) {
        EuchreCard* card = deck->GetCard(i);
        card->Reset();
        card->Hide();
    }
    if (kivScript* script = m_hooks.GetRoomScript()) script->SetScript(nullptr);
    m_hooks.CloseBidDialogs();
    if (savedGame) {
        if (uint8_t* block = m_hooks.GetGameData()) {
            EuchreGameData data;
            data.Read(block, EUCHRE_GAME_DATA_SIZE);
            const int32_t skill = Get32(r, kSkill);
            data.m_nSkillLevel = skill >= 1 && skill <= 3 ? skill : 2;
            data.m_nPointsToWin = r[kPoints] <= 2 ? r[kPoints] : 0;
            data.m_nCardSorting = r[kSorting] <= 2 ? r[kSorting] : 1;
            data.m_bStickTheDealer = r[kStick] ? 1 : 0;
            data.m_bLeftAlwaysLeads = r[kLeftLeads] ? 1 : 0;
            data.Write(block, EUCHRE_GAME_DATA_SIZE);
            m_hooks.SaveCurrentPlayer();
        }
    }
    upCardShown = false;
    m_hooks.ShowUpCardPile(EMPTY_CARD);
    ai.Reset();
    trick.RemoveAll();
    trick.Reset();
    playedCards.RemoveAll();
    for (auto& player : players) player->ResetForHand(false);
    const auto card = [this](uint8_t value) {
        return value < EUCHRE_DECK_SIZE ? deck->GetCard(value) : nullptr;
    };
    for (int i = 0; i < EUCHRE_DECK_SIZE; ++i) deck->GetCard(i)->SetPackedCard(r[kDeck + i]);
    declarer = GetPlayer(r[kDeclarer]);
    dealer = GetPlayer(r[kDealer]);
    if (r[kCurrentPlayer] < EUCHRE_NUM_PLAYERS) {
        SetTurn(r[kCurrentPlayer]);
    } else {
        currentPlayer = nullptr;
        m_hooks.MarkCurrentPlayer(-1);
    }
    trick.tricksPlayed = r[kTricksPlayed];
    trick.ledSuit = Signed(r[kLedSuit]);
    trick.bestLedRank = r[kBestLedRank];
    trick.winnerIndex = r[kWinnerIndex] % EUCHRE_NUM_PLAYERS;
    trick.trumpSuit = Signed(r[kTrumpSuit]);
    trick.bestTrumpRank = r[kBestTrumpRank];
    trick.currentWinner = r[kCurrentWinner] % EUCHRE_NUM_PLAYERS;
    trick.numCardsInATrick = r[kCardsPerTrick];
    if (!declarer && trick.numCardsInATrick == 3)
        Assert("(declarer != NULL) || (trick->numCardsInATrick != 3)", "euchregame", __LINE__);
    alone = r[kAlone] != 0;
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat) {
        EuchrePlayer& player = *players[seat];
        const bool faceUp = player.IsHuman() || IsShowAllHands();
        for (int slot = 0; slot < EUCHRE_HAND_SIZE; ++slot) {
            EuchreCard* held = card(r[kHands + 5 * seat + slot]);
            if (!held) continue;
            player.hand.AddCard(held, declarer != nullptr, true);
            if (faceUp)
                held->ShowFace();
            else
                held->ShowBack();
        }
        // The hand keeps the order it was saved in.
        player.hand.RemoveAll();
        for (int slot = 0; slot < EUCHRE_HAND_SIZE; ++slot)
            if (EuchreCard* held = card(r[kHands + 5 * seat + slot])) player.hand.AddToEnd(held);
        player.hand.Arrange();
        player.SetTricksWon(r[kTricksWon + seat]);
        player.handPoints = r[kHandPoints + seat];
        player.SetScore(r[kScores + seat]);
        for (int suit = 0; suit < 4; ++suit)
            if (r[kVoids + 4 * suit + seat]) player.SetVoid(suit);
        player.discarded = r[kDiscarded + seat] != 0;
        player.hand.bidStrength = Signed(r[kBidStrength + seat]);
    }
    if (trick.numCardsInATrick == 3 && declarer) {
        EuchreHand& partner = declarer->GetPartner()->hand;
        for (int i = 0; i < partner.Size(); ++i) partner.GetCard(i)->Hide();
    }
    rightBower = card(r[kBowers]);
    leftBower = card(r[kBowers + 1]);
    upCard = card(r[kBowers + 2]);
    discard = card(r[kBowers + 3]);
    if (EuchreCard* marked = card(r[kMarked])) marked->inDiscardTray = true;
    deck->SetDealIndex(LowestDealt(r) - 1);
    // The deal goes round from the dealer's left one card at a time.
    int held = 0;
    for (const auto& player : players) held += player->hand.Size();
    m_nDealSeat = dealer ? (dealer->GetIndex() + 1 + held) % EUCHRE_NUM_PLAYERS : 0;
    RestoreTrickCards(r);
    for (int i = 0; i < kPlayedSlots; ++i)
        if (EuchreCard* played = card(r[kPlayed + i])) playedCards.AddToEnd(played);
    freshGame = r[kFreshGame] != 0;
    awaitingHumanPlay = r[kAwaitingHuman] != 0;
    dealComplete = r[kDealComplete] != 0;
    makerHoldsTopFive = r[kTopFive] != 0;
    newGamePending = r[kNewGame] != 0;
    gameOver = r[kGameOver] != 0;
    bidRound = r[kBidRound];
    bid = Signed(r[kBid]);
    trick.winningCard = card(r[kWinningCard]);
    const uint16_t leaders = static_cast<uint16_t>(r[kSuitLeaders] | r[kSuitLeaders + 1] << 8);
    for (int suit = 0; suit < 4; ++suit) trick.suitLeader[suit] = GetPlayer((leaders >> (4 * suit) & 15) - 1);
    ai.ReadState(r + kAI);
    const EuchreCard* winning = card(r[kAICards + 2]);
    ai.SetWinningCard(winning ? winning->GetPackedCard() : 0);
    for (int i = 0; i < EUCHRE_NUM_PLAYERS; ++i)
        firstSeats[i] = r[kAISeats + i] < EUCHRE_NUM_PLAYERS ? r[kAISeats + i] : -1;
    // A saved game brings its history; a checkpoint of the history leaves it.
    if (savedGame && !m_hooks.IsSaveBlocked()) {
        for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k) history[k] = snapshot[k + 1];
        m_nHistoryChanges = ~0u;
    }
    const int32_t next = Get32(r, kNextState);
    m_hooks.RefreshTableButtons();
    if (declarer) {
        m_hooks.UpdateScoreBoard();
        ShowTricksWon();
        // After the last trick the standings' OK goes on; otherwise the flow goes on at once.
        const bool standings = next == EUCHRE_STATE_START_HAND || next == EUCHRE_STATE_END_GAME;
        SetNext(next, standings ? -1 : 0);
        return;
    }
    m_hooks.UpdateScoreBoard();
    SetNext(next, -1);
    if (IsHandThrownIn()) {
        EuchrePlayer* player = dealer ? dealer->GetNextPlayer() : nullptr;
        for (int i = 0; player && i < EUCHRE_NUM_PLAYERS; ++i, player = player->GetNextPlayer()) {
            player->SetPlaqueText(m_hooks.GetText("SID_GENERIC_PASS"));
            if (player == dealer) break;
        }
        // On the way to the standings the flow goes on; after them their OK does.
        if (next != EUCHRE_STATE_START_HAND) SetNext(next, 0);
        return;
    }
    ResumeBidding(next);
}

void Euchre_Game::ResumeBidding(int32_t next) {
    if (!dealer || !upCard || !currentPlayer) return;
    if (bidRound == 1) ShowUpCard(true);
    // The seat asked next: the bidder whose bid waits, or the one after the last bidder.
    const bool waiting = next == EUCHRE_STATE_HANDLE_BID;
    const int asked = waiting ? currentPlayer->GetIndex() : EuchreNextSeat(currentPlayer->GetIndex());
    for (int seat = EuchreNextSeat(dealer->GetIndex()); seat != asked; seat = EuchreNextSeat(seat))
        players[seat]->SetPlaqueText(m_hooks.GetText("SID_GENERIC_PASS"));
    if (!waiting) {
        SetNext(EUCHRE_STATE_REQUEST_BID, 50);
    } else if (currentPlayer->IsComputer() == 1) {
        // A computer's bid was made: it is applied.
        SetNext(EUCHRE_STATE_HANDLE_BID, 0);
    } else {
        // The human's box was open: it is asked again.
        m_bAskAgain = true;
        SetNext(EUCHRE_STATE_REQUEST_BID, 50);
    }
}

void Euchre_Game::RestoreTrickCards(const uint8_t* r) {
    using namespace euchre_checkpoint;
    EuchreCard* cards[3] = {};
    int count = 0;
    for (int i = 0; i < 3 && r[kTrickCards + i] < EUCHRE_DECK_SIZE; ++i)
        cards[count++] = deck->GetCard(r[kTrickCards + i]);
    // The last card's seat, and so on backwards past the seat sitting out.
    int seats[3] = {};
    int seat = LastTrickSeat(currentPlayer ? currentPlayer->GetIndex() : 0, Get32(r, kNextState));
    for (int i = count - 1; i >= 0; --i) {
        if (trick.numCardsInATrick == 3 && GetPlayer(seat) == SittingOut())
            seat = (seat + EUCHRE_NUM_PLAYERS - 1) % EUCHRE_NUM_PLAYERS;
        seats[i] = seat;
        seat = (seat + EUCHRE_NUM_PLAYERS - 1) % EUCHRE_NUM_PLAYERS;
    }
    for (int i = 0; i < count; ++i) {
        EuchreCard* played = cards[i];
        const EuchrePoint at = GetTrickCardPosition(players[seats[i]]->GetPosition());
        played->SetPosition(at.x, at.y);
        played->SetPriority(16 + i);
        played->SetVariant(seats[i]);
        played->ShowFace();
        trick.AddToEnd(played);
        trick.cardSeats[i] = seats[i];
    }
}

bool Euchre_Game::WriteSavedGame(uint8_t* data, size_t size) {
    if (!data || size != EUCHRE_SAVE_BLOCK_SIZE) return false;
    if (!CanSave()) return false;
    TakeSnapshot();
    for (int n = 0; n < EUCHRE_SAVE_RECORDS; ++n)
        std::memcpy(data + n * EUCHRE_CHECKPOINT_SIZE, snapshot[n].bytes, EUCHRE_CHECKPOINT_SIZE);
    return true;
}

bool Euchre_Game::ReadSavedGame(const uint8_t* data, size_t size) {
    using namespace euchre_checkpoint;
    uint8_t block[EUCHRE_SAVE_BLOCK_SIZE];
    if (!TodaysForm(data, size, block) || !IsUsableBlock(block)) return false;
    m_hooks.SetSaveBlocked(false);
    for (int n = 0; n < EUCHRE_SAVE_RECORDS; ++n)
        std::memcpy(snapshot[n].bytes, block + n * EUCHRE_CHECKPOINT_SIZE, EUCHRE_CHECKPOINT_SIZE);
    ApplySnapshot(true);
    // A card that was in flight is asked for again.
    if (m_hooks.GetScriptState() == EUCHRE_STATE_CARD_ARRIVED) SetNext(EUCHRE_STATE_REQUEST_PLAY, 0);
    return true;
}

void Euchre_Game::SetHistorySorting(int sorting) {
    for (int k = 0; k < EUCHRE_HISTORY_CHECKPOINTS; ++k) {
        history[k].bytes[euchre_checkpoint::kSorting] = static_cast<uint8_t>(sorting);
        handHistory[k].bytes[euchre_checkpoint::kSorting] = static_cast<uint8_t>(sorting);
    }
}

// ---- The history's questions

int Euchre_Game::GetTrickLeader(int k) const {
    if (k < 0 || k >= EUCHRE_HISTORY_CHECKPOINTS) return 0;
    return history[k].bytes[euchre_checkpoint::kWinnerIndex];
}

int Euchre_Game::GetTrickHistoryText(int k, char* buffer, size_t size) const {
    if (k < 0 || k + 1 >= EUCHRE_HISTORY_CHECKPOINTS) return 0;
    const int winner = history[k + 1].bytes[euchre_checkpoint::kWinnerIndex];
    if (buffer && size > 0) {
        const char* leader = m_hooks.GetPlayerName(GetTrickLeader(k));
        const char* won = m_hooks.GetPlayerName(winner);
        const std::string line = FormatText(m_hooks.GetText("SID_EUCHRE_TRICKHISTORY_FORMAT"),
                                            {leader ? leader : "", won ? won : ""});
        std::snprintf(buffer, size, "%s", line.c_str());
    }
    return winner;
}

CardCode Euchre_Game::GetCardPlayedInTrick(int k, int seat) const {
    using namespace euchre_checkpoint;
    if (k < 0 || k + 1 >= EUCHRE_HISTORY_CHECKPOINTS || seat < 0 || seat >= EUCHRE_NUM_PLAYERS)
        return EUCHRE_NO_CARD;
    const uint8_t* before = history[k].bytes + kHands + 5 * seat;
    const uint8_t* after = history[k + 1].bytes + kHands + 5 * seat;
    for (int i = 0; i < EUCHRE_HAND_SIZE; ++i) {
        if (before[i] >= EUCHRE_DECK_SIZE) continue;
        bool kept = false;
        for (int j = 0; j < EUCHRE_HAND_SIZE && !kept; ++j) kept = after[j] == before[i];
        if (!kept) return CodeOf(history[k].bytes[kDeck + before[i]]);
    }
    return EUCHRE_NO_CARD;
}

int Euchre_Game::GetTrickOfCard(CardCode code) const {
    for (int seat = 0; seat < EUCHRE_NUM_PLAYERS; ++seat)
        for (int k = 1; k <= EUCHRE_NUM_TRICKS; ++k)
            if (GetCardPlayedInTrick(k, seat) == code) return k;
    return EUCHRE_NUM_TRICKS + 1;
}

CardCode Euchre_Game::GetHandCardCode(int seat, int index) const {
    const EuchrePlayer* player = GetPlayer(seat);
    const EuchreCard* card = player ? player->hand.GetCard(index) : nullptr;
    return card ? CodeOf(card->GetPackedCard()) : EUCHRE_NO_CARD;
}

void Euchre_Game::OnButtonClicked(int32_t id) {
    if (id == 100) {
        if (GetTrickNumber() < 2) Assert("euchGame->GetTrickNumber() >= 2", "euchregame", __LINE__);
        m_hooks.OpenTrickReview(true, false);
        return;
    }
    if (id == 103) {
        ConfirmDiscard();
        return;
    }
    if (id != 101) return;
    const int answer = m_hooks.ShowMessageBox(m_hooks.GetText("SID_CARD_CONFIRMENDREPLAY"),
                                              m_hooks.GetText("SID_CARD_REPLAYHAND"), plat::MB_OKCANCEL);
    if (answer == plat::IDCANCEL) return;
    m_hooks.ResetCharacterAnimations();
    ClearPlaques();
    EndReplay();
}
