// Canfield's winnable-deal model: four hands built down in alternating colours with a king on
// an ace, a reserve of 13 or 10, foundations up in suit from the base rank of the fifth card
// dealt, the stock turned three at a time with unlimited redeals.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2 reserve, 3 flip, 4..7 the hands, 8..11 the foundations.
struct CanfieldPosition {
    SolStack stock;
    SolStack reserve;
    SolStack flip;
    SolStack hands[4];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    int32_t baseRank;
    int32_t reserveSize;  // 13 or 10
    bool fullBuilds;      // a hand gives up only its top card or the whole pile
    CardCode deal[kSolSearchDealSize];
};

class CanfieldSearchState : public SolPileModel<CanfieldPosition, 4, 7, 8, 11> {
public:
    static constexpr int kStock = 1;
    static constexpr int kReserve = 2;
    static constexpr int kFlip = 3;

    using SolPileModel::SolPileModel;

    void NewDeal(int reserveSize, bool fullBuilds);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored options.
    void DealRecorded(const CardCode* deal);

    static bool CanStack(CardCode card, CardCode target);
    bool CanPlayOnHand(CardCode card, int hand);
    bool CanPlayOnFoundation(CardCode card, int foundation);
    CardCode FindMovableCard(int from, int to);
    bool IsUsefulHandMove(int from, int to);

    // Public for the tests and the viewer.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;

private:
    void ReadOptionsAndDeal() override;
    void ResetStacks();
    SolStack* Source(int pile);
    int HandFor(CardCode card);
};
