// The classic Cribbage table's small pieces: the crib tray the human drops two cards into with
// its OK button and caption, the Go button, and the deal, one card a pass to alternate seats.
#pragma once

#include <memory>

#include "kivlib/kivbutton.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

class CribCard;
class kivText;

class CribOkayButton : public kivButton {
public:
    // With two cards in the tray: they go to the crib.
    void Click() override;
};

class CribTray : public kivView {
public:
    CribTray();
    ~CribTray() override;
    CribTray(const CribTray&) = delete;
    CribTray& operator=(const CribTray&) = delete;

    // At every hand: empty, OK disabled, hidden.
    void Init() override;
    void Show() override;
    void Hide() override;
    void AddCard(CribCard* card);
    void RemoveCard(CribCard* card);
    int GetCount() const { return m_nCount; }
    void SetCount(int count) { m_nCount = count; }
    CribOkayButton* GetOkButton() const { return m_pOkayButton.get(); }
    kivText* GetLabel() const { return m_pLabel.get(); }

private:
    std::unique_ptr<CribOkayButton> m_pOkayButton;
    std::unique_ptr<kivText> m_pLabel;
    int m_nNextX = 297;
    int m_nY = 241;
    int m_nCount = 0;
};

class GoButton : public kivButton {
public:
    // Sends the Go move.
    void Click() override;
};

// The deal: the non-dealer's card first, then alternating until the hand is dealt.
class CribDealScript : public kivScript {
public:
    void ChangeState(int32_t state) override;

private:
    int m_nSeat = 0;
};
