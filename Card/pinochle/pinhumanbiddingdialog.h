// The human's bid: a spin box from the lowest bid allowed to 2000 in tens, the high bid so far
// and whose it is, and the bid and pass buttons. A bid no higher than the high bid, or a
// double-pack bid without a marriage in hand, is refused with a message and the dialog stays.
#pragma once

#include <cstdint>
#include <functional>

#include "kivlib/kivdialogbox.h"

class PinochleGame;
class kivButton;
class kivSpinBox;
class kivText;

class PinHumanBiddingDialog : public kivDialogBox {
public:
    // `answered` runs when the dialog closes with a bid or a pass, before the move is sent.
    PinHumanBiddingDialog(PinochleGame& game, std::function<void()> answered);

    void Init() override;
    // For the current player: the high bid line, the spin box's range and value.
    void ShowDialog();
    void OnButtonClicked(int32_t id) override;

    kivButton* GetBidButton() { return GetButton(kBidButton); }
    kivButton* GetPassButton() { return GetButton(kPassButton); }
    kivSpinBox* GetBidSpinBox() const { return m_pSpinBox; }
    kivText* GetHighBidText() const { return m_pHighBidText; }

    static constexpr int32_t kBidButton = 2;
    static constexpr int32_t kPassButton = 3;

private:
    PinochleGame& m_game;
    std::function<void()> m_answered;
    kivText* m_pHighBidText = nullptr;
    kivSpinBox* m_pSpinBox = nullptr;
};
