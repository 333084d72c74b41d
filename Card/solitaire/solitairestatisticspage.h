// The solitaire page of the statistics dialog: a drop list of the three groups, the list of the
// group's types in alphabetical order, and the rows of the selected type.
#pragma once

#include <string>

#include "kivlib/kivlistbox.h"

class Player;
class StatisticsDialog;

// The page's controls.
constexpr int kSolStatisticsTypeList = 1;
constexpr int kSolStatisticsGroupList = 4;

class SolitaireStatsListBoxItem : public kivListBoxItem {
public:
    explicit SolitaireStatsListBoxItem(int type) : m_nType(type) {}
    int m_nType;
};

// Choosing a row shows that type's statistics.
class StatisticsSolitaireGamesListBox : public kivListBox {
public:
    void NotifySelectionChanged() override;
};

bool SolitaireFillStatistics(StatisticsDialog* dialog, Player* player);
// Group 0 single-deck, 1 two-deck, 2 arcade; in the solitaire room the current type is selected,
// else the first.
void SolitaireFillTypeList(int group, StatisticsDialog* dialog);
// The rows of one type for the dialog's player.
void SolitaireFillTypeStatistics(int type, StatisticsDialog* dialog);
