#include "Card/crook/crookmodule.h"

#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookpictures.h"
#include "Card/crook/crookroominterface.h"
#include "Card/crook/crookselfplay.h"

namespace crookmodule {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const CrookSelfPlayResult result = CrookSelfPlay(CrookSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace crookmodule

const CardGameModule kCrookModule = {
    .nGame = CROOK_GAME_NUMBER,
    .nRoomId = CROOK_ROOM_ID,
    .pszNameKey = "SID_CROOK_CROOK",
    .nDataSize = CROOK_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &CrookGameData::InitGameDataBlock,
    .pfnInitStatistics = &CrookGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCrookRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &crookmodule::PlaySelf,
    .nWheelPicture = CROOK_WHEEL_PICTURE,
};
