#include "Card/hearts/heartsmodule.h"

#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspictures.h"
#include "Card/hearts/heartsroominterface.h"
#include "Card/hearts/heartsselfplay.h"

namespace {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const HeartsSelfPlayResult result = HeartsSelfPlay(HeartsGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace

const CardGameModule kHeartsModule = {
    .nGame = HEARTS_GAME_NUMBER,
    .nRoomId = HEARTS_ROOM_ID,
    .pszNameKey = "SID_HEARTS_HEARTS",
    .nDataSize = HEARTS_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &HeartsGameData::InitGameDataBlock,
    .pfnInitStatistics = &HeartsGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateHeartsRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &PlaySelf,
    .nWheelPicture = hearts_pictures::kWheel,
};
