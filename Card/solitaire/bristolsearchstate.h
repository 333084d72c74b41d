// Bristol's winnable-deal model: eight columns of three built down in any suit, the stock dealt
// three at a time onto three flips, foundations up from the ace; single cards move, and of the
// columns that can play home the one with the longest ordered run plays first.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 stock, 2..9 the columns, 10..13 the foundations, 14..16 the flips.
struct BristolPosition {
    SolStack stock;
    SolStack hands[8];
    SolStack foundations[4];
    SolStack flips[3];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    bool inSuit;     // foundations are built in suit
    bool kingsFill;  // an empty column takes a king and only a king
    CardCode deal[kSolSearchDealSize];
};

class BristolSearchState : public SolSearchModel<BristolPosition> {
public:
    static constexpr int kStock = 1;
    static constexpr int kFirstHand = 2;
    static constexpr int kLastHand = 9;
    static constexpr int kFirstFoundation = 10;
    static constexpr int kLastFoundation = 13;
    static constexpr int kFirstFlip = 14;
    static constexpr int kLastFlip = 16;

    using SolSearchModel::SolSearchModel;

    void NewDeal(bool inSuit, bool kingsFill);
    void Deal();
    // Lays out a recorded deal as the variant deals it, keeping the stored options.
    void DealRecorded(const CardCode* deal);

    bool CanPlayOnFoundation(CardCode card, int foundation);
    bool CanStack(CardCode card, CardCode target) const;
    bool CanPlayOnHand(CardCode card, int hand);
    int RunLength(int hand);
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
    SolStack& Hand(int pile) { return state.hands[pile - kFirstHand]; }
    SolStack& Foundation(int pile) { return state.foundations[pile - kFirstFoundation]; }
    SolStack& Flip(int pile) { return state.flips[pile - kFirstFlip]; }
    bool IsHand(int pile) const { return pile >= kFirstHand && pile <= kLastHand; }
    bool IsFoundation(int pile) const { return pile >= kFirstFoundation && pile <= kLastFoundation; }
    bool IsFlip(int pile) const { return pile >= kFirstFlip && pile <= kLastFlip; }
    int FoundationFor(CardCode card);
    int HandFor(CardCode card);
};
