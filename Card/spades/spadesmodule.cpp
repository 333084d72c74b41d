#include "Card/spades/spadesmodule.h"

#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadespictures.h"
#include "Card/spades/spadesroominterface.h"
#include "Card/spades/spadesselfplay.h"

namespace spades_module {

CardSelfPlaySummary PlaySpadesSelf(int32_t seed) {
    const SpadesSelfPlayResult result = SpadesSelfPlay(SpadesGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace spades_module

const CardGameModule kSpadesModule = {
    .nGame = SPADES_GAME_NUMBER,
    .nRoomId = SPADES_ROOM_ID,
    .pszNameKey = "SID_SPADES_SPADES",
    .nDataSize = SPADES_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &SpadesGameData::InitGameDataBlock,
    .pfnInitStatistics = &SpadesGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateSpadesRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &spades_module::PlaySpadesSelf,
    .nWheelPicture = spades_pictures::kWheel,
};
