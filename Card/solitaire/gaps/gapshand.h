// A row of Gaps: thirteen places 50 pixels apart, the row's 2 in the first.
#pragma once

#include "Card/solitaire/solhand.h"

class GapsHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A swap puts both cards in their places itself; its undo adds nothing.
    void AddCard(SolCard* card) override;
    void AdvanceFan() override { SetNextX(GetNextX() + 50); }
    int GetTopPriority() override { return 2 * Size() + 5; }
};
