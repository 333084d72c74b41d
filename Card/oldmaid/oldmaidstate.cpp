/*
 * Runs the rules side of Old Maid on one live block: turn order, hands, selection, hints and the
 * check of saved positions. NewGame calls NewHand, which calls NextTurn, so a new game is already
 * on its first turn when the call returns. Cards then come in through AddCard or SetCard and leave
 * through RemoveCards, which closes the gaps. Hands filled from slot 0 without holes are the
 * shared rule, because AddCard and FindMatch use the card count as a slot position. GetCard,
 * SetCard and AddCard assert on a bad seat or slot and change nothing.
 */
#include "Card/oldmaid/oldmaidstate.h"

#include "Card/cardblock.h"
#include "kivlib/platform/kivassert.h"
#include "shell/character/characterlines.h"

#define OLDMAID_ASSERT(text) Assert(text, "oldmaidstate", __LINE__)

namespace {

// The hint a computer character gives before the human picks from its hand.
struct PickHint {
    int character;
    int hint;
};
constexpr PickHint kPickHints[] = {
    {HOLLIS, 1000311}, {JONAH, 1000317},    {EDNA, 1000316},    {OSWALD, 1000318},  {ZENITH, 1000315},
    {TIBBS, 1000709},  {BARNACLE, 1000704}, {TRUFFLE, 1000312}, {BISCUIT, 1000313}, {HAZEL, 1000314},
};

template <class IO, class Seat>
void TransferSeat(IO& io, Seat& s) {
    for (auto& card : s.m_aCards) io.Field(card);
    io.Field(s.m_bHeldTroll);
    io.Pad(1);
}

}  // namespace

// The order of the fields and the pads is the saved layout itself, so moving, adding or dropping
// one shifts everything behind it in existing saves.
template <class IO, class Block>
void OldMaidStateBlock::Transfer(IO& io, Block& b) {
    TransferTurnHead(io, b);
    io.Field(b.m_bDealPending);
    io.Field(b.m_bPickedThisTurn);
    io.Pad(3);
    io.Field(b.m_nSelected1);
    io.Field(b.m_nSelected2);
    io.Field(b.m_bPairHintGiven);
    io.Field(b.m_bPickHintGiven);
    for (auto& seat : b.m_aSeats) TransferSeat(io, seat);
    io.Pad(2);
}

namespace {

bool IsSlotOrNone(int32_t value) {
    return value >= -1 && value < OLDMAID_HAND_SLOTS;
}

bool IsUsableBlock(const OldMaidStateBlock& b) {
    if (!IsUsableTurnHead(b, OLDMAID_NUM_PLAYERS)) return false;
    if (!IsSlotOrNone(b.m_nSelected1) || !IsSlotOrNone(b.m_nSelected2)) return false;
    // One set serves the four hands, so a card held by two seats is refused just like one held
    // twice by the same seat.
    OldMaidCardSet seen;
    for (const auto& seat : b.m_aSeats) {
        bool ended = false;
        for (CardCode card : seat.m_aCards) {
            if (card == EMPTY_CARD) {
                ended = true;
                continue;
            }
            // A card behind an empty slot is a gap: with slots 5, empty, 7 the 7 is refused
            // because ended is already set.
            if (ended || !seen.Add(card)) return false;
        }
    }
    return true;
}

// Cards the rules can play on from: after the deal, pairs leave the hands two by two, so every
// rank is held an even number of times and the troll once; a selection names a card of the
// current seat.
bool IsPlayableBlock(const OldMaidStateBlock& b) {
    const OldMaidSeatCards& current = b.m_aSeats[b.m_nCurrentPlayer];
    for (int32_t slot : {b.m_nSelected1, b.m_nSelected2})
        if (slot >= 0 && current.m_aCards[slot] == EMPTY_CARD) return false;
    // While the deal is still running the hands are incomplete, so odd rank counts and a missing
    // troll are normal.
    if (b.m_bDealPending) return true;
    int counts[OLDMAID_TROLL_RANK + 1] = {};
    int held = 0;
    for (const auto& seat : b.m_aSeats)
        for (CardCode card : seat.m_aCards)
            if (card != EMPTY_CARD) {
                counts[GetRank(card)]++;
                held++;
            }
    // Four empty hands are accepted before the troll is demanded.
    if (held == 0) return true;
    if (counts[OLDMAID_TROLL_RANK] != 1) return false;
    for (int rank = 1; rank <= 10; rank++)
        if (counts[rank] % 2 != 0) return false;
    return true;
}

}  // namespace

// Suits follow each other in blocks of ten: rank 7 of suit 3 gives 2 * 10 + 6 = 26. The troll
// takes the last place, 40, and has to be tested first because its rank 15 would fail the range
// check.
int GetOldMaidDeckIndex(CardCode card) {
    if (card == OldMaidTroll()) return OLDMAID_DECK_SIZE - 1;
    const int rank = GetRank(card);
    const int suit = GetSuit(card);
    if (rank < 1 || rank > 10 || suit < 1 || suit > 4) return -1;
    return (suit - 1) * 10 + rank - 1;
}

// One bit per deck place records the cards met. The 41 places do not fit 32 bits, hence the 64-bit
// one in the shift. A refused card leaves both the bits and the count alone.
bool OldMaidCardSet::Add(CardCode card) {
    const int index = GetOldMaidDeckIndex(card);
    if (index < 0 || (m_nBits >> index & 1)) return false;
    m_nBits |= uint64_t{1} << index;
    m_nCount++;
    return true;
}

// The order matters: IsPlayableBlock indexes arrays by seat, slot and rank, and relies on the
// first check having refused values out of range.
bool OldMaidStateBlock::IsUsable(const OldMaidStateBlock& b) {
    return IsUsableBlock(b) && IsPlayableBlock(b);
}

// Instantiated here because the definitions of Transfer and IsUsable are only visible in this
// file.
template struct CardStateBlock<OldMaidStateBlock, OLDMAID_STATE_BLOCK_SIZE>;

// ---- Life cycle and turns ----

void OldMaidState::Init() {
    m_live = OldMaidStateBlock();
    m_snapshot = m_live;
}

// In the first game the dealer is set to East (3), NewHand moves it on to South (0), and NextTurn
// then gives the first turn to West (1).
void OldMaidState::NewGame() {
    m_live.m_nGameCount++;
    m_live.m_nHandCount = 0;
    Host().ClearRestartFlag();
    // The first game of a room is dealt by the seat after East; later games pass the deal on.
    if (m_live.m_nGameCount == 1) m_live.m_nDealer = static_cast<int8_t>(ToPlayer(OLDMAID_EAST));
    m_live.m_bFreshGame = 1;
    NewHand();
}

void OldMaidState::NewHand() {
    for (auto& seat : m_live.m_aSeats) {
        ClearCards(seat.m_aCards, OLDMAID_HAND_SLOTS);
        seat.m_bHeldTroll = 0;
    }
    m_live.m_nHandCount++;
    m_live.m_bDealPending = 1;
    m_live.m_nTurnCount = 0;
    // The dealer must move and the turn count must be 0 before NextTurn, which takes the seat
    // after the dealer only at count 0.
    m_live.m_nDealer = static_cast<int8_t>(NextSeat(m_live.m_nDealer));
    NextTurn();
}

void OldMaidState::NextTurn() {
    const int next =
        m_live.m_nTurnCount == 0 ? NextSeat(m_live.m_nDealer) : NextSeat(m_live.m_nCurrentPlayer);
    m_live.m_nCurrentPlayer = static_cast<int8_t>(next);
    m_live.m_nTurnCount++;
    m_live.m_bPickedThisTurn = 0;
    // The selection holds slots of the current seat's hand, so it means nothing once another seat
    // is current.
    ToggleSelection(-1);
    Host().StopSound(OLDMAID_SOUND_PAIR_HINT);
    Host().StopSound(OLDMAID_SOUND_PICK_HINT);
}

bool OldMaidState::HasComputerLost() const {
    return IsGameOver() && !IsPlayerHuman(GetLoser());
}

// The first matching case wins. A pair to lay down comes before the pick hint, and the pick hint
// needs a turn without a pick so far and a computer at the previous seat, from which the card is
// taken.
int OldMaidState::GetHintId(bool busy, int giverCharacter) const {
    if (IsGameOver()) return OLDMAID_HINT_GAME_OVER;
    if (!IsCurrentPlayerHuman()) return OLDMAID_HINT_NOT_YOUR_TURN;
    if (busy) return 0;
    int first = -1;
    int second = -1;
    if (FindPair(&first, &second)) return OLDMAID_HINT_PAIR;
    if (HasPickedThisTurn() || !IsPlayerComputer(PreviousSeat(GetCurrentPlayer()))) return 0;
    return GetCharacterPickHint(giverCharacter);
}

int OldMaidState::GetCharacterPickHint(int character) {
    for (const PickHint& p : kPickHints)
        if (p.character == character) return p.hint;
    return 0;
}

bool OldMaidState::IsCharacterPickHint(int hint) {
    for (const PickHint& p : kPickHints)
        if (p.hint == hint) return true;
    return false;
}

// Game over means one card in the four hands together, so the first seat with a count of 1 is the
// only one.
int OldMaidState::GetLoser() const {
    if (!IsGameOver()) return -1;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
        if (CountCards(seat) == 1) return seat;
    return -1;
}

int OldMaidState::GetTrollHolder() const {
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++)
        for (CardCode card : m_live.m_aSeats[seat].m_aCards)
            if (GetRank(card) == OLDMAID_TROLL_RANK) return seat;
    OLDMAID_ASSERT("false");
    return -1;
}

// ---- Plain reads and writes ----

void OldMaidState::SetDealer(int seat) {
    StoreSeat(m_live.m_nDealer, seat, OLDMAID_NUM_PLAYERS, "dealer >= 0 && dealer < OLDMAID_NUM_PLAYERS");
}

void OldMaidState::SetCurrentPlayer(int newPlayer) {
    // The seat indexes the hands and goes into saved games: a bad one is refused.
    StoreSeat(m_live.m_nCurrentPlayer, newPlayer, OLDMAID_NUM_PLAYERS,
              "newPlayer >= 0 && newPlayer < OLDMAID_NUM_PLAYERS");
}

bool OldMaidState::HasHeldTroll(int seat) const {
    if (!IsValidSeat(seat)) {
        OLDMAID_ASSERT("false");
        return false;
    }
    return m_live.m_aSeats[seat].m_bHeldTroll != 0;
}

void OldMaidState::SetHeldTroll(int seat, int value) {
    if (!IsValidSeat(seat)) {
        OLDMAID_ASSERT("false");
        return;
    }
    m_live.m_aSeats[seat].m_bHeldTroll = static_cast<int8_t>(value);
}

// ---- Hands ----

const CardCode* OldMaidState::GetHand(int seat) const {
    // The pointer leads into the live block, so later changes to the hand show through it.
    if (!IsValidSeat(seat)) {
        OLDMAID_ASSERT("false");
        return nullptr;
    }
    return m_live.m_aSeats[seat].m_aCards;
}

CardCode OldMaidState::GetCard(int seat, int slot) const {
    if (!IsValidSeat(seat) || !IsValidSlot(slot)) {
        OLDMAID_ASSERT("false");
        return EMPTY_CARD;
    }
    return m_live.m_aSeats[seat].m_aCards[slot];
}

// Writes the slot as told and closes no gap; a caller that empties a slot in the middle has to
// follow with CompactHand.
void OldMaidState::SetCard(int seat, int slot, CardCode card) {
    if (!IsValidSeat(seat) || !IsValidSlot(slot)) {
        OLDMAID_ASSERT("false");
        return;
    }
    m_live.m_aSeats[seat].m_aCards[slot] = card;
}

int OldMaidState::CountCards(int seat) const {
    if (!IsValidSeat(seat)) {
        OLDMAID_ASSERT("false");
        return 0;
    }
    int n = 0;
    for (CardCode card : m_live.m_aSeats[seat].m_aCards)
        if (card != EMPTY_CARD) n++;
    return n;
}

int OldMaidState::CountAllCards() const {
    int n = 0;
    for (int seat = 0; seat < OLDMAID_NUM_PLAYERS; seat++) n += CountCards(seat);
    return n;
}

// The count n is also the first free slot, but only in a hand without gaps. With cards in slots 0
// and 2 it would be 2 and hit a held card.
bool OldMaidState::AddCard(int seat, CardCode card) {
    const int n = CountCards(seat);
    if (!IsValidSeat(seat) || n >= OLDMAID_HAND_SLOTS) {
        OLDMAID_ASSERT("false");
        return false;
    }
    m_live.m_aSeats[seat].m_aCards[n] = card;
    return true;
}

int OldMaidState::ToPlayer(int seat) {
    if (IsValidSeat(seat)) return seat;
    OLDMAID_ASSERT("false");
    return 0;
}

int OldMaidState::ToScreenSeat(int seat) {
    if (IsValidSeat(seat)) return seat;
    OLDMAID_ASSERT("false");
    return 0;
}

// ---- Cards and selection ----

bool OldMaidState::FindPair(int* first, int* second) const {
    // Gives the lowest slot that has a partner, and the lowest such partner, so first is below
    // second as RemoveCards expects. Without a pair the outputs are not written.
    const CardCode* hand = GetHand(GetCurrentPlayer());
    if (!hand) return false;
    for (int i = 0; i < OLDMAID_HAND_SLOTS; i++) {
        if (hand[i] == EMPTY_CARD) continue;
        for (int j = i + 1; j < OLDMAID_HAND_SLOTS; j++) {
            if (hand[j] == EMPTY_CARD || GetRank(hand[j]) != GetRank(hand[i])) continue;
            if (first) *first = i;
            if (second) *second = j;
            return true;
        }
    }
    return false;
}

// Looks on both sides of the slot, so the match may lie before it. The troll's rank occurs once in
// the deck and gives -1.
int OldMaidState::FindMatch(int slot) const {
    const int seat = GetCurrentPlayer();
    if (!IsValidSlot(slot) || !IsValidSeat(seat)) return -1;
    const CardCode* hand = m_live.m_aSeats[seat].m_aCards;
    if (hand[slot] == EMPTY_CARD) return -1;
    const int count = CountCards(seat);
    for (int j = 0; j < count; j++)
        if (j != slot && GetRank(hand[j]) == GetRank(hand[slot])) return j;
    return -1;
}

void OldMaidState::ClearSlot(int seat, int slot) {
    CardCode& card = m_live.m_aSeats[seat].m_aCards[slot];
    if (card == EMPTY_CARD) OLDMAID_ASSERT("cardValue != EMPTY_CARD");
    card = EMPTY_CARD;
}

void OldMaidState::RemoveCards(int seat, int slot, int second) {
    if (!IsValidSeat(seat) || !IsValidSlot(slot) || second >= OLDMAID_HAND_SLOTS) {
        OLDMAID_ASSERT("false");
        return;
    }
    // Both slots are emptied before the hand is compacted; closing the gap after the first would
    // shift the second card to another slot.
    ClearSlot(seat, slot);
    // Pairs come in ascending order, so a second slot of 0 never names a card.
    if (second > 0) ClearSlot(seat, second);
    CompactHand(seat);
}

void OldMaidState::CompactHand(int seat) {
    if (!IsValidSeat(seat)) {
        OLDMAID_ASSERT("false");
        return;
    }
    // Cards keep their order: A, empty, B, empty, C becomes A, B, C and then empties. The write
    // position never passes the read position, so no unread card is overwritten.
    CardCode* hand = m_live.m_aSeats[seat].m_aCards;
    int to = 0;
    for (int from = 0; from < OLDMAID_HAND_SLOTS; from++)
        if (hand[from] != EMPTY_CARD) hand[to++] = hand[from];
    while (to < OLDMAID_HAND_SLOTS) hand[to++] = EMPTY_CARD;
}

void OldMaidState::ToggleSelection(int slot) {
    int32_t& first = m_live.m_nSelected1;
    int32_t& second = m_live.m_nSelected2;
    if (slot >= OLDMAID_HAND_SLOTS) {
        OLDMAID_ASSERT("false");
    } else if (slot < 0) {
        // Negative slots are caught before the comparisons, since -1 would otherwise equal an
        // unused selection.
        first = -1;
        second = -1;
    } else if (slot == first) {
        first = -1;
    } else if (slot == second) {
        second = -1;
    } else if (first == -1) {
        // Either place may be the free one. With 2 and 5 selected, toggling 2 frees the first
        // place, and toggling 7 then fills it, leaving 7 and 5.
        first = slot;
    } else if (second == -1) {
        second = slot;
    } else {
        // A third card while two are selected.
        OLDMAID_ASSERT("false");
    }
}

bool OldMaidState::IsSelected(int slot) const {
    // The test for 0 or more keeps -1 from counting as selected when a place is unused.
    return slot >= 0 && (slot == m_live.m_nSelected1 || slot == m_live.m_nSelected2);
}

int OldMaidState::GetFirstSelected() const {
    if (m_live.m_nSelected1 >= 0) return m_live.m_nSelected1;
    if (m_live.m_nSelected2 >= 0) return m_live.m_nSelected2;
    return -1;
}

#undef OLDMAID_ASSERT
