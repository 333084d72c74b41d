/*
 * Holds the live position of a Go Fish game and the rules for changing and saving it. GoFishGame
 * and the room move cards through the hand and stock methods here, while questions about people,
 * names and the profile block go to the host. The methods share the rule that hands are compact,
 * cards first and empty slots after, and that the stock position alone divides drawn cards from
 * undrawn ones. NewGame leads to NewHand, and NextTurn then opens each turn by clearing the last
 * request. A saved block must pass both the range checks and the check that its cards make up a
 * whole pack.
 */
#include "Card/gofish/gofishstate.h"

#include <bit>
#include <string>

#include "Card/cardblock.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"

// The condition is passed as text and not evaluated, so each use stands behind a test of its own.
#define GOFISH_ASSERT(text) Assert(text, "gofishstate", __LINE__)

namespace {

bool IsStoredCard(CardCode card) {
    if (card == EMPTY_CARD) return true;
    return GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES && GetRank(card) >= TWO &&
           GetRank(card) <= ACEHIGH;
}

bool IsStage(int32_t stage) {
    return stage >= GOFISH_GS_DEALING && stage <= GOFISH_GS_STANDINGS;
}

// One template serves both directions, so reading and writing cannot drift apart. The order of the
// fields is the saved layout, and the pad rounds the one-byte book count up to four bytes.
template <class IO, class Record>
void TransferSeat(IO& io, Record& seat) {
    for (auto& card : seat.m_aHand) io.Field(card);
    io.Field(seat.m_nBooks);
    io.Pad(3);
    io.Field(seat.m_nTurnBooks);
    for (auto& n : seat.m_aCardsTakenFrom) io.Field(n);
}

}  // namespace

// The order and the pads fix where each field lies in a saved game; moving one makes existing
// saves unreadable.
template <class IO, class Block>
void GoFishStateBlock::Transfer(IO& io, Block& b) {
    TransferTurnHead(io, b);
    io.Field(b.m_nChosenPlayer);
    io.Field(b.m_nChosenCardIndex);
    io.Pad(1);
    for (auto& card : b.m_aStock) io.Field(card);
    io.Field(b.m_nStockPosition);
    io.Pad(1);
    io.Field(b.m_nStage);
    io.Field(b.m_nPreviousStage);
    io.Field(b.m_bDrewAskedRank);
    io.Pad(3);
    for (auto& seat : b.m_aSeats) TransferSeat(io, seat);
}

namespace {

// Checks each field by itself, so that later code can use the values as indexes. For the chosen
// seat and card -1 means none, and the stock position may equal the stock size, which means all
// drawn.
bool IsUsableBlock(const GoFishStateBlock& b) {
    if (!IsUsableTurnHead(b, GOFISH_NUM_PLAYERS)) return false;
    if (b.m_nChosenPlayer < -1 || b.m_nChosenPlayer >= GOFISH_NUM_PLAYERS) return false;
    if (b.m_nChosenCardIndex < -1 || b.m_nChosenCardIndex >= GOFISH_MAX_HAND_SIZE) return false;
    if (b.m_nStockPosition < 0 || b.m_nStockPosition > GOFISH_STOCK_SIZE) return false;
    if (!IsStage(b.m_nStage) || !IsStage(b.m_nPreviousStage)) return false;
    for (CardCode card : b.m_aStock)
        if (!IsStoredCard(card)) return false;
    for (const auto& seat : b.m_aSeats) {
        if (seat.m_nBooks < 0 || seat.m_nBooks > GOFISH_NUM_RANKS) return false;
        if (seat.m_nTurnBooks < 0 || seat.m_nTurnBooks > GOFISH_NUM_RANKS) return false;
        for (int32_t taken : seat.m_aCardsTakenFrom)
            if (taken < 0 || taken > 3) return false;
        bool ended = false;
        for (CardCode card : seat.m_aHand) {
            if (!IsStoredCard(card)) return false;
            // Every operation relies on compact hands.
            if (card == EMPTY_CARD)
                ended = true;
            else if (ended)
                return false;
        }
    }
    return true;
}

// Cards the rules can play on from: before the deal none out; after it each card once among
// the hands, the stock still to draw and the books, and a card in every stock slot not yet drawn.
bool IsPlayableBlock(const GoFishStateBlock& b) {
    bool seen[GOFISH_DECK_SIZE] = {};
    auto take = [&](CardCode card) {
        // Suit by suit, 13 ranks each. The index is in range only because IsUsableBlock has
        // already passed each card.
        const int index = (GetSuit(card) - CLUBS) * GOFISH_NUM_RANKS + GetRank(card) - TWO;
        if (seen[index]) return false;
        seen[index] = true;
        return true;
    };
    int books = 0;
    for (const auto& seat : b.m_aSeats) {
        books += seat.m_nBooks;
        for (CardCode card : seat.m_aHand)
            if (card != EMPTY_CARD && !take(card)) return false;
    }
    // Each seat alone may have up to 13 by the range check, so the sum needs a limit of its own.
    if (books > GOFISH_NUM_RANKS) return false;
    int held = 0;
    for (const auto& seat : b.m_aSeats) held += CountPackedCards(seat.m_aHand, GOFISH_MAX_HAND_SIZE);
    // The deal deals a whole pack of its own: before it nothing is out and no book is laid.
    if (b.m_nStage == GOFISH_GS_DEALING)
        return books == 0 && held == 0 && CountPackedCards(b.m_aStock, GOFISH_STOCK_SIZE) == 0;
    // Slots from the position on are still to draw; 20 of the pack went to the hands.
    const int end = GOFISH_DECK_SIZE - GOFISH_NUM_PLAYERS * GOFISH_DEAL_SIZE;
    // With 20 cards dealt, 32 slots are filled. Slots before the position are skipped, as they may
    // still hold cards that now lie in hands.
    for (int i = b.m_nStockPosition; i < end && i < GOFISH_STOCK_SIZE; i++) {
        const CardCode card = b.m_aStock[i];
        if (card == EMPTY_CARD || !take(card)) return false;
    }
    // The rest of the pack lies in the books: a rank is held or drawn whole or laid down whole,
    // and the books laid are the ranks gone.
    int gone = 0;
    for (int rank = 0; rank < GOFISH_NUM_RANKS; rank++) {
        int out = 0;
        // The same rank lies 13 places apart in seen, once for each suit. After two books, 11
        // ranks show four cards and 2 show none, so gone is 2.
        for (int suit = 0; suit < 4; suit++) out += seen[suit * GOFISH_NUM_RANKS + rank] ? 1 : 0;
        if (out != 0 && out != 4) return false;
        if (out == 0) gone++;
    }
    return gone == books;
}

}  // namespace

// The order matters: the playable check indexes by suit and rank and needs the ranges proved
// first.
bool GoFishStateBlock::IsUsable(const GoFishStateBlock& b) {
    return IsUsableBlock(b) && IsPlayableBlock(b);
}

// Transfer is a template defined in this file, so the shared block code that uses it is
// instantiated here.
template struct CardStateBlock<GoFishStateBlock, GOFISH_STATE_BLOCK_SIZE>;

// Reuses the const lookup with its range check. The cast is sound because this object is not const
// here.
GoFishSeatRecord* GoFishState::Seat(int seat) {
    return const_cast<GoFishSeatRecord*>(static_cast<const GoFishState*>(this)->Seat(seat));
}

// Null for a seat out of range, after reporting it. The methods below that take a seat test for
// null and fall back to 0, EMPTY_CARD or no change.
const GoFishSeatRecord* GoFishState::Seat(int seat) const {
    if (!IsSeat(seat)) {
        GOFISH_ASSERT("p >= 0 && p < GOFISH_NUM_PLAYERS");
        return nullptr;
    }
    return &m_live.m_aSeats[seat];
}

// ---- Life cycle ----

void GoFishState::Init() {
    // Sets up the state before any game and leaves the hands alone; NewHand is what empties them.
    m_live.m_nGameCount = 0;
    for (auto& seat : m_live.m_aSeats) seat.m_nBooks = 0;
    m_live.m_nStage = GOFISH_GS_DEALING;
    m_live.m_nPreviousStage = GOFISH_GS_DEALING;
    m_live.m_nHandCount = 0;
    m_live.m_nTurnCount = 0;
    // Not the dealer of the first game: NewHand moves the deal on one seat, and the first turn
    // goes to the seat after that.
    m_live.m_nDealer = 2;
    m_live.m_nCurrentPlayer = 0;
    m_live.m_nChosenPlayer = -1;
    m_live.m_nChosenCardIndex = 0;
    ClearCards(m_live.m_aStock, GOFISH_STOCK_SIZE);
    m_live.m_nStockPosition = 0;
    m_live.m_bDrewAskedRank = 0;
}

// Init must have run before, since the game count and the dealer carry on from their last values.
void GoFishState::NewGame() {
    m_live.m_nGameCount++;
    m_live.m_nHandCount = 0;
    Host().ClearRestartFlag();
    m_live.m_bFreshGame = 1;
    NewHand();
}

// Empties the table and returns to the dealing stage. The turn count goes back to 0, which tells
// NextTurn to start from the dealer.
void GoFishState::NewHand() {
    for (auto& seat : m_live.m_aSeats) {
        seat.m_nBooks = 0;
        ClearCards(seat.m_aHand, GOFISH_MAX_HAND_SIZE);
    }
    // The deal resets the stock position once it has filled the stock.
    ClearCards(m_live.m_aStock, GOFISH_STOCK_SIZE);
    m_live.m_nHandCount++;
    SetGoFishGameStage(GOFISH_GS_DEALING, true);
    m_live.m_nTurnCount = 0;
    m_live.m_nDealer = static_cast<int8_t>(GetNextSeat(m_live.m_nDealer));
    Host().ClearAIMemory();
}

void GoFishState::NextTurn() {
    // The count is read before it is raised: at 0 the seat after the dealer opens, later the seat
    // after the current one.
    const int seat =
        m_live.m_nTurnCount == 0 ? GetNextSeat(m_live.m_nDealer) : GetNextSeat(m_live.m_nCurrentPlayer);
    m_live.m_nCurrentPlayer = static_cast<int8_t>(seat);
    m_live.m_nTurnCount++;
    m_live.m_nChosenPlayer = -1;
    m_live.m_nChosenCardIndex = -1;
    m_live.m_bDrewAskedRank = 0;
    GoFishSeatRecord& record = m_live.m_aSeats[seat];
    record.m_nTurnBooks = 0;
    // The slot for the seat itself is skipped, as nobody takes cards from themselves.
    for (int other = 0; other < GOFISH_NUM_PLAYERS; other++)
        if (other != seat) record.m_aCardsTakenFrom[other] = 0;
}

// ---- Seats ----

int GoFishState::GetSeatAtPosition(int position) {
    if (IsSeat(position)) return position;
    Assert("false", "gofishstate", __LINE__);
    return 0;
}

int GoFishState::GetPositionOfSeat(int seat) {
    if (IsSeat(seat)) return seat;
    Assert("false", "gofishstate", __LINE__);
    return 0;
}

void GoFishState::SetCurrentPlayer(int newPlayer) {
    // The value indexes the seats: one out of range is reported and not stored.
    StoreSeat(m_live.m_nCurrentPlayer, newPlayer, GOFISH_NUM_PLAYERS,
              "newPlayer >= 0 && newPlayer < GOFISH_NUM_PLAYERS");
}

void GoFishState::SetDealer(int dealer) {
    StoreSeat(m_live.m_nDealer, dealer, GOFISH_NUM_PLAYERS, "dealer >= 0 && dealer < GOFISH_NUM_PLAYERS");
}

// A running demonstration overrides the host: no seat is human then, and IsPlayerAI is true for
// each.
bool GoFishState::IsPlayerHuman(int seat) const {
    return !Host().IsDemoRunning() && Host().IsPlayerHuman(seat);
}

bool GoFishState::IsPlayerAI(int seat) const {
    return Host().IsDemoRunning() || Host().IsPlayerAI(seat);
}

bool GoFishState::CanPlayerSpeak(int seat) const {
    return IsPlayerAI(seat) || Host().CanCharacterTalk(seat);
}

// ---- The current player's request ----

void GoFishState::SetChosenPlayer(int seat) {
    if (seat < -1 || seat >= GOFISH_NUM_PLAYERS) {
        GOFISH_ASSERT("p >= -1 && p < GOFISH_NUM_PLAYERS");
        return;
    }
    m_live.m_nChosenPlayer = static_cast<int8_t>(seat);
}

void GoFishState::SetChosenCardIndex(int index) {
    if (index < -1 || index >= GOFISH_MAX_HAND_SIZE) {
        GOFISH_ASSERT("index >= -1 && index < GOFISH_MAX_HAND_SIZE");
        return;
    }
    m_live.m_nChosenCardIndex = static_cast<int8_t>(index);
}

// The request is stored as a place in the hand, not as a rank. Sorting or removing cards between
// the choice and this call can put another card there and change the answer, so callers that move
// cards should read the rank first.
int GoFishState::GetChosenRank() const {
    const int index = m_live.m_nChosenCardIndex;
    if (index < 0) return 0;
    return GetRank(GetHandCard(m_live.m_nCurrentPlayer, index));
}

// ---- Hands ----

CardCode* GoFishState::GetHand(int seat) {
    GoFishSeatRecord* record = Seat(seat);
    return record ? record->m_aHand : nullptr;
}

const CardCode* GoFishState::GetHand(int seat) const {
    const GoFishSeatRecord* record = Seat(seat);
    return record ? record->m_aHand : nullptr;
}

CardCode GoFishState::GetHandCard(int seat, int index) const {
    const GoFishSeatRecord* record = Seat(seat);
    if (!record) return EMPTY_CARD;
    if (index < 0 || index >= GOFISH_MAX_HAND_SIZE) {
        GOFISH_ASSERT("index >= 0 && index < GOFISH_MAX_HAND_SIZE");
        return EMPTY_CARD;
    }
    return record->m_aHand[index];
}

// Does not close gaps. Whoever empties a slot must call CompactHand afterwards, as RemoveCards
// does.
void GoFishState::SetHandCard(int seat, int index, CardCode card) {
    GoFishSeatRecord* record = Seat(seat);
    if (!record) return;
    if (index < 0 || index >= GOFISH_MAX_HAND_SIZE) {
        GOFISH_ASSERT("index >= 0 && index < GOFISH_MAX_HAND_SIZE");
        return;
    }
    record->m_aHand[index] = card;
}

// Counts all slots and does not stop at the first empty one, so it is right even while RemoveCards
// has gaps open.
int GoFishState::GetPlayerHandSize(int seat) const {
    const GoFishSeatRecord* record = Seat(seat);
    if (!record) return 0;
    int n = 0;
    for (CardCode card : record->m_aHand)
        if (card != EMPTY_CARD) n++;
    return n;
}

int GoFishState::GetCardsInHands() const {
    int n = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) n += GetPlayerHandSize(seat);
    return n;
}

void GoFishState::SortHand(int seat) {
    CardCode* hand = GetHand(seat);
    if (!hand) return;
    // One bit a card in the sorted order, rank first: the set bits read out low to high.
    uint64_t held = 0;
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) {
        if (hand[i] == EMPTY_CARD) continue;
        const int rank = GetRank(hand[i]), suit = GetSuit(hand[i]);
        const uint64_t bit = uint64_t{1} << ((rank - TWO) * 4 + suit - CLUBS);
        // Anything but distinct cards of the pack takes the general sort.
        if (rank < TWO || rank > ACEHIGH || suit < CLUBS || suit > SPADES || (held & bit) != 0) {
            // The hand has only been read so far, so the general sort still finds all its cards.
            SortCardsByRank(hand, GOFISH_MAX_HAND_SIZE);
            return;
        }
        held |= bit;
    }
    int n = 0;
    // Clears the lowest set bit each time round. A card of rank TWO + 1 in the third suit was
    // stored at bit 1 * 4 + 2 = 6, and 6 / 4 and 6 % 4 give back 1 and 2.
    for (; held != 0; held &= held - 1) {
        const int index = std::countr_zero(held);
        hand[n++] = MakeCard(index / 4 + TWO, index % 4 + CLUBS);
    }
    while (n < GOFISH_MAX_HAND_SIZE) hand[n++] = EMPTY_CARD;
}

// Looks only at the current player's hand and needs it compact, since the size is used as the end
// of the search. The indexes come back in ascending order; null pointers are skipped, and on false
// nothing is written.
bool GoFishState::FindFourOfAKind(int* i1, int* i2, int* i3, int* i4) const {
    const CardCode* hand = m_live.m_aSeats[m_live.m_nCurrentPlayer].m_aHand;
    const int size = GetPlayerHandSize(m_live.m_nCurrentPlayer);
    // The cards of each rank counted in one pass; the lowest rank with four is the book.
    uint8_t counts[ACEHIGH + 1] = {};
    for (int i = 0; i < size; i++) {
        const int rank = GetRank(hand[i]);
        if (rank >= TWO && rank <= ACEHIGH) counts[rank]++;
    }
    for (int rank = TWO; rank <= ACEHIGH; rank++) {
        if (counts[rank] < 4) continue;
        // More than four of a rank is reported, but the first four are still returned.
        if (counts[rank] > 4) GOFISH_ASSERT("count < 4");
        int found[4] = {};
        int count = 0;
        for (int i = 0; i < size && count < 4; i++)
            if (GetRank(hand[i]) == rank) found[count++] = i;
        if (i1) *i1 = found[0];
        if (i2) *i2 = found[1];
        if (i3) *i3 = found[2];
        if (i4) *i4 = found[3];
        return true;
    }
    return false;
}

// Returns how many cards of the rank the seat holds, with the places of the first three. Matches
// at 1 and 4 give 1, 4 and -1 with a result of 2. With no match the pointers are left as they
// were, so the count must be tested first.
int GoFishState::FindRankCards(int seat, int rank, int* i1, int* i2, int* i3) const {
    const GoFishSeatRecord* record = Seat(seat);
    if (!record) return 0;
    int found[4] = {-1, -1, -1, -1};
    int count = 0;
    for (int i = 0; i < GOFISH_MAX_HAND_SIZE; i++) {
        if (record->m_aHand[i] == EMPTY_CARD || static_cast<int8_t>(GetRank(record->m_aHand[i])) != rank)
            continue;
        if (count >= 4) {
            GOFISH_ASSERT("count < 4");
            break;
        }
        found[count++] = i;
    }
    if (count > 0) {
        if (i1) *i1 = found[0];
        if (i2) *i2 = found[1];
        if (i3) *i3 = found[2];
    }
    return count;
}

// The first index is required; a negative value for the others means no card. All indexes refer to
// the hand as it was before the call.
void GoFishState::RemoveCards(int seat, int i1, int i2, int i3, int i4) {
    GoFishSeatRecord* record = Seat(seat);
    if (!record) return;
    auto clear = [this, seat, record](int index) {
        if (index < 0 || index >= GOFISH_MAX_HAND_SIZE) {
            GOFISH_ASSERT("index >= 0 && index < GOFISH_MAX_HAND_SIZE");
            return;
        }
        if (record->m_aHand[index] == EMPTY_CARD) GOFISH_ASSERT("cardValue != EMPTY_CARD");
        SetHandCard(seat, index, EMPTY_CARD);
    };
    // Slots are cleared first and closed up only at the end. Taking 0 and 2 from a, b, c, d leaves
    // b, d; closing up after the first would make place 2 hold d instead of c.
    clear(i1);
    for (int index : {i2, i3, i4})
        if (index >= 0) clear(index);
    CompactHand(seat);
}

// The second and third cards may be EMPTY_CARD and are then skipped, so the same call serves one
// card or a request that brought three. The new cards go to the end; SortHand is a separate step.
void GoFishState::AddCards(int seat, CardCode c1, CardCode c2, CardCode c3) {
    GoFishSeatRecord* record = Seat(seat);
    if (!record) return;
    auto place = [this, seat, record](CardCode card) {
        // The number of cards is also the first free slot, which holds only while the hand is
        // compact. It is counted again for each card because the last one filled a slot.
        const int size = GetPlayerHandSize(seat);
        // A full hand takes no more cards.
        if (size >= GOFISH_MAX_HAND_SIZE) {
            GOFISH_ASSERT("GetPlayerHandSize(p) != GOFISH_MAX_HAND_SIZE");
            return;
        }
        record->m_aHand[size] = card;
    };
    place(c1);
    if (c2 != EMPTY_CARD) place(c2);
    if (c3 != EMPTY_CARD) place(c3);
    CompactHand(seat);
}

void GoFishState::CompactHand(int seat) {
    GoFishSeatRecord* record = Seat(seat);
    if (!record) return;
    // Stable: the cards keep their order and the gaps move to the end.
    int to = 0;
    // The write place never passes the read place, so no card is overwritten before it has been
    // moved.
    for (int from = 0; from < GOFISH_MAX_HAND_SIZE; from++)
        if (record->m_aHand[from] != EMPTY_CARD) record->m_aHand[to++] = record->m_aHand[from];
    for (; to < GOFISH_MAX_HAND_SIZE; to++) record->m_aHand[to] = EMPTY_CARD;
}

// ---- Books and counters ----

int GoFishState::GetBookCount(int seat) const {
    const GoFishSeatRecord* record = Seat(seat);
    return record ? record->m_nBooks : 0;
}

void GoFishState::SetBookCount(int seat, int n) {
    GoFishSeatRecord* record = Seat(seat);
    if (!record) return;
    record->m_nBooks = static_cast<int8_t>(n);
    // The last book ends the game even when the human never clicked a card; before it, only
    // the human's click says a game is under way (leaving asks nothing till then).
    int books = 0;
    for (const GoFishSeatRecord& seatRecord : m_live.m_aSeats) books += seatRecord.m_nBooks;
    if (books >= GOFISH_NUM_RANKS) m_live.m_bFreshGame = 0;
}

int GoFishState::GetTurnBookCount(int seat) const {
    const GoFishSeatRecord* record = Seat(seat);
    return record ? record->m_nTurnBooks : 0;
}

void GoFishState::SetTurnBookCount(int seat, int n) {
    if (GoFishSeatRecord* record = Seat(seat)) record->m_nTurnBooks = n;
}

int GoFishState::GetCardsTakenFrom(int p, int fromPlayer) const {
    const GoFishSeatRecord* record = Seat(p);
    if (!record || !IsSeat(fromPlayer)) return 0;
    // Asking about a seat and itself is reported, but the stored value is still returned.
    if (p == fromPlayer) GOFISH_ASSERT("p != fromPlayer");
    return record->m_aCardsTakenFrom[fromPlayer];
}

void GoFishState::SetCardsTakenFrom(int p, int fromPlayer, int n) {
    GoFishSeatRecord* record = Seat(p);
    if (!record || !IsSeat(fromPlayer)) return;
    if (p == fromPlayer) GOFISH_ASSERT("p != fromPlayer");
    record->m_aCardsTakenFrom[fromPlayer] = n;
}

// ---- Stock ----

CardCode GoFishState::GetStockCard(int pos) const {
    if (pos < 0 || pos >= GOFISH_STOCK_SIZE) {
        GOFISH_ASSERT("pos >= 0 && pos < GOFISH_STOCK_SIZE");
        return EMPTY_CARD;
    }
    return m_live.m_aStock[pos];
}

void GoFishState::SetStockCard(int pos, CardCode card) {
    if (pos < 0 || pos >= GOFISH_STOCK_SIZE) {
        GOFISH_ASSERT("pos >= 0 && pos < GOFISH_STOCK_SIZE");
        return;
    }
    m_live.m_aStock[pos] = card;
}

// The end position is allowed, one past the last slot, so drawing the last card can still advance.
void GoFishState::SetStockPosition(int pos) {
    if (pos < 0 || pos > GOFISH_STOCK_SIZE) {
        GOFISH_ASSERT("pos >= 0 && pos <= GOFISH_STOCK_SIZE");
        return;
    }
    m_live.m_nStockPosition = static_cast<int8_t>(pos);
}

void GoFishState::AdvanceStockPosition() {
    SetStockPosition(m_live.m_nStockPosition + 1);
}

// At position 31 the sum is 51 and one card is left; at 32 it is 52 and the stock is empty.
bool GoFishState::IsStockAvailable() const {
    // 20 cards went to the hands: fewer than 32 drawn.
    return m_live.m_nStockPosition + GOFISH_NUM_PLAYERS * GOFISH_DEAL_SIZE < GOFISH_DECK_SIZE;
}

CardCode GoFishState::DrawFromStock() {
    if (!IsStockAvailable()) {
        GOFISH_ASSERT("IsStockAvailable()");
        return EMPTY_CARD;
    }
    // The slot keeps its card code; only the position moves. Code that walks the stock must
    // therefore start at the position, or it meets cards that are already in hands.
    const CardCode card = m_live.m_aStock[m_live.m_nStockPosition];
    AdvanceStockPosition();
    DebugLog("*** Removing card... %d Cards left in stock...\n", GOFISH_STOCK_SIZE - m_live.m_nStockPosition);
    return card;
}

// ---- Stage ----

void GoFishState::SetGoFishGameStage(int stage, bool rememberPrevious) {
    // Must come before the new stage is stored. Without the flag the older previous stage stays,
    // and DrewAskedRank depends on it.
    if (rememberPrevious) m_live.m_nPreviousStage = m_live.m_nStage;
    m_live.m_nStage = stage;
}

// The flag counts only when the stage before this one was fishing, so a leftover flag gives no
// answer in other stages.
bool GoFishState::DrewAskedRank() const {
    return m_live.m_nPreviousStage == GOFISH_GS_FISHING && m_live.m_bDrewAskedRank != 0;
}

// ---- Queries on the game ----

bool GoFishState::IsHandOver() const {
    // Empty hands alone are not enough, since they are empty before the deal too; the fresh flag
    // rules that case out.
    return !IsFreshGame() && GetCardsInHands() == 0;
}

int GoFishState::GetHintId(bool busy) const {
    // The order of the tests decides: the end of the game gives its hint even while busy. During a
    // human's request a missing seat is tested before a missing card.
    if (IsGameOver()) return 1000017;
    if (busy) return 0;
    const int stage = GetGoFishGameStage();
    if (!IsCurrentPlayerHuman()) return stage == GOFISH_GS_WAITING_FOR_GO_FISH ? 1000260 : 1000534;
    if (stage == GOFISH_GS_ASKING_FOR_CARDS) {
        if (GetChosenPlayer() < 0) return 1000258;
        if (GetChosenCardIndex() < 0) return 1000259;
        return 0;
    }
    if (stage == GOFISH_GS_GO_FISH) return 1000261;
    return 0;
}

int GoFishState::GetLeadingSeat(bool includeHumans) const {
    int leader = 0;
    int best = 0;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++) {
        const int books = GetBookCount(seat);
        // A strict comparison keeps the lowest seat among equals. Without humans, an equal seat
        // also replaces a human leader: with 3 books each for a human at seat 0 and a computer at
        // seat 2, the answer is 0 with humans and 2 without.
        if (books > best || (!includeHumans && books == best && IsPlayerHuman(leader))) {
            leader = seat;
            best = books;
        }
    }
    // A human ahead of all computer seats leaves no computer leader, so the answer is -1.
    if (!includeHumans && IsPlayerHuman(leader)) return -1;
    return leader;
}

// The leader is the lowest seat with the most books, so only later seats can equal it. Counts of
// 4, 2, 4 and 3 give leader 0, and seat 2 makes it a tie. With no books at all it is also a tie.
bool GoFishState::IsTie() const {
    const int leader = GetLeadingSeat(true);
    for (int seat = leader + 1; seat < GOFISH_NUM_PLAYERS; seat++)
        if (GetBookCount(seat) == GetBookCount(leader)) return true;
    return false;
}

// An equal count is enough to fail, here and in IsSoleLast. With 5, 4, 2 and 2 books seat 0 leads
// alone, but no seat is last alone.
bool GoFishState::IsSoleLeader(int seat) const {
    if (!IsSeat(seat)) return false;
    for (int other = 0; other < GOFISH_NUM_PLAYERS; other++)
        if (other != seat && GetBookCount(other) >= GetBookCount(seat)) return false;
    return true;
}

bool GoFishState::IsSoleLast(int seat) const {
    if (!IsSeat(seat)) return false;
    for (int other = 0; other < GOFISH_NUM_PLAYERS; other++)
        if (other != seat && GetBookCount(other) <= GetBookCount(seat)) return false;
    return true;
}

// Without a tie the leader must be human. In a tie the human wins only if countTies is set and a
// human seat shares the top count, so a tie between computer seats is no win.
bool GoFishState::DidHumanWin(bool countTies) const {
    if (!IsHandOver()) GOFISH_ASSERT("IsHandOver()");
    const int leader = GetLeadingSeat(true);
    if (!IsTie()) return IsPlayerHuman(leader);
    if (!countTies) return false;
    for (int seat = 0; seat < GOFISH_NUM_PLAYERS; seat++)
        if (IsPlayerHuman(seat) && GetBookCount(seat) == GetBookCount(leader)) return true;
    return false;
}

bool GoFishState::DidHumanWinGame(bool countTies) const {
    if (!Host().IsFirstPlayerHuman()) GOFISH_ASSERT("shell->players[0]->IsHuman()");
    if (!IsGameOver()) GOFISH_ASSERT("IsGameOver()");
    return DidHumanWin(countTies);
}

// Returns null before the game is over. The text lives in one shared string, so the pointer is
// good only until the next call; copy it to keep it.
const char* GoFishState::GetResultText() const {
    static std::string text;
    if (!IsGameOver()) {
        GOFISH_ASSERT("false");
        return nullptr;
    }
    if (IsTie())
        text = GetString("SID_GOFISH_TIE");
    else
        text = FormatText(GetString("SID_GOFISH_WINS_FORMAT"), {Host().GetPlayerName(GetLeadingSeat(true))});
    return text.c_str();
}

// ---- Options ----

int GoFishState::GetSkill() const {
    // Without a profile block the skill is the one a new GoFishGameData starts with.
    GoFishGameData data;
    if (const uint8_t* block = Host().GetGameData()) data.Read(block, GOFISH_GAME_DATA_SIZE);
    return data.m_nSkill;
}

void GoFishState::SetSkill(int newSkill) {
    if (newSkill < GOFISH_SKILL_POOR || newSkill > GOFISH_SKILL_EXPERT)
        GOFISH_ASSERT("newSkill >= SKILL_POOR && newSkill <= SKILL_EXPERT");
    uint8_t* block = Host().GetGameData();
    GoFishGameData data;
    // The whole block is read before it is written back, so only the skill changes and the other
    // stored values survive. A block that cannot be read is left untouched.
    if (!data.Read(block, GOFISH_GAME_DATA_SIZE)) {
        GOFISH_ASSERT("false");
        return;
    }
    data.m_nSkill = newSkill;
    data.Write(block, GOFISH_GAME_DATA_SIZE);
}

#undef GOFISH_ASSERT
