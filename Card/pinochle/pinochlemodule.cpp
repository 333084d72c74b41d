#include "Card/pinochle/pinochlemodule.h"

#include "Card/pinochle/pinochlegamedata.h"

// Headless until its room lands: the profile block only; two-hand needs only two seats.
const CardGameModule kPinochleModule = {
    .nGame = PINOCHLE_GAME_NUMBER,
    .nRoomId = PINOCHLE_ROOM_ID,
    .pszNameKey = "SID_PINOCHLE_PINOCHLE",
    .nDataSize = PINOCHLE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &PinochleGameData::InitGameDataBlock,
    .pfnInitStatistics = &PinochleGameData::InitStatisticsBlock,
    .bRoomLanded = false,
};
