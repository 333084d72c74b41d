// The human's turn in the auction: bid (or hold) with the ladder spin box, or pass; meanwhile
// the contract by which the hand is sorted. It is kept and opened for every turn.
#pragma once

#include <cstdint>

#include "kivlib/kivdialogbox.h"

class SkatBidSpinBox;
class SkatDialogHost;
class kivButton;
class kivRadioButtonGroup;
class kivText;

class SkatBidDialog : public kivDialogBox {
public:
    // The contract buttons 1 to 6, the standing bid's text, the bid and pass buttons.
    static constexpr int32_t kStandingText = 7;
    static constexpr int32_t kBidButton = 8;
    static constexpr int32_t kPassButton = 9;
    static constexpr int32_t kYourBidText = 10;
    static constexpr int32_t kContractGroup = 0;

    explicit SkatBidDialog(SkatDialogHost& host);

    void Init() override;
    // Shows the dialog filled for the current auction step.
    void Open();
    void Close();
    void OnButtonClicked(int32_t id) override;

    SkatBidSpinBox* GetSpinBox() const { return m_pSpinBox; }
    kivText* GetStandingText() const { return m_pStanding; }
    kivText* GetYourBidText() const { return m_pYourBid; }
    kivRadioButtonGroup* GetContractGroup();

    // The six contract buttons (ids 1 to 6) in a group of a dialog, two to a row from (x, top),
    // the second column at x2; the contract of a button and the button of a contract (-1: none).
    static void AddContractChoices(kivPlane& dialog, int32_t group, int32_t x, int32_t x2, int32_t top);
    static int ContractOfChoice(int32_t id);
    static int32_t ChoiceOfContract(int contract);

private:
    SkatDialogHost& m_host;
    SkatBidSpinBox* m_pSpinBox = nullptr;
    kivText* m_pStanding = nullptr;
    kivText* m_pYourBid = nullptr;
};
