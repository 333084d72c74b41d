/*
 * Makes Four Tricks available as a card game through one constant record. Its function pointers
 * fill the game's data and statistics blocks and create the descriptor, and the descriptor in turn
 * creates the room.
 */
#include "tests/Card/fourtricks/fourtricksmodule.h"

#include "Card/cardgamedescriptor.h"
#include "tests/Card/fourtricks/fourtrickspictures.h"
#include "tests/Card/fourtricks/fourtricksroom.h"

namespace fourtricks_module {

class FourTricksDescriptor : public CardGameDescriptor {
public:
    FourTricksDescriptor() : CardGameDescriptor(kFourTricksModule) {}
    Room* CreateRoom() override { return new FourTricksRoom; }
};

// Each call makes a new descriptor, and nothing here keeps or frees the pointer.
RoomInterface* CreateDescriptor() {
    return new FourTricksDescriptor;
}

}  // namespace fourtricks_module

const CardGameModule kFourTricksModule = {
    .nGame = FOURTRICKS_GAME_NUMBER,
    .nRoomId = FOURTRICKS_ROOM_ID,
    .pszNameKey = "SID_FOURTRICKS_FOURTRICKS",
    .nDataSize = FOURTRICKS_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &FourTricksGameData::InitGameDataBlock,
    .pfnInitStatistics = &FourTricksGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &fourtricks_module::CreateDescriptor,
    .bRoomLanded = true,
    .nWheelPicture = fourtricks_pictures::kWheel,
};
