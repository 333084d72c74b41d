// The whole position of a Crazy Eights game and every rules question about it. Runs without
// any display; the turn flow calls its operations in order, and the animations (or a headless
// stand-in) apply deals, plays and draws through it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class LogicalDeck;

constexpr int CRAZY_NUM_PLAYERS = 4;
// Every hand and pile holds up to one whole pack.
constexpr int CRAZY_PILE_SIZE = 52;
constexpr size_t CRAZY_SEAT_RECORD_SIZE = 156;
constexpr size_t CRAZY_STATE_BLOCK_SIZE = 908;
// A saved game holds the snapshot block.
constexpr size_t CRAZY_SAVED_GAME_SIZE = CRAZY_STATE_BLOCK_SIZE;
// Four passes in a row block the hand.
constexpr int CRAZY_PASSES_TO_BLOCK = 4;
// The discards go back onto the draw pile at most this often in a hand. Without a limit a hand
// in which nobody can follow anything but the eights that keep coming back never ends; with it
// the piles run dry, the seats pass and the hand is blocked.
constexpr int CRAZY_MAX_RESHUFFLES = 20;

enum CrazyDirection { CRAZY_FORWARD = 0, CRAZY_REVERSED = 1 };

// Kinds for GetSpecialValue.
enum CrazySpecialKind {
    CRAZY_RANK_WILD = 0,
    CRAZY_RANK_DRAWTWO = 1,
    CRAZY_RANK_SKIP = 2,
    CRAZY_RANK_DRAWFIVE = 3,
    CRAZY_SUIT_DRAWFIVE = 4,
    CRAZY_RANK_REVERSE = 5,
};

// Last event, for character speech.
enum CrazyEvent {
    CRAZY_EVENT_NONE = -1,
    CRAZY_EVENT_SUITNAMED = 0,
    CRAZY_EVENT_DREWSTUCK = 1,
    CRAZY_EVENT_DREWSTUCKLONG = 2,
    CRAZY_EVENT_PLAYABLEAFTERDRAWS = 3,
    CRAZY_EVENT_DRAWTWO = 4,
    CRAZY_EVENT_SKIP = 5,
    CRAZY_EVENT_DRAWFIVE = 6,
    CRAZY_EVENT_REVERSE = 7,
    CRAZY_EVENT_PASS = 8,
    CRAZY_EVENT_MAUMAUPASS = 9,
    CRAZY_EVENT_BLOCKED = 10,
    CRAZY_EVENT_HANDWON = 11,
};

// Status line message index; 9 to 15 are "draw 1 more" to "draw 7 more".
enum CrazyStatusMessage {
    CRAZY_STATUS_NONE = 0,
    CRAZY_STATUS_CHOOSESUIT = 1,
    CRAZY_STATUS_REVERSED = 2,
    CRAZY_STATUS_SKIPPED = 3,
    CRAZY_STATUS_DRAW2 = 4,
    CRAZY_STATUS_DRAW4 = 5,
    CRAZY_STATUS_DRAW6 = 6,
    CRAZY_STATUS_DRAW8 = 7,
    CRAZY_STATUS_DRAW5 = 8,
    CRAZY_STATUS_DRAWMORE = 8,  // + cards still to draw
    CRAZY_STATUS_WINS = 16,
    CRAZY_STATUS_TIE = 17,
};

// Why IsLegalPlay refused a card; the display shows the matching text.
enum CrazyIllegalReason {
    CRAZY_LEGAL = 0,
    CRAZY_ILLEGAL_MUSTDRAWPENALTY = 1,
    CRAZY_ILLEGAL_MUSTPLAY2 = 2,
    CRAZY_ILLEGAL_MUSTMATCH = 3,
    CRAZY_ILLEGAL_CHOOSESUIT = 4,
};

struct CrazySeatRecord {
    CardCode m_aHand[CRAZY_PILE_SIZE] = {};  // packed from the front
    int32_t m_nScore = 0;                    // total of the game
    int32_t m_nPreviousScore = 0;            // total before the last scored hand
    int32_t m_nPlayedInARow = 0;             // reward counter
    int8_t m_bHasDrawn = 0;                  // during this hand
    int32_t m_nLargestHand = 5;
    int8_t m_abNamedSuit[5] = {};       // by suit 1..4: named with a wild card, not played since
    int8_t m_abCouldNotFollow[5] = {};  // by suit 1..4: the up-card's suit at the last voluntary draw
    int32_t m_anReserved[5] = {};
};

// The position. Its 908-byte little-endian layout is what saved games hold.
struct CrazyStateBlock : CardStateBlock<CrazyStateBlock, CRAZY_STATE_BLOCK_SIZE> {
    int32_t m_nGamesStarted = 0;
    int32_t m_nHandNumber = 0;
    int32_t m_nDealer = 3;
    int32_t m_nCurrentSeat = 0;
    int32_t m_nChosenSuit = -1;  // -1 the up-card's suit, ANY_SUIT a suit is owed, 1..4 named
    // 0 none; -2..-8 a draw-two obligation; 1..7 cards still to draw; 101..105 a draw-five.
    int32_t m_nPenalty = 0;
    int32_t m_nDirection = CRAZY_FORWARD;
    int32_t m_nPasses = 0;
    int8_t m_bHumanActed = 0;
    int8_t m_nReserved33 = 0;
    CardCode m_nDrawnCard = EMPTY_CARD;          // Mau-Mau: the drawn card the seat may play
    CardCode m_aDrawPile[CRAZY_PILE_SIZE] = {};  // index 0 at the bottom
    int32_t m_nDrawTop = -1;
    CardCode m_aDiscardPile[CRAZY_PILE_SIZE] = {};  // the top card is the up-card
    int32_t m_nDiscardTop = -1;
    // Step flags of the turn flow.
    int8_t m_bStatisticsRecorded = 0;
    int8_t m_nReserved253 = 0;
    int8_t m_bThinkingPauseTaken = 0;
    int8_t m_bResultsShown = 0;
    int32_t m_nActiveSeat = -1;
    int32_t m_nLastEvent = CRAZY_EVENT_NONE;
    int32_t m_nEventSeat = -1;
    int32_t m_nDrawnThisTurn = 0;
    int32_t m_nTwosInARow = 0;
    int32_t m_nStatusMessage = CRAZY_STATUS_NONE;
    int8_t m_bAnnounce = 0;
    int8_t m_bHotSeatPromptNeeded = 0;
    int8_t m_bHotSeatPromptShown = 0;
    CrazySeatRecord m_aSeats[CRAZY_NUM_PLAYERS];

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record that holds a value the state cannot use (a
    // seat, suit, index or card out of range, a card twice, cards in the hands before the deal,
    // or after it a card missing or no up-card).
    static bool IsUsable(const CrazyStateBlock& b);
};
extern template struct CardStateBlock<CrazyStateBlock, CRAZY_STATE_BLOCK_SIZE>;

// What the rules state asks of the room beyond every card game's host (whose game block is
// the CRAZY_GAME_DATA_SIZE bytes of game 1). The room installs its own; the defaults seat four.
class CrazyStateHost : public virtual CardGameHost {
public:
    virtual bool IsPlayerEmpty(int seat) { return seat < 0 || seat >= CRAZY_NUM_PLAYERS; }
    // A random computer seat (at most 1000 draws); -1 when none is found.
    int GetRandomAIPlayer() override;
};

class CrazyState : public kivObject {
public:
    explicit CrazyState(CrazyStateHost* host = nullptr);

    // A null host goes back to the defaults of CrazyStateHost.
    void SetHost(CrazyStateHost* host) { m_pHost = host; }
    CrazyStateHost& Host() const;

    // The live block and its copy taken at the start of every step of the turn flow.
    CrazyStateBlock& Live() { return m_live; }
    const CrazyStateBlock& Live() const { return m_live; }
    const CrazyStateBlock& Snapshot() const { return m_snapshot; }
    void TakeSnapshot() { m_snapshot = m_live; }
    // The saved-game bytes: the snapshot.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // Restores the bytes into both blocks; false, and nothing changed, for a short or damaged blob.
    bool ReadSavedGame(const uint8_t* data, size_t size);

    // The Mau-Mau rule set (jacks wild, sevens draw two, eights skip, one draw a turn); off
    // unless a test flips the switch.
    static bool IsMauMauRules();
    static int GetSpecialValue(int kind);
    static const char* GetIllegalReasonKey(int reason);
    // The string key of a status message index; "" for 0, null for an unknown index.
    static const char* GetStatusMessageKey(int index);

    // Set-up and phases.
    void Init();
    void NewGame();
    void NewHand();
    // Cards each occupied seat is dealt: 7 with two players, else 5.
    int GetDealHandSize() const;
    // The end of the deal, once every hand holds its cards: the rest of the deck goes onto the
    // draw pile and its top card becomes the first up-card.
    void FinishDeal(LogicalDeck& deck);

    // Seats.
    bool IsSeatEmpty(int seat) const;
    int CountOccupiedSeats() const;
    int CountHumanSeats() const;
    bool IsCurrentSeatHuman() const;
    int GetCurrentPlayer() const { return m_live.m_nCurrentSeat; }
    // A seat outside 0..3 is refused and the current seat kept.
    void SetCurrentPlayer(int seat);
    int GetDealer() const { return m_live.m_nDealer; }
    int GetNextSeat(int seat, bool reversed) const;
    int GetNextSeatInDirection(int seat) const;
    const CardCode* GetHand(int seat) const;
    CardCode* GetHand(int seat);
    int CountCardsInHand(int seat) const;

    // Queries.
    bool IsGameOver() const;
    bool NeedsDeal() const { return m_live.m_nDrawTop < 0 && m_live.m_nDiscardTop < 0; }
    bool IsHandOver() const;
    int GetHandWinner() const;
    int GetGameWinner() const;
    bool HasGameWinner() const { return GetGameWinner() != -1; }
    bool IsGameWinnerHuman() const;
    int GetHandPoints(int seat) const;
    int GetCardPoints(CardCode card) const;
    int GetScore(int seat) const;
    CardCode GetUpcard() const;
    CardCode GetDiscard(int depth) const;
    bool IsInDiscardPile(CardCode card) const;
    int GetDrawPileCount() const { return m_live.m_nDrawTop + 1; }
    int GetDiscardCount() const { return m_live.m_nDiscardTop + 1; }
    CardCode PeekDrawPile() const;
    int GetDrawableCount() const;
    // The suit a card must match: the named suit, or the up-card's.
    int GetSuitInForce() const;
    int GetChosenSuit() const { return m_live.m_nChosenSuit; }
    int GetPenalty() const { return m_live.m_nPenalty; }
    int GetDirection() const { return m_live.m_nDirection; }
    bool HasNoLegalPlay() const;
    bool MustCurrentPlayerPass() const;
    // A seat may draw instead of playing, except under Mau-Mau while it holds a legal card.
    bool MayDraw() const;
    // Mau-Mau: the card just drawn that the seat may play or pass on; EMPTY_CARD when none.
    CardCode GetDrawnCard() const { return m_live.m_nDrawnCard; }
    // The seat's table position: with two players seat 1 sits at the top (2).
    int GetSeatPosition(int seat) const;
    // For the current seat; `reason` gets why a card is refused.
    bool IsLegalPlay(CardCode card, int* reason = nullptr) const;

    // Changes, for the current seat.
    CardCode DrawCard();
    void PlayCard(CardCode card);
    void SetChosenSuit(int suit);
    void Pass();
    // Mau-Mau: the seat passes on its drawn card.
    void PassMauMau();
    // What the play animation applies once the card has arrived: PlayCard, or DrawCard for
    // EMPTY_CARD. True when the turn passed to another seat.
    bool ApplyMove(CardCode card);
    void AdvanceTurn();
    void SetPenalty(int value);
    void ScoreHand();
    // Run after every play or draw; true when the discards went back onto the draw pile.
    bool ReshuffleDiscards();
    // The reshuffle option is on and this hand has not used up its reshuffles.
    bool CanReshuffle() const;
    int GetReshuffleCount() const { return m_nReshuffles; }
    void SortHands();
    void PushDrawPile(CardCode card);
    CardCode PopDrawPile();
    void PushDiscard(CardCode card);

    // Options, in the signed-in player's block of game 1.
    int GetGameType() const;
    bool IsVeryCrazy() const { return GetGameType() != CRAZY_GAMETYPE_NORMAL; }
    bool IsAutoDraw() const;
    bool IsReshuffleOn() const;
    int GetScoreTarget() const;
    int GetSkillLevel() const;
    void SetGameType(int type);
    void SetAutoDraw(bool on);
    void SetReshuffleOn(int on);
    void SetScoreTarget(int target);
    void SetSkillLevel(int level);

private:
    CrazyGameData ReadOptions() const;
    template <class Change>
    void WriteOptions(Change change);
    static bool IsValidSeat(int seat) { return seat >= 0 && seat < CRAZY_NUM_PLAYERS; }
    CrazySeatRecord& Current() { return m_live.m_aSeats[m_live.m_nCurrentSeat]; }
    const CrazySeatRecord& Current() const { return m_live.m_aSeats[m_live.m_nCurrentSeat]; }
    void SetEvent(int event, int seat);
    void SetHotSeatPrompt();

    CrazyStateHost* m_pHost = nullptr;
    CrazyStateBlock m_live;
    CrazyStateBlock m_snapshot;
    // Reshuffles in this hand; not saved, so a restored hand starts counting again.
    int m_nReshuffles = 0;
    // The options block as last read, and what it read as: the rules ask for options at every
    // card, and the block changes only when the player changes an option.
    mutable uint8_t m_aOptionBytes[CRAZY_GAME_DATA_SIZE] = {};
    mutable CrazyGameData m_readOptions;
    mutable bool m_bOptionsRead = false;
};
