#include "Card/crazyeights/crazyeightsmodule.h"

#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroominterface.h"
#include "Card/crazyeights/crazyeightsselfplay.h"

namespace {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const CrazySelfPlayResult result = CrazySelfPlay(CrazySelfPlaySetup()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace

const CardGameModule kCrazyEightsModule = {
    .nGame = CRAZY_GAME_NUMBER,
    .nRoomId = CRAZY_ROOM_ID,
    .pszNameKey = "SID_CRAZY_CRAZYEIGHTS",
    .nDataSize = CRAZY_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &CrazyGameData::InitGameDataBlock,
    .pfnInitStatistics = &CrazyGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCrazyEightsRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &PlaySelf,
    .nWheelPicture = crazy_pictures::kWheel,
};
