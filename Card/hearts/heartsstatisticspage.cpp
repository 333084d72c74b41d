/*
 * Fills the Hearts statistics rows by decoding the player's stored game block into a temporary
 * HeartsGameData, or writes zeros where there is nothing to decode.
 */
#include "Card/hearts/heartsstatisticspage.h"

#include "Card/cardgamedescriptor.h"
#include "Card/hearts/heartsgamedata.h"
#include "kivlib/stringlookup.h"
#include "shell/gameregistry.h"
#include "shell/player.h"
#include "shell/statisticsdialog.h"

bool HeartsFillStatistics(StatisticsDialog* dialog, Player* player) {
    if (!dialog || !player) return false;
    const uint8_t* block = player->GetGameData(HEARTS_GAME_NUMBER);
    HeartsGameData data;
    // The null test comes first so that Read gets a real block, and a failed Read returns before
    // any row is added to the dialog.
    if (!block || !data.Read(block, static_cast<size_t>(GetSizeOfGameSpecificSettings(HEARTS_GAME_NUMBER))))
        return false;
    AddGamesWonRows(dialog, data.m_nGamesWon, data.m_nGamesPlayed, CardWonShare::FloatTimesFirst);
    return true;
}

bool HeartsShowZeroStatistics(StatisticsDialog* dialog) {
    if (!dialog) return false;
    dialog->SetTextString(2, "0");
    dialog->SetTextString(4, "0");
    return true;
}
