/*
 * Fills in the classic table's module row: its own game number, room id, name and wheel picture,
 * but the data size and block initialisers shared with Cribbage.
 */
#include "Card/cribbage/older/cribclassicmodule.h"

#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/older/cribclassicinterface.h"
#include "Card/cribbage/older/cribgame.h"

// The included header's extern declaration gives this const object external linkage.
const CardGameModule kCribbageClassicModule = {
    .nGame = CRIB_CLASSIC_GAME_NUMBER,
    .nRoomId = CRIB_CLASSIC_ROOM_ID,
    .pszNameKey = "SID_CRIBBAGE_CLASSIC",
    .nDataSize = CRIBBAGE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &CribbageGameData::InitGameDataBlock,
    .pfnInitStatistics = &CribbageGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCribClassicRoomInterface,
    .bRoomLanded = true,
    .nWheelPicture = CRIBBAGE_CLASSIC_WHEEL_PICTURE,
};
