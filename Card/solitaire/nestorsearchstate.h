// Nestor's winnable-deal model: six columns and one-card reserves; two available cards of one
// rank leave together. One step is a pair of moves.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1..6 the columns, 7..16 the reserves, 17 the foundation.
struct NestorPosition {
    SolStack hands[6];
    SolStack foundation;
    SolStack reserves[10];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    bool fourReserves;  // four reserve cards and eight rows instead of ten and seven
    CardCode deal[kSolSearchDealSize];
};

class NestorSearchState : public SolSearchModel<NestorPosition> {
public:
    static constexpr int kFirstHand = 1;
    static constexpr int kLastHand = 6;
    static constexpr int kFirstReserve = 7;
    static constexpr int kLastReserve = 16;
    static constexpr int kFoundation = 17;

    using SolSearchModel::SolSearchModel;

    void NewDeal(bool fourReserves);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored option.
    void DealRecorded(const CardCode* deal);

    bool UncoversMatch(int hand);

    // Public for the tests and the viewer. The choice keeps the pair's second move for the
    // step's ApplyMove; a move applied on its own (a replay) is carried out alone.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;
    const SolSearchMove& GetSecondMove() const { return m_second; }

private:
    void ReadOptionsAndDeal() override;
    void ResetStacks();
    int ReserveCount() const { return state.fourReserves ? 4 : 10; }
    int Rows() const { return state.fourReserves ? 8 : 7; }
    SolStack& Pile(int pile) {
        return pile <= kLastHand ? state.hands[pile - kFirstHand] : state.reserves[pile - kFirstReserve];
    }
    bool Pairs(int a, int b);
    void CarryOut(const SolSearchMove& move, bool first);

    SolSearchMove m_second{};
};
