// One seat of the Spite and Malice table: its character with the match score on its plaque, and
// its hand, whose cards close up to the left (the computer's face down).
#pragma once

#include "kivlib/kivlib.h"

class SpiteTable;

class SpitePlayerDisplay : public kivObject {
public:
    explicit SpitePlayerDisplay(SpiteTable& table) : m_table(table) {}

    void Init(int seat);
    // The plaque, then the hand.
    void Refresh();
    void UpdatePlaque();
    void RefreshHand();
    int GetSeat() const { return m_nSeat; }

private:
    SpiteTable& m_table;
    int m_nSeat = 0;
};
