// The Spite and Malice computer player: a look-ahead over chains of its own plays to the center
// piles that reach its payoff card, and when none does, a score for each single play and each
// discard. It reads only what its seat sees: its own hand, every pile's top card and the payoff
// piles' sizes; it never reads the other hand, the stock's order or cards under a payoff top.
// It also counts moves for the rules and the flow and picks the character's remarks.
#pragma once

#include <cstdint>

#include "Card/spite/spitestate.h"
#include "kivlib/kivlib.h"
#include "shell/linerequest.h"

constexpr int SPITE_MAX_MOVES = 65;
constexpr int SPITE_MAX_PLIES = 20;
constexpr int SPITE_SEARCH_DEPTH = 8;
constexpr int SPITE_SEARCH_BRANCHES = 6;
// Positions whose look-ahead value a choice remembers.
constexpr int SPITE_KNOWN_BITS = 13;
constexpr int SPITE_KNOWN_POSITIONS = 1 << SPITE_KNOWN_BITS;

enum SpiteMoveKind {
    SPITE_MOVE_NONE = 0,
    SPITE_MOVE_HOLD = 1,     // hold pile to center
    SPITE_MOVE_PAYOFF = 2,   // payoff pile to center
    SPITE_MOVE_HAND = 3,     // hand slot to center
    SPITE_MOVE_DISCARD = 4,  // hand slot to hold pile
};

struct SpiteMove {
    int32_t m_nFrom = 0;
    int32_t m_nValue = -1;
    CardCode m_wCard = 0;
    int32_t m_nTo = -1;
    int32_t m_nTargetValue = -1;
    CardCode m_wTargetCard = 0;
    int32_t m_nScore = 0;
    int32_t m_nKind = SPITE_MOVE_NONE;
};

class SpiteAI : public kivObject {
public:
    explicit SpiteAI(SpiteState* state) : m_state(*state) {}

    void Init() {}
    // The move for a computer seat; false when none was found.
    bool ChooseMove(int seat, int* from, int* to);
    // Every legal move of the seat into the flat list; returns the count.
    int GenerateAllMoves(int seat);
    // Legal moves from the seat's payoff pile and hold piles to the center piles in use.
    int CountCenterPlays(int seat) const;
    // The speech request for a character event; false when nothing is said.
    bool ChooseLine(int event, int seat, LineRequest& out) const;

    const SpiteMove* Moves() const { return m_aMoves; }
    int MoveCount() const { return m_nMoves; }
    // Positions looked at by the last choice.
    int64_t NodeCount() const { return m_nNodes; }

    static bool IsCenterMove(const SpiteMove& m) {
        return m.m_nKind >= SPITE_MOVE_HOLD && m.m_nKind <= SPITE_MOVE_HAND;
    }
    static bool SetsUpValue(const SpiteMove& m, int value);

private:
    struct Analysis {
        int seat = 0;
        int payoffCount = 0;
        int payoffValue = 0;
        int oppSeat = 1;
        int oppPayoffCount = 0;
        int oppPayoffValue = 0;
        bool lowShare[2] = {};   // 1-4, me and the opponent
        bool midShare[2] = {};   // 5-8
        bool highShare[2] = {};  // 9-12
    };

    void BeginAnalysis(int seat);
    void EndAnalysis();
    bool ChooseMoveDeep(int seat, SpiteMove* chosen);
    int LookAhead(const SpiteMove& m, int depth);
    int GenerateTreeMoves(int ply);
    // The fewest center plays before the payoff card can go (a lower bound).
    int PlaysToPayoff() const;
    // The searching seat's position below the root: which hand slots are empty, each hold
    // pile's height and each center's height and top rank, and the depth. The search only
    // takes cards off the hand and hold piles and lays them on the centers, so this tells
    // every position of one choice apart.
    uint64_t PositionKey(int depth) const;
    bool ChooseByEvaluation(int seat, SpiteMove* chosen);
    void GenerateCenterMoves(int seat);
    void GenerateDiscardMoves(int seat);
    void AddMove(SpiteMove* list, int* count, int from, int to, int kind);
    int EvaluateCenterPlay(const SpiteMove& m) const;
    int EvaluateDiscard(const SpiteMove& m) const;
    double GetBandShare(int seat, int low, int high) const;
    double GetLowBandShare(int seat) const { return GetBandShare(seat, 1, 4); }
    double GetMidBandShare(int seat) const { return GetBandShare(seat, 5, 8); }
    double GetHighBandShare(int seat) const { return GetBandShare(seat, 9, 12); }
    // A seat's visible value of a pile: a hand slot by its card, a King counting 1 there.
    int ValueOf(int pile) const { return m_state.Pile(pile).GetValue(); }

    SpiteState& m_state;
    Analysis m_analysis;
    SpiteStateBlock m_copy;
    SpiteMove m_aMoves[SPITE_MAX_MOVES];
    int m_nMoves = 0;
    SpiteMove m_aPly[SPITE_MAX_PLIES][SPITE_MAX_MOVES];
    int m_anPly[SPITE_MAX_PLIES] = {};
    int m_anBest[SPITE_MAX_PLIES] = {};
    SpiteMove m_aBestLine[SPITE_MAX_PLIES];
    int64_t m_nNodes = 0;
    // Look-ahead values of positions met in this choice: plays to different centers made in
    // another order reach the same position.
    struct KnownPosition {
        uint64_t key = 0;
        uint32_t choice = 0;  // the choice that stored it; 0 never matches
        int32_t value = 0;
    };
    KnownPosition m_aKnown[SPITE_KNOWN_POSITIONS];
    uint32_t m_nChoice = 0;
};
