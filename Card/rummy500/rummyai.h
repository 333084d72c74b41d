// The Rummy 500 computer player: for every pick from the discard pile that the pick test
// allows, a depth-first search over lay-offs and new three-card melds rates the points the pick
// would let it meld against what it could meld without; it takes the best pick (or the stock),
// lays the best sequence found and discards by a fixed rating. It also picks the character's
// remarks. It sees only its seat's view; the profile's skill level does not change its play.
#pragma once

#include <cstdint>

#include "Card/rummy500/rummycardlocations.h"
#include "Card/rummy500/rummymeld.h"
#include "Card/rummy500/rummymovelist.h"
#include "Card/rummy500/rummyseatview.h"
#include "Card/rummy500/rummystate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardset.h"
#include "shell/linerequest.h"

class RummyGame;

constexpr int RUMMY_MAX_MINMELDS = 9;
constexpr int RUMMY_MAX_PLIES = 10;

// One run-table entry: the two other ranks of a three-card run through a rank, and its weight.
struct RummyRunEntry {
    int32_t rankA;
    int32_t rankB;
    int32_t weight;
};
using RummyRunTable = RummyRunEntry[15][3];

struct RummyMinMeld {
    CardCode cards[3] = {};
    int32_t value = 0;
};

class RummyAI : public kivObject {
public:
    explicit RummyAI(RummyState& state) : m_state(state) {}

    void Init() {}
    // The computer seat's action for this step: a pick or the stock, its melds, or its discard.
    void PlayTurn(RummyGame& game);
    // Copies what the seat to play may see.
    void LoadPosition();
    // The index in the pile of the deepest card to take, or -1 for the stock.
    int ChooseDiscardToTake();
    CardCode ChooseDiscard();
    int RateDiscard(CardCode card) const;
    // Points of the best sequence with the pick from `index`, less `base`; `meldsStarter` says
    // whether that sequence meets the pick's obligation.
    int RateDiscardTake(int index, int base, bool* meldsStarter);
    bool ChooseLine(int event, int seat, LineRequest& out) const;
    // Whether the best sequence from the position lays the starter of the seat to play, as its
    // turn would.
    bool LaysStarter();

    // The search. With a starter, only sequences that lay it count.
    void ResetSearch();
    int SearchMelds(int ply, const CardCode* hand, int points) {
        return SearchMeldsWithStarter(ply, hand, points, EMPTY_CARD);
    }
    int SearchMeldsWithStarter(int ply, const CardCode* hand, int points, CardCode starter);
    int FindMinMelds(CardCode card, const CardCode* hand);
    int FindMinMelds(CardCode card, const CardSet& held);
    const RummyMoveList& GetBestMoves() const { return m_best; }
    int GetBestScore() const { return m_nBestScore; }
    int GetSeat() const { return m_nSeat; }

private:
    void AddMinMeld(CardCode a, CardCode b, CardCode c, int value);
    int CandidateCardValue(CardCode card) const;
    // The best points already reached at this node; false and noted when the node is new or
    // reached now with more points.
    bool IsKnownNode(const RummyMeldSet& melds, const CardCode* hand, int points);

    RummyState& m_state;
    RummyMinMeld m_aMinMelds[RUMMY_MAX_MINMELDS];
    int32_t m_nNumMelds = 0;
    int32_t m_nSeat = 0;
    CardCode m_aHand[RUMMY_FULL_HAND_SIZE] = {};
    int32_t m_nHandSize = 0;
    RummyCardList m_discards;
    int32_t m_nOtherSeat = 1;
    CardCode m_aOtherKnown[RUMMY_FULL_HAND_SIZE] = {};
    CardCode m_aOwnDiscarded[RUMMY_FULL_HAND_SIZE] = {};
    CardCode m_nStarter = EMPTY_CARD;
    RummyMoveList m_current;
    RummyMoveList m_best;
    int32_t m_nBestScore = 0;
    RummyMeldSet m_aPlies[RUMMY_MAX_PLIES];
    RummyCardLocations m_locations;
    const RummyRunTable* m_pRunTable = nullptr;
    bool m_bLowCardsFive = false;
    bool m_bAceAtBothEnds = false;
    bool m_bTopDiscardMustMeld = true;
    // Nodes of the search already reached, by a hash of the hand and the melds, with the most
    // points they were reached with: the same node reached again with no more points is skipped.
    struct KnownNode {
        uint64_t key = 0;
        int32_t points = 0;
        uint32_t generation = 0;
    };
    static constexpr int kKnownNodes = 1 << 14;
    KnownNode m_aKnown[kKnownNodes];
    uint32_t m_nGeneration = 0;
    // The nodes one search may open; a hand that melds in very many ways stops there.
    static constexpr int kMaxSearchNodes = 200;
    int32_t m_nNodes = 0;
};
