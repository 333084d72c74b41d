/*
 * Keeps the position of a game and applies its rules. The cards live in the m_live record, and the
 * piles are views bound to its arrays, so a change through a pile is a change to what gets saved.
 * Init binds the piles once; NewGame and NewHand then empty them and reset the counters, leaving
 * the hand to be dealt. Move tests, the end of a hand and the scores are worked out from the piles
 * on demand, while the options are read from and written to the host's data block.
 */
#include "Card/spite/spitestate.h"

#include <algorithm>
#include <cstdlib>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

// Instantiates the shared block code for this record in the file that defines its Transfer.
template struct CardStateBlock<SpiteStateBlock, SPITE_BLOCK_SIZE>;

namespace spite_state_detail {

// The most points one hand gives its winner: the cleared pile's bonus and a whole payoff pile.
constexpr int kSpiteMostHandPoints = 5 + SPITE_PAYOFF_CAPACITY;

// One function serves reading and writing. The order of the fields is the layout of the saved
// bytes, so moving a line makes existing saves unreadable.
template <class IO, class Player>
void TransferPlayer(IO& io, Player& p) {
    io.Field(p.m_nMatchScore);
    io.Field(p.m_nHandsWon);
    io.Field(p.m_nHandReserved);
    io.Field(p.m_nPayoffPlays);
    TransferCardPile(io, p.m_aHand);
    for (auto& hold : p.m_aHold) TransferCardPile(io, hold);
    TransferCardPile(io, p.m_aPayoff);
    io.Field(p.m_nPayoffCleared);
    io.Field(p.m_nPayoffDifference);
    io.Field(p.m_nGameTotal);
    io.Field(p.m_nPreviousTotal);
    io.Field(p.m_nNewMatchTotal);
}

// Cards packed from slot 0, none past `capacity`, each taken from the two packs; `cards` counts
// them.
bool IsSpitePile(const CardCode* pile, int slots, int capacity, CardPackCount<52>& pack, int& cards) {
    // Each card is counted in the shared pack as it is passed, so a card met too often is refused
    // whichever pile it turns up in. A negative count means the pile failed that check.
    const int count =
        CheckPackedCards(pile, slots, &pack, [](CardCode card) { return StandardCardIndex(card); });
    if (count < 0) return false;
    cards += count;
    // Callers may pass one slot more than the capacity: a hold pile has 11 slots for 10 cards, and
    // 11 cards there fail here.
    return count <= capacity;
}

// A center pile is built up from the Ace one rank at a time, a King standing for any rank.
bool IsBuiltUp(const CardCode* pile) {
    // Slot i needs rank i + 1 or a King: Ace, King, 3 passes, while Ace, 3 fails at slot 1.
    for (int i = 0; i < SPITE_CENTER_CAPACITY && pile[i] != EMPTY_CARD; i++)
        if (GetRank(pile[i]) != i + 1 && GetRank(pile[i]) != KING) return false;
    return true;
}

const char* PileLabel(int kind) {
    switch (kind) {
        case PILE_STOCK:
            return "Stock: ";
        case PILE_HAND:
            return "Hand: ";
        case PILE_HOLD:
            return "Hold: ";
        case PILE_SIDE:
            return "Side: ";
        case PILE_CENTER:
            return "Center: ";
        case PILE_WASTE:
            return "Waste: ";
        case PILE_RESERVED:
            return "Reserved: ";
        default:
            return "Unknown: ";
    }
}

}  // namespace spite_state_detail

template <class IO, class Block>
void SpiteStateBlock::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGamesStarted);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTurnCounter);
    io.Field(b.m_nSeatToMove);
    io.Field(b.m_nDealer);
    io.Field(b.m_bReserved20);
    io.Field(b.m_bReshuffled);
    io.Field(b.m_bStandingsShown);
    io.Field(b.m_bHandScored);
    io.Field(b.m_bGameScored);
    io.Field(b.m_bReserved25);
    // Five four-byte numbers and six one-byte flags make 26 bytes; the padding brings the next
    // number to 28.
    io.Pad(2);
    io.Field(b.m_nEvent);
    io.Field(b.m_nEventSeat);
    io.Field(b.m_nActiveSeat);
    for (auto& player : b.m_aPlayers) spite_state_detail::TransferPlayer(io, player);
    TransferCardPile(io, b.m_aStock);
    TransferCardPile(io, b.m_aWaste);
    for (auto& center : b.m_aCenter) TransferCardPile(io, center);
}

bool SpiteStateBlock::IsUsable(const SpiteStateBlock& b) {
    using spite_state_detail::IsSpitePile;
    using spite_state_detail::kSpiteMostHandPoints;
    if (!IsSavedCount(b.m_nGamesStarted) || !IsSavedCount(b.m_nHandNumber) ||
        !IsSavedCount(b.m_nTurnCounter) || !InRange(b.m_nSeatToMove, 0, 1) || !InRange(b.m_nDealer, 0, 1) ||
        !IsStoredFlag(b.m_bReshuffled) || !IsStoredFlag(b.m_bStandingsShown) ||
        !IsStoredFlag(b.m_bHandScored) || !IsStoredFlag(b.m_bGameScored) ||
        !InRange(b.m_nEvent, SPITE_EVENT_NONE, SPITE_EVENT_HAND_EMPTIED) || !InRange(b.m_nEventSeat, -1, 1) ||
        !InRange(b.m_nActiveSeat, -1, 1))
        return false;
    // Each hand of the game was won by one seat at most once it was scored (the hand in play is
    // not, until its end), and gave its winner at most the cleared pile's bonus and a whole payoff
    // pile's difference.
    const int64_t handsWon = int64_t{b.m_aPlayers[0].m_nHandsWon} + b.m_aPlayers[1].m_nHandsWon;
    // An unscored hand cannot have a winner yet: in hand 3 at most 2 wins are possible, and 3 once
    // it is scored.
    const int64_t handsScored = std::max(0, b.m_nHandNumber - (b.m_bHandScored ? 0 : 1));
    // A hand number at the limit no longer bounds the wins, so the comparison is left out there.
    // The sums are 64 bits wide because the wins are range-checked further down.
    if (handsWon > handsScored && b.m_nHandNumber < kSavedCountLimit) return false;
    for (const SpitePlayerRecord& p : b.m_aPlayers)
        if (p.m_nMatchScore > int64_t{p.m_nHandsWon} * kSpiteMostHandPoints) return false;
    // One pack count is shared by the piles of both seats and the table, so it can tell at the end
    // whether both packs are complete.
    CardPackCount<52> pack(2);
    int cards = 0;
    for (const SpitePlayerRecord& p : b.m_aPlayers) {
        // The last hand's results: the bonus for a cleared payoff pile and the difference of the
        // payoff piles make the hand's total.
        if (!IsSavedCount(p.m_nMatchScore) || !IsSavedCount(p.m_nHandsWon) ||
            !InRange(p.m_nPayoffPlays, 0, SPITE_PAYOFF_CAPACITY) || !IsSavedCount(p.m_nNewMatchTotal) ||
            !IsSavedCount(p.m_nPreviousTotal) || (p.m_nPayoffCleared != 0 && p.m_nPayoffCleared != 5) ||
            !InRange(p.m_nPayoffDifference, 0, SPITE_PAYOFF_CAPACITY) ||
            p.m_nGameTotal != p.m_nPayoffCleared + p.m_nPayoffDifference)
            return false;
        // Each hand slot is checked as a pile of its own, so an empty slot between two cards is
        // accepted.
        for (CardCode card : p.m_aHand)
            if (!IsSpitePile(&card, 1, 1, pack, cards)) return false;
        for (const auto& hold : p.m_aHold)
            if (!IsSpitePile(hold, SPITE_HOLD_CAPACITY + 1, SPITE_HOLD_CAPACITY, pack, cards)) return false;
        if (!IsSpitePile(p.m_aPayoff, 27, SPITE_PAYOFF_CAPACITY, pack, cards)) return false;
    }
    for (const auto& center : b.m_aCenter)
        if (!IsSpitePile(center, SPITE_CENTER_CAPACITY + 1, SPITE_CENTER_CAPACITY, pack, cards) ||
            !spite_state_detail::IsBuiltUp(center))
            return false;
    // The stock and the waste each have room for the whole deck.
    if (!IsSpitePile(b.m_aStock, SPITE_DECK_SIZE + 1, SPITE_DECK_SIZE, pack, cards) ||
        !IsSpitePile(b.m_aWaste, SPITE_DECK_SIZE + 1, SPITE_DECK_SIZE, pack, cards))
        return false;
    // A hand waiting for its deal has no card out and nothing to say, and is numbered from 1 once
    // a game has begun; a dealt one has both packs whole and is numbered from 1.
    if (cards == 0)
        return b.m_nEvent == SPITE_EVENT_NONE && b.m_nEventSeat == -1 &&
               (b.m_nHandNumber >= 1 || b.m_nGamesStarted == 0);
    return pack.IsWhole() && b.m_nHandNumber >= 1;
}

// Piles.

void SpitePile::Bind(int kind, int owner, CardCode* cards, int capacity) {
    // A pile owns no cards. It points into a state record, which has to stay in place for as long
    // as the pile is used.
    m_nKind = kind;
    m_nOwner = owner;
    m_pCards = cards;
    m_nCapacity = capacity;
}

void SpitePile::Clear() {
    if (m_pCards) ClearCards(m_pCards, m_nCapacity);
}

// The card goes into the first free slot; a full pile stays as it is and the card is not stored,
// so callers test for room first.
void SpitePile::Push(CardCode card) {
    const int n = Count();
    if (n < m_nCapacity) m_pCards[n] = card;
}

CardCode SpitePile::PopTop() {
    const int n = Count();
    if (n == 0) return EMPTY_CARD;
    const CardCode card = m_pCards[n - 1];
    // Emptying the slot is what shortens the pile, since no separate count is stored.
    m_pCards[n - 1] = EMPTY_CARD;
    return card;
}

CardCode SpitePile::GetTopCard() const {
    const int n = Count();
    return n == 0 ? EMPTY_CARD : m_pCards[n - 1];
}

int SpitePile::GetValue() const {
    const int n = Count();
    if (n == 0) return 0;
    const int rank = GetRank(m_pCards[n - 1]);
    // A King takes the rank of its place: on an Ace and a 2 it is the third card and counts as 3.
    return rank == KING ? n : rank;
}

// The top card goes first, so the order is reversed. `to` must be a different pile, or the loop
// would not end, and needs room for all the cards.
void SpitePile::MoveAllTo(SpitePile& to) {
    while (!IsEmpty()) to.Push(PopTop());
}

void SpitePile::Dump() const {
    if (!DebugLogIsOn()) return;
    DebugLogString(spite_state_detail::PileLabel(m_nKind));
    const int n = Count();
    for (int i = 0; i < n; i++) {
        char text[CARD_TEXT_SIZE];
        GetCardText(text, GetRank(m_pCards[i]), GetSuit(m_pCards[i]), false);
        DebugLog("%s, ", text);
    }
    DebugLog("(%d)\n", n);
}

// The state.

bool SpiteState::ReadSavedGame(const uint8_t* data, size_t size) {
    // Read into a local record, so that a refused save leaves the game in play untouched.
    SpiteStateBlock read;
    if (!read.Read(data, size)) return false;
    // Copied into the same record, which keeps the piles bound to its arrays valid.
    m_live = read;
    m_snapshot = read;
    // The options belong to the player's data block, not to the save.
    RefreshOptions();
    return true;
}

void SpiteState::BindPiles(SpiteStateBlock& b) {
    // Shared piles take their kind as owner. IsLegalMove compares owners with seats, so the kind
    // of a center pile must not equal 0 or 1.
    m_aPiles[SPITE_STOCK].Bind(PILE_STOCK, PILE_STOCK, b.m_aStock, SPITE_DECK_SIZE);
    for (int seat = 0; seat < SPITE_NUM_PLAYERS; seat++) {
        SpitePlayerRecord& p = b.m_aPlayers[seat];
        // Slots, hold piles and center piles are numbered from 1, the arrays behind them from 0.
        for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++)
            m_aPiles[SpiteHandPile(seat, slot)].Bind(PILE_HAND, seat, &p.m_aHand[slot - 1], 1);
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++)
            m_aPiles[SpiteHoldPile(seat, hold)].Bind(PILE_HOLD, seat, p.m_aHold[hold - 1],
                                                     SPITE_HOLD_CAPACITY);
        m_aPiles[SpitePayoffPile(seat)].Bind(PILE_SIDE, seat, p.m_aPayoff, SPITE_PAYOFF_CAPACITY);
    }
    // All the center piles are bound whatever the option says; the move rules keep an unused one
    // empty.
    for (int center = 1; center <= SPITE_CENTER_PILES; center++)
        m_aPiles[SpiteCenterPile(center)].Bind(PILE_CENTER, PILE_CENTER, b.m_aCenter[center - 1],
                                               SPITE_CENTER_CAPACITY);
    m_aPiles[SPITE_WASTE].Bind(PILE_WASTE, PILE_WASTE, b.m_aWaste, SPITE_DECK_SIZE);
}

// The order matters: NewHand takes the first seat from the dealer and clears piles that must
// already be bound.
void SpiteState::Init() {
    m_live.m_nGamesStarted = 0;
    PickDealer();
    CreatePiles();
    NewHand();
}

void SpiteState::PickDealer() {
    m_live.m_nDealer = RandomInt(2);
}

void SpiteState::CreatePiles() {
    BindPiles(m_live);
    for (SpitePile& pile : m_aPiles) {
        pile.Clear();
        pile.m_bExpanded = false;
    }
    DumpAllPiles();
}

void SpiteState::NewGame() {
    m_live.m_nGamesStarted = StepSavedCount(m_live.m_nGamesStarted);
    // NewHand steps this to 1, the number of the first hand.
    m_live.m_nHandNumber = 0;
    for (SpitePlayerRecord& p : m_live.m_aPlayers) {
        p.m_nMatchScore = p.m_nHandsWon = 0;
        p.m_nPayoffCleared = p.m_nPayoffDifference = p.m_nGameTotal = p.m_nPreviousTotal = 0;
    }
    m_live.m_bGameScored = 0;
    NewHand();
    Host().ClearRestartFlag();
}

void SpiteState::NewHand() {
    // Read at the start of each hand, so a changed option applies from here.
    RefreshOptions();
    for (SpitePlayerRecord& p : m_live.m_aPlayers) p.m_nHandReserved = 0;
    m_live.m_nHandNumber = StepSavedCount(m_live.m_nHandNumber);
    m_live.m_nTurnCounter = 0;
    // Steps the turn counter from 0 to 1.
    ResetTurn();
    // With the stock and both payoff piles empty, NeedsDeal is true until the cards are dealt.
    for (SpitePile& pile : m_aPiles) pile.Clear();
    m_live.m_bReshuffled = m_live.m_bStandingsShown = m_live.m_bHandScored = 0;
}

void SpiteState::ResetTurn() {
    m_live.m_bReserved20 = 0;
    m_live.m_nTurnCounter = StepSavedCount(m_live.m_nTurnCounter);
    // The seat after the dealer leads: dealer 0 gives seat 1, dealer 1 gives seat 0.
    m_live.m_nSeatToMove = (m_live.m_nDealer + 1) % 2;
    m_live.m_nActiveSeat = m_live.m_nSeatToMove;
    // No event is pending. The saved-game check demands this of a position with no cards out.
    m_live.m_nEvent = m_live.m_nEventSeat = -1;
    for (SpitePlayerRecord& p : m_live.m_aPlayers) p.m_nPayoffPlays = 0;
    m_live.m_bReserved25 = 0;
}

void SpiteState::SetSeatToMove(int seat) {
    StoreSeat(m_live.m_nSeatToMove, seat, SPITE_NUM_PLAYERS, "seat==0||seat==1");
}

// Moves.

SpitePileFacts::SpitePileFacts(const SpitePile& pile)
    : nCount(pile.Count()),
      wTop(nCount == 0 ? CardCode(EMPTY_CARD) : pile.m_pCards[nCount - 1]),
      nValue(nCount == 0             ? 0
             : GetRank(wTop) == KING ? nCount
                                     : GetRank(wTop)),
      nKind(pile.m_nKind),
      nOwner(pile.m_nOwner),
      nCapacity(pile.m_nCapacity) {}

bool SpiteState::IsLegalMove(int seat, int from, int to) const {
    // The pile numbers index m_aPiles below, so they are checked before the facts are taken.
    if (seat < 0 || seat > 1 || from < 0 || from >= SPITE_NUM_PILES || to < 0 || to >= SPITE_NUM_PILES)
        return false;
    return IsLegalMove(seat, SpitePileFacts(m_aPiles[from]), SpitePileFacts(m_aPiles[to]), to);
}

// Works from facts alone, so a caller can ask about a pile as it might be, which CanPlace does.
bool SpiteState::IsLegalMove(int seat, const SpitePileFacts& from, const SpitePileFacts& to,
                             int toIndex) const {
    if (to.nKind == PILE_HOLD && to.nCount >= to.nCapacity) return false;
    // A seat plays from its own piles and not onto the other's; shared piles belong to neither.
    if (from.nCount == 0 || from.nOwner != seat || to.nOwner == 1 - seat) return false;
    // A hold pile takes any card, but from the hand alone: payoff and hold cards can go nowhere
    // but the center.
    if (to.nKind == PILE_HOLD) return from.nKind == PILE_HAND;
    if (to.nKind != PILE_CENTER) return false;
    // Center piles are numbers 21 to 24. With three in play, pile 24 gives 4 > 3 and is refused.
    if (toIndex - 20 > m_nCenterPiles) return false;
    const int rank = GetRank(from.wTop);
    if (rank == 1) return to.nCount == 0;
    if (rank == KING)
        return (to.nCount == 0 && CanKingStartCenterPile()) || to.nCount < SPITE_CENTER_CAPACITY;
    // A 5 goes on a value of 4, which may be a King lying fourth. An empty pile has value 0, so a
    // 2 cannot start one.
    return rank == to.nValue + 1;
}

bool SpiteState::CanPlace(int seat, const SpitePile& from, const SpitePile& to, int toIndex) const {
    // A full hold pile is the mover's to refuse (IsLegalMove); this asks only the placement.
    SpitePileFacts dest(to);
    // Gives the pile one place more than it holds: 10 cards become 10 of 11, and the capacity test
    // lets the move through.
    if (dest.nKind == PILE_HOLD) dest.nCapacity = dest.nCount + 1;
    return IsLegalMove(seat, SpitePileFacts(from), dest, toIndex);
}

// Plays a move on the piles themselves without testing it, for a caller that looks ahead. The card
// and the result have to be kept, as UndoSimulatedMove needs both, and moves are undone in reverse
// order.
bool SpiteState::SimulateMove(int from, int to, CardCode* card) {
    SpitePile& dest = m_aPiles[to];
    // At value 11 the next card is the twelfth and completes the pile, which is then emptied
    // rather than moved to the waste.
    const bool completed = dest.m_nKind == PILE_CENTER && dest.GetValue() == 11;
    *card = m_aPiles[from].PopTop();
    if (completed)
        dest.Clear();
    else
        dest.Push(*card);
    return completed;
}

void SpiteState::UndoSimulatedMove(int from, int to, bool completed, CardCode card) {
    SpitePile& dest = m_aPiles[to];
    // Restores the height and the value of 11 with Ace to Jack of hearts. The suits, and any Kings
    // that stood in the pile, are not brought back.
    if (completed)
        for (int rank = 1; rank <= 11; rank++) dest.Push(MakeCard(rank, HEARTS));
    else
        dest.PopTop();
    m_aPiles[from].Push(card);
}

bool SpiteState::HasLegalMove(int seat) const {
    const int payoff = SpitePayoffPile(seat);
    for (int center = 1; center <= m_nCenterPiles; center++) {
        const int to = SpiteCenterPile(center);
        if (IsLegalMove(seat, payoff, to)) return true;
        for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++)
            if (IsLegalMove(seat, SpiteHandPile(seat, slot), to)) return true;
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++)
            if (IsLegalMove(seat, SpiteHoldPile(seat, hold), to)) return true;
    }
    // Any hand card can go on a hold pile that has room, so a seat with a card in hand is stuck
    // only when its hold piles are full.
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++)
        for (int hold = 1; hold <= SPITE_HOLD_PILES; hold++)
            if (IsLegalMove(seat, SpiteHandPile(seat, slot), SpiteHoldPile(seat, hold))) return true;
    return false;
}

// Hands.

int SpiteState::CountHandCards(int seat) const {
    int n = 0;
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++) n += m_aPiles[SpiteHandPile(seat, slot)].Count();
    return n;
}

// Gives the pile's number on the table, not the slot; -1 when the hand is full.
int SpiteState::FindFreeHandPile(int seat) const {
    for (int slot = 1; slot <= SPITE_HAND_SLOTS; slot++)
        if (m_aPiles[SpiteHandPile(seat, slot)].IsEmpty()) return SpiteHandPile(seat, slot);
    return -1;
}

bool SpiteState::AddToHand(int seat, CardCode card) {
    const int slot = FindFreeHandPile(seat);
    // The card is not stored in this case, so it stays with the caller.
    if (slot < 0) {
        DebugLog("Can't add card to this hand! It's full!");
        return false;
    }
    m_aPiles[slot].Push(card);
    return true;
}

// Table upkeep.

void SpiteState::ClearCompletedCenterPiles() {
    for (int center = 1; center <= m_nCenterPiles; center++) {
        SpitePile& pile = m_aPiles[SpiteCenterPile(center)];
        // Value 12 means a Queen on top or a King as the twelfth card.
        if (pile.GetValue() == 12) pile.MoveAllTo(m_aPiles[SPITE_WASTE]);
    }
}

void SpiteState::ReshuffleWasteIfNeeded() {
    SpitePile& stock = m_aPiles[SPITE_STOCK];
    SpitePile& waste = m_aPiles[SPITE_WASTE];
    // Waits until the stock has run out, and does nothing when there is no waste to turn over.
    if (!stock.IsEmpty() || waste.IsEmpty()) return;
    m_live.m_bReshuffled = 1;
    DebugLog("Reshuffling!\n");
    waste.Dump();
    waste.MoveAllTo(stock);
    // Shuffled in place after the move, which had only reversed the order.
    ShuffleCardsAdjacent(stock.m_pCards, stock.Count());
    stock.Dump();
    if (!waste.IsEmpty()) Assert("wastePile->IsEmpty()", "spitestate", __LINE__);
}

// End and score.

bool SpiteState::NeedsDeal() const {
    // All three must be empty: a single empty payoff pile means a won hand, not a missing deal.
    return m_aPiles[SpitePayoffPile(0)].IsEmpty() && m_aPiles[SpitePayoffPile(1)].IsEmpty() &&
           m_aPiles[SPITE_STOCK].IsEmpty();
}

bool SpiteState::IsHandOver() const {
    // Comes first because before the deal the empty payoff piles would read as a win.
    if (NeedsDeal()) return false;
    if (m_aPiles[SpitePayoffPile(0)].IsEmpty() || m_aPiles[SpitePayoffPile(1)].IsEmpty()) return true;
    // With nothing left to draw, the hand ends as soon as either seat is stuck.
    if (m_aPiles[SPITE_STOCK].IsEmpty() && m_aPiles[SPITE_WASTE].IsEmpty())
        return !(HasLegalMove(0) && HasLegalMove(1));
    // Cards left to draw: the hand ends only when neither seat can move.
    return !HasLegalMove(0) && !HasLegalMove(1);
}

int SpiteState::GetHandWinner() const {
    const int left0 = m_aPiles[SpitePayoffPile(0)].Count();
    const int left1 = m_aPiles[SpitePayoffPile(1)].Count();
    // Seat 0 is tested first, so this gives 0 before a deal too; whether the hand has ended is for
    // IsHandOver to say.
    if (left0 == 0) return 0;
    if (left1 == 0) return 1;
    const bool drawable = !m_aPiles[SPITE_STOCK].IsEmpty() || !m_aPiles[SPITE_WASTE].IsEmpty();
    if (drawable && (HasLegalMove(0) || HasLegalMove(1))) return -1;
    // A blocked hand goes to the shorter payoff pile: 7 cards against 4 gives seat 1, and equal
    // piles give -1.
    return left0 < left1 ? 0 : left1 < left0 ? 1 : -1;
}

int SpiteState::GetPayoffDifference() const {
    return std::abs(m_aPiles[SpitePayoffPile(0)].Count() - m_aPiles[SpitePayoffPile(1)].Count());
}

void SpiteState::ComputeHandScores() {
    for (SpitePlayerRecord& p : m_live.m_aPlayers)
        p.m_nPayoffCleared = p.m_nPayoffDifference = p.m_nGameTotal = p.m_nPreviousTotal =
            p.m_nNewMatchTotal = 0;
    // Both records are zeroed before this, so the loser, or both seats in a draw, end with a hand
    // total of 0.
    const int winner = GetHandWinner();
    if (winner >= 0) {
        SpitePlayerRecord& w = Player(winner);
        // Clearing the pile against 7 cards left scores 5 + 7 = 12; a blocked hand at 4 against 7
        // scores 0 + 3 = 3.
        w.m_nPayoffCleared = m_aPiles[SpitePayoffPile(winner)].IsEmpty() ? 5 : 0;
        w.m_nPayoffDifference = GetPayoffDifference();
        w.m_nGameTotal = w.m_nPayoffCleared + w.m_nPayoffDifference;
    }
    for (SpitePlayerRecord& p : m_live.m_aPlayers) {
        // Taken from the match score, which stays unchanged here, so computing the results again
        // gives the same totals.
        p.m_nPreviousTotal = p.m_nMatchScore;
        p.m_nNewMatchTotal = std::min(p.m_nPreviousTotal + p.m_nGameTotal, kSavedCountLimit);
    }
}

// Adds the hand to the match, so it must run once per hand: a second call would count the win and
// the points again.
void SpiteState::ScoreHand() {
    const int winner = GetHandWinner();
    if (!IsHandOver()) return;
    ComputeHandScores();
    if (winner >= 0) Player(winner).m_nHandsWon = StepSavedCount(Player(winner).m_nHandsWon);
    for (SpitePlayerRecord& p : m_live.m_aPlayers) p.m_nMatchScore = p.m_nNewMatchTotal;
}

bool SpiteState::IsMatchOver() const {
    const SpitePlayerRecord& p0 = m_live.m_aPlayers[0];
    const SpitePlayerRecord& p1 = m_live.m_aPlayers[1];
    // Drawn hands add no win, so they do not bring the set nearer its end.
    if (GetScoringMode() == SPITE_SINGLE_GAMES) return p0.m_nHandsWon + p1.m_nHandsWon >= GetGamesPerSet();
    const int target = GetMatchTarget();
    // One seat is enough: with a target of 50, 47 points and a hand of 12 make 59 and end the
    // match.
    return p0.m_nMatchScore >= target || p1.m_nMatchScore >= target;
}

int SpiteState::GetMatchWinner() const {
    if (!IsMatchOver()) {
        Assert("false", "spitestate", __LINE__);
        return 0;
    }
    // Points decide in both scoring modes, not hands won; equal scores give seat 1.
    return m_live.m_aPlayers[1].m_nMatchScore >= m_live.m_aPlayers[0].m_nMatchScore ? 1 : 0;
}

// Options.

SpiteGameData SpiteState::ReadGameData() const {
    SpiteGameData data;
    const uint8_t* block = Host().GetGameData();
    // Without a block the data keeps its defaults.
    if (block) data.Read(block, SPITE_GAME_DATA_SIZE);
    return data;
}

void SpiteState::WriteGameData(const SpiteGameData& data) {
    uint8_t* block = Host().GetGameData();
    // Without a block the change is dropped.
    if (block) data.Write(block, SPITE_GAME_DATA_SIZE);
}

// Each setter reads the whole block, changes one field and writes it back, so the other options
// and statistics are kept.
#define SPITE_SETTER(Name, field)            \
    void SpiteState::Set##Name(int value) {  \
        SpiteGameData data = ReadGameData(); \
        data.field = value;                  \
        WriteGameData(data);                 \
    }
SPITE_SETTER(SkillLevel, m_nSkillLevel)
SPITE_SETTER(ScoringMode, m_nScoringMode)
SPITE_SETTER(GamesPerSet, m_nGamesPerSet)
SPITE_SETTER(MatchTarget, m_nMatchTarget)
SPITE_SETTER(GamesPlayed, m_nGamesPlayed)
SPITE_SETTER(GamesWon, m_nGamesWon)
SPITE_SETTER(MatchesPlayed, m_nMatchesPlayed)
SPITE_SETTER(MatchesWon, m_nMatchesWon)
#undef SPITE_SETTER

void SpiteState::SetCenterPileCount(int value) {
    SpiteGameData data = ReadGameData();
    data.m_nCenterPiles = value;
    WriteGameData(data);
    // The move rules use the state's own copy of this count, so it is refreshed at once, even in
    // the middle of a hand.
    RefreshOptions();
}

void SpiteState::DumpAllPiles() const {
    if (!DebugLogIsOn()) return;
    for (const SpitePile& pile : m_aPiles) pile.Dump();
}
