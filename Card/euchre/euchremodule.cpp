#include "Card/euchre/euchremodule.h"

#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchrepictures.h"
#include "Card/euchre/euchreroominterface.h"
#include "Card/euchre/euchreselfplay.h"

namespace euchre_module_detail {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const EuchreSelfPlayResult result = EuchreSelfPlay(EuchreGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace euchre_module_detail

const CardGameModule kEuchreModule = {
    .nGame = EUCHRE_GAME_NUMBER,
    .nRoomId = EUCHRE_ROOM_ID,
    .pszNameKey = "SID_EUCHRE_EUCHRE",
    .nDataSize = EUCHRE_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &EuchreGameData::InitGameDataBlock,
    .pfnInitStatistics = &EuchreGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateEuchreRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &euchre_module_detail::PlaySelf,
    .nWheelPicture = euchre_pictures::kWheel,
};
