// The whole position of a Crook game and its rules: two to four seats' hands and taken piles,
// the table row with its builds, the stock, the selections of the seat to play and the scores.
// One fixed record holds it all; a snapshot copy, taken at each step of the turn flow, is the
// saved game.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int CROOK_NUM_PLAYERS = 4;
constexpr int CROOK_HAND_SIZE = 4;
constexpr int CROOK_DECK_SIZE = 40;
constexpr int CROOK_TABLE_AT_DEAL = 4;
constexpr int CROOK_MAX_VALUE = 10;
constexpr int CROOK_WINNING_SCORE = 100;
constexpr size_t CROOK_RECORD_SIZE = 776;
// A score stays within this: far beyond the 100 that ends a game and any hand's points, and the
// scoring holds it there.
constexpr int32_t kCrookScoreLimit = 10000;

enum CrookGameState {
    CROOK_GS_DEAL = 0,
    CROOK_GS_PICK_A_CARD = 1,
    CROOK_GS_HAND_OVER = 2,
    CROOK_GS_RESULTS = 3,
};

// Table positions.
enum CrookPosition { CROOK_SOUTH = 0, CROOK_WEST = 1, CROOK_NORTH = 2, CROOK_EAST = 3 };

// Points: a red take (one diamond and one heart), the sweeps, the 5's extra and most cards.
constexpr int CROOK_RED_TAKE_POINTS = 10;
constexpr int CROOK_FIVE_EXTRA = 4;
constexpr int CROOK_MOST_CARDS_POINTS = 15;

struct CrookSeatRecord {
    CardCode m_aHand[CROOK_HAND_SIZE] = {};
    CardCode m_aTaken[CROOK_DECK_SIZE] = {};
    int32_t m_nScore = 0;
};

// The position. Its 776-byte little-endian layout is the save block of a Crook game.
struct CrookRecord : CardStateBlock<CrookRecord, CROOK_RECORD_SIZE> {
    int32_t m_nGamesDealt = 0;
    int32_t m_nHandNumber = 0;
    int32_t m_nTurn = 0;
    int32_t m_nCurrentPlayer = 0;
    int32_t m_nPlayers = 0;  // 0 before the first game
    int32_t m_nDealer = -1;
    int32_t m_nGameState = CROOK_GS_DEAL;
    int32_t m_nPrevGameState = CROOK_GS_DEAL;
    CrookSeatRecord m_aSeats[CROOK_NUM_PLAYERS];
    int8_t m_nSelectedHand = -1;
    uint8_t m_abTableSelected[CROOK_DECK_SIZE] = {};
    uint8_t m_bTakePending = 0;
    CardCode m_aTable[CROOK_DECK_SIZE] = {};
    int32_t m_anBuildSize[CROOK_DECK_SIZE] = {};  // cards gathered in each table pile
    int32_t m_nTurnTakenTotal = 0;                // points of table cards taken this turn
    CardCode m_aStock[CROOK_DECK_SIZE] = {};      // the last card is dealt first
    uint8_t m_bSpare = 0;                         // cleared at each hand and deal; read by nothing
    int32_t m_nVariation = 1;

    CrookRecord() {
        for (int32_t& size : m_anBuildSize) size = 1;
    }

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False for a record the rules cannot play on: a card of another rank or suit, a gap in a
    // pile, a build size or a seat out of range, a pending take the table cannot complete, a
    // card anywhere before the deal, a card in a hand or the stock after the hand, a dealt pack
    // short of its ranks or a stock no deal leaves, a deal that does not follow its game, a stage
    // no snapshot holds (the results) or one that does not follow the stage before it.
    static bool IsUsable(const CrookRecord& b);
};
extern template struct CardStateBlock<CrookRecord, CROOK_RECORD_SIZE>;

// The rules state asks what every card game's host answers: the seats, the demonstration and
// the signed-in player's block of game 8.
using CrookStateHost = CardGameHost;

class CrookState : public kivObject {
public:
    explicit CrookState(CrookStateHost* host = nullptr) : m_pHost(host) {}

    void SetHost(CrookStateHost* host) { m_pHost = host; }
    CrookStateHost& Host() const { return HostOrDefault(m_pHost); }
    CrookStateHost& GetHost() const { return Host(); }

    // The live record every operation works on, and the snapshot the flow takes at each step.
    CrookRecord& Live() { return m_live; }
    const CrookRecord& Live() const { return m_live; }
    const CrookRecord& Snapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_live; }
    // The snapshot is the saved game; a saved record goes into the live record and the snapshot.
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_snapshot.Write(data, size); }
    bool ReadSavedGame(const uint8_t* data, size_t size);

    // A card's value: its rank from 1 to 10, else 0.
    static int GetCardValue(CardCode card);
    static int ValueToRank(int value) { return value >= 1 && value <= CROOK_MAX_VALUE ? value : 0; }
    // The table position of a seat among `players` seats.
    static int GetSeatPosition(int seat, int players);
    int GetSeatPosition(int seat) const { return GetSeatPosition(seat, GetPlayerCount()); }

    // The rules on what a seat sees: its hand and the first n table cards.
    // Whether some of the table cards add up exactly to target.
    static bool CanMakeSumOn(const CardCode* table, int n, int target);
    // Marks in `selected` the cards of the first sum found that makes target: a card that makes
    // it alone (the last such card), else the sum that leaves out the later cards first.
    static bool MarkSumOn(const CardCode* table, int n, int target, uint8_t* selected);
    // The first table card that a card of `value` builds on to a rank the hand holds; -1 none.
    static int FindBuildTargetOn(const CardCode* hand, const CardCode* table, int n, int value);

    // Position and turn.
    // The variation from the profile; the first game's dealer is the seat before seat 0.
    void Init();
    // A new game of `players` seats (2 to 4).
    void NewGame(int players);
    void NewHand();
    // The seat after the dealer opens a hand; after that, the seat after the last.
    void NextTurn();
    int GetCurrentPlayer() const { return m_live.m_nCurrentPlayer; }
    void SetCurrentPlayer(int seat);
    bool IsCurrentPlayerHuman() const;
    int GetNextSeat(int seat) const { return (seat + 1) % GetPlayerCount(); }
    int GetDealer() const { return m_live.m_nDealer; }
    void SetDealer(int seat) { m_live.m_nDealer = seat % GetPlayerCount(); }
    int GetPlayerCount() const { return m_live.m_nPlayers == 0 ? 1 : m_live.m_nPlayers; }
    int GetGameState() const { return m_live.m_nGameState; }
    void SetGameState(int state, bool rememberPrevious);
    int GetVariation() const { return m_live.m_nVariation; }
    int GetHandNumber() const { return m_live.m_nHandNumber; }
    int GetTurn() const { return m_live.m_nTurn; }

    // Counting and access.
    const CardCode* GetHand(int seat) const { return Seat(seat).m_aHand; }
    CardCode GetHandCard(int seat, int i) const;
    void SetHandCard(int seat, int i, CardCode card);
    int CountHandCards(int seat) const;
    CardCode GetTakenCard(int seat, int i) const;
    int CountTakenCards(int seat) const;
    const CardCode* GetTable() const { return m_live.m_aTable; }
    CardCode GetTableCard(int i) const;
    int GetBuildSize(int i) const;
    int CountTableCards() const;
    const CardCode* GetStock() const { return m_live.m_aStock; }
    int CountStockCards() const;
    CardCode TakeStockCard();
    bool AreHandsEmpty() const;
    // The hand in rank order, as the table shows it.
    void SortHand(int seat) { SortCardsByRank(SeatRef(seat).m_aHand, CROOK_HAND_SIZE); }
    void SetSpareFlag(int value) { m_live.m_bSpare = static_cast<uint8_t>(value); }

    // Dealing: a card to a seat's hand, to the table and to the stock.
    void DealToHand(int seat, CardCode card);
    void DealToTable(CardCode card);
    void DealToStock(CardCode card);
    // The cards a refill gives the hands (seats x 4, or seats x (stock / seats) near the end)
    // and the rest of the stock that goes to the table.
    int GetRefillCount(int* extra) const;
    // The hand is dealt and play begins.
    void FinishDeal();
    // A whole deal from a shuffled 40-card deck, and a whole refill from the stock, without the
    // flights: one card at a time from the seat after the dealer.
    void DealAtOnce();
    void RefillAtOnce();

    // Selection of the seat to play.
    void SelectHandCard(int index);
    int GetSelectedHandIndex() const { return m_live.m_nSelectedHand; }
    CardCode GetSelectedHandCard() const;
    void ToggleTableCard(int index);
    bool IsTableCardSelected(int index) const;
    int CountSelectedTableCards() const;
    int GetSelectedTableIndex(int n) const;
    CardCode GetSelectedTableCard(int n) const;
    bool IsTakePending() const { return m_live.m_bTakePending != 0; }

    // Legality, for the seat to play.
    bool IsMatchLegal(int seat) const;
    bool IsBuildLegal(int seat) const;
    bool MayDiscard(int seat) const;
    // Some hand card other than exceptIndex has that rank (-1: other than the selected card;
    // -2: any).
    bool HasRankInHand(int seat, int rank, int exceptIndex) const;
    // Whether some table cards (the first n, -1 all) add up exactly to target.
    bool CanMakeSum(int target, int n = -1, int partial = 0) const;
    // Marks the table cards of the first sum found that makes target.
    bool SelectSum(int target);
    bool CanMatchAny(int seat) const;
    bool CanBuildWith(int seat, int value) const;
    bool SelectBuildTarget(int seat, int value);
    bool CanBuildAny(int seat) const;

    // Moves.
    void TakeSelectedCards(int seat);
    void TakeWithHandCard(int seat);
    void DiscardHandCard(int seat);
    void MakeBuild(int seat);
    void SetTakePending();
    void TakeCard(int seat, CardCode card, int points, bool countForTurn);

    // Scoring and results.
    int GetScore(int seat) const { return Seat(seat).m_nScore; }
    void SetScore(int seat, int score) { SeatRef(seat).m_nScore = score; }
    void AddScore(int seat, int points) {
        SeatRef(seat).m_nScore = std::min(SeatRef(seat).m_nScore + points, kCrookScoreLimit);
    }
    int GetTurnTakenTotal() const { return m_live.m_nTurnTakenTotal; }
    void AwardMostCards();
    bool IsGameOver() const;
    int GetLeader(bool includeHumans) const;
    bool IsTie() const;
    bool DidHumanWin(bool countShared) const;
    // The standings title and a seat's plaque text, looked up and formatted.
    std::string GetStandingsTitle() const;
    std::string GetPlayerScoreText(int seat) const;

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < CROOK_NUM_PLAYERS; }
    const CrookSeatRecord& Seat(int seat) const { return m_live.m_aSeats[IsSeat(seat) ? seat : 0]; }
    CrookSeatRecord& SeatRef(int seat) { return m_live.m_aSeats[IsSeat(seat) ? seat : 0]; }
    void ClearTableSlot(int i);

    CrookStateHost* m_pHost = nullptr;
    CrookRecord m_live;
    CrookRecord m_snapshot;
};
