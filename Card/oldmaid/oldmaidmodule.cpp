#include "Card/oldmaid/oldmaidmodule.h"

#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidpictures.h"
#include "Card/oldmaid/oldmaidroominterface.h"
#include "Card/oldmaid/oldmaidselfplay.h"

namespace {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const OldMaidSelfPlayResult result = OldMaidSelfPlay(OldMaidSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace

const CardGameModule kOldMaidModule = {
    .nGame = OLDMAID_GAME_NUMBER,
    .nRoomId = OLDMAID_ROOM_ID,
    .pszNameKey = "SID_OLDMAID_OLDMAID",
    .nDataSize = OLDMAID_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &OldMaidGameData::InitGameDataBlock,
    .pfnInitStatistics = &OldMaidGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateOldMaidRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &PlaySelf,
    .nWheelPicture = OLDMAID_WHEEL_PICTURE,
};
