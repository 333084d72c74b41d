#include "Card/hearts/heartsstatisticspage.h"

#include <string>

#include "Card/hearts/heartsgamedata.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"

std::string FormatGamesWonText(int won, int played) {
    if (played < 1) return FormatText("%d", {won});
    // The share in single precision.
    const float percent = static_cast<float>(won) * 100.0f / static_cast<float>(played);
    return FormatText("%d (%.2f%%)", {won, static_cast<double>(percent)});
}

bool HeartsFillStatistics(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return false;
    const uint8_t* block = player->GetGameData(HEARTS_GAME_NUMBER);
    HeartsGameData data;
    if (!block || !data.Read(block, static_cast<size_t>(GetSizeOfGameSpecificSettings(HEARTS_GAME_NUMBER))))
        return false;
    dialog->AddStatisticNumber(0, GetString("SID_GENERIC_GAMESPLAYED_COLON"), data.m_nGamesPlayed);
    const std::string won = FormatGamesWonText(data.m_nGamesWon, data.m_nGamesPlayed);
    dialog->AddStatisticText(1, GetString("SID_GENERIC_GAMESWON_COLON"), won.c_str());
    return true;
}

bool HeartsShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    dialog->SetTextString(2, "0");
    dialog->SetTextString(4, "0");
    return true;
}
