// Runs one hand, deal and round flow, as the room script's child: each frame it steps the hand's
// scripts whose timers have run, and when the hand is over it cues the room script and goes.
#pragma once

#include "kivlib/kivscript.h"

class PokerTable;

class PokerHandRunner : public kivScript {
public:
    explicit PokerHandRunner(PokerTable& table) : m_table(table) {}
    void HandleState() override;

private:
    PokerTable& m_table;
};
