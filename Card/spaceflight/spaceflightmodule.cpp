#include "Card/spaceflight/spaceflightmodule.h"

#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroominterface.h"
#include "Card/spaceflight/spaceflightselfplay.h"

namespace space_flight_module_detail {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const SpaceFlightSelfPlayResult result = SpaceFlightSelfPlay(SpaceFlightSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace space_flight_module_detail

const CardGameModule kSpaceFlightModule = {
    .nGame = SPACE_FLIGHT_GAME_NUMBER,
    .nRoomId = SPACE_FLIGHT_ROOM_ID,
    .pszNameKey = "SID_SPACE_FLIGHT_SPACE_FLIGHT",
    .nDataSize = SPACE_FLIGHT_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &SpaceFlightGameData::InitGameDataBlock,
    .pfnInitStatistics = &SpaceFlightGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateSpaceFlightRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &space_flight_module_detail::PlaySelf,
    .nWheelPicture = SPACE_FLIGHT_WHEEL_PICTURE,
    // The faces and the back are the game's own.
    .bFixedFaces = true,
};
