// One Canasta seat on the table: its figure and the card displays of its hand. South's hand lies
// in columns by rank, the others' in a fan, face down until the hand is over.
#pragma once

#include "Card/canasta/canastaposition.h"
#include "kivlib/kivlib.h"

class CanastaCardDisplay;
class CanastaTable;

class CanastaPlayerDisplay : public kivObject {
public:
    explicit CanastaPlayerDisplay(CanastaTable& table) : m_table(table) {}
    ~CanastaPlayerDisplay() override;

    void Init(int seat);
    void Refresh();
    void PlaceCharacter();
    void Hide();
    void StopMotions();

    // The shown card with the highest priority; with none, the seat's empty point.
    int GetNextCardX() const;
    int GetNextCardY() const;

    int GetSeat() const { return m_nSeat; }
    CanastaCardDisplay* GetCard(int slot) const {
        return slot >= 0 && slot < CANASTA_MAX_CARDS ? m_apCards[slot] : nullptr;
    }
    // The shown display of the card; null when none shows it.
    CanastaCardDisplay* FindCard(CardCode card) const;

    // South's columns: how many the hand needs and the step between them.
    static int CountColumnGroups(const CardCode* hand);
    static int GetColumnStep(int groups);

private:
    CanastaCardDisplay* NextCard() const;

    CanastaTable& m_table;
    int m_nSeat = 0;
    CanastaCardDisplay* m_apCards[CANASTA_MAX_CARDS] = {};
};
