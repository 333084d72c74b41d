// The whole position of a Spades game and every rules question about it: the deal, the bids with
// nil and double nil, the tricks, spades broken, the claim, the scoring with bags, and the end of
// the game. Runs without any display; the turn flow drives it and the room saves its blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/spades/spadesgamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int SPADES_NUM_PLAYERS = 4;
constexpr int SPADES_HAND_SIZE = 13;
constexpr int SPADES_NUM_TRICKS = 13;
constexpr int SPADES_NUM_TEAMS = 2;
constexpr int SPADES_STANDINGS_LINES = 6;
constexpr int SPADES_LINE_SIZE = 128;
constexpr size_t SPADES_STATE_BLOCK_SIZE = 1916;
// A saved game holds the live block and then the hand-start block.
constexpr size_t SPADES_SAVED_GAME_SIZE = 2 * SPADES_STATE_BLOCK_SIZE;
// The value of an empty standings line.
constexpr int32_t SPADES_NO_VALUE = -32000;
// A team's score and every standings value stay within this: a game ends once a score reaches
// the winning score (at most 1000) or the losing score (at least -400), and one hand moves a
// score by less than 1000. The computer player's arithmetic on scores relies on it.
constexpr int32_t SPADES_SCORE_LIMIT = 2000;
// A bid of double nil as the flow takes it; stored as 0 with the double-nil flag.
constexpr int SPADES_BID_DOUBLENIL = 100;

enum SpadesSeatNumber { SPADES_SOUTH = 0, SPADES_WEST = 1, SPADES_NORTH = 2, SPADES_EAST = 3 };

// Why IsLegalPlay refused a card; the display shows the matching text.
enum SpadesIllegalReason {
    SPADES_LEGAL = 0,
    SPADES_ILLEGAL_NOTBROKEN = 1,
    SPADES_ILLEGAL_MUSTFOLLOW = 2,
};

struct SpadesTrick {
    int32_t m_nLeader = -1;  // -1 until the trick is played; after a claim the claimant
    CardCode m_aCards[SPADES_NUM_PLAYERS] = {};
};

struct SpadesSeat {
    int8_t m_nBid = -1;                       // -1 not yet bid, 0 nil or double nil
    uint8_t m_bDoubleNil = 1;                 // see SpadesState::NewHand
    CardCode m_nCardPlayed = EMPTY_CARD;      // on the table in the current trick
    CardCode m_aHand[SPADES_HAND_SIZE] = {};  // packed from the front
    uint8_t m_bLongSuit = 0;                  // the dealt hand held seven of a suit
};

// The position. Its 1,916-byte little-endian layout is what saved games hold.
struct SpadesStateBlock : CardStateBlock<SpadesStateBlock, SPADES_STATE_BLOCK_SIZE> {
    int32_t m_nGamesStarted = 0;
    int32_t m_nHandNumber = 0;
    int8_t m_nTrickNumber = 0;  // 0 before the deal, 1..13 bidding and play, 14 the hand is over
    int8_t m_nDealer = 0;
    int8_t m_nLeader = 1;
    int8_t m_anBags[SPADES_NUM_TEAMS] = {};  // carried bags
    int32_t m_anTotalBags[SPADES_NUM_TEAMS] = {};
    uint8_t m_abBagPenalty[SPADES_NUM_TEAMS] = {};  // this hand
    int32_t m_anScore[SPADES_NUM_TEAMS] = {};
    // Step flags of the turn flow.
    uint8_t m_bClaimOffered = 0;
    uint8_t m_bStandingsShown = 0;
    uint8_t m_bHandScored = 0;
    uint8_t m_bGameEndHandled = 0;
    uint8_t m_bTrickRemarkDone = 0;
    uint8_t m_bTrickSweepStarted = 0;
    uint8_t m_bBidPauseDone = 0;
    uint8_t m_bPlayPauseDone = 0;
    int32_t m_nSeatToAct = -1;
    SpadesTrick m_aTricks[SPADES_NUM_TRICKS];  // trick t at index t - 1
    SpadesSeat m_aSeats[SPADES_NUM_PLAYERS];
    // The standings last in memory (the saved layout is Transfer's): a step mostly changes the
    // cards, which a comparison of two blocks word by word then meets first.
    int32_t m_aanValues[SPADES_NUM_TEAMS][SPADES_STANDINGS_LINES] = {};
    char m_aaLines[SPADES_NUM_TEAMS][SPADES_STANDINGS_LINES][SPADES_LINE_SIZE] = {};

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record the rules cannot play on from: a seat, trick
    // number, bid, flag, bag count or card out of range, a pack not whole (HoldsWholePack), a
    // standings line without its end, or, once a hand is scored, a score that is not the sum of
    // its standings values.
    static bool IsUsable(const SpadesStateBlock& b);
    // The 52 cards lie in the hands, on the table and in the finished tricks, each once, as the
    // trick number, the bids and the leader have it; after a claim the finished tricks hold them
    // all and the hands keep what they held. Nothing is counted before the deal.
    static bool HoldsWholePack(const SpadesStateBlock& b);
    // The turn flow's step flags and the trick records agree with the position: before the deal
    // no bid, record or flag of a hand; a trick's remark and sweep only once its four cards lie on
    // the table, the sweep once the trick is recorded; a later trick not yet recorded; the hand's
    // scoring and standings only once it is over.
    static bool HasStepsInPlace(const SpadesStateBlock& b);
};
extern template struct CardStateBlock<SpadesStateBlock, SPADES_STATE_BLOCK_SIZE>;

// Not an engine object: a plain class without virtual members.
class SpadesState {
public:
    // The host answers the profile block (game 20), the seats, the names and the room's modes;
    // null: the defaults of CardGameHost.
    explicit SpadesState(CardGameHost* host = nullptr);

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const;

    // The three copies of the position.
    SpadesStateBlock& Live() { return m_live; }
    const SpadesStateBlock& Live() const { return m_live; }
    SpadesStateBlock& HandStart() { return m_handStart; }
    const SpadesStateBlock& HandStart() const { return m_handStart; }
    const SpadesStateBlock& Stash() const { return m_stash; }

    // The saved-game bytes: live block, then hand-start block.
    bool WriteSavedGame(uint8_t* data, size_t size) const;
    // False, and nothing changed, for a short or damaged blob, or a hand-start block that does
    // not start the live block's hand (StartsTheHand).
    bool ReadSavedGame(const uint8_t* data, size_t size);
    // The hand-start block holds the live hand's scores as they were before it was scored.
    static bool StartsTheHand(const SpadesStateBlock& start, const SpadesStateBlock& live);
    // The one check of a saved position, the live block and the hand-start block
    // (SpadesSavedGame): each block usable and the hand-start block the live hand's start.
    static bool IsSavedPosition(const SpadesStateBlock& live, const SpadesStateBlock& start);

    // Seats.
    static int SeatToPlayer(int seat);
    static int PlayerToSeat(int player);
    static int NextSeat(int seat) { return (seat + 1) % SPADES_NUM_PLAYERS; }
    static int PreviousSeat(int seat) { return (seat + 3) % SPADES_NUM_PLAYERS; }
    static int AcrossSeat(int seat) { return (seat + 2) % SPADES_NUM_PLAYERS; }
    static int GetTeam(int seat) { return seat == SPADES_SOUTH || seat == SPADES_NORTH ? 0 : 1; }

    // Life cycle.
    void Init();
    void NewGame();
    void NewHand();
    void ClearTrick();
    void ReplayToTrick(int trick, bool dealOnly);
    void EndReplay();
    bool IsGameUnstarted() const;

    // Plain reads of the live block.
    int GetTrickNumber() const { return m_live.m_nTrickNumber; }
    int GetLeader() const { return m_live.m_nLeader; }
    int GetDealer() const { return m_live.m_nDealer; }
    int GetHandNumber() const { return m_live.m_nHandNumber; }
    int GetBid(int seat) const;
    bool IsDoubleNil(int seat) const;
    CardCode GetPlayerCardPlayed(int p) const;
    CardCode GetPlayerCard(int p, int i) const;
    const CardCode* GetHand(int seat) const;
    CardCode* GetHand(int seat);
    const SpadesTrick* GetTrick(int trick) const;

    // Turn order. GetNextBidder copies the live block to the hand-start block when the dealer
    // is about to open the bidding of a freshly dealt hand.
    int GetNextBidder();
    int GetNextPlayer() const;
    int GetCurrentPlayer() const;
    bool IsBiddingOver() const { return FindNextBidder() == -1; }
    bool IsTrickComplete() const { return GetNextPlayer() == -1; }
    bool IsTrickPlayed(int trick) const { return m_live.m_nTrickNumber > trick; }
    bool IsPlayerHuman(int seat) const { return Host().IsPlayerHuman(seat); }
    bool IsPlayerAI(int seat) const { return Host().IsPlayerAI(seat); }
    bool IsCurrentPlayerHuman() const;
    int GetCurrentSkillLevel() const;

    // Trick rules.
    bool IsLegalPlay(int seat, CardCode card, int* reason, bool ignoreAssert) const;
    // The cards of the seat's hand, in hand order, that IsLegalPlay(seat, card, .., true) takes,
    // the trick's facts read once; their count.
    int GetLegalPlays(int seat, CardCode legal[SPADES_HAND_SIZE]) const;
    void PlayCard(int seat, CardCode card);
    int FindTrickWinner(int leader, const CardCode cards[SPADES_NUM_PLAYERS]) const;
    int GetTrickWinner() const;
    int RecordTrick();
    // Winner of completed trick 1..13; with `text`, the history line cut to textSize.
    int GetTrickSummary(int trick, char* text, size_t textSize = SPADES_LINE_SIZE) const;
    int GetTricksWon(int seat) const;
    // The tricks each seat won, from one reading of the finished tricks.
    void CountTricksWon(int won[SPADES_NUM_PLAYERS]) const;
    int GetTrickOfCard(CardCode card, bool assertMissing) const;
    bool WasCardPlayed(int rank, int suit) const;
    bool WasCardPlayed(CardCode card) const { return WasCardPlayed(GetRank(card), GetSuit(card)); }
    int CountCardsPlayed(int suit, int lowRank, int highRank) const;
    int CountCardsPlayedOfSuit(int suit) const { return CountCardsPlayed(suit, 2, 14); }
    bool WereSpadesPlayedBefore(int trick) const;
    bool IsSpadeInCurrentTrickOnly() const;
    bool AreSpadesBroken(bool countCurrentTrick) const;
    bool ShowedOutInTrick(int trick, int seat, int suit, int leader,
                          const CardCode cards[SPADES_NUM_PLAYERS]) const;
    bool HasShownOut(int seat, int suit) const;
    bool HadShownOutBy(int trick, int seat, int suit) const;
    bool CanClaimTricks(int seat) const;
    bool HoldsOnlyWinners(int p) const;
    void ClaimTricks(int seat);
    static CardCode TakeCardOfSuit(int suit, CardCode cards[SPADES_HAND_SIZE]);

    // Partnerships and scores.
    int GetTeamBid(int seat) const;
    int GetTeamTricks(int seat) const;
    bool HasTeamNilBid(int seat) const;
    bool IsTeamHuman(int seat) const;
    int GetTeamScore(int seat, int* bags) const;
    void SetTeamScore(int seat, int score, int bags);
    int GetTotalBags(int team) const;
    void SetTotalBags(int team, int n);
    bool IsTeamAhead(int seat) const;
    bool IsTeamAtLosingScore(int seat) const;
    bool IsGameOver() const;
    int ScoreContract(int bid, int tricks, char* line1, char* line2, int* value1, int* value2, int* score,
                      int* bags) const;
    bool ScoreTeamHand(int seat, int partner, char lines[SPADES_STANDINGS_LINES][SPADES_LINE_SIZE],
                       int32_t values[SPADES_STANDINGS_LINES]);

    // Options and statistics, in the signed-in player's block of game 20, read on every call.
    // While the tutorial runs the finish-early option reads false and the scores 500 and -300.
    SpadesGameData ReadGameData() const;
    void WriteGameData(const SpadesGameData& data);
    bool GetFinishEarly() const;
    void SetFinishEarly(bool on);
    int GetWinningScore() const;
    void SetWinningScore(int score);
    int GetLosingScore() const;
    void SetLosingScore(int score);
    bool GetSortAscending() const;
    void SetSortAscending(bool on);
    int GetSkillLevel() const;
    void SetSkillLevel(int level);
    int GetGamesPlayed() const { return ReadGameData().m_nGamesPlayed; }
    void SetGamesPlayed(int n);
    int GetGamesWon() const { return ReadGameData().m_nGamesWon; }
    void SetGamesWon(int n);
    int GetNilBids() const { return ReadGameData().m_nNilBids; }
    void SetNilBids(int n);
    int GetNilBidsMade() const { return ReadGameData().m_nNilBidsMade; }
    void SetNilBidsMade(int n);
    int GetDoubleNilBids() const { return ReadGameData().m_nDoubleNilBids; }
    void SetDoubleNilBids(int n);
    int GetDoubleNilBidsMade() const { return ReadGameData().m_nDoubleNilBidsMade; }
    void SetDoubleNilBidsMade(int n);

private:
    int FindNextBidder() const;
    static bool IsSeat(int seat) { return seat >= 0 && seat < SPADES_NUM_PLAYERS; }
    template <class Change>
    void ChangeGameData(Change change);

    CardGameHost* m_pHost = nullptr;
    SpadesStateBlock m_live;
    SpadesStateBlock m_handStart;
    SpadesStateBlock m_stash;
    mutable DecodedBlock<SpadesGameData, SPADES_GAME_DATA_SIZE> m_gameData;
};

// A saved game: the live block, then the hand-start block. The room's restore takes it when
// SpadesState::IsSavedPosition does.
struct SpadesSavedGame {
    static bool Accepts(const uint8_t* data, size_t size) {
        SpadesState probe;
        return probe.ReadSavedGame(data, size);
    }
};
