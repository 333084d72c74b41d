// The tray the human lays the two cards of the skat into, with its OK button: slot 0 holds the
// first card laid down, slot 1 the second. Its cards are taken from the display's pool when it
// shows.
#pragma once

#include "Card/trick/trickpoint.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardcode.h"

class SkatCardDisplay;
class SkatTable;
class kivButton;
class kivText;
class kivView;

class SkatTray : public kivObject {
public:
    explicit SkatTray(SkatTable& table) : m_table(table) {}
    ~SkatTray() override;

    void Init();
    void Show();
    void Hide();
    bool IsShown() const { return m_bShown; }
    int GetNumberCardsInTray() const;
    // A hand card into the first empty slot: refused with a message when the tray is full or,
    // in Ramsch, for a jack.
    void AddCard(SkatCardDisplay* card);
    // A tray card back into the hand; the second card moves to slot 0.
    void RemoveCard(SkatCardDisplay* card);
    // The OK button: with two cards the skat is laid down.
    void OnOkay(int id);
    // Empties both slots.
    void ClearCards();
    static TrickPoint GetSlotPosition(int slot);

    CardCode GetCard(int slot) const { return m_aCards[slot]; }
    SkatCardDisplay* GetSlotCard(int slot) const { return m_apSlotCards[slot]; }
    kivButton* GetOkButton() const { return m_pOk; }
    int GetX() const;
    int GetY() const;
    int GetWidth() const;
    int GetHeight() const;

private:
    SkatTable& m_table;
    kivView* m_pPanel = nullptr;
    kivButton* m_pOk = nullptr;
    kivText* m_pTitle = nullptr;
    SkatCardDisplay* m_apSlotCards[2] = {};
    CardCode m_aCards[2] = {EMPTY_CARD, EMPTY_CARD};
    bool m_bShown = false;
};
