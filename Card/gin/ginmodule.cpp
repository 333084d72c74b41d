#include "Card/gin/ginmodule.h"

#include "Card/gin/gingamedata.h"
#include "Card/gin/ginpictures.h"
#include "Card/gin/ginroominterface.h"
#include "Card/gin/ginselfplay.h"

namespace gin_module {

CardSelfPlaySummary PlayGinSelf(int32_t seed) {
    const GinSelfPlayResult result = GinSelfPlay(GinGameData()).PlayMatch(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace gin_module

const CardGameModule kGinModule = {
    .nGame = GIN_GAME_NUMBER,
    .nRoomId = GIN_ROOM_ID,
    .pszNameKey = "SID_GIN_GIN",
    .nDataSize = GIN_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &GinGameData::InitGameDataBlock,
    .pfnInitStatistics = &GinGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateGinRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &gin_module::PlayGinSelf,
    .nWheelPicture = gin_pictures::kWheel,
};
