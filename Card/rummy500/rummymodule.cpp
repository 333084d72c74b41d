#include "Card/rummy500/rummymodule.h"

#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummyselfplay.h"

namespace rummy_module {

CardSelfPlaySummary PlayRummySelf(int32_t seed) {
    const RummySelfPlayResult result = RummySelfPlay(RummyGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace rummy_module

// Headless until its room lands: the profile block and self-play only.
const CardGameModule kRummyModule = {
    .nGame = RUMMY_GAME_NUMBER,
    .nRoomId = RUMMY_ROOM_ID,
    .pszNameKey = "SID_RUMMY_RUMMY",
    .nDataSize = RUMMY_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &RummyGameData::InitGameDataBlock,
    .pfnInitStatistics = &RummyGameData::InitStatisticsBlock,
    .bRoomLanded = false,
    .pfnSelfPlay = &rummy_module::PlayRummySelf,
};
