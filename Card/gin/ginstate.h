// The whole position of a Gin Rummy match (plain Gin and Oklahoma Gin) and every rules question
// about it: the up-card turns, the draws, the discard with or without a knock, the meld grouping
// with its lay-offs, and the scoring of hands, games and matches. Runs without any display; the
// turn flow and the animations drive it and the room saves its block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "Card/cardgamehost.h"
#include "Card/gin/gingamedata.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

constexpr int GIN_NUM_PLAYERS = 2;
constexpr int GIN_DEAL_SIZE = 10;
constexpr int GIN_HAND_SIZE = 11;  // slots of a hand: ten cards between turns, eleven after a draw
constexpr int GIN_PILE_SIZE = 52;
constexpr int GIN_STOCK_SIZE = 32;  // the stock after the deal
// A grouping: groups one after another, each closed by EMPTY_CARD, the list ended by an empty
// group. Eleven one-card groups with their closers and the final empty group fill it.
constexpr int GIN_GROUPING_SIZE = 23;
constexpr size_t GIN_STATE_BLOCK_SIZE = 696;

constexpr int GIN_GIN_BONUS = 25;
constexpr int GIN_UNDERCUT_BONUS = 25;
constexpr int GIN_BOX_BONUS = 25;
constexpr int GIN_GAME_BONUS = 100;
// A game ends when a seat's hands total passes this.
constexpr int GIN_GAME_TARGET = 99;
// A match total stays within this either way: five games of the largest swing lie inside it,
// and the scoring holds it there.
constexpr int kGinMatchTotalLimit = 30000;

// The remark a flow step has queued for the next step.
enum GinCommentEvent {
    GIN_EVENT_NONE = -1,
    GIN_EVENT_PASSED = 0,
    GIN_EVENT_TOOKDISCARD = 2,
    GIN_EVENT_WONHAND = 3,
    GIN_EVENT_WONMATCH = 4,
};

struct GinPlayerRecord {
    int32_t m_nMatchTotal = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nGameTotal = 0;  // set when a game ends
    int32_t m_nHandsWon = 0;   // boxes of this game
    int32_t m_nHandsTotal = 0;
    int32_t m_nHandScore = 0;  // the last hand this seat won, 0 otherwise
    int32_t m_nBoxBonus = 0;
    int32_t m_nGameBonus = 0;
    int32_t m_nShutoutBonus = 0;
    // This hand's results.
    int32_t m_nLaidOff = 0;
    int32_t m_nDeadwood = 0;
    int32_t m_nHandPoints = 0;
    int32_t m_nGinBonus = 0;
    int32_t m_nUndercutBonus = 0;
    int32_t m_nSpadeBonus = 0;
    CardCode m_aHand[GIN_HAND_SIZE] = {};
    // Cards taken from the discard pile and still held: what the opponent has seen.
    CardCode m_aKnownCards[GIN_HAND_SIZE] = {};
    CardCode m_aDiscardHistory[GIN_PILE_SIZE] = {};
    CardCode m_nDrawnCard = EMPTY_CARD;  // this turn's draw
    int32_t m_nKnockTarget = 10;         // most deadwood this seat's computer player knocks with
};

// The position. Its 696-byte little-endian layout is the Gin room's saved game.
struct GinStateBlock : CardStateBlock<GinStateBlock, GIN_STATE_BLOCK_SIZE> {
    int32_t m_nMatchNumber = 0;  // 0 until the first match begins
    int32_t m_nGameNumber = 0;
    int32_t m_nHandNumber = 0;
    // 1 the non-dealer's choice on the up card, 2 the dealer's, 3 and up the regular turns.
    int32_t m_nTurnNumber = 0;
    int32_t m_nDealer = 0;
    int32_t m_nCurrentPlayer = 0;
    int32_t m_nActivePlayer = -1;
    int32_t m_nKnockLimit = -1;  // -1 until the up card is turned
    int32_t m_nKnocker = -1;
    uint8_t m_bKnockArmed = 0;  // the human pressed Knock: the next discard knocks
    uint8_t m_bAwaitingDiscard = 0;
    uint8_t m_bAwaitingUpCardChoice = 0;
    int32_t m_nCommentEvent = GIN_EVENT_NONE;
    int32_t m_nCommentPlayer = -1;
    CardCode m_aStock[GIN_PILE_SIZE] = {};  // top last
    CardCode m_aDiscards[GIN_PILE_SIZE] = {};
    CardCode m_nUpCard = EMPTY_CARD;
    // Step flags of the turn flow.
    uint8_t m_bHandEndShown = 0;
    uint8_t m_bMatchEndDone = 0;
    uint8_t m_bHandScored = 0;
    uint8_t m_bThinkPauseDone = 0;
    GinPlayerRecord m_aPlayers[GIN_NUM_PLAYERS];

    // A saved block reads only what it saves back byte for byte.
    static constexpr bool kExactBytes = true;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b);
    // False, and Read changes nothing, for a record the rules cannot play on from: a seat, turn,
    // counter or flag out of range, a card code outside the pack, a card after the end of its
    // array, a card twice across stock, discards and hands, or a dealt hand without all 52.
    static bool IsUsable(const GinStateBlock& b);
};
extern template struct CardStateBlock<GinStateBlock, GIN_STATE_BLOCK_SIZE>;

class GinState : public kivObject {
public:
    // The host answers the profile block (game 18), the seats and the room's modes; null: the
    // defaults of CardGameHost.
    explicit GinState(CardGameHost* host = nullptr);

    void SetHost(CardGameHost* host) { m_pHost = host; }
    CardGameHost& Host() const;

    GinStateBlock& Block() { return m_block; }
    const GinStateBlock& Block() const { return m_block; }
    GinPlayerRecord& Player(int seat) { return m_block.m_aPlayers[seat & 1]; }
    const GinPlayerRecord& Player(int seat) const { return m_block.m_aPlayers[seat & 1]; }

    // The saved-game bytes.
    bool WriteSavedGame(uint8_t* data, size_t size) const { return m_block.Write(data, size); }
    // False, and nothing changed, for a short or damaged block.
    bool ReadSavedGame(const uint8_t* data, size_t size) { return m_block.Read(data, size); }

    static int Opponent(int seat) { return (seat + 1) % GIN_NUM_PLAYERS; }
    static bool IsSeat(int seat) { return seat >= 0 && seat < GIN_NUM_PLAYERS; }
    // Ace 1 to nine by rank; ten and the court cards 10.
    static int GetCardValue(CardCode card);

    // Life cycle.
    void Init();
    void ChooseFirstDealer();
    void NewMatch();
    void NewGame();
    void NewHand();
    void TurnUpCard();
    void NextTurn();

    // Moves; each refuses a move out of turn or in the wrong state with an assertion and
    // changes nothing.
    void DrawFromStock(int seat);
    void DrawFromDiscards(int seat);
    void Discard(int seat, CardCode card, bool knock);
    void Pass(int seat);
    void SortDrawnCard(int seat);

    // Questions.
    bool IsGameOver() const;
    bool NeedsDeal() const { return m_block.m_aPlayers[0].m_aHand[0] == EMPTY_CARD; }
    bool IsHandOver() const;
    bool IsGameWon() const;
    bool IsMatchOver() const;
    int GetHandWinner() const;
    int GetKnocker() const { return m_block.m_nKnocker; }
    bool IsGin() const;
    bool IsUndercut() const;
    int GetMatchWinner() const;
    int GetCurrentPlayer() const { return m_block.m_nCurrentPlayer; }
    int GetDealer() const { return m_block.m_nDealer; }
    int GetTurnNumber() const { return m_block.m_nTurnNumber; }
    int GetKnockLimit() const { return m_block.m_nKnockLimit; }
    int CountHand(int seat) const { return CountCardsIn(Player(seat).m_aHand, GIN_HAND_SIZE); }
    int CountStock() const { return CountCardsIn(m_block.m_aStock, GIN_PILE_SIZE); }
    int CountDiscards() const { return CountCardsIn(m_block.m_aDiscards, GIN_PILE_SIZE); }
    CardCode GetTopDiscard() const;
    CardCode GetTopOfStock() const;
    // The expert's lowered target; never raised within a hand.
    void SetKnockTarget(int seat, int target) { Player(seat).m_nKnockTarget = target; }
    bool IsPlayerHuman(int seat) const { return Host().IsPlayerHuman(seat); }
    bool IsPlayerAI(int seat) const { return Host().IsPlayerAI(seat); }

    // Melds and scoring. A hand is grouped into melds (sets and runs of three or more) and
    // deadwood (one-card groups) with the least deadwood.
    // The seat's grouping; a defender after a knock without gin counts its deadwood after
    // lay-offs on the knocker's melds.
    void FindBestGrouping(int seat, const CardCode* hand, int* deadwood, CardCode* grouping) const;
    // The least-deadwood grouping of up to eleven cards, with lay-offs on `knocker` when given.
    static void GroupCards(const CardCode* hand, const CardCode* knocker, int* deadwood, CardCode* grouping);
    // The groupings of list[start..) after the groups before start, whose lone cards count
    // `placedDeadwood`; without lay-offs a search that cannot go below the best found stops.
    static void SearchGroupings(CardCode* list, int start, const CardCode* knocker, int placedDeadwood,
                                int& bestDeadwood, CardCode* bestGrouping);
    static int CountDeadwood(const CardCode* grouping, const CardCode* knocker, int* laidOff);
    static int CountDeadwoodCards(const CardCode* grouping, const CardCode* knocker);
    static int CountDeadwoodWithRank(const CardCode* grouping, int rank, const CardCode* knocker);
    static CardCode GetHighestDeadwoodCard(const CardCode* grouping, const CardCode* knocker);
    static bool IsDeadwoodCard(const CardCode* grouping, CardCode card);
    static bool IsInRun(const CardCode* grouping, CardCode card, int* groupStart);
    static bool IsInSet(const CardCode* grouping, CardCode card, int* groupStart);
    static bool IsSpareCard(const CardCode* grouping, CardCode card);
    static bool FindGroupOfSize(const CardCode* grouping, int n, int* groupStart);
    static bool CanLayOff(CardCode card, const CardCode* own, const CardCode* knocker);
    // Whether card fits the meld starting at `at` of the knocker's grouping.
    static bool FitsMeld(CardCode card, const CardCode* own, const CardCode* grouping, int at);
    // Group sizes and kinds, for the reader of a grouping: the cards of the group at `at`, up to
    // its closer or the grouping's end; whether a group of `size` cards starts a set or a run.
    static int GroupSize(const CardCode* grouping, int at);
    static bool IsSetGroup(const CardCode* group, int size);
    static bool IsRunGroup(const CardCode* group, int size);
    // Whether the seat's hand without `discard` groups within the hand's knock limit.
    bool CanKnock(int seat, CardCode discard, int* deadwood = nullptr) const;
    // Whether some discard from the seat's drawn hand leaves a knock.
    bool MayKnock(int seat) const;
    static bool CanKnockWith(const CardCode* hand, CardCode discard, int knockLimit, int* deadwood);
    void ScoreHand();

    // Options and statistics, in the signed-in player's block of game 18, read on every call.
    // While the tutorial runs the variant reads plain Gin and the match 500 points.
    GinGameData ReadGameData() const;
    void WriteGameData(const GinGameData& data);
    int GetGinSkillLevel() const { return ReadGameData().m_nSkillLevel; }
    void SetGinSkillLevel(int level);
    int GetGinReservedFlag() const { return ReadGameData().m_bReservedFlag; }
    void SetGinReservedFlag(int flag);
    int GetGinVariant() const;
    void SetGinVariant(int variant);
    int GetGinMatchKind() const;
    void SetGinMatchKind(int kind);
    int GetGinMatchGames() const { return ReadGameData().m_nMatchGames; }
    void SetGinMatchGames(int games);
    int GetGinMatchPoints() const;
    void SetGinMatchPoints(int points);
    int GetGinMatchesPlayed() const { return ReadGameData().m_nMatchesPlayed; }
    void SetGinMatchesPlayed(int n);
    int GetGinMatchesWon() const { return ReadGameData().m_nMatchesWon; }
    void SetGinMatchesWon(int n);
    int GetGinGamesPlayed() const { return ReadGameData().m_nGamesPlayed; }
    void SetGinGamesPlayed(int n);
    int GetGinBestGameScore() const { return ReadGameData().m_nBestGameScore; }
    void SetGinBestGameScore(int n);
    int GetGinAverageGameScore() const { return ReadGameData().m_nAverageGameScore; }
    void SetGinAverageGameScore(int n);
    int GetGinHandsPlayed() const { return ReadGameData().m_nHandsPlayed; }
    void SetGinHandsPlayed(int n);
    int GetGinBestHandScore() const { return ReadGameData().m_nBestHandScore; }
    void SetGinBestHandScore(int n);
    int GetGinAverageHandScore() const { return ReadGameData().m_nAverageHandScore; }
    void SetGinAverageHandScore(int n);

private:
    static int CountCardsIn(const CardCode* cards, int capacity);
    // The checks every move starts with: the hand goes on, it is the seat's turn and the seat
    // holds `cards`.
    bool CanMove(int seat, int cards) const;
    template <class Change>
    void ChangeGameData(Change change);

    CardGameHost* m_pHost = nullptr;
    GinStateBlock m_block;
};
