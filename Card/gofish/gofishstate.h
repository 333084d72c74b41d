// The whole position of a Go Fish game and every rules question about it: hands, stock, books,
// whose turn it is and what is being asked. Runs without any display; the turn flow, the
// computer player and the table all ask it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/gofish/gofishgamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int GOFISH_NUM_PLAYERS = 4;
constexpr int GOFISH_MAX_HAND_SIZE = 40;  // slots of a hand array
constexpr int GOFISH_STOCK_SIZE = 32;
constexpr int GOFISH_DEAL_SIZE = 5;  // cards dealt to each seat, and drawn by a refill
constexpr int GOFISH_DECK_SIZE = 52;
constexpr int GOFISH_NUM_RANKS = 13;  // TWO to ACEHIGH
constexpr size_t GOFISH_STATE_BLOCK_SIZE = 512;

// Skill levels of the computer players.
constexpr int GOFISH_SKILL_POOR = 1;
constexpr int GOFISH_SKILL_EXPERT = 3;

enum GoFishGameStage {
    GOFISH_GS_DEALING = 0,
    GOFISH_GS_DEALT = 1,
    GOFISH_GS_CHECKING_BOOKS = 2,
    GOFISH_GS_ASKING_FOR_CARDS = 3,
    GOFISH_GS_GO_FISH = 4,
    GOFISH_GS_FISHING = 5,
    GOFISH_GS_WAITING_FOR_GO_FISH = 6,
    GOFISH_GS_REFILLED = 7,
    GOFISH_GS_REFILLING_HAND = 8,
    GOFISH_GS_GAME_OVER = 9,
    GOFISH_GS_STANDINGS = 10,
};

struct GoFishSeatRecord {
    CardCode m_aHand[GOFISH_MAX_HAND_SIZE] = {};  // compact: cards first, EMPTY_CARD after
    int8_t m_nBooks = 0;
    int32_t m_nTurnBooks = 0;  // books laid down during the seat's current turn
    // By the other seat: cards taken from it by this seat's last successful request.
    int32_t m_aCardsTakenFrom[GOFISH_NUM_PLAYERS] = {};
};

// The position. Its 512-byte little-endian layout is what saved games hold.
struct GoFishStateBlock : CardStateBlock<GoFishStateBlock, GOFISH_STATE_BLOCK_SIZE> {
    int32_t m_nGameCount = 0;
    int32_t m_nHandCount = 0;
    int32_t m_nTurnCount = 0;
    uint8_t m_bFreshGame = 0;
    int8_t m_nDealer = 0;
    int8_t m_nCurrentPlayer = 0;
    int8_t m_nChosenPlayer = -1;
    int8_t m_nChosenCardIndex = -1;
    CardCode m_aStock[GOFISH_STOCK_SIZE] = {};  // in drawing order
    int8_t m_nStockPosition = 0;                // next card to draw, 0 to 32
    int32_t m_nStage = GOFISH_GS_DEALING;
    int32_t m_nPreviousStage = GOFISH_GS_DEALING;
    uint8_t m_bDrewAskedRank = 0;
    GoFishSeatRecord m_aSeats[GOFISH_NUM_PLAYERS];

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record that holds a value the state cannot use
    // (a seat, index, stock position, stage, counter or card out of range, a hand that is not
    // compact, a card twice, an empty stock slot still to draw after the deal, or a pack the
    // hands, the stock and the books do not make whole).
    static bool IsUsable(const GoFishStateBlock& b);
};
extern template struct CardStateBlock<GoFishStateBlock, GOFISH_STATE_BLOCK_SIZE>;

// What the rules state asks of the room beyond every card game's host (whose game block is
// the GOFISH_GAME_DATA_SIZE bytes of game 2). The room installs its own.
class GoFishStateHost : public virtual CardGameHost {
public:
    // Player slot 0 is a human (type 2 or 3).
    virtual bool IsFirstPlayerHuman() { return true; }
    // Whether the seat's character can talk; no host lets one.
    bool CanCharacterTalk(int seat) override { return false; }
    // A new hand: the computer player forgets what the last one showed.
    virtual void ClearAIMemory() {}
};

class GoFishState : public kivObject {
public:
    explicit GoFishState(GoFishStateHost* host = nullptr) : m_pHost(host) {}

    // A null host goes back to the defaults of GoFishStateHost.
    void SetHost(GoFishStateHost* host) { m_pHost = host; }
    GoFishStateHost* GetHost() const { return m_pHost; }

    // The live block every operation works on, and the snapshot a saved game stores.
    GoFishStateBlock& Live() { return m_live; }
    const GoFishStateBlock& Live() const { return m_live; }
    const GoFishStateBlock& Snapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_live; }

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void NextTurn();

    // Seats.
    static int GetSeatAtPosition(int position);
    static int GetPositionOfSeat(int seat);
    static int GetNextSeat(int seat) { return (seat + 1) % GOFISH_NUM_PLAYERS; }
    int GetCurrentPlayer() const { return m_live.m_nCurrentPlayer; }
    void SetCurrentPlayer(int newPlayer);
    int GetDealer() const { return m_live.m_nDealer; }
    void SetDealer(int dealer);
    bool IsPlayerHuman(int seat) const;
    bool IsCurrentPlayerHuman() const { return IsPlayerHuman(GetCurrentPlayer()); }
    bool IsPlayerAI(int seat) const;
    bool CanPlayerSpeak(int seat) const;

    // The current player's request.
    int GetChosenPlayer() const { return m_live.m_nChosenPlayer; }
    void SetChosenPlayer(int seat);
    int GetChosenCardIndex() const { return m_live.m_nChosenCardIndex; }
    void SetChosenCardIndex(int index);
    // The rank of the chosen card; 0 while none is chosen.
    int GetChosenRank() const;

    // Hands. Positions out of range are reported: a read gives EMPTY_CARD, a write is ignored.
    CardCode* GetHand(int seat);
    const CardCode* GetHand(int seat) const;
    CardCode GetHandCard(int seat, int index) const;
    void SetHandCard(int seat, int index, CardCode card);
    int GetPlayerHandSize(int seat) const;
    int GetCardsInHands() const;
    // The displays and the computer player rely on hands sorted by rank, then suit.
    void SortHand(int seat);
    bool FindFourOfAKind(int* i1, int* i2, int* i3, int* i4) const;
    int FindRankCards(int seat, int rank, int* i1, int* i2, int* i3) const;
    void RemoveCards(int seat, int i1, int i2, int i3, int i4);
    void AddCards(int seat, CardCode c1, CardCode c2, CardCode c3);
    void CompactHand(int seat);

    // Books and counters.
    int GetBookCount(int seat) const;
    void SetBookCount(int seat, int n);
    int GetTurnBookCount(int seat) const;
    void SetTurnBookCount(int seat, int n);
    int GetCardsTakenFrom(int p, int fromPlayer) const;
    void SetCardsTakenFrom(int p, int fromPlayer, int n);
    int GetGameCount() const { return m_live.m_nGameCount; }
    void SetGameCount(int n) { m_live.m_nGameCount = n; }
    int GetHandCount() const { return m_live.m_nHandCount; }
    void SetHandCount(int n) { m_live.m_nHandCount = n; }
    int GetTurnCount() const { return m_live.m_nTurnCount; }
    void SetTurnCount(int n) { m_live.m_nTurnCount = n; }

    // Stock.
    CardCode* GetStock() { return m_live.m_aStock; }
    const CardCode* GetStock() const { return m_live.m_aStock; }
    CardCode GetStockCard(int pos) const;
    void SetStockCard(int pos, CardCode card);
    int GetStockPosition() const { return m_live.m_nStockPosition; }
    void SetStockPosition(int pos);
    void AdvanceStockPosition();
    bool IsStockAvailable() const;
    // The next card of the stock; EMPTY_CARD, reported, when the stock is exhausted.
    CardCode DrawFromStock();

    // Stage.
    int GetGoFishGameStage() const { return m_live.m_nStage; }
    int GetPreviousStage() const { return m_live.m_nPreviousStage; }
    void SetGoFishGameStage(int stage, bool rememberPrevious);
    void SetDrewAskedRank(bool drew) { m_live.m_bDrewAskedRank = drew ? 1 : 0; }
    bool DrewAskedRank() const;
    bool IsFreshGame() const { return m_live.m_bFreshGame != 0; }
    void SetFreshGame(bool fresh) { m_live.m_bFreshGame = fresh ? 1 : 0; }

    // Queries on the game.
    bool IsOpeningRound() const { return m_live.m_nTurnCount <= GOFISH_NUM_PLAYERS; }
    bool IsHandOver() const;
    bool IsGameOver() const { return IsHandOver(); }
    // The hint message id of the situation; `busy` is the turn flow's busy flag.
    int GetHintId(bool busy) const;
    int GetLeadingSeat(bool includeHumans) const;
    int GetWinner(bool includeHumans) const { return GetLeadingSeat(includeHumans); }
    bool IsTie() const;
    bool IsSoleLeader(int seat) const;
    bool IsSoleLast(int seat) const;
    bool DidHumanWin(bool countTies) const;
    bool DidHumanWinGame(bool countTies) const;
    // The result line of a finished game; null while the game goes on. The text stays valid
    // until the next call.
    const char* GetResultText() const;

    // Options, in the signed-in player's block of game 2.
    int GetSkill() const;
    void SetSkill(int newSkill);

private:
    GoFishStateHost& Host() const { return HostOrDefault(m_pHost); }
    static bool IsSeat(int seat) { return seat >= 0 && seat < GOFISH_NUM_PLAYERS; }
    // The seat's record; null, reported, for a value that is not a seat.
    GoFishSeatRecord* Seat(int seat);
    const GoFishSeatRecord* Seat(int seat) const;

    GoFishStateHost* m_pHost = nullptr;
    GoFishStateBlock m_live;
    GoFishStateBlock m_snapshot;
};
