/*
 * Describes poker to the card-game shell in one constant record: its identifying numbers, data
 * size, wheel picture, and the functions that prepare its data and create its room descriptor.
 */
#include "Card/poker/pokermodule.h"

#include "Card/poker/pokergamedata.h"
#include "Card/poker/pokerpictures.h"
#include "Card/poker/pokerroominterface.h"

const CardGameModule kPokerModule = {
    .nGame = POKER_GAME_NUMBER,
    .nRoomId = POKER_ROOM_ID,
    .pszNameKey = "SID_POKER_POKER",
    .nDataSize = POKER_GAME_DATA_SIZE,
    .nMinPlayers = 6,
    .pfnInitGameData = &PokerGameData::InitGameDataBlock,
    .pfnInitStatistics = &PokerGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreatePokerRoomInterface,
    .bRoomLanded = true,
    .nWheelPicture = POKER_WHEEL_PICTURE,
};
