// Eagle Wing's winnable-deal model: eight wings of at most three cards built down in suit with a
// king on an ace, the trunk that refills empty wings, the stock turned one card at a time with
// one redeal, foundations up in suit from the base rank of the first foundation card.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2 the trunk, 3 flip, 4..11 the wings, 12..15 the foundations.
struct EaglePosition {
    SolStack stock;
    SolStack reserve;
    SolStack flip;
    SolStack hands[8];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    int32_t baseRank;
    int32_t numResets;  // times the flip went back onto the stock, 0 or 1
    bool seventeen;     // a trunk of 17 cards instead of 14
    CardCode deal[kSolSearchDealSize];
};

class EagleSearchState : public SolPileModel<EaglePosition, 4, 11, 12, 15> {
public:
    static constexpr int kStock = 1;
    static constexpr int kReserve = 2;
    static constexpr int kFlip = 3;
    static constexpr int kHandLimit = 3;
    // A try is lost once this many moves are recorded.
    static constexpr int kMoveLimit = 400;

    using SolPileModel::SolPileModel;

    void NewDeal(bool seventeen);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored option.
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
    void ReadOptionsAndDeal() override;
    void ResetStacks();
    int ReserveSize() const { return state.seventeen ? 17 : 14; }
    int HandFor(CardCode card);
    bool FindHandMove(bool ascendingSources, SolSearchMove& move);
};
