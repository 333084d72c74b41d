// The Memory Match rules and position without any display: the deal in deck order, which cards
// have left the table, the turn in progress, the counts, scoring, the two-player rounds and the
// 348-byte saved record. Deck card i lies at row-major table position count - 1 - i.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

class Random;

constexpr int MEM_LARGEST_GRID = 36;
constexpr int MEMORY_SAVE_RECORD_SIZE = 348;
constexpr int MEMORY_WILD_RANK = 1;
constexpr int MEMORY_FIRST_PAIR_RANK = 2;
constexpr int MEMORY_CARD_SPACING = 90;
// Misses stop counting here: far beyond any game, yet their points (up to ten a miss) fit the score.
constexpr int32_t MEMORY_MOST_MISSES = 1 << 24;

struct MemoryGrid {
    int columns;
    int rows;
    int left;
    int top;
    const char* label;
    int Cards() const { return columns * rows; }
};
// By grid option: 4 x 4, 6 x 4, 6 x 6.
const MemoryGrid& GetMemoryGrid(int option);
// The solo score factor of a grid and deck difficulty.
int GetMemoryScoreFactor(int grid, int difficulty);
// matches x F - misses x F / 2 + triplets x F x 1.5, truncated toward zero.
int GetMemoryScore(int factor, int matches, int misses, int triplets);
// 20, 40 or 60 pairs; any option but 1 and 2 counts as 20.
int GetMemoryPairsTarget(int option);
// The rewards of the game's events.
constexpr int MEMORY_REWARD_DUO_WIN = 110;
constexpr int MEMORY_REWARD_FIRST_TURN = 111;
constexpr int MEMORY_REWARD_TRIPLET = 112;
constexpr int MEMORY_REWARD_WILD_PAIR = 113;
constexpr int MEMORY_REWARD_SOLO_WIN = 114;  // plus the misses, up to 6
constexpr int MEMORY_REWARD_SOLO_WIN_MISSES = 6;

// The saved record, field by field in its layout.
struct MemorySaveRecord {
    int32_t m_anRanks[MEM_LARGEST_GRID];   // -1 beyond the deck
    int32_t m_anHidden[MEM_LARGEST_GRID];  // 1 matched, 0 on the table, -1 beyond the deck
    int32_t m_nMisses = 0;
    int32_t m_anMatches[2] = {};
    int32_t m_bWildPair = 0;
    int32_t m_nWildPicture = 18;
    int32_t m_bWaitingForFirstCard = 1;
    int32_t m_nClockTicks = 0;
    int32_t m_nConsecutiveMatches = 0;
    int32_t m_nTriplets = 0;
    int32_t m_nPlayers = 1;
    int32_t m_nRound = 1;
    int32_t m_nCurrentPlayer = 0;
    int32_t m_nGridSize = 0;
    uint8_t m_bPeek = 1;
    uint8_t m_nPairsToWin = 0;
    // The seat that starts the round, plus one; 0 in a record written before it was kept, whose
    // round the restore lets the seat to move have started.
    uint8_t m_nStartingPlayer = 0;
    int32_t m_nDeckDifficulty = 1;

    MemorySaveRecord();

    template <class IO, class R>
    static void Transfer(IO& io, R& r) {
        for (auto& rank : r.m_anRanks) io.Field(rank);
        for (auto& hidden : r.m_anHidden) io.Field(hidden);
        io.Field(r.m_nMisses);
        io.Field(r.m_anMatches[0]);
        io.Field(r.m_anMatches[1]);
        io.Field(r.m_bWildPair);
        io.Field(r.m_nWildPicture);
        io.Field(r.m_bWaitingForFirstCard);
        io.Field(r.m_nClockTicks);
        io.Field(r.m_nConsecutiveMatches);
        io.Field(r.m_nTriplets);
        io.Field(r.m_nPlayers);
        io.Field(r.m_nRound);
        io.Field(r.m_nCurrentPlayer);
        io.Field(r.m_nGridSize);
        io.Field(r.m_bPeek);
        io.Field(r.m_nPairsToWin);
        io.Field(r.m_nStartingPlayer);
        // The byte of padding is neither written nor read.
        io.Skip(1);
        io.Field(r.m_nDeckDifficulty);
    }
    bool Write(uint8_t* block, size_t size) const;
    // False, and the record unchanged, for a short block or one no game could have written.
    bool Read(const uint8_t* block, size_t size);
    bool IsUsable() const;
    // For the room: whether a saved block holds a record this game takes.
    static bool Accepts(const uint8_t* block, size_t size);
};

// The options a deal is made with.
struct MemoryOptions {
    int players = 1;
    int grid = 0;
    int difficulty = 1;
    bool peek = true;
    int pairsToWin = 0;
};

// The random draws a game makes; the shell's generator unless the game is handed its own.
class MemoryDraws {
public:
    explicit MemoryDraws(Random* generator = nullptr) : m_pGenerator(generator) {}
    // 0 .. limit - 1.
    int Int(int limit);
    // a .. b inclusive.
    int Range(int a, int b);

private:
    Random* m_pGenerator;
};

enum class MemoryTurnKind {
    Refused,   // the turn already holds two cards, or the card cannot be turned
    First,     // the first card of a turn
    LoneWild,  // the wild card left alone: it leaves without counting
    Match,
    NoMatch,
};

// What turning a card came to, for the display.
struct MemoryTurnResult {
    MemoryTurnKind kind = MemoryTurnKind::Refused;
    bool startClock = false;  // the game's first card: the clock starts
    bool wildSound = false;
    int third = -1;  // the partner a wild card claims, turned face up too
    bool triplet = false;
    // Rewards earned before the match is counted, then for a triplet; -1 for none.
    int rewards[3] = {-1, -1, -1};
};

class MemoryState {
public:
    MemoryState() = default;

    // A new game (waiting for its first card): the wild pair drawn, counts cleared, round 1,
    // the deck made and shuffled, a random seat to start with two players.
    void NewGame(const MemoryOptions& options, MemoryDraws& draws);
    // Two players, the table cleared without a winner: the next round with the other seat first.
    void NewRound(MemoryDraws& draws);
    // Before a new game: round, current player, misses and the turn cleared.
    void Restart();

    // A card of the deck turned by the current player (Part of a turn).
    MemoryTurnResult TurnCard(int index);
    // The match's cards leave the table; the turn ends.
    void FinishMatch();
    // The turn ends without a match.
    void FinishNoMatch() { ClearTurnedCards(); }
    void ClearTurnedCards() { m_anTurned[0] = m_anTurned[1] = m_anTurned[2] = -1; }
    // Two players: the other seat's turn (not before the game's first card).
    void SwitchPlayer();

    bool IsGameWon() const;
    bool IsRoundOver() const { return !IsSolo() && CountOnTable() == 0; }
    bool IsBlackoutRound() const { return m_nRound % 3 == 0; }
    int GetPeekTicks() const;
    int GetScore() const;
    // The seat that won a two-player game: the one with more matches; seat 1 on a tie.
    int GetWinner() const { return m_anMatches[0] > m_anMatches[1] ? 0 : 1; }
    // The reward of a won game and the seat it goes to; false when none is earned.
    bool GetWinReward(int* seat, int* reward) const;

    int GetCardCount() const { return m_nCards; }
    int GetRank(int index) const { return Valid(index) ? m_anRanks[index] : -1; }
    bool IsWild(int index) const { return GetRank(index) == MEMORY_WILD_RANK; }
    bool IsOnTable(int index) const { return Valid(index) && !m_abHidden[index]; }
    int CountOnTable() const;
    // The first other card of the deck with the same rank; -1 when none.
    int FindPartner(int index) const;
    // The card's face cel: rank - 2 for a pair, the wild picture for a wild card.
    int GetFaceCel(int index) const;
    int GetPosition(int index) const { return m_nCards - 1 - index; }
    int GetTurned(int n) const { return m_anTurned[n]; }
    bool IsTurned(int index) const;

    const MemoryOptions& GetOptions() const { return m_options; }
    bool IsSolo() const { return m_options.players == 1; }
    int GetPlayerCount() const { return m_options.players; }
    void SetPlayerCount(int players) { m_options.players = players; }
    int GetMatches(int seat) const { return seat == 0 || seat == 1 ? m_anMatches[seat] : 0; }
    int GetMisses() const { return m_nMisses; }
    int GetTriplets() const { return m_nTriplets; }
    int GetConsecutiveMatches() const { return m_nConsecutiveMatches; }
    int GetRound() const { return m_nRound; }
    int GetCurrentPlayer() const { return m_nCurrentPlayer; }
    int GetStartingPlayer() const { return m_nStartingPlayer; }
    int GetWildPicture() const { return m_nWildPicture; }
    bool HasWildPair() const { return m_bWildPair; }
    bool IsWaitingForFirstCard() const { return m_bWaitingForFirstCard; }
    bool IsBusy() const { return m_bBusy; }
    void SetBusy(bool busy) { m_bBusy = busy; }

    // The record of the position; the clock's ticks are the display's.
    void Save(MemorySaveRecord& record, int clockTicks) const;
    // The position of a record IsUsable accepts; the player count stays this state's.
    void Restore(const MemorySaveRecord& record);

private:
    bool Valid(int index) const { return index >= 0 && index < m_nCards; }
    void DrawWildPair(MemoryDraws& draws);
    void BuildDeck(MemoryDraws& draws);

    MemoryOptions m_options;
    int32_t m_anRanks[MEM_LARGEST_GRID] = {};
    bool m_abHidden[MEM_LARGEST_GRID] = {};
    int32_t m_nCards = 0;
    int32_t m_anMatches[2] = {};
    int32_t m_nWildPicture = 18;
    int32_t m_nTriplets = 0;
    int32_t m_nConsecutiveMatches = 0;
    int32_t m_nStartingPlayer = 0;
    int32_t m_nMisses = 0;
    int32_t m_nRound = 1;
    int32_t m_nCurrentPlayer = 0;
    int32_t m_anTurned[3] = {-1, -1, -1};  // first, second, and the partner a wild card claims
    bool m_bWaitingForFirstCard = true;
    bool m_bBusy = false;
    bool m_bWildPair = false;  // the next deck built holds the wild pair
};
