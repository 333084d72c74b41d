// The whole position of a two-handed Rummy 500 game and every action a seat takes on its turn:
// the stock draw, the pick of one or several discards, melds and lay-offs on any meld, the
// discard, the pass and the take-backs of the turn. Also the meld tests, the card values, the
// hand-end scores and the discard-pile pick test. Runs without any display; the turn flow, the
// computer player and the animations drive it and the room saves its block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/rummy500/rummycardlocations.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummyhandscore.h"
#include "Card/rummy500/rummyhooks.h"
#include "Card/rummy500/rummymeld.h"
#include "Card/rummy500/rummymovelist.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class RummyGame;

constexpr int RUMMY_DEAL_SIZE = 13;
constexpr int RUMMY_FULL_HAND_SIZE = 52;
constexpr size_t RUMMY_STATE_BLOCK_SIZE = 1972;
constexpr int RUMMY_MELD_ROWS = 2;
constexpr int RUMMY_MELD_COLUMNS = 10;

// The events the computer character may remark on.
enum RummyEvent {
    RUMMY_EVENT_NONE = -1,
    RUMMY_EVENT_PASS = 0,
    RUMMY_EVENT_HAND_WON = 2,
    RUMMY_EVENT_GAME_WON = 3,
    RUMMY_EVENT_BIG_MOVE = 5,
    RUMMY_EVENT_THREE_ACES = 11,
};

struct RummyPlayerRecord {
    int32_t m_nReserved0 = 0;
    int32_t m_aReserved4[2] = {};
    int32_t m_nTotal = 0;  // meld points count the moment they score
    int32_t m_nMeldPoints = 0;
    int32_t m_nPreviousTotal = 0;
    int32_t m_nReserved24 = 0;
    uint8_t m_bTookOrMelded = 0;
    // This turn laid a card the move list had no room for: single take-backs stop.
    uint8_t m_bMovesFull = 0;
    uint8_t m_bHasDrawn = 0;
    uint8_t m_bHasPassed = 0;
    uint8_t m_bDoneMelding = 0;
    uint8_t m_bDrewFromStock = 0;
    // The deepest card taken from the pile this turn; it must be on a meld before the discard.
    CardCode m_nDiscardStarter = EMPTY_CARD;
    int32_t m_nNumTaken = 0;
    CardCode m_aHand[RUMMY_FULL_HAND_SIZE] = {};
    // Cards of the hand the other seat saw arrive.
    CardCode m_aKnownCards[RUMMY_FULL_HAND_SIZE] = {};
    CardCode m_aDiscarded[RUMMY_FULL_HAND_SIZE] = {};
    CardCode m_nLastDrawn = EMPTY_CARD;
};

// The position. Its 1,972-byte little-endian layout is the room's saved game.
struct RummyStateBlock : CardStateBlock<RummyStateBlock, RUMMY_STATE_BLOCK_SIZE> {
    RummyStateBlock();

    int32_t m_nGameNumber = 0;
    int32_t m_nHandNumber = 0;
    int32_t m_nTurnNumber = 0;
    int32_t m_nDealer = 0;
    uint8_t m_bDealing = 0;
    int32_t m_nCurrentPlayer = 0;
    int32_t m_nActivePlayer = -1;
    uint8_t m_bDealPending = 0;
    int32_t m_nPendingEvent = RUMMY_EVENT_NONE;
    int32_t m_nEventPlayer = -1;
    CardCode m_aStock[RUMMY_PILE_SIZE] = {};  // top last
    CardCode m_aDiscards[RUMMY_PILE_SIZE] = {};
    CardCode m_nFirstUpCard = EMPTY_CARD;
    CardCode m_aMelds[RUMMY_MAX_MELDS][RUMMY_MELD_SIZE] = {};
    int32_t m_aMeldSlots[RUMMY_MAX_MELDS][2];  // row, column; -1, -1 for an empty meld
    RummyMoveList m_moves;
    uint8_t m_bStandingsShown = 0;
    uint8_t m_bGameOverDone = 0;
    uint8_t m_bHandOverDone = 0;
    uint8_t m_bThinkPauseDone = 0;
    uint8_t m_bThreeAcesSaid = 0;
    RummyHandScore m_scores;
    RummyPlayerRecord m_aPlayers[RUMMY_NUM_PLAYERS];

    // A saved block reads only what it saves back byte for byte.
    static constexpr bool kExactBytes = true;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a position the rules cannot play on from: a seat,
    // counter, event or flag out of range, a card code outside the pack or after the end of its
    // array, a card twice across stock, pile, hands and melds, more than 52 cards, or a meld slot
    // out of range or not matching its meld.
    static bool IsUsable(const RummyStateBlock& b);
};
extern template struct CardStateBlock<RummyStateBlock, RUMMY_STATE_BLOCK_SIZE>;

class RummyState : public kivObject {
public:
    explicit RummyState(RummyHooks* hooks = nullptr);

    void SetHooks(RummyHooks* hooks) { m_pHooks = hooks; }
    RummyHooks& Hooks() const;
    // The flow whose end-of-turn reward check a human discard runs.
    void SetGame(RummyGame* game) { m_pGame = game; }

    RummyStateBlock& Block() { return m_block; }
    const RummyStateBlock& Block() const { return m_block; }
    const RummyStateBlock& TurnSnapshot() const { return m_snapshot; }
    RummyPlayerRecord& Player(int seat) { return m_block.m_aPlayers[seat & 1]; }
    const RummyPlayerRecord& Player(int seat) const { return m_block.m_aPlayers[seat & 1]; }

    // The saved-game bytes.
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_block.Write(data, size); }
    // False, and nothing changed, for a short or damaged block. The restored position is also the
    // turn's snapshot: a take-back of the whole turn returns to it.
    bool ReadSavedGame(const uint8_t* data, size_t size);

    static int Opponent(int seat) { return (seat + 1) % RUMMY_NUM_PLAYERS; }
    static bool IsSeat(int seat) { return seat >= 0 && seat < RUMMY_NUM_PLAYERS; }

    // Life cycle.
    void Init();
    void ChooseDealer();
    bool IsUntouched() const;
    void NewGame();
    void NewHand();
    void TurnUpFirstDiscard();
    void NextTurn();
    bool IsHandOver() const;
    int GetGameWinner() const { return m_block.m_scores.GetGameWinner(); }
    int GetHandWinner() const { return m_block.m_scores.GetHandWinner(); }
    bool IsGameOver() const { return m_block.m_scores.IsGameOver(); }
    // The hand-end scores, once the hand is over; then written into the totals after the
    // standings.
    void ComputeScores();
    void ApplyScores();

    // Queries.
    int GetCurrentPlayer() const { return m_block.m_nCurrentPlayer; }
    int GetDealer() const { return m_block.m_nDealer; }
    int CountHand(int seat) const { return CountPackedCards(Player(seat).m_aHand, RUMMY_FULL_HAND_SIZE); }
    int CountStock() const { return CountPackedCards(m_block.m_aStock, RUMMY_PILE_SIZE); }
    int CountDiscards() const { return CountPackedCards(m_block.m_aDiscards, RUMMY_PILE_SIZE); }
    CardCode GetTopDiscard() const;
    bool CanPass(int seat) const;
    bool MustPass(int seat) const;
    int FindDiscard(CardCode card) const;
    int GetDiscardTakeCount(CardCode card) const;
    CardCode GetDiscardNear(CardCode card, int offset) const;
    void GetHandWithDiscards(int seat, int index, CardCode* out) const;
    bool CanUndoMelds(int seat) const;
    bool HasMeldedThisTurn(int seat) const { return CanUndoMelds(seat); }
    bool IsStarterMelded() const;
    // The pick test for seat 0 at the card's index; false when the card is not in the pile.
    bool CanTakeDiscard(CardCode card) const;
    bool CanTakeDiscardAt(int index) const;
    bool IsPlayerHuman(int seat) const { return Hooks().IsPlayerHuman(seat); }
    bool IsPlayerAI(int seat) const { return Hooks().IsPlayerAI(seat); }

    // Actions of the current seat. A draw, pick or discard for another seat asserts and changes
    // nothing; each does nothing once the hand is over.
    void DrawFromStock(int seat);
    void TakeDiscards(int seat, CardCode card);
    void MeldCard(int meld, CardCode card);
    void AddMeld(const CardCode* cards);
    void PlayMove(const RummyMoveList& moves, int index);
    void RemoveFromMeld(int meld, CardCode card);
    void ClearMelds();
    void Discard(int seat, CardCode card);
    void Pass();
    void UndoTurn();
    void UndoLastMeld();

    // Meld slots on the table: two rows of ten.
    int ChooseMeldSlot(int* row, int* column) const;
    int CountRowCards(int row) const;
    int FindMeldAtSlot(int row, int column) const;

    // Meld tests, with the options of the profile block.
    static bool IsSet(const CardCode* cards) { return RummyMeld::IsSetCards(cards); }
    bool IsRun(const CardCode* cards) const;
    bool IsSetWith(const CardCode* cards, CardCode card) const;
    bool IsRunWith(const CardCode* cards, CardCode card) const;
    bool IsMeldWith(const CardCode* cards, CardCode card) const;
    bool CanLayOffOn(int meld, CardCode card) const;
    bool CanLayOff(CardCode card) const;
    bool AreMeldsValid() const;
    bool IsCardInMelds(CardCode card) const;
    static bool CanFormRun(const CardCode* cards, CardCode card);
    static bool CanMeldFromHand(const CardCode* hand, CardCode card);
    bool CanAddToNewMeld(const CardCode* hand, CardCode card, const CardCode* meld) const;
    bool CanCompleteRun(const CardCode* p, const CardCode* q) const;
    static bool CollectRank(const CardCode* cards, int rank, CardCode* out);
    static int CountRank(const CardCode* cards, int rank);
    static int CountSuit(const CardCode* cards, int suit);
    static bool IsValidRank(int rank) { return rank >= 1 && rank <= ACEHIGH; }
    static int StepRank(CardCode card, int steps);
    const CardCode* GetMeld(int index) const { return m_block.m_aMelds[index]; }
    int GetMeldSize(int index) const { return RummyMeld::CountCards(m_block.m_aMelds[index]); }
    int CountMelds() const;
    int FindFreeMeld() const;
    static void SortMeld(CardCode* cards) { RummyMeld::SortCards(cards); }
    // The table's melds as a working copy.
    void CopyMelds(RummyMeldSet& out) const;

    // Values.
    int GetCardValue(CardCode card) const;
    int GetMeldCardValue(int meld, CardCode card) const { return GetMeldCardValueOf(GetMeld(meld), card); }
    int GetMeldCardValueOf(const CardCode* meld, CardCode card) const;
    int GetMeldValue(int meld) const;
    int GetCardsValue(const CardCode* cards) const;
    int GetSetValue(int rank) const;

    // The pick test: whether the seat whose hand is `computerPicks` (false seat 0, true seat 1)
    // may take the card at `index` of `pile` and everything above it, from what `table` says of
    // the position before the pick. The table comes back unchanged.
    bool takeDis(bool computerPicks, const RummyCardList& pile, int index, RummyCardLocations& table) const;

    // Options and statistics, in the signed-in player's block of game 19, read on every call.
    RummyGameData ReadGameData() const;
    void WriteGameData(const RummyGameData& data);
    bool IsTopDiscardMustMeld() const { return ReadGameData().m_bTopDiscardMustMeld != 0; }
    bool IsPassOnEmptyStock() const { return ReadGameData().m_bPassOnEmptyStock != 0; }
    bool IsWinnerAddsPoints() const { return ReadGameData().m_bWinnerAddsPoints != 0; }
    bool IsLowCardsFive() const { return ReadGameData().m_bLowCardsFive != 0; }
    bool IsAceAtBothEnds() const { return ReadGameData().m_bAceAtBothEnds != 0; }
    bool IsWarnBadPick() const { return ReadGameData().m_bWarnBadPick != 0; }

    // Card text such as "AH,5H,2S," into card codes, EMPTY_CARD after the last.
    static void ParseCardText(CardCode* out, int capacity, const char* text);
    static void LogCards(const CardCode* cards, int capacity);

private:
    // The checks a draw, pick or discard starts with.
    bool CanAct(int seat) const;
    void SortHands();
    void LogMelds() const;

    RummyHooks* m_pHooks = nullptr;
    RummyGame* m_pGame = nullptr;
    RummyStateBlock m_block;
    RummyStateBlock m_snapshot;
};
