#include "Card/cribbage/cribbagemodule.h"

#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/cribbageroominterface.h"
#include "Card/cribbage/cribbageselfplay.h"

namespace cribbage_module {

CardSelfPlaySummary PlayCribbageSelf(int32_t seed) {
    CribbageSelfPlayOptions options;
    options.humans = 0;
    const CribbageSelfPlayResult result = CribbageSelfPlay(CribbageGameData(), options).PlayGames(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace cribbage_module

const CardGameModule kCribbageModule = {
    .nGame = CRIBBAGE_GAME_NUMBER,
    .nRoomId = CRIBBAGE_ROOM_ID,
    .pszNameKey = "SID_CRIBBAGE_CRIBBAGE",
    .nDataSize = CRIBBAGE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &CribbageGameData::InitGameDataBlock,
    .pfnInitStatistics = &CribbageGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCribbageRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &cribbage_module::PlayCribbageSelf,
    .nWheelPicture = CRIBBAGE_WHEEL_PICTURE,
};
