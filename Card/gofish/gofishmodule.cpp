#include "Card/gofish/gofishmodule.h"

#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishpictures.h"
#include "Card/gofish/gofishroominterface.h"
#include "Card/gofish/gofishselfplay.h"

namespace {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const GoFishSelfPlayResult result = GoFishSelfPlay(GoFishSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace

const CardGameModule kGoFishModule = {
    .nGame = GOFISH_GAME_NUMBER,
    .nRoomId = GOFISH_ROOM_ID,
    .pszNameKey = "SID_GOFISH_GOFISH",
    .nDataSize = GOFISH_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &GoFishGameData::InitGameDataBlock,
    .pfnInitStatistics = &GoFishGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateGoFishRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &PlaySelf,
    .nWheelPicture = GOFISH_WHEEL_PICTURE,
};
