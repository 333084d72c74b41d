// Clock's winnable-deal model: twelve face-down piles for the ranks ace to queen and a centre
// pile for the kings; the card in play always goes to the pile of its rank and turns up that
// pile's next card, a king sends play back to the centre. No choice and no coins: the deal
// decides.
#pragma once

#include "Card/solitaire/solsearchstate.h"

// Pile numbers: 1 the waste (kings played), 2 the centre pile, 3..14 the clock piles (pile n
// for rank n - 2), 15 the flip (the card in play when it came from the centre).
struct ClockPosition {
    SolStack waste;
    SolStack hands[12];
    SolStack flip;
    SolStack stock;
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    CardCode deal[kSolSearchDealSize];
};

class ClockSearchState : public SolSearchModel<ClockPosition> {
public:
    static constexpr int kWaste = 1;
    static constexpr int kCentre = 2;
    static constexpr int kFirstHand = 3;
    static constexpr int kLastHand = 14;
    static constexpr int kFlip = 15;

    using SolSearchModel::SolSearchModel;

    void NewDeal();
    void Deal();
    // Lays out a recorded deal as the variant deals it.
    void DealRecorded(const CardCode* deal);

    static bool MatchesPile(CardCode card, int pile);
    bool IsTopFaceUp(int pile);

    // Public for the tests and the viewer.
    void RecordDeal() override;
    bool IsLost() override;
    bool IsWon() override;
    void ChooseMove(SolSearchMove& move) override;
    void ApplyMove(const SolSearchMove& move) override;

private:
    void ReadOptionsAndDeal() override { NewDeal(); }
    void ResetStacks();
    SolStack& Hand(int pile) { return state.hands[pile - kFirstHand]; }
    bool IsHand(int pile) const { return pile >= kFirstHand && pile <= kLastHand; }
    void TurnUpTop(int pile);
    // Where a card in play goes: its rank's pile, or the waste for a king.
    static int Destination(CardCode card) { return GetRank(card) == KING ? kWaste : GetRank(card) + 2; }
};
