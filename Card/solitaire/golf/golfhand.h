// Golf's pile: seven columns fanned down whose top cards go only to the foundation, and the one
// foundation, built a rank up or down with no wrap, which the stock also turns onto.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kGolfColumns = 7;
constexpr int kGolfFoundation = 7;

class GolfHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // With no-kings, a king on the foundation takes nothing.
    bool CanAccept(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
