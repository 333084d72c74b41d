// The declarations dialog of a human seat before the first card: a single, double or triple
// poignee as its trumps allow and, with the option, misere. OK records them; a poignee is then
// shown in the poignee panel.
#pragma once

#include "kivlib/kivdialogbox.h"

class TarotPoigneeCheckBox;
class TarotTable;
class kivButton;
class kivCheckBox;

class TarotDeclarationsDialog : public kivDialogBox {
public:
    explicit TarotDeclarationsDialog(TarotTable& table);

    void Init() override;
    // Opens for the seat to declare, every box unchecked.
    void ShowOffers();
    void OnButtonClicked(int32_t id) override;

    // Level 1 to 3.
    TarotPoigneeCheckBox* GetPoigneeBox(int level) const { return m_apPoignee[level - 1]; }
    kivCheckBox* GetMisereBox() const { return m_pMisere; }
    kivButton* GetOkButton() const { return m_pOk; }

private:
    TarotTable& m_table;
    TarotPoigneeCheckBox* m_apPoignee[3] = {};
    kivCheckBox* m_pMisere = nullptr;
    kivButton* m_pOk = nullptr;
};
