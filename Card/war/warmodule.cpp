#include "Card/war/warmodule.h"

#include "Card/war/wargamedata.h"
#include "Card/war/warpictures.h"
#include "Card/war/warroominterface.h"
#include "Card/war/warselfplay.h"
#include "shell/card/cardpictures.h"

namespace war_module_detail {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const WarSelfPlayResult result = WarSelfPlay(WarSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace war_module_detail

const CardGameModule kWarModule = {
    .nGame = WAR_GAME_NUMBER,
    .nRoomId = WAR_ROOM_ID,
    .pszNameKey = "SID_WAR_WAR",
    .nDataSize = WAR_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &WarGameData::InitGameDataBlock,
    .pfnInitStatistics = &WarGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateWarRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &war_module_detail::PlaySelf,
    .nWheelPicture = WAR_WHEEL_PICTURE,
    // The camouflage back, whatever the player chose; the faces are the game's own.
    .nFixedCardBack = kFirstCardBack + 3,
    .bFixedFaces = true,
};
