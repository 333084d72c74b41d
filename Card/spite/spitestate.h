// The whole position of a Spite and Malice game and its rules: 26 piles whose cards lie in one
// 940-byte block, the turn and hand counters, the seats' scores and the last hand's results. A
// snapshot copy, taken at each step of the turn flow, is the saved game.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/spite/spitegamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int SPITE_NUM_PLAYERS = 2;
constexpr int SPITE_NUM_PILES = 26;
constexpr int SPITE_HAND_SLOTS = 5;
constexpr int SPITE_HOLD_PILES = 4;
constexpr int SPITE_HOLD_CAPACITY = 10;
constexpr int SPITE_PAYOFF_CAPACITY = 20;
constexpr int SPITE_CENTER_PILES = 4;
constexpr int SPITE_CENTER_CAPACITY = 12;
constexpr int SPITE_DECK_SIZE = 104;
constexpr size_t SPITE_BLOCK_SIZE = 940;

// Pile indices.
constexpr int SPITE_STOCK = 0;
constexpr int SPITE_WASTE = 25;
inline int SpiteHandPile(int seat, int slot) {  // slot 1..5
    return seat == 0 ? slot + 10 : slot;
}
inline int SpiteHoldPile(int seat, int hold) {  // hold 1..4
    return seat == 0 ? hold + 15 : hold + 5;
}
inline int SpitePayoffPile(int seat) {
    return seat == 0 ? 20 : 10;
}
inline int SpiteCenterPile(int center) {  // center 1..4
    return center + 20;
}

enum SpitePileKind {
    PILE_STOCK = 2,
    PILE_HAND = 3,
    PILE_HOLD = 4,
    PILE_SIDE = 5,
    PILE_CENTER = 6,
    PILE_WASTE = 7,
    PILE_RESERVED = 8,
};

// Character events the flow raises for the computer's remarks.
enum SpiteEvent {
    SPITE_EVENT_NONE = -1,
    SPITE_EVENT_HAND_OVER = 0,
    SPITE_EVENT_GAME_OVER = 1,
    SPITE_EVENT_STUCK = 2,
    SPITE_EVENT_PAYOFF_PLAYED = 3,
    SPITE_EVENT_HAND_EMPTIED = 4,
};

// One pile: a view on a card array inside a state block, packed from its first slot.
class SpitePile {
public:
    void Bind(int kind, int owner, CardCode* cards, int capacity);
    void Clear();
    void Push(CardCode card);
    CardCode PopTop();
    CardCode GetTopCard() const;
    int Count() const { return CountPackedCards(m_pCards, m_nCapacity); }
    bool IsEmpty() const { return m_nCapacity == 0 || m_pCards[0] == EMPTY_CARD; }
    bool IsFull() const { return Count() >= m_nCapacity; }
    // 0 when empty; the card count under a King on top; else the top card's rank.
    int GetValue() const;
    bool IsTopAce() const { return !IsEmpty() && GetRank(GetTopCard()) == 1; }
    bool IsTopKing() const { return !IsEmpty() && GetRank(GetTopCard()) == KING; }
    // Pops every card onto `to`, so their order is reversed.
    void MoveAllTo(SpitePile& to);
    void Dump() const;

    CardCode* m_pCards = nullptr;
    int m_nKind = PILE_RESERVED;
    int m_nOwner = PILE_RESERVED;
    int m_nCapacity = 0;
    bool m_bExpanded = false;
};

// What a move's test reads of a pile, read in one pass.
struct SpitePileFacts {
    explicit SpitePileFacts(const SpitePile& pile);

    int nCount;
    CardCode wTop;  // EMPTY_CARD when empty
    int nValue;     // as SpitePile::GetValue
    int nKind;
    int nOwner;
    int nCapacity;
};

struct SpitePlayerRecord {
    int32_t m_nMatchScore = 0;
    int32_t m_nHandsWon = 0;
    int32_t m_nHandReserved = 0;
    int32_t m_nPayoffPlays = 0;  // payoff cards played in the current turn
    CardCode m_aHand[SPITE_HAND_SLOTS] = {};
    CardCode m_aHold[SPITE_HOLD_PILES][SPITE_HOLD_CAPACITY + 1] = {};
    CardCode m_aPayoff[27] = {};
    int32_t m_nPayoffCleared = 0;
    int32_t m_nPayoffDifference = 0;
    int32_t m_nGameTotal = 0;
    int32_t m_nPreviousTotal = 0;
    int32_t m_nNewMatchTotal = 0;
};

// The position. Its 940-byte little-endian layout is the save block of a game.
struct SpiteStateBlock : CardStateBlock<SpiteStateBlock, SPITE_BLOCK_SIZE> {
    int32_t m_nGamesStarted = 0;
    int32_t m_nHandNumber = 0;
    int32_t m_nTurnCounter = 0;
    int32_t m_nSeatToMove = 0;
    int32_t m_nDealer = 0;
    uint8_t m_bReserved20 = 0;
    uint8_t m_bReshuffled = 0;
    uint8_t m_bStandingsShown = 0;
    uint8_t m_bHandScored = 0;
    uint8_t m_bGameScored = 0;
    uint8_t m_bReserved25 = 0;
    int32_t m_nEvent = SPITE_EVENT_NONE;
    int32_t m_nEventSeat = -1;
    int32_t m_nActiveSeat = -1;
    SpitePlayerRecord m_aPlayers[SPITE_NUM_PLAYERS];
    CardCode m_aStock[SPITE_DECK_SIZE + 1] = {};
    CardCode m_aWaste[SPITE_DECK_SIZE + 1] = {};
    CardCode m_aCenter[SPITE_CENTER_PILES][SPITE_CENTER_CAPACITY + 1] = {};

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False for a record the rules cannot play on: a card outside the two packs or more than
    // twice, a gap in a pile, a pile over its capacity, a value out of its range.
    static bool IsUsable(const SpiteStateBlock& b);
};
extern template struct CardStateBlock<SpiteStateBlock, SPITE_BLOCK_SIZE>;

class SpiteState : public kivObject {
public:
    explicit SpiteState(CardGameHost* host = nullptr) : m_pHost(host) { BindPiles(m_live); }
    SpiteState(const SpiteState&) = delete;
    SpiteState& operator=(const SpiteState&) = delete;

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const { return HostOrDefault(m_pHost); }

    SpiteStateBlock& Live() { return m_live; }
    const SpiteStateBlock& Live() const { return m_live; }
    SpiteStateBlock& Snapshot() { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_live; }
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_snapshot.Write(data, size); }
    // A saved record goes into the live block and the snapshot; false and nothing changed when
    // it is refused.
    bool ReadSavedGame(const uint8_t* data, size_t size);

    SpitePile& Pile(int index) { return m_aPiles[index]; }
    const SpitePile& Pile(int index) const { return m_aPiles[index]; }
    // Points the 26 pile records at the arrays of `block`.
    void BindPiles(SpiteStateBlock& block);

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void ResetTurn();
    void PickDealer();
    // The other seat deals the next hand, so each seat opens every other hand.
    void PassDeal() { m_live.m_nDealer = 1 - m_live.m_nDealer; }
    void CreatePiles();
    bool IsGameOver() const { return m_live.m_nGamesStarted == 0; }
    int GetSeatToMove() const { return m_live.m_nSeatToMove; }
    void SetSeatToMove(int seat);
    void RaiseEvent(int event, int seat) {
        m_live.m_nEvent = event;
        m_live.m_nEventSeat = seat;
    }

    // Moves.
    bool IsLegalMove(int seat, int from, int to) const;
    bool CanPlace(int seat, const SpitePile& from, const SpitePile& to, int toIndex) const;
    // The same for piles whose facts were read once, for a search that tries many moves; the
    // seat is one of the table's.
    bool IsLegalMove(int seat, const SpitePileFacts& from, const SpitePileFacts& to, int toIndex) const;
    bool CanKingStartCenterPile() const { return true; }
    // Plays a move on whatever arrays the piles point to; true when it completed a center pile,
    // which is then emptied.
    bool SimulateMove(int from, int to, CardCode* card);
    void UndoSimulatedMove(int from, int to, bool completed, CardCode card);
    // Whether the seat has any legal move at all.
    bool HasLegalMove(int seat) const;

    // Hands.
    int CountHandCards(int seat) const;
    int CountFreeHandSlots(int seat) const { return SPITE_HAND_SLOTS - CountHandCards(seat); }
    int FindFreeHandPile(int seat) const;
    bool AddToHand(int seat, CardCode card);
    CardCode DrawFromStock() { return m_aPiles[SPITE_STOCK].PopTop(); }

    // Table upkeep.
    void ClearCompletedCenterPiles();
    void ReshuffleWasteIfNeeded();
    void AfterMove() {
        ClearCompletedCenterPiles();
        ReshuffleWasteIfNeeded();
    }

    // End and score.
    bool NeedsDeal() const;
    bool IsHandOver() const;
    int GetHandWinner() const;
    int GetPayoffDifference() const;
    void ComputeHandScores();
    void ScoreHand();
    bool IsMatchOver() const;
    int GetMatchWinner() const;
    bool IsSeatComputer(int seat) const { return Host().IsPlayerAI(seat); }
    SpitePlayerRecord& Player(int seat) { return m_live.m_aPlayers[seat == 1 ? 1 : 0]; }
    const SpitePlayerRecord& Player(int seat) const { return m_live.m_aPlayers[seat == 1 ? 1 : 0]; }

    // Options and statistics of the signed-in player; the defaults without a block.
    SpiteGameData ReadGameData() const;
    void WriteGameData(const SpiteGameData& data);
    int GetSkillLevel() const { return ReadGameData().m_nSkillLevel; }
    void SetSkillLevel(int value);
    int GetCenterPileCount() const { return m_nCenterPiles; }
    void SetCenterPileCount(int value);
    int GetScoringMode() const { return ReadGameData().m_nScoringMode & 0xFF; }
    void SetScoringMode(int value);
    int GetGamesPerSet() const { return ReadGameData().m_nGamesPerSet & 0xFF; }
    void SetGamesPerSet(int value);
    int GetMatchTarget() const { return ReadGameData().m_nMatchTarget; }
    void SetMatchTarget(int value);
    int GetGamesPlayed() const { return ReadGameData().m_nGamesPlayed; }
    void SetGamesPlayed(int value);
    int GetGamesWon() const { return ReadGameData().m_nGamesWon; }
    void SetGamesWon(int value);
    int GetMatchesPlayed() const { return ReadGameData().m_nMatchesPlayed; }
    void SetMatchesPlayed(int value);
    int GetMatchesWon() const { return ReadGameData().m_nMatchesWon; }
    void SetMatchesWon(int value);
    static int GetPayoffPileSize() { return SPITE_PAYOFF_CAPACITY; }
    // The center-pile count is read from the profile once per hand, so that the rules never
    // read the profile inside a move.
    void RefreshOptions() { m_nCenterPiles = ReadGameData().m_nCenterPiles == 3 ? 3 : 4; }

    void DumpAllPiles() const;

private:
    CardGameHost* m_pHost = nullptr;
    SpiteStateBlock m_live;
    SpiteStateBlock m_snapshot;
    SpitePile m_aPiles[SPITE_NUM_PILES];
    int m_nCenterPiles = 4;
};
