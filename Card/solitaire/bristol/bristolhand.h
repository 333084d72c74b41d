// Bristol's pile: eight columns built down in any suit, three reserves the stock deals onto,
// and four foundations up from the ace.
#pragma once

#include "Card/solitaire/solhand.h"

constexpr int kBristolColumns = 8;
constexpr int kBristolFirstReserve = 8;
constexpr int kBristolLastReserve = 10;
constexpr int kBristolFirstFoundation = 11;
constexpr int kBristolLastFoundation = 14;

class BristolHand : public SolHand {
public:
    using SolHand::SolHand;

    void Layout(int index) override;
    // A reserve card goes only from its pile's top.
    bool CanAccept(SolCard* card) override;
    void AdvanceFan() override;
    void RetreatFan() override;
};
