// The bid dialog of a human seat: pass, petite, garde, garde sans and garde contre, only above
// the standing bid, and the Chelem box for the two highest. OK makes the bid.
#pragma once

#include "kivlib/kivdialogbox.h"

class TarotTable;
class kivButton;
class kivCheckBox;
class kivRadioButtonGroup;

class TarotBidDialog : public kivDialogBox {
public:
    explicit TarotBidDialog(TarotTable& table);

    void Init() override;
    // Opens for the seat to bid, with Pass selected.
    void ShowOffers();
    void OnButtonClicked(int32_t id) override;
    void OnCheckBoxChanged(int32_t id) override;

    kivRadioButtonGroup* GetBids() const { return m_pBids; }
    kivCheckBox* GetChelemBox() const { return m_pChelem; }
    kivButton* GetOkButton() const { return m_pOk; }

private:
    TarotTable& m_table;
    kivRadioButtonGroup* m_pBids = nullptr;
    kivCheckBox* m_pChelem = nullptr;
    kivButton* m_pOk = nullptr;
};
