// The whole position of a three-player Skat game and every rules question about it: the deal,
// the auction, the skat, the contract and its announcements, the tricks, the piles and the
// scores, with snapshots of the record after the deal and at the start of every trick. Runs
// without any display; the turn flow drives it and the room saves its records.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/skat/skatgamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class Random;

constexpr int SKAT_NUM_PLAYERS = 3;
constexpr int SKAT_HAND_SIZE = 10;
constexpr int SKAT_SKAT_SIZE = 2;
constexpr int SKAT_HAND_SLOTS = SKAT_HAND_SIZE + SKAT_SKAT_SIZE;
constexpr int SKAT_NUM_TRICKS = 10;
constexpr int SKAT_DECK_SIZE = 32;
constexpr int SKAT_VOID_SUITS = 5;  // CLUBS..SPADES and TRUMPS
constexpr size_t SKAT_RECORD_SIZE = 552;
// A saved game: the live record, the deal snapshot and the ten trick snapshots.
constexpr int SKAT_SAVED_RECORDS = 12;
constexpr size_t SKAT_SAVED_GAME_SIZE = SKAT_SAVED_RECORDS * SKAT_RECORD_SIZE;
// The result lines of a scored hand.
constexpr int SKAT_RESULT_LINES = 15;
constexpr int SKAT_TEXT_SIZE = 256;
using SkatResultLines = char[SKAT_RESULT_LINES][SKAT_TEXT_SIZE];

enum SkatGameStage {
    SKAT_GS_DEAL_CARDS = 0,
    SKAT_GS_AUCTION_FM = 1,
    SKAT_GS_AUCTION_MR = 2,
    SKAT_GS_NO_BIDS_YET = 3,
    SKAT_GS_RAMSCH_GRAND_BID = 4,
    SKAT_GS_PICKUP_SKAT = 5,
    SKAT_GS_EXCHANGE_SKAT = 6,
    SKAT_GS_CHOOSE_CONTRACT = 7,
    SKAT_GS_PLAYING = 8,
    SKAT_GS_SCORING = 9,
    SKAT_GS_GAME_OVER = 10,
};

enum SkatContract {
    SKATCT_NONE = 0,
    SKATCT_NULL = 1,
    SKATCT_CLUBS = 2,
    SKATCT_SPADES = 3,
    SKATCT_HEARTS = 4,
    SKATCT_DIAMONDS = 5,
    SKATCT_GRAND = 6,
    SKATCT_RAMSCH = 7,
};

// Announcement bits; a value counts when all its bits are set.
enum SkatAnnouncement {
    SKATA_NONE = 0,
    SKATA_SCHNEIDER = 1,
    SKATA_SCHWARZ = 3,
    SKATA_NULL_OPEN = 4,
    SKATA_OPEN = 7,
};

enum SkatRamschStage {
    RAMSCH_GS_NONE = 0,
    RAMSCH_GS_GRAND_BID = 1,
    RAMSCH_GS_EXCHANGE_SKAT = 2,
    RAMSCH_GS_DECLARE_GRAND = 3,
    RAMSCH_GS_PLAYING = 4,
    RAMSCH_GS_SCORING = 5,
};

enum SkatPile { SKAT_DECLARER_PILE = 0, SKAT_OPPONENT_PILE = 1 };

enum SkatLastEventSituation {
    SKAT_LE_NONE = 0,
    SKAT_LE_CONTINUE = 1,
    SKAT_LE_BID = 2,
    SKAT_LE_ACCEPT = 3,
    SKAT_LE_PASS = 4,
    SKAT_LE_HAND = 5,
    SKAT_LE_DECLARE = 6,
    SKAT_LE_ANNOUNCE = 7,
    SKAT_LE_KONTRA = 8,
    SKAT_LE_TRICK = 9,
    SKAT_LE_HAND_OVER = 10,
    SKAT_LE_GAME_OVER = 11,
};

struct SkatLastEvent {
    int32_t situation = SKAT_LE_NONE;
    int32_t player = 0;
    uint8_t showHands = 0;
    uint8_t followUp = 0;
};

struct SkatVoidEntry {
    uint8_t m_bVoid = 0;
    int32_t m_nTrick = 0;  // trick in which the seat showed out
};

// One seat's 84 bytes of the record.
struct SkatPlayerRecord {
    CardCode m_hand[SKAT_HAND_SLOTS] = {};  // filled slots first
    CardCode m_originalHand[SKAT_HAND_SIZE] = {};
    CardCode m_playedCard[SKAT_NUM_TRICKS] = {};
    int32_t m_nScore = 0;
    int32_t m_nContract = SKATCT_NONE;  // below SKATCT_RAMSCH; seat 0's is the sort order
    uint8_t m_bPassedUpRichTrick = 0;
    uint8_t m_nAnnouncements = SKATA_NONE;
    uint8_t m_bPassed = 0;
    uint8_t m_bHasBid = 0;
    uint8_t m_bLookedAtSkat = 1;
    uint8_t m_bTookSkat = 0;
    int32_t m_nKontraTrick = 0;
};

// The live record. Its 552-byte little-endian layout is what snapshots and saved games hold.
struct SkatStateRecord : CardStateBlock<SkatStateRecord, SKAT_RECORD_SIZE> {
    uint8_t m_bNoGameInProgress = 1;
    int32_t m_nGameNumber = 0;
    int32_t m_nHandNumber = 0;
    int8_t m_nTrickNumber = 0;  // 1..10, 11 after the tenth trick
    uint8_t m_bRequestedFinishHandEarly = 0;
    int32_t m_nConcedingPlayer = -1;
    int8_t m_nDealer = 0;
    int8_t m_nDeclarer = 0;
    int8_t m_nCurrentPlayer = 0;
    int8_t m_nActivePlayer = 0;
    SkatLastEvent m_lastEvent;
    int32_t m_nContract = SKATCT_NONE;
    uint8_t m_nAnnouncements = SKATA_NONE;
    uint8_t m_bHandGame = 0;
    int32_t m_nMultiplier = 1;
    uint8_t m_bSkatSpoiledMatadors = 0;
    int32_t m_nBid = 0;
    SkatVoidEntry m_voids[SKAT_NUM_PLAYERS][SKAT_VOID_SUITS];  // suits CLUBS..TRUMPS
    int32_t m_nGameStage = SKAT_GS_DEAL_CARDS;
    int32_t m_nRamschStage = RAMSCH_GS_NONE;
    CardCode m_skat[SKAT_SKAT_SIZE] = {};
    CardCode m_originalSkat[SKAT_SKAT_SIZE] = {};
    CardCode m_passedSkat[SKAT_SKAT_SIZE] = {};
    CardCode m_deck[SKAT_DECK_SIZE] = {};
    int32_t m_trickWinner[SKAT_NUM_TRICKS] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    SkatPlayerRecord m_players[SKAT_NUM_PLAYERS];

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record the rules cannot play on from: a seat,
    // stage, contract, announcement, trick number or flag out of range, a score past what the
    // hands played can reach, a trick number its stage
    // never holds, a card outside the 32-card pack, a bid off the ladder, a pack not whole
    // (HoldsWholePack), tricks out of order (a card or winner at a trick not yet reached, an
    // earlier trick not full, a hand in play not its ten cards less those played) or a seat to
    // play other than the turn order's.
    static bool IsUsable(const SkatStateRecord& b);
    // The 32 cards lie in the hands, the skat and the cards played, each once; at the stage of
    // the deal they may all be still to deal.
    static bool HoldsWholePack(const SkatStateRecord& b);
    // The deck to deal from holds the 32 cards, each once.
    static bool HoldsWholeDeck(const SkatStateRecord& b);
};
extern template struct CardStateBlock<SkatStateRecord, SKAT_RECORD_SIZE>;

// SkatState::GetBidInfo's answer.
struct SkatBidInfo {
    int32_t previous = 0;
    int32_t next = 18;
    int32_t lowest = 18;
    int32_t highest = 264;
    int32_t bid = 0;  // -1 when not on the ladder
};

// Not an engine object: a plain class without virtual members.
class SkatState {
public:
    // The host answers the profile block (game 12), the seats, the names and the room's modes;
    // null: the defaults of CardGameHost.
    explicit SkatState(CardGameHost* host = nullptr);

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const;
    // The generator of the deal and the dealer; null: the application's.
    void SetRandom(Random* generator) { m_pRandom = generator; }

    SkatStateRecord& Live() { return m_live; }
    const SkatStateRecord& Live() const { return m_live; }
    const SkatStateRecord& DealSnapshot() const { return m_deal; }
    // Trick 1..10.
    const SkatStateRecord& TrickSnapshot(int trick) const;
    // The stamp of the last write of snapshot 0 (the deal) or 1..10 (a trick): each write takes
    // a stamp no other write of any state took, so a snapshot holding a stamp seen before holds
    // the bytes it held then.
    uint64_t GetSnapshotStamp(int snapshot) const;

    // The saved-game bytes: the live record, the deal snapshot, the trick snapshots 1..10.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and nothing changed, for a short or damaged blob (IsSavedPosition).
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // The one check of a saved position (SkatSavedGame): every record usable, the live one and
    // the deal dealt from a whole deck.
    static bool IsSavedPosition(const SkatStateRecord& live, const SkatStateRecord& deal,
                                const SkatStateRecord (&tricks)[SKAT_NUM_TRICKS]);
    // IsSavedPosition's answer for this state's records, asked after each step of a self-play: a
    // snapshot is looked at again only once it was written anew (GetSnapshotStamp).
    bool HoldsSavedPosition() const;

    static bool IsSeat(int seat) { return seat >= 0 && seat < SKAT_NUM_PLAYERS; }
    static int MapIndex2(int seat) { return seat == 2 ? 3 : seat; }

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void ShuffleDeck();
    void RecordOriginalHands();
    void AdvanceTrickNumber();
    void LoadTrickSnapshot(int trick, bool fromDeal);
    void RestoreReviewBackup();

    // Plain fields.
    bool IsNoGameInProgress() const;
    void SetNoGameInProgress(bool on) { m_live.m_bNoGameInProgress = on ? 1 : 0; }
    int GetGameNumber() const { return m_live.m_nGameNumber; }
    void SetGameNumber(int n) { m_live.m_nGameNumber = n; }
    int GetHandNumber() const { return m_live.m_nHandNumber; }
    void SetHandNumber(int n) { m_live.m_nHandNumber = n; }
    int GetTrickNumber() const { return m_live.m_nTrickNumber; }
    void SetTrickNumber(int n) { m_live.m_nTrickNumber = static_cast<int8_t>(n); }
    bool GetRequestedFinishHandEarly() const { return m_live.m_bRequestedFinishHandEarly != 0; }
    void SetRequestedFinishHandEarly(bool on) { m_live.m_bRequestedFinishHandEarly = on ? 1 : 0; }
    int GetConcedingPlayer() const { return m_live.m_nConcedingPlayer; }
    void SetConcedingPlayer(int seat);
    int GetDealer() const { return m_live.m_nDealer; }
    void SetDealer(int seat);
    int GetDeclarer() const { return m_live.m_nDeclarer; }
    void SetDeclarer(int seat);
    int GetCurrentPlayer() const { return m_live.m_nCurrentPlayer; }
    void SetCurrentPlayer(int seat);
    int GetActivePlayer() const { return m_live.m_nActivePlayer; }
    void SetActivePlayer(int seat);
    // Null while there is no event.
    const SkatLastEvent* GetLastEvent() const;
    void SetLastEvent(int situation, int seat, bool showHands, bool followUp);
    int GetContract() const { return m_live.m_nContract; }
    void SetContract(int contract);
    int GetAnnouncements() const { return m_live.m_nAnnouncements; }
    void SetAnnouncements(int announcements);
    bool IsHandGame() const { return m_live.m_bHandGame != 0; }
    void SetHandGame(bool on) { m_live.m_bHandGame = on ? 1 : 0; }
    int GetGameStage() const { return m_live.m_nGameStage; }
    // To SKAT_GS_PLAYING also takes the snapshot of trick 1, unless a replay is running.
    void SetGameStage(int stage);
    void GetSkat(CardCode* first, CardCode* second) const;
    void SetSkat(CardCode first, CardCode second);
    void GetOriginalSkat(CardCode* first, CardCode* second) const;
    // Also the passed skat.
    void SetOriginalSkat(CardCode first, CardCode second);
    void GetPassedSkat(CardCode* first, CardCode* second) const;
    void SetPassedSkat(CardCode first, CardCode second);
    int GetTrickWinner(int trick) const;
    // trick -1: the current trick.
    void SetTrickWinner(int seat, int trick);
    // trick 0: the current trick.
    CardCode GetPlayedCard(int seat, int trick) const;
    void SetPlayedCard(int seat, CardCode card, int trick);
    CardCode GetHandCard(int seat, int slot) const;
    void SetHandCard(int seat, int slot, CardCode card);
    CardCode GetOriginalHandCard(int seat, int index) const;
    int GetPlayerScore(int seat) const { return Seat(seat).m_nScore; }
    void SetPlayerScore(int seat, int score) { Seat(seat).m_nScore = score; }
    int GetPlayerContract(int seat) const { return Seat(seat).m_nContract; }
    void SetPlayerContract(int seat, int contract);
    int GetPlayerAnnouncements(int seat) const { return Seat(seat).m_nAnnouncements; }
    void SetPlayerAnnouncements(int seat, int announcements);
    bool GetPassedUpRichTrick(int seat) const { return Seat(seat).m_bPassedUpRichTrick != 0; }
    void SetPassedUpRichTrick(int seat, bool on) { Seat(seat).m_bPassedUpRichTrick = on ? 1 : 0; }
    // seat -1: the current seat.
    bool HasPassed(int seat) const;
    void SetPassed(bool on, int seat);
    bool HasCurrentPlayerBid() const { return Seat(GetCurrentPlayer()).m_bHasBid != 0; }
    bool HasPlayerBid(int seat) const { return Seat(seat).m_bHasBid != 0; }
    void SetCurrentPlayerHasBid(bool on) { SetPlayerHasBid(GetCurrentPlayer(), on); }
    void SetPlayerHasBid(int seat, bool on) { Seat(seat).m_bHasBid = on ? 1 : 0; }
    bool GetLookedAtSkat(int seat) const { return Seat(seat).m_bLookedAtSkat != 0; }
    // Turning it off doubles the multiplier first.
    void SetLookedAtSkat(int seat, bool on);
    bool GetTookSkat(int seat) const { return Seat(seat).m_bTookSkat != 0; }
    void SetTookSkat(int seat, bool on) { Seat(seat).m_bTookSkat = on ? 1 : 0; }
    int GetKontraTrick(int seat) const { return Seat(seat).m_nKontraTrick; }
    // A negative trick during play: the current one.
    void SetKontraTrick(int seat, int trick);
    bool IsVoid(int seat, int suit) const;
    int GetVoidTrick(int seat, int suit) const;
    // trick 0: the current trick.
    void SetVoid(int seat, int suit, bool on, int trick);

    // Seats and the auction.
    int GetForehand() const { return (GetDealer() + 1) % SKAT_NUM_PLAYERS; }
    int GetNextPlayer(int seat) const;
    void AdvanceToNextPlayer() { SetCurrentPlayer(GetNextPlayer(GetCurrentPlayer())); }
    bool IsCurrentPlayerBidder() const;
    bool IsCurrentPlayerResponder() const;
    int GetAuctionOpponent(int seat) const;
    int GetNumPassed() const;
    bool IsCurrentPlayerHuman() const;
    bool IsSpeakingSeat(int seat) const;
    // trick 0: the current trick.
    int GetLeader(int trick) const;

    // Hands and the skat.
    void ClearPlayedCards();
    void ClearTrickWinners();
    void ClearVoids();
    void ClearPlayer(int seat);
    const CardCode* GetPlayerHand(int seat) const { return Seat(seat).m_hand; }
    CardCode* GetPlayerHand(int seat) { return Seat(seat).m_hand; }
    int GetPlayerHandSize(int seat) const { return CountPackedCards(Seat(seat).m_hand, SKAT_HAND_SLOTS); }
    int FindCardInHand(int seat, CardCode card, bool includeSkat) const;
    bool HasCardCode(int seat, CardCode card, bool includeSkat) const {
        return FindCardInHand(seat, card, includeSkat) >= 0;
    }
    bool IsCardInHand(int seat, int rank, int suit, bool includeSkat) const;
    bool HadCardOriginally(int seat, CardCode card, bool includeSkat) const;
    int CountRankInHand(int seat, int rank) const;
    bool HasCardBeenPlayed(int rank, int suit) const;
    void PickUpSkat(int seat);
    // False, nothing changed, for a jack while a Ramsch stage is active.
    bool Discard(int seat, CardCode card1, CardCode card2);
    void DeclarerPicksUpSkat() { PickUpSkat(GetDeclarer()); }
    bool DeclarerDiscards(CardCode card1, CardCode card2) { return Discard(GetDeclarer(), card1, card2); }
    bool DeclarerDiscardsSlots(int slot1, int slot2);

    // Card order.
    static int GetTrumpSuit(int contract);
    static int GetContractForSuit(int suit);
    bool IsTrump(CardCode card) const;
    static int GetRankOrder(int rank, bool nullOrder);
    static bool JackBeats(int suit1, int suit2);
    static bool SuitSortsAbove(int suit1, int suit2, int contract);
    static bool CardBeats(CardCode a, CardCode b, int contract, int ledSuit, bool sortMode);
    // Ascending: weakest first, empty slots last.
    static void SortCards(CardCode* cards, int count, int contract);
    // trick <= 0: the current trick.
    int GetLedSuit(bool asTrumpSuit, int trick) const;

    // Play.
    bool IsLegalPlay(int seat, CardCode card, int ledSuit) const;
    // The cards of the seat's first SKAT_HAND_SIZE slots that IsLegalPlay takes, in slot order
    // (legal holds SKAT_HAND_SIZE); their number.
    int GetLegalCards(int seat, CardCode* legal) const;
    bool PlayCard(int seat, CardCode card);
    bool PlayCardByRankSuit(int seat, int rank, int suit) { return PlayCard(seat, MakeCard(rank, suit)); }
    bool IsWinningCard(int seat, CardCode card) const;
    bool IsTrickOver() const;
    // The winner of the current, complete trick.
    int FindTrickWinner() const;
    void NoteVoidAfterPlay();
    int FindTrickOfCard(int seat, CardCode card) const;
    bool IsHandOver() const;

    // Points and piles.
    static int GetCardPoints(int rank);
    int GetTrickPoints(int trick) const;
    int GetSkatPoints() const;
    int GetCardsTakenBy(int seat) const;
    int GetPointsTakenBy(int seat, bool withSkat) const;
    int GetPileCardCount(int pile) const;
    int GetPilePoints(int pile, bool withSkat) const;

    // Announcements and sort order.
    bool HasAnnouncement(int value) const;
    bool IsSchneiderAnnounced() const { return HasAnnouncement(SKATA_SCHNEIDER); }
    bool IsSchwarzAnnounced() const { return HasAnnouncement(SKATA_SCHWARZ); }
    bool IsOpenAnnounced() const { return HasAnnouncement(SKATA_OPEN) || HasAnnouncement(SKATA_NULL_OPEN); }
    int GetSortOrder() const;
    void SetSortOrder(int contract) { SetPlayerContract(0, contract); }
    int GetSchieberamschSkatHolder() const;

    // Finishing early, concessions, Kontra and review.
    bool CanClaimRemainingTricks(int seat) const;
    bool WinsAllRemainingTricks(int seat) const;
    void PlayOutHand();
    bool CanSchenkenNow() const;
    bool CanResignNow() const;
    bool CanKontraNow(bool force) const;
    int GetKontraPlayer() const;
    int GetRePlayer() const;
    bool DidDeclarerResign() const;
    bool DidDefendersConcede() const;
    bool CanReviewLastTrick() const { return GetGameStage() == SKAT_GS_PLAYING && GetTrickNumber() > 1; }

    // Bidding.
    static const int32_t kBidLadder[63];
    void GetBidInfo(SkatBidInfo* info, int bid) const;
    bool IsLegalBid(int bid) const;
    int GetBid() const { return m_live.m_nBid; }
    void SetBid(int bid);
    int GetNextBid(int bid) const;
    int GetPreviousBid(int bid) const;
    static int GetLowestBid() { return 18; }
    static int GetHighestBid() { return 264; }
    void RaiseBid();

    // Values.
    int GetNumMatadors(int seat, int contract, bool includeSkat) const;
    bool IsPlayingWithout(int seat, bool includeSkat) const;
    bool DidSkatSpoilMatadors() const;
    int GetBaseValue(int contract) const;
    static int GetNullValue(bool hand, bool open);
    int GetGameValue() const;
    bool DidDeclarerWin(bool* outClose, bool* outDecisive) const;
    bool DidDeclarerMakeBid() const;
    // The same with their texts; each text buffer (SKAT_TEXT_SIZE) may be null. humanName,
    // when given, names a human declarer.
    int GetGameValue(char* text) const;
    bool DidDeclarerWin(char* text, char* text2, bool* outClose, bool* outDecisive,
                        const char* humanName) const;
    bool DidDeclarerMakeBid(char* text, char* text2, const char* humanName) const;
    void GetContractText(char* buffer, bool longForm) const;
    static const char* GetContractName(int contract);
    int GetHandScore(bool won, bool madeBid) const;
    void ChooseCheapestContract();
    bool GetSkatSpoiledMatadors() const { return m_live.m_bSkatSpoiledMatadors != 0; }
    void SetSkatSpoiledMatadors(bool on) { m_live.m_bSkatSpoiledMatadors = on ? 1 : 0; }
    int GetMultiplier() const;
    void ApplyMultiplier(int factor);

    // Ramsch.
    int GetRamschStage() const;
    void SetRamschStage(int stage);
    // Seats sharing the top value in seat order; their number.
    int GetRamschTopScorers(int* seats, bool* outLow, bool* outHigh) const;
    bool IsVirgin(int seat) const;
    int GetNumVirgins() const;
    bool IsDurchmarsch() const;
    int GetDurchmarschPlayer() const;
    int GetRamschLoser() const;
    int GetRamschSkatReceiver() const;
    int GetRamschLoserPoints() const;
    int GetRamschNumSkatPasses() const;
    int GetVirginMultiplier() const { return 1 << GetNumVirgins(); }
    int GetSkatPassMultiplier() const { return 1 << GetRamschNumSkatPasses(); }
    // The signed score of the Ramsch top scorers.
    int GetRamschScore() const;
    void FormatRamschPlayerLine(int seat, char* buffer, const char* humanName) const;
    // The two result lines; the signed score.
    int FormatRamschResult(char* buffer, char* buffer2, const char* humanName) const;
    // The debugging switch: every seat counts 40 card points in Ramsch.
    void SetForceRamschTie(bool on) { m_bForceRamschTie = on; }

    // Scoring and game length. values: the three score changes; apply adds them.
    void ScoreHand(bool apply, int values[SKAT_NUM_PLAYERS]);
    // With the result lines (all cleared first; humanName required with them).
    void ScoreHand(bool apply, SkatResultLines* lines, int values[SKAT_NUM_PLAYERS], const char* humanName);
    bool IsGameOver() const;
    int GetGameWinner() const;
    void RecordHandStatistics();
    void RecordGameStatistics();

    // Options and statistics, in the signed-in player's block of game 12. The block is decoded
    // again only when its bytes differ from those last decoded (the settings page, the profile
    // and the statistics write it in place), so the many rules questions that ask an option cost
    // a comparison. The reference holds until the next call.
    const SkatGameData& GameData() const;
    SkatGameData ReadGameData() const { return GameData(); }
    void WriteGameData(const SkatGameData& data);
    int GetSkillLevel() const { return GameData().m_nSkillLevel; }
    void SetSkillLevel(int level);
    int GetGameType() const { return GameData().m_nGameType; }
    void SetGameType(int type);
    int GetPointsToWin() const;
    void SetPointsToWin(int points);
    int GetNumberOfHands() const;
    void SetNumberOfHands(int hands);
    int GetRamschVersion() const { return GameData().m_nRamschVersion; }
    void SetRamschVersion(int version);
    bool GetSkatToLastTrick() const { return GameData().m_bSkatToLastTrick != 0; }
    void SetSkatToLastTrick(bool on) { SetFlag(&SkatGameData::m_bSkatToLastTrick, on); }
    bool GetShootTheMoon() const { return GameData().m_bShootTheMoon != 0; }
    void SetShootTheMoon(bool on) { SetFlag(&SkatGameData::m_bShootTheMoon, on); }
    bool GetFinishEarly() const { return GameData().m_bFinishEarly != 0; }
    void SetFinishEarly(bool on) { SetFlag(&SkatGameData::m_bFinishEarly, on); }
    bool GetAllowSchenken() const { return GameData().m_bAllowSchenken != 0; }
    void SetAllowSchenken(bool on) { SetFlag(&SkatGameData::m_bAllowSchenken, on); }
    bool GetAllowKontra() const { return GameData().m_bAllowKontra != 0; }
    void SetAllowKontra(bool on) { SetFlag(&SkatGameData::m_bAllowKontra, on); }
    bool GetKontraOnlyOnBid18() const { return GameData().m_bKontraOnlyOnBid18 != 0; }
    void SetKontraOnlyOnBid18(bool on) { SetFlag(&SkatGameData::m_bKontraOnlyOnBid18, on); }
    bool GetAlwaysAnnouncements() const { return GameData().m_bAlwaysAnnouncements != 0; }
    void SetAlwaysAnnouncements(bool on) { SetFlag(&SkatGameData::m_bAlwaysAnnouncements, on); }
    bool GetCardSorting() const { return GameData().m_bCardSorting != 0; }
    void SetCardSorting(bool on) { SetFlag(&SkatGameData::m_bCardSorting, on); }
    bool GetShowPointsTaken() const { return GameData().m_bShowPointsTaken != 0; }
    void SetShowPointsTaken(bool on) { SetFlag(&SkatGameData::m_bShowPointsTaken, on); }
    bool GetShowKeys() const { return GameData().m_bShowKeys != 0; }
    void SetShowKeys(bool on) { SetFlag(&SkatGameData::m_bShowKeys, on); }
    bool GetShowLegalAndWinning() const { return GameData().m_bShowLegalAndWinning != 0; }
    void SetShowLegalAndWinning(bool on) { SetFlag(&SkatGameData::m_bShowLegalAndWinning, on); }
    int GetStatistic(int counter) const;
    void SetStatistic(int counter, int value);

private:
    SkatPlayerRecord& Seat(int seat);
    const SkatPlayerRecord& Seat(int seat) const;
    void SetFlag(uint8_t SkatGameData::*flag, bool on);
    void AddStatistic(SkatGameData& data, int counter) const;
    bool IsReplaying() const { return Host().IsSaveBlocked(); }
    void TakeTrickSnapshot(int trick);
    void StampSnapshot(int snapshot);
    int TrickPileOf(int trick) const;
    const char* NameOf(int seat, const char* humanName) const;
    void FormatScoreLines(SkatResultLines& lines, const char* humanName) const;

    CardGameHost* m_pHost = nullptr;
    Random* m_pRandom = nullptr;
    SkatStateRecord m_live;
    SkatStateRecord m_deal;
    SkatStateRecord m_tricks[SKAT_NUM_TRICKS];
    SkatStateRecord m_backup;
    uint64_t m_anSnapshotStamps[1 + SKAT_NUM_TRICKS] = {};
    // The stamps of the snapshots HoldsSavedPosition last took; no stamp is all ones.
    mutable uint64_t m_anPassedStamps[1 + SKAT_NUM_TRICKS] = {~0ull, ~0ull, ~0ull, ~0ull, ~0ull, ~0ull,
                                                              ~0ull, ~0ull, ~0ull, ~0ull, ~0ull};
    bool m_bForceRamschTie = false;
    // The profile block as GameData last decoded it.
    mutable DecodedBlock<SkatGameData, SKAT_GAME_DATA_SIZE> m_gameData;
};

// A saved game: the live record, the deal snapshot and the ten trick snapshots. The room's
// restore takes it when SkatState::IsSavedPosition does.
struct SkatSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        SkatState probe;
        return probe.ReadSavedGame(data, size);
    }
};
