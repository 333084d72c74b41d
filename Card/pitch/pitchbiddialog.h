// The bid dialog of the human seat: 2, 3, 4, the smudge and pass, each enabled only while the
// rules allow it for the seat. Its buttons reach the table display as bids.
#pragma once

#include "kivlib/kivdialogbox.h"

class PitchTable;
class kivButton;

class PitchBidDialog : public kivDialogBox {
public:
    explicit PitchBidDialog(PitchTable& table);

    void Init() override;
    // Opens the dialog for the seat to bid, offering what it may bid.
    void ShowOffers();
    void HideOffers();
    void OnButtonClicked(int32_t id) override;

    kivButton* GetBidButton(int bid) const { return m_apBids[bid - 2]; }
    kivButton* GetPassButton() const { return m_pPass; }
    kivButton* GetSmudgeButton() const { return m_pSmudge; }

private:
    PitchTable& m_table;
    kivButton* m_apBids[3] = {};
    kivButton* m_pPass = nullptr;
    kivButton* m_pSmudge = nullptr;
};
