// The whole position of a Pitch game and every rules question about it: the deal, the bids with
// the smudge and the dealer options, trump named by the first card, the tricks, the four points
// (High, Low, Jack, Game) and the scores. Runs without any display; the turn flow drives it and
// the room saves its blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/pitch/pitchgamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"
#include "shell/card/cardset.h"

constexpr int PITCH_NUM_PLAYERS = 4;
constexpr int PITCH_HAND_SIZE = 6;
constexpr int PITCH_NUM_TRICKS = 6;
constexpr int PITCH_TAKEN_SIZE = 24;
constexpr int PITCH_BID_SMUDGE = 5;
constexpr size_t PITCH_STATE_BLOCK_SIZE = 384;
// A saved game holds the live block and then the hand-start block.
constexpr size_t PITCH_SAVED_GAME_SIZE = 2 * PITCH_STATE_BLOCK_SIZE;
// A history line of the trick review.
constexpr int PITCH_LINE_SIZE = 128;
// The largest winning score: scoring stops at the point that reaches the winning score, so no
// score goes past it.
constexpr int PITCH_MAX_WINNING_SCORE = 21;

enum PitchSeatNumber { PITCH_SOUTH = 0, PITCH_WEST = 1, PITCH_NORTH = 2, PITCH_EAST = 3 };

// Why IsLegalPlay refused a card; the display shows the matching text.
enum PitchIllegalReason {
    PITCH_LEGAL = 0,
    PITCH_ILLEGAL_FOLLOWSUITORTRUMP = 1,
    PITCH_ILLEGAL_FOLLOWTRUMP = 2,
    PITCH_ILLEGAL_FOLLOWSUIT = 3,
};

// The last event, for the characters' remarks.
enum PitchEvent {
    PITCH_EVENT_NONE = -1,
    PITCH_EVENT_BID = 0,
    PITCH_EVENT_ALLPASSED = 1,
    PITCH_EVENT_TRUMP = 2,
    PITCH_EVENT_SET = 3,
    PITCH_EVENT_MADE = 4,
    PITCH_EVENT_TRICK = 5,
    PITCH_EVENT_GAMEOVER = 6,
};

struct PitchSeat {
    int8_t m_cScore = 0;  // may go below zero
    int8_t m_cBid = -1;   // -1 not yet bid, 0 pass, 2..4, 5 smudge
    CardCode m_wTrickCard = EMPTY_CARD;
    CardCode m_awHand[PITCH_HAND_SIZE] = {};     // packed from the front
    CardCode m_awTaken[PITCH_TAKEN_SIZE] = {};   // four per trick won, in collection order
    CardCode m_awPlayed[PITCH_NUM_TRICKS] = {};  // the card of trick 1..6
    uint8_t m_abShowedOut[5] = {};               // suits 1..4: neither followed nor trumped
};

// The position. Its 384-byte little-endian layout is what saved games hold.
struct PitchStateBlock : CardStateBlock<PitchStateBlock, PITCH_STATE_BLOCK_SIZE> {
    int32_t m_nGameCount = 0;
    int32_t m_nHandNumber = 0;
    int8_t m_cTrickNumber = 0;  // 0 before the deal, 1 bidding and trick 1, 2..6, 7 after trick 6
    int8_t m_cDealer = 0;
    int8_t m_cLeader = 1;
    int8_t m_cTrump = 0;              // 0 until the first card of the hand
    int8_t m_acSuitLedCount[5] = {};  // suits 1..4: completed tricks led with it
    // Step flags of the turn flow.
    uint8_t m_bHandScored = 0;
    uint8_t m_bGameOverHandled = 0;
    uint8_t m_bTrickSwept = 0;
    uint8_t m_bBidPaused = 0;
    uint8_t m_bPlayPaused = 0;
    uint8_t m_bSmudgeRemarkMade = 0;
    uint8_t m_bStandingsShown = 0;
    int32_t m_nTurnSeat = -1;
    int32_t m_nHighWinner = -1;
    int32_t m_nLowWinner = -1;
    int32_t m_nJackWinner = -1;
    int32_t m_nGameWinner = -1;
    int32_t m_nLastEvent = PITCH_EVENT_NONE;
    int32_t m_nLastEventSeat = -1;
    uint8_t m_bSouthOvercalled = 0;
    uint8_t m_bSouthBid = 0;
    PitchSeat m_aSeat[PITCH_NUM_PLAYERS];

    // A saved block reads only what it saves back byte for byte.
    static constexpr bool kExactBytes = true;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record the rules cannot play on from: a seat, trick
    // number, suit, bid, flag, event, score or card out of range, a pack not whole
    // (HoldsWholePack) or step flags out of place (HasStepsInPlace).
    static bool IsUsable(const PitchStateBlock& b);
    // The turn flow's step flags and counts agree with the trick: the bids so far run from the
    // dealer round and the cards on the table from the leader round, play only once the bidding
    // is over; a bid pause only while a bid is awaited, a play pause only while a card is; the
    // sweep only with the trick's four cards on the table; the taken piles hold the tricks done
    // and the one swept; the suits led count the tricks done;
    // the hand's scoring, standings and game end only once it is over.
    static bool HasStepsInPlace(const PitchStateBlock& b);
    // Before the deal: trump, bids, suit counts, winners, turn and step flags as a new hand
    // starts them.
    static bool IsFreshHand(const PitchStateBlock& b);
    // The 24 dealt cards lie in the hands and the seats' played lists, each once and six a
    // seat as the trick number has it; the cards played lie in the taken piles, each once, or on
    // the table. Nothing is counted before the deal.
    static bool HoldsWholePack(const PitchStateBlock& b);
};
extern template struct CardStateBlock<PitchStateBlock, PITCH_STATE_BLOCK_SIZE>;

// Not an engine object: a plain class without virtual members.
class PitchState {
public:
    // The host answers the profile block (game 6), the seats, the names and the room's modes;
    // null: the defaults of CardGameHost.
    explicit PitchState(CardGameHost* host = nullptr);

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const;

    // The three copies of the position.
    PitchStateBlock& Live() { return m_live; }
    const PitchStateBlock& Live() const { return m_live; }
    PitchStateBlock& HandStart() { return m_handStart; }
    const PitchStateBlock& HandStart() const { return m_handStart; }
    const PitchStateBlock& Stash() const { return m_stash; }

    // The saved-game bytes: live block, then hand-start block.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and nothing changed, for a short or damaged blob, or a hand-start block that does
    // not start the live block's hand (StartsTheHand).
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // The hand-start block is the live hand's start: the same game, hand and dealer, no bid, the
    // scores as they were, or moved by the hand's points once it is scored (short of them only
    // where the game's winning score stopped the scoring).
    static bool StartsTheHand(const PitchStateBlock& start, const PitchStateBlock& live);
    // The one check of a saved position, the live block and the hand-start block under the
    // options (PitchSavedGame): each block usable, the hand-start block the live hand's start,
    // no score past the winning score, or at it before the hand is scored.
    static bool IsSavedPosition(const PitchStateBlock& live, const PitchStateBlock& start,
                                const PitchGameData& options);

    static int NextSeat(int seat) { return (seat + 1) % PITCH_NUM_PLAYERS; }
    static int AcrossSeat(int seat) { return (seat + 2) % PITCH_NUM_PLAYERS; }
    static bool IsSeat(int seat) { return seat >= 0 && seat < PITCH_NUM_PLAYERS; }

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void ClearTrick();
    // Restarts the hand from the hand-start block, the live block kept in the stash: the bids
    // (unless trick 1 is rebid) and the tricks before `trick` are played again.
    void ReplayToTrick(int trick, bool rebid);
    void EndReplay();

    // Plain reads of the live block.
    int GetTrickNumber() const { return m_live.m_cTrickNumber; }
    int GetDealer() const { return m_live.m_cDealer; }
    int GetLeader() const { return m_live.m_cLeader; }
    int GetTrump() const { return m_live.m_cTrump; }
    int GetHandNumber() const { return m_live.m_nHandNumber; }
    int GetBid(int seat) const { return IsSeat(seat) ? m_live.m_aSeat[seat].m_cBid : -1; }
    int GetScore(int seat) const { return IsSeat(seat) ? m_live.m_aSeat[seat].m_cScore : 0; }
    int GetSuitLedCount(int suit) const;
    bool HasShownOut(int seat, int suit) const;
    CardCode GetPlayerCardPlayed(int seat) const;
    const CardCode* GetHand(int seat) const { return m_live.m_aSeat[IsSeat(seat) ? seat : 0].m_awHand; }
    CardCode* GetHand(int seat) { return m_live.m_aSeat[IsSeat(seat) ? seat : 0].m_awHand; }
    const CardCode* GetTaken(int seat) const { return m_live.m_aSeat[IsSeat(seat) ? seat : 0].m_awTaken; }

    // Turn order. GetNextBidder copies the live block to the hand-start block when the first
    // bidder of a freshly dealt hand is asked for.
    int GetCurrentPlayer() const;
    bool IsCurrentPlayerHuman() const;
    int GetNextBidder();
    int FindNextBidder() const;
    int GetNextPlayer() const;
    bool IsBiddingOver() const { return FindNextBidder() == -1; }
    bool AllPassed() const { return IsBiddingOver() && GetHighestBid() == 0; }
    bool IsTrickStarted() const;
    bool IsTrickComplete() const { return GetNextPlayer() == -1; }
    bool HasCompletedTrick() const { return m_live.m_cTrickNumber > 1; }
    bool IsHandOver() const { return AllPassed() || m_live.m_cTrickNumber > PITCH_NUM_TRICKS; }
    bool IsGameOver() const;
    int GetMatchWinner() const;
    bool IsGameUnstarted() const;

    // Bidding.
    int GetHighestBid() const;
    int GetHighBidder() const;
    bool IsLegalBid(int bid) const;
    void SetBid(int seat, int bid, bool record);

    // Play.
    bool IsLegalPlay(int seat, CardCode card, int* reason) const;
    // The cards of the seat's hand, in hand order, that IsLegalPlay takes for the seat when it is
    // current (none when it is not), worked out in one pass; their count.
    int GetLegalPlays(int seat, CardCode legal[PITCH_HAND_SIZE]) const;
    void PlayCard(int seat, CardCode card, bool record);
    int GetTrickWinner() const;
    // The last trick's collection also orders every taken pile by trump.
    void CollectTrick(int winner);
    int GetLedSuit() const;
    bool TrickHasPointCard() const { return CountTrickPointCards() > 0; }
    bool TrickHasSeveralPointCards() const { return CountTrickPointCards() > 1; }
    bool IsCardTaken(CardCode card) const;
    bool IsCardInTrick(CardCode card) const;
    bool IsCardPlayed(CardCode card) const { return IsCardTaken(card) || IsCardInTrick(card); }
    // The cards IsCardTaken and IsCardInTrick find, as sets.
    CardSet GetTakenCards() const;
    CardSet GetTrickCards() const;
    CardCode GetMyHighestCardOfSuit(int seat, int suit) const;
    int GetHandSize(int seat) const;
    int GetTakenCardCount(int seat) const;
    int GetTricksWon(int seat) const { return GetTakenCardCount(seat) / PITCH_NUM_PLAYERS; }
    int GetPlayedCardCount(int seat) const;
    int GetTotalPlayedCount() const;
    CardCode GetPlayerCard(int seat, int trick) const;
    int GetTrickOfCard(CardCode card, bool assertMissing) const;
    int GetTrickLead(int trick) const;
    // Winner of completed trick 1..6; with `text`, the history line cut to textSize.
    int GetTrickSummary(int trick, char* text, size_t textSize = PITCH_LINE_SIZE) const;
    static int GetZazoRuvoPoints(CardCode card);

    // Points and scoring.
    CardCode GetHighestTrumpTaken() const;
    CardCode GetLowestTrumpTaken() const;
    int GetCardTaker(CardCode card) const;
    int FindHighWinner() const { return GetCardTaker(GetHighestTrumpTaken()); }
    int FindLowWinner() const { return GetCardTaker(GetLowestTrumpTaken()); }
    int FindJackWinner() const;
    bool IsJackTaken() const { return FindJackWinner() != -1; }
    bool IsHighWinnerSoFar(int seat) const { return seat == FindHighWinner(); }
    bool IsLowWinnerSoFar(int seat) const { return seat == FindLowWinner(); }
    bool IsJackWinnerSoFar(int seat) const { return seat == FindJackWinner(); }
    int GetGamePoints(int seat) const;
    int GetHighWinner() const;
    int GetLowWinner() const;
    int GetJackWinner() const;
    int GetGameWinner() const;
    bool WonHigh(int seat) const { return IsHandOver() && seat == GetHighWinner(); }
    bool WonLow(int seat) const { return IsHandOver() && seat == GetLowWinner(); }
    bool WonJack(int seat) const { return IsHandOver() && seat == GetJackWinner(); }
    bool WonGame(int seat) const { return IsHandOver() && seat == GetGameWinner(); }
    bool IsBidderSet() const;
    void ScoreHand();
    int GetHandPoints(int seat) const;

    // Hand order: the longest suits first, colours alternating.
    void SortHand(CardCode* cards, int count, int seat) const;

    // Options and statistics, in the signed-in player's block of game 6, read on every call.
    PitchGameData ReadGameData() const;
    void WriteGameData(const PitchGameData& data);
    bool GetSortAscending() const { return ReadGameData().m_bSortAscending != 0; }
    void SetSortAscending(bool on);
    int GetWinningScore() const { return ReadGameData().m_cWinningScore; }
    void SetWinningScore(int score);
    int GetSkillLevel() const { return ReadGameData().m_nSkillLevel; }
    void SetSkillLevel(int level);
    bool GetDealerMustBid() const { return ReadGameData().m_bDealerMustBid != 0; }
    void SetDealerMustBid(bool on);
    bool GetDealerMayMatch() const { return ReadGameData().m_bDealerMayMatch != 0; }
    void SetDealerMayMatch(bool on);

private:
    // The bid with its side effects, without the legality check.
    void StoreBid(int seat, int bid, bool record);
    int FindWinner(int leader, const CardCode cards[PITCH_NUM_PLAYERS], int trump) const;
    int CountTrickPointCards() const;
    CardCode FindTrumpTaken(bool highest) const;
    void SortSuitsByCount(int suits[4], int counts[4], const CardCode* cards, int count) const;
    static void SwapSuitEntries(int suits[4], int counts[4], int a, int b);
    template <class Change>
    void ChangeGameData(Change change);

    CardGameHost* m_pHost = nullptr;
    PitchStateBlock m_live;
    PitchStateBlock m_handStart;
    PitchStateBlock m_stash;
    mutable DecodedBlock<PitchGameData, PITCH_GAME_DATA_SIZE> m_gameData;
};

// A saved game: the live block, then the hand-start block. The room's restore takes it when
// IsSavedPosition does under the options saved beside it.
struct PitchSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        PitchState probe;
        return probe.ReadSavedGame(data, size);
    }
    static bool AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                   size_t optionsSize);
};
