#include "Card/crook/crookstate.h"

#include "Card/crook/crookgamedata.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/card/logicaldeck.h"

#define CROOK_ASSERT(text) Assert(text, "crookstate", __LINE__)

namespace crook_state_detail {

// The 40-card deck: ranks 1 to 10 in four suits.
constexpr int kCrookDeckType = 18;
// Sums a search can reach: bit s set when some cards add up to s (0 < s <= 10).
constexpr unsigned kSumMask = (1u << (CROOK_MAX_VALUE + 1)) - 1;

unsigned AddToSums(unsigned sums, int value) {
    if (value <= 0 || value > CROOK_MAX_VALUE) return sums;
    return (sums | (sums << value) | (1u << value)) & kSumMask;
}

bool IsCrookCard(CardCode card) {
    const int rank = GetRank(card), suit = GetSuit(card);
    return rank >= 1 && rank <= CROOK_MAX_VALUE && suit >= CLUBS && suit <= SPADES;
}

// Index 0 to 39 of a card of the 40-card deck; -1 for any other code.
int CrookCardIndex(CardCode card) {
    return IsCrookCard(card) ? (GetSuit(card) - CLUBS) * CROOK_MAX_VALUE + GetRank(card) - 1 : -1;
}

// The ranks of the whole pack. A build's rank is the sum of the cards it gathered and a taken
// build is kept as one card of that rank, so once dealt the ranks in the hands, the taken piles,
// the table and the stock always add up to this.
constexpr int kPackRanks = 4 * CROOK_MAX_VALUE * (CROOK_MAX_VALUE + 1) / 2;

// A packed pile of Crook cards: its count, -1 for a bad pile. A pile of real cards (not a taken
// pile or the table, which hold builds) takes each card from the pack once.
int CheckCrookPile(const CardCode* pile, int size, CardPackCount<CROOK_DECK_SIZE>* pack) {
    return CheckPackedCards(pile, size, pack, CrookCardIndex);
}

int SumRanks(const CardCode* pile, int n) {
    int sum = 0;
    for (int i = 0; i < n; i++) sum += GetRank(pile[i]);
    return sum;
}

// The stock a deal and the refills leave among `players` seats: the deck less the table's four
// and four cards a seat at each deal or refill, down to the last refill, which deals it all.
bool IsDealtStock(int stock, int players) {
    const int dealt = CROOK_DECK_SIZE - CROOK_TABLE_AT_DEAL - stock;
    return stock == 0 || (dealt > 0 && dealt % (players * CROOK_HAND_SIZE) == 0);
}

// Whether a snapshot can hold the stage with the one before it: a deal follows a new game or
// the results, play follows the deal or a refill and the hand's end follows play. The results
// are left within the step that enters them, so no snapshot holds them: their standings' OK
// comes from that step alone.
bool IsSavedStage(int stage, int previous) {
    switch (stage) {
        case CROOK_GS_DEAL:
            return previous == CROOK_GS_DEAL || previous == CROOK_GS_RESULTS;
        case CROOK_GS_PICK_A_CARD:
            return previous == CROOK_GS_DEAL || previous == CROOK_GS_PICK_A_CARD;
        case CROOK_GS_HAND_OVER:
            return previous == CROOK_GS_PICK_A_CARD;
        default:
            return false;
    }
}

// Whether some of the first n cards add up exactly to target (1 to 10): the sums reachable are
// gathered card by card, so a crowded table costs one pass.
bool CanReach(const CardCode* table, int n, int target) {
    if (target <= 0 || target > CROOK_MAX_VALUE) return false;
    unsigned sums = 0;
    for (int i = 0; i < n && table[i] != EMPTY_CARD; i++) sums = AddToSums(sums, GetRank(table[i]));
    return (sums >> target) & 1u;
}

// The search without the last card first; the last card is marked only when the sum needs it.
// A branch is entered only when it holds a sum, so the search never backtracks.
bool MarkSum(const CardCode* table, int n, int target, uint8_t* selected) {
    if (target <= 0 || n <= 0 || table[n - 1] == EMPTY_CARD) return false;
    if (CanReach(table, n - 1, target)) return MarkSum(table, n - 1, target, selected);
    const int e = GetRank(table[n - 1]);
    if (e != target && !CanReach(table, n - 1, target - e)) return false;
    if (e != target) MarkSum(table, n - 1, target - e, selected);
    selected[n - 1] = 1;
    return true;
}

template <class IO, class Seat>
void TransferCrookSeat(IO& io, Seat& s) {
    for (auto& card : s.m_aHand) io.Field(card);
    for (auto& card : s.m_aTaken) io.Field(card);
    io.Field(s.m_nScore);
}

}  // namespace crook_state_detail

template <class IO, class Block>
void CrookRecord::Transfer(IO& io, Block& b) {
    io.Field(b.m_nGamesDealt);
    io.Field(b.m_nHandNumber);
    io.Field(b.m_nTurn);
    io.Field(b.m_nCurrentPlayer);
    io.Field(b.m_nPlayers);
    io.Field(b.m_nDealer);
    io.Field(b.m_nGameState);
    io.Field(b.m_nPrevGameState);
    for (auto& seat : b.m_aSeats) crook_state_detail::TransferCrookSeat(io, seat);
    io.Field(b.m_nSelectedHand);
    for (auto& selected : b.m_abTableSelected) io.Field(selected);
    io.Field(b.m_bTakePending);
    for (auto& card : b.m_aTable) io.Field(card);
    io.Pad(2);
    for (auto& size : b.m_anBuildSize) io.Field(size);
    io.Field(b.m_nTurnTakenTotal);
    for (auto& card : b.m_aStock) io.Field(card);
    io.Field(b.m_bSpare);
    io.Pad(3);
    io.Field(b.m_nVariation);
}

bool CrookRecord::IsUsable(const CrookRecord& b) {
    // A turn's takes count the cards gathered in the piles taken.
    if (!IsSavedCount(b.m_nGamesDealt) || !IsSavedCount(b.m_nHandNumber) || !IsSavedCount(b.m_nTurn) ||
        !InRange(b.m_nPlayers, 0, CROOK_NUM_PLAYERS) || b.m_nPlayers == 1 ||
        !InRange(b.m_nGameState, CROOK_GS_DEAL, CROOK_GS_RESULTS) ||
        !InRange(b.m_nPrevGameState, CROOK_GS_DEAL, CROOK_GS_RESULTS) || !IsStoredFlag(b.m_bTakePending) ||
        !IsStoredFlag(b.m_bSpare) || !InRange(b.m_nTurnTakenTotal, 0, CROOK_DECK_SIZE) ||
        !InRange(b.m_nVariation, CROOK_QUICK_PLAY, CROOK_TOURNAMENT))
        return false;
    // Quick Play is one hand.
    if (b.m_nVariation == CROOK_QUICK_PLAY && b.m_nHandNumber > 1) return false;
    if (!crook_state_detail::IsSavedStage(b.m_nGameState, b.m_nPrevGameState)) return false;
    // The seat to play and the dealer are among the seats in play; the selected hand card is one
    // the seat to play holds, and only it can be pending.
    const int seats = b.m_nPlayers == 0 ? CROOK_NUM_PLAYERS : b.m_nPlayers;
    if (!InRange(b.m_nCurrentPlayer, 0, seats - 1) || !InRange(b.m_nDealer, -1, seats - 1) ||
        !InRange(b.m_nSelectedHand, -1, CROOK_HAND_SIZE - 1) ||
        (b.m_nSelectedHand >= 0 && b.m_aSeats[b.m_nCurrentPlayer].m_aHand[b.m_nSelectedHand] == EMPTY_CARD) ||
        (b.m_bTakePending && b.m_nSelectedHand < 0))
        return false;
    // Hands, table and stock hold real cards, each once; a build stands for the cards it
    // gathered, at least one point each, and a taken build is kept as one card. So the cards
    // counted are at most the 40, and their ranks add up to the pack's once dealt.
    using namespace crook_state_detail;
    CardPackCount<CROOK_DECK_SIZE> pack(1);
    CardPackCount<CROOK_DECK_SIZE>* const anyCards = nullptr;
    int count = 0, ranks = 0;
    // The cards still held, in the stock or on the table (a build as the cards it gathered).
    int inPlay = 0;
    for (int seat = 0; seat < CROOK_NUM_PLAYERS; seat++) {
        const CrookSeatRecord& s = b.m_aSeats[seat];
        const int hand = CheckCrookPile(s.m_aHand, CROOK_HAND_SIZE, &pack);
        const int taken = CheckCrookPile(s.m_aTaken, CROOK_DECK_SIZE, anyCards);
        if (hand < 0 || taken < 0 || !InRange(s.m_nScore, 0, kCrookScoreLimit)) return false;
        if (seat >= seats && (hand > 0 || taken > 0 || s.m_nScore != 0)) return false;
        count += hand + taken;
        inPlay += hand;
        ranks += SumRanks(s.m_aHand, hand) + SumRanks(s.m_aTaken, taken);
    }
    const int stock = CheckCrookPile(b.m_aStock, CROOK_DECK_SIZE, &pack);
    const int tableCards = CheckCrookPile(b.m_aTable, CROOK_DECK_SIZE, anyCards);
    if (stock < 0 || tableCards < 0) return false;
    count += stock;
    inPlay += stock;
    ranks += SumRanks(b.m_aStock, stock) + SumRanks(b.m_aTable, tableCards);
    for (int i = 0; i < CROOK_DECK_SIZE; i++) {
        const CardCode card = b.m_aTable[i];
        const int size = b.m_anBuildSize[i];
        if (!IsStoredFlag(b.m_abTableSelected[i])) return false;
        if (card == EMPTY_CARD) {
            if (size != 1 || b.m_abTableSelected[i]) return false;
            continue;
        }
        if (!InRange(size, 1, GetRank(card)) || (size == 1 && !pack.Take(CrookCardIndex(card)))) return false;
        count += size;
        inPlay += size;
    }
    // What this turn took left the table: with what is still in play it is at most the pack.
    if (count > CROOK_DECK_SIZE || b.m_nTurnTakenTotal + inPlay > CROOK_DECK_SIZE) return false;
    if (b.m_nGameState == CROOK_GS_DEAL) {
        // Before the deal every pile is empty and nothing is chosen: the deal brings the 40
        // cards. Before the first game no seat is in play; a game once begun has its seats,
        // its number, its first hand and a dealer among its seats.
        if (count != 0 || b.m_nSelectedHand != -1 || b.m_bTakePending || b.m_nTurn > 1 ||
            b.m_nTurnTakenTotal != 0)
            return false;
        if (b.m_nPlayers == 0)
            return b.m_nGamesDealt == 0 && b.m_nHandNumber == 0 && b.m_nDealer == -1 && b.m_nTurn == 0 &&
                   b.m_aSeats[0].m_nScore == 0 && b.m_aSeats[1].m_nScore == 0 &&
                   b.m_aSeats[2].m_nScore == 0 && b.m_aSeats[3].m_nScore == 0;
        return b.m_nGamesDealt >= 1 && b.m_nHandNumber >= 1 && b.m_nDealer >= 0;
    }
    // Once dealt, a hand has its seats, number and dealer, the whole pack and a stock the deal
    // and the refills leave.
    if (b.m_nPlayers == 0 || b.m_nGamesDealt < 1 || b.m_nHandNumber < 1 || b.m_nDealer < 0 ||
        ranks != kPackRanks || !IsDealtStock(stock, b.m_nPlayers))
        return false;
    // A hand is over once every hand and the stock are played out.
    if (b.m_nGameState >= CROOK_GS_HAND_OVER) {
        for (const CrookSeatRecord& seat : b.m_aSeats)
            if (seat.m_aHand[0] != EMPTY_CARD) return false;
        if (stock != 0 || b.m_nSelectedHand != -1 || b.m_bTakePending) return false;
    }
    // A pending take is of table cards that still make the selected card's value.
    return !b.m_bTakePending ||
           CrookState::CanMakeSumOn(
               b.m_aTable, tableCards,
               CrookState::GetCardValue(b.m_aSeats[b.m_nCurrentPlayer].m_aHand[b.m_nSelectedHand]));
}

template struct CardStateBlock<CrookRecord, CROOK_RECORD_SIZE>;

bool CrookState::ReadSavedGame(const uint8_t* data, size_t size) {
    if (!m_live.Read(data, size)) return false;
    m_snapshot = m_live;
    return true;
}

int CrookState::GetCardValue(CardCode card) {
    const int rank = GetRank(card);
    return rank >= 1 && rank <= CROOK_MAX_VALUE ? rank : 0;
}

int CrookState::GetSeatPosition(int seat, int players) {
    switch (seat) {
        case 0:
            return CROOK_SOUTH;
        case 1:
            return players == 2 ? CROOK_NORTH : CROOK_WEST;
        case 2:
            return players == 3 ? CROOK_EAST : CROOK_NORTH;
        case 3:
            return CROOK_EAST;
        default:
            CROOK_ASSERT("false");
            return CROOK_SOUTH;
    }
}

void CrookState::Init() {
    CrookGameData data;
    if (const uint8_t* block = Host().GetGameData()) data.Read(block, CROOK_GAME_DATA_SIZE);
    m_live.m_nVariation = data.m_nVariation;
    m_live.m_nGameState = m_live.m_nPrevGameState = CROOK_GS_DEAL;
    m_live.m_nTurn = 0;
    m_live.m_nDealer = -1;
    m_live.m_nGamesDealt = 0;
    m_live.m_nCurrentPlayer = 0;
}

void CrookState::NewGame(int players) {
    // The dealer moves on among the seats of the game before.
    NewHand();
    for (CrookSeatRecord& seat : m_live.m_aSeats) seat.m_nScore = 0;
    m_live.m_nPlayers = players < 2 || players > CROOK_NUM_PLAYERS ? CROOK_NUM_PLAYERS : players;
    m_live.m_nDealer %= m_live.m_nPlayers;
    m_live.m_nGamesDealt = StepSavedCount(m_live.m_nGamesDealt);
    m_live.m_nHandNumber = 1;
    SetGameState(CROOK_GS_DEAL, true);
}

void CrookState::NewHand() {
    for (CrookSeatRecord& seat : m_live.m_aSeats) {
        ClearCards(seat.m_aHand, CROOK_HAND_SIZE);
        ClearCards(seat.m_aTaken, CROOK_DECK_SIZE);
    }
    for (int i = 0; i < CROOK_DECK_SIZE; i++) ClearTableSlot(i);
    ClearCards(m_live.m_aStock, CROOK_DECK_SIZE);
    m_live.m_nDealer = (m_live.m_nDealer + 1) % GetPlayerCount();
    m_live.m_nHandNumber = StepSavedCount(m_live.m_nHandNumber);
    m_live.m_nTurn = 0;
    m_live.m_bSpare = 0;
    m_live.m_nSelectedHand = -1;
    m_live.m_nTurnTakenTotal = 0;
    m_live.m_bTakePending = 0;
    SetGameState(CROOK_GS_DEAL, true);
}

void CrookState::NextTurn() {
    m_live.m_nCurrentPlayer = GetNextSeat(m_live.m_nTurn == 0 ? m_live.m_nDealer : m_live.m_nCurrentPlayer);
    m_live.m_nTurn = StepSavedCount(m_live.m_nTurn);
    m_live.m_bTakePending = 0;
    SelectHandCard(-1);
    m_live.m_nTurnTakenTotal = 0;
}

void CrookState::SetCurrentPlayer(int seat) {
    if (!IsSeat(seat)) {
        CROOK_ASSERT("newPlayer >= 0 && newPlayer < CROOK_NUM_PLAYERS");
        return;
    }
    m_live.m_nCurrentPlayer = seat;
}

bool CrookState::IsCurrentPlayerHuman() const {
    return !Host().IsDemoRunning() && Host().IsPlayerHuman(GetCurrentPlayer());
}

void CrookState::SetGameState(int state, bool rememberPrevious) {
    if (rememberPrevious) m_live.m_nPrevGameState = m_live.m_nGameState;
    m_live.m_nGameState = state;
}

CardCode CrookState::GetHandCard(int seat, int i) const {
    return i >= 0 && i < CROOK_HAND_SIZE ? Seat(seat).m_aHand[i] : EMPTY_CARD;
}

void CrookState::SetHandCard(int seat, int i, CardCode card) {
    if (i >= 0 && i < CROOK_HAND_SIZE) SeatRef(seat).m_aHand[i] = card;
}

int CrookState::CountHandCards(int seat) const {
    return CountPackedCards(Seat(seat).m_aHand, CROOK_HAND_SIZE);
}

CardCode CrookState::GetTakenCard(int seat, int i) const {
    return i >= 0 && i < CROOK_DECK_SIZE ? Seat(seat).m_aTaken[i] : EMPTY_CARD;
}

int CrookState::CountTakenCards(int seat) const {
    return CountPackedCards(Seat(seat).m_aTaken, CROOK_DECK_SIZE);
}

CardCode CrookState::GetTableCard(int i) const {
    return i >= 0 && i < CROOK_DECK_SIZE ? m_live.m_aTable[i] : EMPTY_CARD;
}

int CrookState::GetBuildSize(int i) const {
    return i >= 0 && i < CROOK_DECK_SIZE ? m_live.m_anBuildSize[i] : 1;
}

int CrookState::CountTableCards() const {
    return CountPackedCards(m_live.m_aTable, CROOK_DECK_SIZE);
}

int CrookState::CountStockCards() const {
    return CountPackedCards(m_live.m_aStock, CROOK_DECK_SIZE);
}

CardCode CrookState::TakeStockCard() {
    const int n = CountStockCards();
    if (n == 0) {
        CROOK_ASSERT("FALSE");
        return EMPTY_CARD;
    }
    const CardCode card = m_live.m_aStock[n - 1];
    m_live.m_aStock[n - 1] = EMPTY_CARD;
    return card;
}

bool CrookState::AreHandsEmpty() const {
    for (int seat = 0; seat < GetPlayerCount(); seat++)
        if (CountHandCards(seat) > 0) return false;
    return true;
}

void CrookState::DealToHand(int seat, CardCode card) {
    AddCard(SeatRef(seat).m_aHand, CROOK_HAND_SIZE, card);
}

void CrookState::DealToTable(CardCode card) {
    const int n = CountTableCards();
    if (n >= CROOK_DECK_SIZE) {
        CROOK_ASSERT("false");
        return;
    }
    m_live.m_aTable[n] = card;
    m_live.m_abTableSelected[n] = 0;
    m_live.m_anBuildSize[n] = 1;
}

void CrookState::DealToStock(CardCode card) {
    AddCard(m_live.m_aStock, CROOK_DECK_SIZE, card);
}

int CrookState::GetRefillCount(int* extra) const {
    const int seats = GetPlayerCount();
    const int stock = CountStockCards();
    int count = seats * CROOK_HAND_SIZE;
    if (stock < count) count = seats * (stock / seats);
    if (extra) *extra = stock < seats * CROOK_HAND_SIZE ? stock - count : 0;
    return count;
}

void CrookState::FinishDeal() {
    SetSpareFlag(0);
    SetGameState(CROOK_GS_PICK_A_CARD, true);
}

void CrookState::DealAtOnce() {
    LogicalDeck deck;
    deck.Build(crook_state_detail::kCrookDeckType);
    deck.Shuffle(true);
    int seat = GetNextSeat(GetDealer());
    for (int i = 0; i < GetPlayerCount() * CROOK_HAND_SIZE; i++) {
        DealToHand(seat, deck.DealCard());
        seat = GetNextSeat(seat);
    }
    for (int i = 0; i < CROOK_TABLE_AT_DEAL; i++) DealToTable(deck.DealCard());
    while (!deck.IsEmpty()) DealToStock(deck.DealCard());
    FinishDeal();
}

void CrookState::RefillAtOnce() {
    int extra = 0;
    const int count = GetRefillCount(&extra);
    int seat = GetNextSeat(GetDealer());
    for (int i = 0; i < count; i++) {
        DealToHand(seat, TakeStockCard());
        seat = GetNextSeat(seat);
    }
    for (int i = 0; i < extra; i++) DealToTable(TakeStockCard());
    FinishDeal();
}

void CrookState::SelectHandCard(int index) {
    if (IsTakePending() || index == m_live.m_nSelectedHand) return;
    for (uint8_t& selected : m_live.m_abTableSelected) selected = 0;
    m_live.m_nSelectedHand = static_cast<int8_t>(index >= 0 && index < CROOK_HAND_SIZE ? index : -1);
}

CardCode CrookState::GetSelectedHandCard() const {
    return GetHandCard(GetCurrentPlayer(), m_live.m_nSelectedHand);
}

void CrookState::ToggleTableCard(int index) {
    if (index < 0 || index >= CountTableCards()) return;
    m_live.m_abTableSelected[index] = m_live.m_abTableSelected[index] ? 0 : 1;
}

bool CrookState::IsTableCardSelected(int index) const {
    return index >= 0 && index < CROOK_DECK_SIZE && m_live.m_abTableSelected[index] != 0;
}

int CrookState::CountSelectedTableCards() const {
    int n = 0;
    for (int i = 0; i < CountTableCards(); i++) n += m_live.m_abTableSelected[i] ? 1 : 0;
    return n;
}

int CrookState::GetSelectedTableIndex(int n) const {
    for (int i = 0; i < CountTableCards(); i++)
        if (m_live.m_abTableSelected[i] && n-- == 0) return i;
    return 0;
}

CardCode CrookState::GetSelectedTableCard(int n) const {
    return GetTableCard(GetSelectedTableIndex(n));
}

bool CrookState::IsMatchLegal(int seat) const {
    const CardCode hand = GetHandCard(seat, m_live.m_nSelectedHand);
    if (hand == EMPTY_CARD || CountSelectedTableCards() == 0) return false;
    int sum = 0;
    for (int i = 0; i < CountTableCards(); i++)
        if (m_live.m_abTableSelected[i]) sum += GetCardValue(m_live.m_aTable[i]);
    return sum == GetCardValue(hand);
}

bool CrookState::IsBuildLegal(int seat) const {
    const CardCode hand = GetHandCard(seat, m_live.m_nSelectedHand);
    if (IsTakePending() || hand == EMPTY_CARD || CountSelectedTableCards() != 1) return false;
    const int total = GetCardValue(hand) + GetCardValue(GetSelectedTableCard(0));
    return total <= CROOK_MAX_VALUE && HasRankInHand(seat, total, -1);
}

bool CrookState::MayDiscard(int seat) const {
    return GetHandCard(seat, m_live.m_nSelectedHand) != EMPTY_CARD && !IsTakePending() &&
           !CanMatchAny(seat) && !CanBuildAny(seat);
}

bool CrookState::HasRankInHand(int seat, int rank, int exceptIndex) const {
    if (exceptIndex == -1) exceptIndex = m_live.m_nSelectedHand;
    for (int i = 0; i < CROOK_HAND_SIZE; i++) {
        const CardCode card = Seat(seat).m_aHand[i];
        if (card != EMPTY_CARD && i != exceptIndex && GetRank(card) == rank) return true;
    }
    return false;
}

bool CrookState::CanMakeSumOn(const CardCode* table, int n, int target) {
    return crook_state_detail::CanReach(table, n, target);
}

bool CrookState::MarkSumOn(const CardCode* table, int n, int target, uint8_t* selected) {
    for (int i = n - 1; i >= 0; i--)
        if (GetCardValue(table[i]) == target) {
            selected[i] = 1;
            return true;
        }
    return crook_state_detail::MarkSum(table, n, target, selected);
}

int CrookState::FindBuildTargetOn(const CardCode* hand, const CardCode* table, int n, int value) {
    for (int i = 0; i < n; i++) {
        const int total = value + GetCardValue(table[i]);
        if (total <= CROOK_MAX_VALUE && FindCard(hand, CROOK_HAND_SIZE, total, ANY_SUIT) >= 0) return i;
    }
    return -1;
}

bool CrookState::CanMakeSum(int target, int n, int partial) const {
    if (n < 0) n = CountTableCards();
    return CanMakeSumOn(m_live.m_aTable, n, target - partial);
}

bool CrookState::SelectSum(int target) {
    return MarkSumOn(m_live.m_aTable, CountTableCards(), target, m_live.m_abTableSelected);
}

bool CrookState::CanMatchAny(int seat) const {
    for (int i = 0; i < CROOK_HAND_SIZE; i++) {
        const CardCode card = Seat(seat).m_aHand[i];
        if (card != EMPTY_CARD && CanMakeSum(GetCardValue(card))) return true;
    }
    return false;
}

bool CrookState::CanBuildWith(int seat, int value) const {
    return !IsTakePending() &&
           FindBuildTargetOn(GetHand(seat), m_live.m_aTable, CountTableCards(), value) >= 0;
}

bool CrookState::SelectBuildTarget(int seat, int value) {
    const int i = FindBuildTargetOn(GetHand(seat), m_live.m_aTable, CountTableCards(), value);
    if (i < 0) return false;
    m_live.m_abTableSelected[i] = 1;
    return true;
}

bool CrookState::CanBuildAny(int seat) const {
    if (IsTakePending()) return false;
    for (int i = 0; i < CROOK_HAND_SIZE; i++) {
        const CardCode card = Seat(seat).m_aHand[i];
        if (card != EMPTY_CARD && CanBuildWith(seat, GetCardValue(card))) return true;
    }
    return false;
}

void CrookState::ClearTableSlot(int i) {
    m_live.m_aTable[i] = EMPTY_CARD;
    m_live.m_abTableSelected[i] = 0;
    m_live.m_anBuildSize[i] = 1;
}

void CrookState::TakeSelectedCards(int seat) {
    if (CountSelectedTableCards() == 2) {
        const int a = GetSuit(GetSelectedTableCard(0)), b = GetSuit(GetSelectedTableCard(1));
        if ((a == DIAMONDS && b == HEARTS) || (a == HEARTS && b == DIAMONDS))
            AddScore(seat, CROOK_RED_TAKE_POINTS);
    }
    // The cards left close up in their order, with their selections and build sizes.
    int kept = 0;
    for (int i = 0; i < CROOK_DECK_SIZE; i++) {
        const CardCode card = m_live.m_aTable[i];
        if (card == EMPTY_CARD) continue;
        if (m_live.m_abTableSelected[i]) {
            TakeCard(seat, card, m_live.m_anBuildSize[i], true);
            continue;
        }
        m_live.m_aTable[kept] = card;
        m_live.m_abTableSelected[kept] = m_live.m_abTableSelected[i];
        m_live.m_anBuildSize[kept] = m_live.m_anBuildSize[i];
        kept++;
    }
    for (int i = kept; i < CROOK_DECK_SIZE; i++) ClearTableSlot(i);
}

void CrookState::TakeWithHandCard(int seat) {
    int points = 1;
    // A sweep: the table is empty.
    if (CountTableCards() == 0) {
        if (m_live.m_nTurnTakenTotal <= 3)
            points = 5;
        else if (m_live.m_nTurnTakenTotal >= 8)
            points = 10;
    }
    const CardCode card = GetHandCard(seat, m_live.m_nSelectedHand);
    if (card != EMPTY_CARD) {
        TakeCard(seat, card, points, false);
        RemoveCard(SeatRef(seat).m_aHand, CROOK_HAND_SIZE, card);
    }
    m_live.m_bTakePending = 0;
    m_live.m_nSelectedHand = -1;
}

void CrookState::DiscardHandCard(int seat) {
    const CardCode card = GetHandCard(seat, m_live.m_nSelectedHand);
    if (card != EMPTY_CARD) {
        DealToTable(card);
        RemoveCard(SeatRef(seat).m_aHand, CROOK_HAND_SIZE, card);
    }
    m_live.m_bTakePending = 0;
    m_live.m_nSelectedHand = -1;
}

void CrookState::MakeBuild(int seat) {
    const CardCode hand = GetHandCard(seat, m_live.m_nSelectedHand);
    if (hand == EMPTY_CARD || CountSelectedTableCards() == 0) return;
    const int i = GetSelectedTableIndex(0);
    const CardCode target = m_live.m_aTable[i];
    // The hand card leaves the game: the pile stands for it.
    m_live.m_aTable[i] = WithRank(target, GetCardValue(target) + GetCardValue(hand));
    m_live.m_abTableSelected[i] = 0;
    m_live.m_anBuildSize[i]++;
    RemoveCard(SeatRef(seat).m_aHand, CROOK_HAND_SIZE, hand);
    m_live.m_nSelectedHand = -1;
}

void CrookState::SetTakePending() {
    m_live.m_bTakePending = 1;
}

void CrookState::TakeCard(int seat, CardCode card, int points, bool countForTurn) {
    AddCard(SeatRef(seat).m_aTaken, CROOK_DECK_SIZE, card);
    AddScore(seat, points);
    if (countForTurn) m_live.m_nTurnTakenTotal += points;
    if (GetRank(card) == 5) AddScore(seat, CROOK_FIVE_EXTRA);
}

void CrookState::AwardMostCards() {
    int best = -1, bestCount = 0;
    for (int seat = 0; seat < GetPlayerCount(); seat++)
        if (CountTakenCards(seat) > bestCount) {
            best = seat;
            bestCount = CountTakenCards(seat);
        }
    if (best >= 0) AddScore(best, CROOK_MOST_CARDS_POINTS);
}

bool CrookState::IsGameOver() const {
    if (!AreHandsEmpty() || CountStockCards() > 0 || GetGameState() == CROOK_GS_DEAL) return false;
    if (m_live.m_nVariation == CROOK_QUICK_PLAY) return true;
    for (int seat = 0; seat < GetPlayerCount(); seat++)
        if (GetScore(seat) >= CROOK_WINNING_SCORE) return true;
    return false;
}

int CrookState::GetLeader(bool includeHumans) const {
    int leader = 0, best = 0;
    for (int seat = 0; seat < GetPlayerCount(); seat++) {
        const int score = GetScore(seat);
        if (score > best || (!includeHumans && score == best && Host().IsPlayerHuman(leader))) {
            leader = seat;
            best = score;
        }
    }
    return !includeHumans && Host().IsPlayerHuman(leader) ? -1 : leader;
}

bool CrookState::IsTie() const {
    if (!IsGameOver()) return true;
    const int leader = GetLeader(true);
    for (int seat = leader + 1; seat < GetPlayerCount(); seat++)
        if (GetScore(seat) == GetScore(leader)) return true;
    return false;
}

bool CrookState::DidHumanWin(bool countShared) const {
    if (!Host().IsPlayerHuman(0)) CROOK_ASSERT("shell->players[0]->IsHuman()");
    if (!IsGameOver()) CROOK_ASSERT("IsGameOver()");
    const int leader = GetLeader(true);
    if (Host().IsPlayerHuman(leader) && !IsTie()) return true;
    if (!countShared) return false;
    for (int seat = 0; seat < GetPlayerCount(); seat++)
        if (Host().IsPlayerHuman(seat) && GetScore(seat) == GetScore(leader)) return true;
    return false;
}

std::string CrookState::GetStandingsTitle() const {
    if (!IsGameOver()) return FormatText(GetString("SID_CROOK_ROUND_NUMBER_FORMAT"), {m_live.m_nHandNumber});
    if (IsTie()) return GetString("SID_CROOK_TIE");
    return FormatText(GetString("SID_CROOK_WINS_FORMAT"), {Host().GetPlayerName(GetLeader(true))});
}

std::string CrookState::GetPlayerScoreText(int seat) const {
    if (m_live.m_nVariation == CROOK_QUICK_PLAY)
        return FormatText(GetString("SID_CROOK_SCORE_FORMAT"), {GetScore(seat)});
    const int taken = CountTakenCards(seat);
    return taken == 0 ? std::string() : FormatText(GetString("SID_CROOK_DISCARD_COUNT_FORMAT"), {taken});
}

#undef CROOK_ASSERT
