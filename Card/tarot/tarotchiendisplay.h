// The chien panel: the six cards of the chien from the deal to the end of the discard, its
// title, the OK that moves the hand on and the Chelem box of a human taker.
#pragma once

#include "Card/tarot/tarotstate.h"
#include "Card/trick/trickpoint.h"
#include "kivlib/kivlib.h"

class TarotCardDisplay;
class TarotTable;
class kivButton;
class kivCheckBox;
class kivText;
class kivView;

class TarotChienDisplay : public kivObject {
public:
    explicit TarotChienDisplay(TarotTable& table) : m_table(table) {}
    ~TarotChienDisplay() override;

    void Init();
    void Refresh();
    void Hide();
    void StopMotion();
    // Where the slot-th chien card lies, counted from the left.
    TrickPoint GetCardPosition(int slot) const;
    bool IsChelemChecked() const;
    // The OK is on show: the demonstration presses it by itself.
    bool IsOkOffered() const;

    kivView* GetPanel() const { return m_pPanel; }
    kivText* GetTitle() const { return m_pTitle; }
    kivButton* GetOkButton() const { return m_pOk; }
    kivCheckBox* GetChelemBox() const { return m_pChelem; }
    TarotCardDisplay* GetCard(int n) const { return m_apCards[n]; }

private:
    TarotTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_pTitle = nullptr;
    kivButton* m_pOk = nullptr;
    kivCheckBox* m_pChelem = nullptr;
    TarotCardDisplay* m_apCards[TAROT_CHIEN_SIZE] = {};
};
