// Golf's winnable-deal model: one foundation that takes a column's top card a rank above or
// below its own, or the next stock card; plays that leave another play behind come first.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2..8 the columns (with six columns 8 stays empty), 9 the foundation.
struct GolfPosition {
    SolStack stock;
    SolStack hands[7];
    SolStack foundation;
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    bool sixColumns;  // six columns of six instead of seven of five
    bool noKings;     // nothing goes on a king
    CardCode deal[kSolSearchDealSize];
};

class GolfSearchState : public SolSearchModel<GolfPosition> {
public:
    static constexpr int kStock = 1;
    static constexpr int kFirstHand = 2;
    static constexpr int kLastHand = 8;
    static constexpr int kFoundation = 9;

    using SolSearchModel::SolSearchModel;

    void NewDeal(bool sixColumns, bool noKings);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored options.
    void DealRecorded(const CardCode* deal);

    bool IsAdjacent(CardCode card, CardCode onto) const;
    bool CanPlayOnFoundation(CardCode card);
    bool HasFollowUp(int hand);

    // Public for the tests and the viewer.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;

private:
    void ReadOptionsAndDeal() override;
    void ResetStacks();
    int Columns() const { return state.sixColumns ? 6 : 7; }
    int Rows() const { return state.sixColumns ? 6 : 5; }
    SolStack& Hand(int pile) { return state.hands[pile - kFirstHand]; }
    bool CanPlayHand(int pile) { return CanPlayOnFoundation(Hand(pile).Top()); }
};
