// Baroness's winnable-deal model: kings leave alone and two top cards adding up to 13 leave
// together; the stock deals a card onto each of the first five hands, its last two start two
// more. One step is one move or a pair of moves.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2 the foundation (every discard), 3..9 the hands.
struct BaronPosition {
    SolStack stock;
    SolStack hands[7];
    SolStack foundation;
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    CardCode deal[kSolSearchDealSize];
};

class BaronSearchState : public SolSearchModel<BaronPosition> {
public:
    static constexpr int kStock = 1;
    static constexpr int kFoundation = 2;
    static constexpr int kFirstHand = 3;
    static constexpr int kLastHand = 9;

    using SolSearchModel::SolSearchModel;

    void NewDeal();
    void Deal();
    // Lays out a recorded deal as the variant deals it.
    void DealRecorded(const CardCode* deal);

    // Public for the tests and the viewer. The choice keeps the pair's second move for the
    // step's ApplyMove; a move applied on its own (a replay) is carried out alone.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;
    const SolSearchMove& GetSecondMove() const { return m_second; }

private:
    void ReadOptionsAndDeal() override { NewDeal(); }
    void ResetStacks();
    SolStack& Hand(int pile) { return state.hands[pile - kFirstHand]; }
    bool FindPair(bool descending, SolSearchMove& first, SolSearchMove& second);
    void CarryOut(const SolSearchMove& move, bool first);

    SolSearchMove m_second{};
};
