// The Hearts page of the statistics dialog: games played, and games won with their share.
#pragma once

class Player;
class StatisticsDialog;

// Rows 0 and 1 from the player's Hearts block; false when the player has no block.
bool HeartsFillStatistics(StatisticsDialog* dialog, Player* player);
// Writes "0" into both values.
bool HeartsShowZeroStatistics(StatisticsDialog* dialog);
