// The Hearts page of the statistics dialog: games played, and games won with their share.
#pragma once

#include <string>

class Player;
class StatisticsDialog;

// The games-won value: "won (percent%)" once a game was played, else "won".
std::string FormatGamesWonText(int won, int played);
// Rows 0 and 1 from the player's Hearts block; false when the player has no block.
bool HeartsFillStatistics(StatisticsDialog* dialog, Player* player);
// Writes "0" into both values.
bool HeartsShowZeroStatistics(StatisticsDialog* dialog);
