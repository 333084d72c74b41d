#include "Card/skat/skatmodule.h"

#include "Card/skat/skatgamedata.h"

// Headless until its room lands: the profile block only.
const CardGameModule kSkatModule = {
    .nGame = SKAT_GAME_NUMBER,
    .nRoomId = SKAT_ROOM_ID,
    .pszNameKey = "SID_SKAT_SKAT",
    .nDataSize = SKAT_GAME_DATA_SIZE,
    .nMinPlayers = 3,
    .pfnInitGameData = &SkatGameData::InitGameDataBlock,
    .pfnInitStatistics = &SkatGameData::InitStatisticsBlock,
    .bRoomLanded = false,
};
