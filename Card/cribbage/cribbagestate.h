// The whole position of a two-seat Cribbage game in one 884-byte record, and the rules of its
// play: the deal's bookkeeping, the crib, the starter and his heels, the pegging to 31 with go
// and the last card, points with the 121 cap, skunks and the seven-game match; and, in
// cribbagestatecount.cpp, the counting of hands and crib with muggins and quick counts. Runs
// without any display: it tells the table what changed through its hooks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cribbage/cribbagecounter.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagehooks.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int CRIBBAGE_NUM_PLAYERS = 2;
constexpr int CRIBBAGE_DEAL_SIZE = 6;
constexpr int CRIBBAGE_HAND_SLOTS = 10;
constexpr int CRIBBAGE_DECK_SIZE = 52;
constexpr int CRIBBAGE_CRIB_SLOTS = 5;
constexpr int CRIBBAGE_LINE_EVENTS = 10;
constexpr int CRIBBAGE_QUICK_ROWS = 5;
constexpr int CRIBBAGE_WINNING_SCORE = 121;
constexpr int CRIBBAGE_MAX_GAMES_WON = 7;
constexpr size_t CRIBBAGE_STATE_SIZE = 884;

// m_nStage: the turn flow's steps.
enum CribbageStage {
    CRIBBAGE_STAGE_NONE = 0,
    CRIBBAGE_STAGE_DEAL = 1,
    CRIBBAGE_STAGE_DISCARD = 2,
    CRIBBAGE_STAGE_CUT = 5,
    CRIBBAGE_STAGE_PLAY = 6,
    CRIBBAGE_STAGE_SCOREPLAY = 9,
    CRIBBAGE_STAGE_AFTERPLAY = 10,
    CRIBBAGE_STAGE_PEGPLAY = 11,
    CRIBBAGE_STAGE_COUNTNONDEALER = 12,
    CRIBBAGE_STAGE_COUNTDEALER = 13,
    CRIBBAGE_STAGE_MUGGINSHAND = 14,
    CRIBBAGE_STAGE_MUGGINSCRIB = 15,
    CRIBBAGE_STAGE_COUNTCRIB = 16,
    CRIBBAGE_STAGE_QUICKSTART = 17,
    CRIBBAGE_STAGE_QUICKHAND = 18,
    CRIBBAGE_STAGE_QUICKCRIB = 19,
    CRIBBAGE_STAGE_QUICKTOTALS = 20,
    CRIBBAGE_STAGE_QUICKDIALOG = 21,
    CRIBBAGE_STAGE_HANDOVER = 24,
    CRIBBAGE_STAGE_GAMEOVER = 25,
    CRIBBAGE_STAGE_MATCHOVER = 26,
};

// Line events queued for a seat's character.
enum CribbageLineEvent {
    CRIBBAGE_EVENT_HEELS = 1,
    CRIBBAGE_EVENT_FIFTEEN = 2,
    CRIBBAGE_EVENT_PAIR = 3,
    CRIBBAGE_EVENT_PAIRROYAL = 4,
    CRIBBAGE_EVENT_DOUBLEPAIRROYAL = 5,
    CRIBBAGE_EVENT_RUN3 = 6,  // to CRIBBAGE_EVENT_RUN3 + 4, a run of 7
    CRIBBAGE_EVENT_THIRTYONE = 11,
    CRIBBAGE_EVENT_GO = 12,
    CRIBBAGE_EVENT_LASTCARD = 13,
    CRIBBAGE_EVENT_SKUNK = 14,
    CRIBBAGE_EVENT_DOUBLESKUNK = 15,
    CRIBBAGE_EVENT_MUGGINS = 16,
    CRIBBAGE_EVENT_CLOSEWIN = 17,
    CRIBBAGE_EVENT_ZEROCOUNT = 19,
    CRIBBAGE_EVENT_BIGWIN = 20,
};

// Kinds of a quick-count entry.
enum CribbageEntryKind { CRIBBAGE_ENTRY_HAND = 0, CRIBBAGE_ENTRY_CRIB = 1 };

// One seat, 164 bytes.
struct CribbagePlayerState {
    uint8_t m_bHandFaceUp = 0;
    uint8_t m_bSaidGo = 0;
    uint8_t m_bPickedCribCards = 0;
    uint8_t m_bChoosingCrib = 0;
    uint8_t m_bChoosingPlay = 0;
    int32_t m_nScore = 0;
    int32_t m_aPegHoles[3] = {-1, -1, -1};
    int32_t m_aLineEvents[CRIBBAGE_LINE_EVENTS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t lineEventCount = 0;
    int32_t m_nReserved68 = 0;
    int32_t m_nReserved72 = 0;
    int32_t m_aCribRanks[2] = {};
    int32_t m_nTrack = 0;     // 0 inner, 1 outer
    int32_t m_nPegColor = 0;  // the first or second colour item
    int32_t m_nGamesWonCopy = 0;
    int32_t m_nGamesWon = 0;  // a skunk counts 2, a double skunk 3; at most 7
    int32_t m_nOpponentMinValue = 1;
    int32_t m_nLastPoints = 0;
    int32_t m_bScoredLastCard = 0;
    CardCode m_aHand[CRIBBAGE_HAND_SLOTS] = {};
    // The seat's hand has had its muggins entry (or quick-count entry) this hand; one per seat,
    // so that two humans each enter their own.
    uint8_t m_bHandMugginsDone = 0;
};

// The quick-count pass: what it started from, the counts it recorded and the human's entries.
struct CribbageQuickInfo {
    int16_t crib[4] = {-1, -1, -1, -1};
    int16_t hands[CRIBBAGE_NUM_PLAYERS][CRIBBAGE_DEAL_SIZE] = {};
    int32_t startScores[CRIBBAGE_NUM_PLAYERS] = {};
    uint8_t m_nReserved = 0;
    int32_t finalScoreSeats[CRIBBAGE_QUICK_ROWS] = {-1, -1, -1, -1, -1};
    int32_t finalScores[CRIBBAGE_QUICK_ROWS] = {-1, -1, -1, -1, -1};
    int32_t finalScoreCount = 0;
    uint8_t savedPlayer = 0;
    // The human's entered counts by kind (hand, crib) and seat; -1 none.
    int32_t entryPoints[2][CRIBBAGE_NUM_PLAYERS] = {{-1, -1}, {-1, -1}};
    int32_t entries[2] = {-1, -1};
    int32_t curGuess = 0;  // entries made in this pass
};

// The position; its 884-byte little-endian layout is the saved game.
struct CribbageGameState : CardStateBlock<CribbageGameState, CRIBBAGE_STATE_SIZE> {
    int32_t m_nMatchNumber = 0;
    int32_t m_nGameNumber = 0;
    int32_t m_nHandNumber = 0;
    int32_t m_nRound = 0;
    int32_t m_nDealer = 0;
    int32_t m_nCurrentPlayer = 0;
    uint8_t m_nReserved24 = 0;
    uint8_t m_bMatchEndShown = 0;
    uint8_t m_nReserved27 = 0;
    uint8_t m_bComputerReady = 0;
    int32_t m_nHandsThisGame = 0;
    uint8_t m_nReserved36 = 0;
    CardCode m_nStarter = EMPTY_CARD;
    CardCode m_aDealtHands[CRIBBAGE_NUM_PLAYERS][CRIBBAGE_DEAL_SIZE] = {};
    CardCode m_aDeck[CRIBBAGE_DECK_SIZE] = {};
    CardCode m_aCrib[CRIBBAGE_CRIB_SLOTS] = {};
    CardCode m_aPlayed[CRIBBAGE_PLAY_CARDS] = {};
    int32_t m_nSequenceCards = 0;
    int32_t count = 0;
    int32_t m_aPlayedRanks[CRIBBAGE_PLAY_CARDS] = {};
    CardCode m_aCribSelection[2] = {};
    CribbageCountParts m_count;  // the five breakdown bytes of the last count
    CribbagePegParts m_peg;      // the five breakdown bytes of the last pegging play
    int32_t m_nMugginsPegged = 0;
    uint8_t m_bHandMugginsDone = 0;  // some seat has made its hand's entry this hand
    uint8_t m_bCribMugginsDone = 0;
    uint8_t m_bCribShown = 0;
    int32_t m_nStage = CRIBBAGE_STAGE_NONE;
    uint8_t m_bQuickCountMode = 0;
    CribbageQuickInfo quickInfo;
    uint8_t m_bDealDone = 0;
    CribbagePlayerState players[CRIBBAGE_NUM_PLAYERS];
    int32_t m_nBoardStyle = 0;
    int32_t m_aShade[CRIBBAGE_PLAY_CARDS][2] = {};
    int32_t m_aShadePriority[CRIBBAGE_PLAY_CARDS] = {};
    uint8_t m_aShadeShown[CRIBBAGE_PLAY_CARDS] = {};

    // A saved block reads only what it saves back byte for byte.
    static constexpr bool kExactBytes = true;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record the rules cannot play on from: a stage,
    // seat, count, score, quick-count entry or games count out of range, a card outside the pack, a card in
    // two places, a gap in a hand, a card on the table before the deal, a dealt card away from its
    // seat's hand, tray, crib and played cards (or the deck not the forty undealt), or a count other
    // than the value of the cards played since the last go or 31.
    static bool IsUsable(const CribbageGameState& b);
};
extern template struct CardStateBlock<CribbageGameState, CRIBBAGE_STATE_SIZE>;

class CribbageState : public kivObject {
public:
    // The hooks answer the profile block (game 7), the seats and the table; null: quiet hooks,
    // South human and North a computer.
    explicit CribbageState(CribbageHooks* hooks = nullptr);

    CribbageHooks& Hooks() const;
    void SetHooks(CribbageHooks* hooks) { m_pHooks = hooks; }

    CribbageGameState gameState;

    static int OtherSeat(int seat) { return (seat + 1) % CRIBBAGE_NUM_PLAYERS; }
    static int GetCardValue(CardCode card) { return CribbageCounter::GetCardValue(card); }
    CribbagePlayerState& Player(int seat) { return gameState.players[IsSeat(seat) ? seat : 0]; }
    const CribbagePlayerState& Player(int seat) const { return gameState.players[IsSeat(seat) ? seat : 0]; }

    // Set-up.
    void Init();
    void NewMatch();
    void NewGame();
    void NewHand();
    void ChooseRandomDealer();
    void AdvanceDealer();
    bool IsAtStart() const;

    // Seats.
    bool IsHuman(int seat) const;
    bool IsComputer(int seat) const;
    int GetFirstHumanSeat() const;
    int GetComputerSeat() const;
    bool HasNoComputerSeat() const { return GetComputerSeat() == -1; }
    bool IsComputerDealer() const { return IsComputer(gameState.m_nDealer); }
    bool CanSeatTalk(int seat) const;
    bool IsHumanChoosingCrib() const;
    bool IsHumanChoosingPlay() const;
    bool GetPickedCribCards(int seat) const { return Player(seat).m_bPickedCribCards != 0; }
    bool HasComputerPickedCrib() const;
    int GetDealer() const { return gameState.m_nDealer; }
    int GetNonDealer() const { return OtherSeat(gameState.m_nDealer); }
    int GetCurrentPlayer() const { return gameState.m_nCurrentPlayer; }
    int GetStage() const { return gameState.m_nStage; }
    void SetStage(int stage) { gameState.m_nStage = stage; }

    // Cards.
    void AddCardToHand(int seat, CardCode card);
    void RemoveCardFromHand(int seat, CardCode card);
    void SortHand(CardCode* cards);
    CardCode* GetHand(int seat) { return Player(seat).m_aHand; }
    const CardCode* GetHand(int seat) const { return Player(seat).m_aHand; }
    int CountHandCards(int seat) const;
    const CardCode* GetComputerHand() const;
    void AddDealtCard(int seat, CardCode card);
    void ClearDealtHands();
    int GetCardOwner(CardCode card) const;
    void AddToCribSelection(CardCode card);
    void RemoveFromCribSelection(CardCode card);
    void AddCardToCrib(CardCode card);
    void RemoveCardFromCrib(CardCode card);

    // Play.
    void TurnStarter();
    bool CanPlay(int seat) const;
    bool CanPlayCard(CardCode card) const;
    void PlayCard(int seat, CardCode card);
    // Scores the last play for `seat`, records its parts and returns its points.
    int ScorePlay(int seat);
    void AfterPlayScored();
    void AfterPlay();
    // The current seat cannot play; true when a go point was given (the peg animation runs).
    bool Go();
    void StartNewSequence();
    void AdvanceTurn() { gameState.m_nCurrentPlayer = OtherSeat(gameState.m_nCurrentPlayer); }
    int CountPlayedCards() const;
    bool IsPlayOver() const;
    void GetTrickInfo(CribbageTrickInfo& ti) const;
    // Scores the last card of ti; with `seat` (not -1) the parts are recorded for that seat.
    int ScoreTrick(const CribbageTrickInfo& ti, int seat = -1);
    bool ScoredLastCard(int seat) const { return Player(seat).m_bScoredLastCard != 0; }
    void ClearPegBreakdown() { gameState.m_peg = CribbagePegParts(); }
    void SetCount(int value);

    // Scores and results.
    void AddScore(int seat, int points);
    int GetScore(int seat) const { return Player(seat).m_nScore; }
    bool WonGame(int seat) const { return Player(seat).m_nScore > 120; }
    bool IsGameWon() const { return WonGame(0) || WonGame(1); }
    int GetGameWinner() const;
    int GetSkunkLevel() const;
    void SetGamesWon(int seat, int numGamesWon);
    bool IsMatchOver() const;
    int GetMatchWinner() const;

    // Line events.
    void AddLineEvent(int seat, int event);
    int TakeLineEvent(int seat);
    void ClearLineEvents();

    // Counting (cribbagestatecount.cpp).
    int CountCards(int seat, const CardCode cards[CRIBBAGE_COUNT_CARDS], bool isCrib);
    // The seat's four played cards in playing order, then the starter.
    void CollectHand(int seat, CardCode cards[CRIBBAGE_COUNT_CARDS]) const;
    int CountHandOf(int seat);
    int CountCrib();
    void ScoreHand();
    void ScoreCrib();
    int ApplyMuggins(int realPoints, int claimedPoints);
    void UpdateQuickCountMode();
    bool QuickCountMode() const { return gameState.m_bQuickCountMode != 0; }
    void StartQuickCount();
    void AddQuickHandScore(int seat);
    void AddQuickCribScore();
    void EndQuickCount();
    // A human's quick-count entry for a hand (its seat) or the crib (the dealer); -1 none.
    void SetQuickEntry(int kind, int seat, int points);
    int GetQuickEntry(int kind, int seat) const;
    int CountScoreLines() const;
    void LogHand(const CardCode* cards) const;

    // The profile block of game 7, read and written on every call.
    CribbageGameData ReadGameData() const;
    void WriteGameData(const CribbageGameData& data);
    int GetSkillLevel() const { return ReadGameData().m_nSkillLevel; }
    void SetSkillLevel(int level);
    bool GetMuggins() const { return ReadGameData().m_bMuggins != 0; }
    void SetMuggins(bool on);
    int GetFirstDealer() const { return ReadGameData().m_nFirstDealer; }
    int GetCardSorting() const { return ReadGameData().m_nCardSorting; }
    void SetCardSorting(int sorting);
    bool IsSevenGameMatch() const { return ReadGameData().m_bSevenGameMatch != 0; }
    void SetSevenGameMatch(bool on);
    bool GetQuickCount() const { return ReadGameData().m_bQuickCount != 0; }
    void SetQuickCount(bool on);

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < CRIBBAGE_NUM_PLAYERS; }
    void ClearPlay();
    void RecordPegScore(int seat, const CribbagePegParts& parts);
    // The seat's hand or the crib is pegged, or judged against the human's entry.
    void PegCount(int seat, int points, int kind);
    template <class Change>
    void ChangeGameData(Change change) {
        CribbageGameData data = ReadGameData();
        change(data);
        WriteGameData(data);
    }

    CribbageHooks* m_pHooks = nullptr;
};
