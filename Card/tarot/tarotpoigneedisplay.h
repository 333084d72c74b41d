// The poignee panel: the trumps a seat shows with its poignee, its title and count, with OK, and
// Cancel for a human seat, which chooses the cards by clicks or drags.
#pragma once

#include "Card/tarot/tarotstate.h"
#include "kivlib/kivlib.h"

class TarotCardDisplay;
class TarotTable;
class kivButton;
class kivText;
class kivView;

class TarotPoigneeDisplay : public kivObject {
public:
    explicit TarotPoigneeDisplay(TarotTable& table) : m_table(table) {}
    ~TarotPoigneeDisplay() override;

    void Init();
    // The showing seat's poignee; only while one is shown.
    void Refresh();
    void Hide();
    bool IsHidden() const;
    bool IsOkOffered() const { return !IsHidden(); }

    kivView* GetPanel() const { return m_pPanel; }
    kivText* GetTitle() const { return m_pTitle; }
    kivText* GetCount() const { return m_pCount; }
    kivButton* GetOkButton() const { return m_pOk; }
    kivButton* GetCancelButton() const { return m_pCancel; }
    TarotCardDisplay* GetCard(int n) const { return m_apCards[n]; }

private:
    TarotTable& m_table;
    kivView* m_pPanel = nullptr;
    kivText* m_pTitle = nullptr;
    kivText* m_pCount = nullptr;
    kivButton* m_pOk = nullptr;
    kivButton* m_pCancel = nullptr;
    TarotCardDisplay* m_apCards[TAROT_POIGNEE_SLOTS] = {};
};
