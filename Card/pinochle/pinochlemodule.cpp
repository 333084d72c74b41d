#include "Card/pinochle/pinochlemodule.h"

#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochlepictures.h"
#include "Card/pinochle/pinochleroominterface.h"

namespace pinochle_module {

RoomInterface* CreateDescriptor() {
    return new PinochleRoomInterface;
}

}  // namespace pinochle_module

// Two-hand needs only two seats.
const CardGameModule kPinochleModule = {
    .nGame = PINOCHLE_GAME_NUMBER,
    .nRoomId = PINOCHLE_ROOM_ID,
    .pszNameKey = "SID_PINOCHLE_PINOCHLE",
    .nDataSize = PINOCHLE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &PinochleGameData::InitGameDataBlock,
    .pfnInitStatistics = &PinochleGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &pinochle_module::CreateDescriptor,
    .bRoomLanded = true,
    .nWheelPicture = pinochle_pictures::kWheel,
};
