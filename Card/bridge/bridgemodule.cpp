/*
 * Fills in the constant record that describes Bridge to the card games' shared code: its numbers,
 * its player minimum, its data block's size and set-up functions, and its room's creator.
 */
#include "Card/bridge/bridgemodule.h"

#include "Card/bridge/bridgegamedata.h"
#include "Card/bridge/bridgepictures.h"
#include "Card/bridge/bridgeroominterface.h"

const CardGameModule kBridgeModule = {
    .nGame = BRIDGE_GAME_NUMBER,
    .nRoomId = BRIDGE_ROOM_ID,
    .pszNameKey = "SID_BRIDGE_BRIDGE",
    .nDataSize = BRIDGE_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &BridgeGameData::InitGameDataBlock,
    .pfnInitStatistics = &BridgeGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateBridgeRoomInterface,
    .bRoomLanded = true,
    .nWheelPicture = BRIDGE_WHEEL_PICTURE,
};
