// The whole position of a French tarot game and every rules question about it: the 78-card deal,
// the auction, the taker with the chien and the discard, the poignee, misere and chelem, the 18
// tricks with the excuse, the card points, the hand's score and the game's end. Runs without any
// display; the turn flow drives it and the room saves its blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/tarot/tarotgamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int TAROT_NUM_PLAYERS = 4;
constexpr int TAROT_HAND_SIZE = 18;
// The taker holds 24 cards while the chien is in its hand.
constexpr int TAROT_HAND_SLOTS = 24;
constexpr int TAROT_CHIEN_SIZE = 6;
constexpr int TAROT_DECK_SIZE = 78;
constexpr int TAROT_NUM_TRICKS = 18;
constexpr int TAROT_POIGNEE_SLOTS = 15;
constexpr int TAROT_SUMMARY_LINES = 13;
constexpr int TAROT_LINE_SIZE = 128;
constexpr size_t TAROT_STATE_BLOCK_SIZE = 3184;
// A saved game holds the live block and then the hand-start block.
constexpr size_t TAROT_SAVED_GAME_SIZE = 2 * TAROT_STATE_BLOCK_SIZE;
// A seat's score and a hand's score stay well within this: a hand moves a score by less than
// 4,000, a game by hands has at most 20, and a game to a score ends at 1,000 with the scores
// summing to zero.
constexpr int32_t TAROT_SCORE_LIMIT = 1 << 20;
// The three bouts.
constexpr CardCode TAROT_PETIT = 1 | TAROT_TRUMPS << 8;
constexpr CardCode TAROT_TWENTYONE = 21 | TAROT_TRUMPS << 8;
constexpr CardCode TAROT_EXCUSE_CARD = 1 | TAROT_EXCUSE << 8;
// Played when a poignee, misere or chelem is declared.
constexpr int TAROT_DECLARE_SOUND = 993118000;

enum TarotSeatNumber { TAROT_SOUTH = 0, TAROT_WEST = 1, TAROT_NORTH = 2, TAROT_EAST = 3 };

enum TarotBid {
    TAROT_BID_NONE = -1,
    TAROT_BID_PASS = 0,
    TAROT_BID_PETITE = 1,
    TAROT_BID_GARDE = 2,
    TAROT_BID_GARDESANS = 3,
    TAROT_BID_GARDECONTRE = 4,
};

enum TarotRole { TAROT_ROLE_NONE = 0, TAROT_ROLE_TAKER = 1, TAROT_ROLE_DEFENSE = 2 };

enum TarotPhase {
    TAROT_PHASE_DEAL = 1,
    TAROT_PHASE_BIDDING = 2,
    TAROT_PHASE_CHIENSHOWN = 3,
    TAROT_PHASE_CHIENTAKEN = 4,
    TAROT_PHASE_DISCARD = 5,
    TAROT_PHASE_TRUMPSSHOWN = 6,
    TAROT_PHASE_DECLARATIONS = 7,
    TAROT_PHASE_POIGNEE = 8,
    TAROT_PHASE_PLAY = 9,
    TAROT_PHASE_HANDOVER = 10,
};

// The pending event the characters remark on.
enum TarotEvent {
    TAROT_EVENT_NONE = -1,
    TAROT_EVENT_BID = 1,
    TAROT_EVENT_CHIEN = 2,
    TAROT_EVENT_CHELEM = 3,
    TAROT_EVENT_POIGNEE = 4,
    TAROT_EVENT_MISERE = 5,
    TAROT_EVENT_GOODTRICK = 6,
    TAROT_EVENT_BIGTRICK = 7,
    TAROT_EVENT_MADEBARELY = 8,
    TAROT_EVENT_LOSTBARELY = 9,
    TAROT_EVENT_MADE = 10,
    TAROT_EVENT_LOST = 11,
    TAROT_EVENT_MADEBIG = 12,
    TAROT_EVENT_LOSTBIG = 13,
    TAROT_EVENT_GAMEOVER = 14,
};

// Why a play, a discard or a poignee card was refused; the display shows the matching text.
enum TarotReason {
    TAROT_LEGAL = 0,
    TAROT_REASON_MUSTFOLLOWSUIT = 1,
    TAROT_REASON_MUSTTRUMP = 2,
    TAROT_REASON_MUSTOVERTRUMP = 3,
    TAROT_REASON_MUSTDISCARDSIX = 4,
    TAROT_REASON_TOOMANYDISCARDS = 5,
    TAROT_REASON_NOBOUTKING = 6,
    TAROT_REASON_NOTRUMPDISCARD = 7,
    TAROT_REASON_TOOMANYPOIGNEE = 8,
    TAROT_REASON_NONTRUMPPOIGNEE = 9,
    TAROT_REASON_NOEXCUSEPOIGNEE = 10,
    TAROT_REASON_INCOMPLETEPOIGNEE = 11,
};

// The moments a reward may be earned (the flow's CheckRewardTriggers).
enum TarotRewardEvent {
    TAROT_REWARD_MISERE = 0,
    TAROT_REWARD_PETITSEC = 1,
    TAROT_REWARD_EXCUSEBACK = 2,
    TAROT_REWARD_EXCUSELAST = 3,
    TAROT_REWARD_PETITAUBOUT = 4,
    TAROT_REWARD_PETITDEFENSE = 5,
    TAROT_REWARD_HANDSCORED = 6,
    TAROT_REWARD_POIGNEE = 7,
    TAROT_REWARD_GAMEWON = 8,
};

struct TarotTrick {
    int32_t m_nLeader = -1;                      // -1 while empty
    CardCode m_awCards[TAROT_NUM_PLAYERS] = {};  // by seat
};

struct TarotSeat {
    int32_t m_nScore = 0;
    int8_t m_cBid = TAROT_BID_NONE;
    CardCode m_awHand[TAROT_HAND_SLOTS] = {};
    CardCode m_awPoignee[TAROT_POIGNEE_SLOTS] = {};  // the shown poignee
    CardCode m_wCardPlayed = EMPTY_CARD;             // on the current trick
    CardCode m_awWon[TAROT_DECK_SIZE] = {};          // the seat's pile
    int32_t m_nPoignee = -1;                         // -1 not asked, 0 none, 1..3
    uint8_t m_bMisere = 0;
    uint8_t m_bChelem = 0;
};

// The position. Its 3184-byte little-endian layout is what saved games hold.
struct TarotStateBlock : CardStateBlock<TarotStateBlock, TAROT_STATE_BLOCK_SIZE> {
    int32_t m_nGameCount = 0;
    int32_t m_nHandNumber = 0;
    int32_t m_nTrickNumber = 0;  // 0 before the deal, 1..18 the trick played, 19 after the last
    int32_t m_nDealer = 0;
    int32_t m_nLeader = 0;
    int32_t m_nTaker = -1;
    // Step flags of the turn flow.
    uint8_t m_bClaimOffered = 0;
    uint8_t m_bHandScored = 0;
    uint8_t m_bGameOverHandled = 0;
    uint8_t m_bTrickSwept = 0;
    uint8_t m_bPauseDone = 0;
    int32_t m_nEvent = TAROT_EVENT_NONE;
    int32_t m_nEventSeat = -1;
    int32_t m_nActiveSeat = -1;
    // The excuse went back to its owner from a trick the other side won: half a point is owed.
    uint8_t m_bExcuseOwed = 0;
    int32_t m_nPhase = TAROT_PHASE_DEAL;
    int32_t m_nPoigneeSeat = -1;
    int32_t m_nPoigneeLevel = 0;
    uint8_t m_bReserved = 0;
    CardCode m_awChien[TAROT_CHIEN_SIZE] = {};          // after the discard: the six discards
    CardCode m_awOriginalChien[TAROT_CHIEN_SIZE] = {};  // as dealt
    CardCode m_awTakerHand[TAROT_HAND_SIZE] = {};       // the taker's hand as dealt
    CardCode m_awDeck[TAROT_DECK_SIZE] = {};            // the shuffled deck in dealing order
    TarotTrick m_aTricks[TAROT_NUM_TRICKS];
    TarotSeat m_aSeats[TAROT_NUM_PLAYERS];
    char m_aszSummary[TAROT_SUMMARY_LINES][TAROT_LINE_SIZE] = {};
    int32_t m_anHandScore[TAROT_NUM_PLAYERS] = {};

    // A saved block reads only what it saves back byte for byte.
    static constexpr bool kExactBytes = true;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record the rules cannot play on from: a seat, trick
    // number, phase, bid, flag, event or card out of range, a scoring line without its end, a
    // pack not whole (HoldsWholePack), or tricks out of step with the trick number (a trick
    // before it unrecorded or one after it recorded, a phase before the play past the first
    // trick, a hand not one card for each trick still to play).
    static bool IsUsable(const TarotStateBlock& b);
    // Before the deal: taker, phase, bids, declarations, events, tricks and the last hand's
    // lines as a new hand starts them.
    static bool IsFreshHand(const TarotStateBlock& b);
    // The 78 cards lie in the hands, on the table, in the chien, in the won piles and in the
    // poignee on show, each once, every array packed from the front; once the last trick is
    // played (or claimed) in the piles and the chien, and once the hand is scored in the piles
    // alone. Before the deal the shuffled deck holds them and every other place is empty.
    static bool HoldsWholePack(const TarotStateBlock& b);
};
extern template struct CardStateBlock<TarotStateBlock, TAROT_STATE_BLOCK_SIZE>;

// Told of the reward moments the rules notice while recording a trick or scoring (the excuse
// coming back or taken last, the petit at the end or with the defence).
class TarotRewardListener {
public:
    virtual ~TarotRewardListener() = default;
    virtual void OnRewardEvent(int event) = 0;
};

class TarotState : public kivObject {
public:
    // The host answers the profile block (game 24), the seats, the names, the sounds and the
    // room's modes; null: the defaults of CardGameHost.
    explicit TarotState(CardGameHost* host = nullptr);

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const;
    void SetRewardListener(TarotRewardListener* listener) { m_pRewards = listener; }

    // The three copies of the position.
    TarotStateBlock& Live() { return m_live; }
    const TarotStateBlock& Live() const { return m_live; }
    TarotStateBlock& HandStart() { return m_handStart; }
    const TarotStateBlock& HandStart() const { return m_handStart; }
    const TarotStateBlock& Backup() const { return m_backup; }

    // The saved-game bytes: live block, then hand-start block.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and nothing changed, for a short or damaged blob, or a hand-start block that does
    // not start the live block's hand (StartsTheHand).
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // The hand-start block is the live hand's start: the same game and hand (or the next, before
    // the deal of a hand passed out and dealt again), and the scores as they were, or moved by
    // the hand's scores once it is scored.
    static bool StartsTheHand(const TarotStateBlock& start, const TarotStateBlock& live);
    // The one check of a saved position, the live block and the hand-start block under the
    // options (TarotSavedGame): each block usable, the hand-start block the live hand's start,
    // and in a game played by hands no hand number past the options' number of hands.
    static bool IsSavedPosition(const TarotStateBlock& live, const TarotStateBlock& start,
                                const TarotGameData& options);

    static bool IsSeat(int seat) { return seat >= 0 && seat < TAROT_NUM_PLAYERS; }
    // Play goes South, East, North, West.
    static int GetNextSeat(int seat) { return seat == 0 ? 3 : seat - 1; }

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void ShuffleDeck();
    void ReplayToTrick(int trick, bool rebid);
    void EndReplay();
    bool IsGameUnstarted() const;

    // Plain reads of the live block.
    int GetHandNumber() const { return m_live.m_nHandNumber; }
    int GetTrickNumber() const { return m_live.m_nTrickNumber; }
    int GetDealer() const { return m_live.m_nDealer; }
    int GetLeader() const { return m_live.m_nLeader; }
    int GetTaker() const { return m_live.m_nTaker; }
    int GetPhase() const { return m_live.m_nPhase; }
    int GetBid(int seat) const {
        return IsSeat(seat) ? m_live.m_aSeats[seat].m_cBid : static_cast<int>(TAROT_BID_NONE);
    }
    int GetScore(int seat) const { return IsSeat(seat) ? m_live.m_aSeats[seat].m_nScore : 0; }
    int GetHandScore(int seat) const { return IsSeat(seat) ? m_live.m_anHandScore[seat] : 0; }
    int GetPoignee(int seat) const { return IsSeat(seat) ? m_live.m_aSeats[seat].m_nPoignee : -1; }
    bool GetMisere(int seat) const { return IsSeat(seat) && m_live.m_aSeats[seat].m_bMisere != 0; }
    bool GetChelem(int seat) const { return IsSeat(seat) && m_live.m_aSeats[seat].m_bChelem != 0; }
    const char* GetSummaryLine(int line) const;
    CardCode GetPlayerCardPlayed(int seat) const;
    CardCode* GetHand(int seat) { return m_live.m_aSeats[IsSeat(seat) ? seat : 0].m_awHand; }
    const CardCode* GetHand(int seat) const { return m_live.m_aSeats[IsSeat(seat) ? seat : 0].m_awHand; }
    CardCode* GetPoigneeCards(int seat) { return m_live.m_aSeats[IsSeat(seat) ? seat : 0].m_awPoignee; }
    const CardCode* GetWon(int seat) const { return m_live.m_aSeats[IsSeat(seat) ? seat : 0].m_awWon; }
    CardCode* GetChien() { return m_live.m_awChien; }
    const CardCode* GetChien() const { return m_live.m_awChien; }

    // Roles and the auction. GetNextBidder copies the live block to the hand-start block when
    // the first bidder of a freshly dealt hand is asked for.
    int GetRole(int seat) const;
    bool IsRoleHuman(int role) const;
    int GetNextBidder();
    int FindNextBidder() const;
    int GetHighestBid(int* seatOut = nullptr) const;
    int GetTakerBid() const;
    void SetBid(int seat, int bid);
    void SetTaker(int seat);

    // Cards, the chien and the discard.
    static int GetCardValue(CardCode card);
    static bool IsBout(CardCode card);
    static bool IsRoi(CardCode card);
    static bool IsPlainDiscard(CardCode card);
    static bool IsTarotCard(CardCode card) { return GetCardIndex(card) >= 0; }
    // 0..77: the plain suits, then the trumps, then the excuse; -1 for anything else.
    static int GetCardIndex(CardCode card) {
        const int suit = GetSuit(card), rank = GetRank(card);
        if (suit >= CLUBS && suit <= SPADES && rank >= 1 && rank <= 14) return (suit - CLUBS) * 14 + rank - 1;
        if (suit == TAROT_TRUMPS && rank >= 1 && rank <= 21) return 56 + rank - 1;
        return suit == TAROT_EXCUSE && rank == 1 ? 77 : -1;
    }
    bool CanDiscard(CardCode card, const CardCode chien[TAROT_CHIEN_SIZE],
                    const CardCode hand[TAROT_HAND_SLOTS], int* reason, bool plainOnly) const;
    bool ChienHasTrump() const;
    bool WasInOriginalChien(CardCode card) const;
    // Sorts the cards (packed from the front) with the trumps last, as hands are shown.
    static void SortTarotCards(CardCode* cards, int count);

    // Declarations.
    int GetPoigneeLevel(int seat) const;
    bool CanDeclarePoignee(int seat) const { return GetPoigneeLevel(seat) > 0; }
    static int GetPoigneeSize(int level);
    bool CanShowInPoignee(int seat, int level, CardCode card, int* reason) const;
    void DeclarePoignee(int seat, int level);
    void ReturnPoigneeCards(int seat, bool keepShown);
    void SetPoignee(int seat, int level);
    bool CanDeclareMisere(int seat) const;
    void SetMisere(int seat, bool on);
    void SetChelem(int seat, bool on);
    int GetNextDeclarer();
    int GetPetitSecSeat() const;

    // Trick play.
    int GetNextPlayer() const;
    bool IsTrickComplete() const;
    bool IsTrickStarted() const;
    bool IsTrickPlayed(int trick) const { return trick < m_live.m_nTrickNumber; }
    void ClearTrick();
    bool IsLegalPlay(int seat, CardCode card, int* reason) const;
    // IsLegalPlay for each card of the seat's hand, slot by slot up to the first empty one, in one
    // pass: legal[i] and its reason. The number of legal cards.
    int GetLegalPlays(int seat, bool legal[TAROT_HAND_SLOTS], int reasons[TAROT_HAND_SLOTS]) const;
    void PlayCard(int seat, CardCode card);
    int FindTrickWinner(int trick, int leader, const CardCode cards[TAROT_NUM_PLAYERS],
                        int leaderRoleTricks) const;
    int GetTrickWinner() const;
    bool WouldWinTrick(int seat, CardCode card) const;
    // The same with the tricks the leader's side has won (CountTricksWonByRole) already counted.
    bool WouldWinTrick(int seat, CardCode card, int leaderRoleTricks) const;
    static bool CardBeats(CardCode card, CardCode other);
    int RecordTrick(bool* boutTaken, bool* trumpPlayed, bool* winnerTrumped, int* points);
    int GetTrickSummary(int trick, char* text, size_t textSize = TAROT_LINE_SIZE) const;
    int GetTricksWon(int seat) const;
    int CountTricksWonByRole(int role) const;
    int GetTrickOfCard(CardCode card) const;
    int GetPetitTrick() const;
    int CountWonCards(int seat, int suit, int low, int high) const;
    int CountTakerWonCards(int suit, int low, int high) const;
    int CountDefenseWonCards(int suit, int low, int high) const;
    int CountAllWonCards(int suit, int low, int high) const;
    int FindWonCardSeat(CardCode card) const;
    int GetCardRole(CardCode card) const;
    bool IsCardWon(CardCode card) const { return FindWonCardSeat(card) != -1; }
    int GetHighestPossibleTrump(int seat) const;
    int CapTrumpByTrick(int cap, int seat, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const;
    bool IsKnownVoid(int seat, int suit) const;
    // IsKnownVoid of every seat for the suits CLUBS to TAROT_EXCUSE, in one pass over the tricks:
    // bit `suit` of voids[seat].
    void GetKnownVoids(uint8_t voids[TAROT_NUM_PLAYERS]) const;
    bool ShowedOutInTrick(int seat, int suit, int leader, const CardCode cards[TAROT_NUM_PLAYERS]) const;
    bool CanClaimTricks(int seat) const;
    bool HoldsOnlyWinners(int seat) const;
    void ClaimTricks(int seat);

    // Scoring.
    int GetChienPoints() const;
    int GetPointsWon(int seat) const;
    int GetTakerPoints() const;
    int GetDefensePoints() const;
    int CountBouts(int role) const;
    static int GetPointsNeeded(int bouts);
    static int GetBidMultiplier(int bid);
    void ScoreHand(bool apply);
    bool IsGameOver() const;
    int GetHighestScoringSeat() const;
    int GetSecondScoringSeat() const;
    bool IsTopScoreTied() const;

    // Options and statistics, in the signed-in player's block of game 24, read on every call.
    TarotGameData ReadGameData() const;
    void WriteGameData(const TarotGameData& data);
    bool GetSortAscending() const { return ReadGameData().m_bSortAscending != 0; }
    void SetSortAscending(bool on);
    bool GetFinishEarly() const { return ReadGameData().m_bFinishEarly != 0; }
    void SetFinishEarly(bool on);
    bool GetTakerLeads() const { return ReadGameData().m_bTakerLeads != 0; }
    void SetTakerLeads(bool on);
    bool GetAllowMisere() const { return ReadGameData().m_bAllowMisere != 0; }
    void SetAllowMisere(bool on);
    bool GetDeclareBeforePlaying() const { return ReadGameData().m_bDeclareBeforePlaying != 0; }
    void SetDeclareBeforePlaying(bool on);
    bool GetShowPointsTaken() const { return ReadGameData().m_bShowPointsTaken != 0; }
    void SetShowPointsTaken(bool on);
    bool GetShowCardValues() const { return ReadGameData().m_bShowCardValues != 0; }
    void SetShowCardValues(bool on);
    bool GetShowLegalPlays() const { return ReadGameData().m_bShowLegalPlays != 0; }
    void SetShowLegalPlays(bool on);
    int GetEndOfGameType() const { return ReadGameData().m_nEndOfGame; }
    void SetEndOfGameType(int type);
    int GetNumberOfHands() const { return ReadGameData().m_nHands; }
    void SetNumberOfHands(int hands);
    int GetWinningScore() const { return ReadGameData().m_nWinningScore; }
    void SetWinningScore(int score);
    static int GetCardBack() { return TAROT_CARD_BACK; }
    static void SetCardBack(int) {}
    int GetSkillLevel() const { return ReadGameData().m_nSkillLevel; }
    void SetSkillLevel(int level);
    int GetGamesPlayed() const { return ReadGameData().m_nGamesPlayed; }
    void SetGamesPlayed(int count);
    int GetGamesWon() const { return ReadGameData().m_nGamesWon; }
    void SetGamesWon(int count);
    int GetSlamsBid() const { return ReadGameData().m_nSlamsBid; }
    void SetSlamsBid(int count);
    int GetSlamsMade() const { return ReadGameData().m_nSlamsMade; }
    void SetSlamsMade(int count);
    int GetPoigneesDeclared() const { return ReadGameData().m_nPoigneesDeclared; }
    void SetPoigneesDeclared(int count);

private:
    void Reward(int event);
    void SetEvent(int event, int seat);
    int LedSuitOf(int leader, const CardCode cards[TAROT_NUM_PLAYERS], int* effectiveLeader) const;
    int SidePoints(int role) const;
    // Bit r for each trump of rank 1 to 21 in a won pile.
    uint32_t WonTrumpRanks() const;
    // A seat's trump cap lowered past the trumps already won.
    int BelowWonTrumps(int cap, uint32_t won) const;
    template <class Visit>
    void VisitTrickWinners(Visit visit) const;
    template <class Change>
    void ChangeGameData(Change change);

    CardGameHost* m_pHost = nullptr;
    TarotRewardListener* m_pRewards = nullptr;
    TarotStateBlock m_live;
    TarotStateBlock m_handStart;
    TarotStateBlock m_backup;
    // The options as the profile block last held them: the rules ask for them many times a turn.
    mutable DecodedBlock<TarotGameData, TAROT_GAME_DATA_SIZE> m_gameData;
};

// A saved game: the live block, then the hand-start block. The room's restore takes it when
// IsSavedPosition does under the options saved beside it.
struct TarotSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        TarotState probe;
        return probe.ReadSavedGame(data, size);
    }
    static bool AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                   size_t optionsSize);
};
