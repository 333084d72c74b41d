// Penguin's winnable-deal model: seven hands built down in suit with a king on an ace, seven
// one-card reserves, foundations up in suit from the base rank of the first card dealt, runs
// of one suit moving as a unit, and a last move class chosen by coins.
#pragma once

#include "Card/solitaire/solfreecellsearch.h"

// Pile numbers: 1..7 the reserves, 8..14 the hands, 15..18 the foundations.
struct PenguinPosition {
    SolStack reserves[7];
    SolStack hands[7];
    SolStack foundations[4];
    SolSearchMove moves[kSolSearchMaxMoves];
    int32_t numMoves;
    int32_t baseRank;
    bool fillingRestricted;  // an empty hand takes only a card one rank below the base rank
    bool fourthFirst;        // the fourth card of the base rank goes to the bottom of hand 1
    CardCode deal[kSolSearchDealSize];
};

class PenguinSearchState : public SolFreeCellSearch<PenguinPosition> {
public:
    using SolFreeCellSearch::SolFreeCellSearch;

    void NewDeal(bool fillingRestricted, bool fourthFirst);
    void Deal() override;
    void RecordDeal() override;
    void DealRecorded(const CardCode* deal) override;

    bool CanBuildOn(CardCode card, CardCode top) const override;
    bool CanMoveToFoundation(CardCode card, int foundation) override;
    CardCode FindMovableRun(int from, int to) override;

protected:
    int HandDealSize(int hand) const override { return 7; }
    void ChooseLastMove(SolSearchMove& move) override;
    bool IsHandMoveLeft(int from, int to) override;

private:
    void ReadOptionsAndDeal() override;
};
