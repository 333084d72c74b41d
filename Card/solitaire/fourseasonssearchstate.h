// Four Seasons' winnable-deal model: five hands built down in any suit with a king on an ace,
// the stock turned one card at a time with no redeal, foundations up in suit from the base
// rank of the first foundation card; only single cards move.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2 flip, 3..7 the hands, 8..11 the foundations.
struct FourSeasonsPosition {
    SolStack stock;
    SolStack flip;
    SolStack hands[5];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    int32_t baseRank;
    CardCode deal[kSolSearchDealSize];
};

class FourSeasonsSearchState : public SolPileModel<FourSeasonsPosition, 3, 7, 8, 11> {
public:
    static constexpr int kStock = 1;
    static constexpr int kFlip = 2;
    // A try is lost once this many moves are recorded.
    static constexpr int kMoveLimit = 400;

    using SolPileModel::SolPileModel;

    void NewDeal();
    void Deal();
    // Lays out a recorded deal as the variant deals it.
    void DealRecorded(const CardCode* deal);

    static bool CanBuildOn(CardCode card, CardCode top);
    bool CanMoveToHand(CardCode card, int hand);
    bool CanMoveToFoundation(CardCode card, int foundation);
    CardCode FindMovableRun(int from, int to);
    bool IsUsefulHandMove(int from, int to);

    // Public for the tests and the viewer.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;

private:
    void ReadOptionsAndDeal() override { NewDeal(); }
    void ResetStacks();
};
