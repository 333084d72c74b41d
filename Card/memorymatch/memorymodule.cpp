#include "Card/memorymatch/memorymodule.h"

#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryroominterface.h"
#include "Card/memorymatch/memoryselfplay.h"

namespace memorymodule {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const MemorySelfPlayResult result = MemorySelfPlay(MemorySelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

}  // namespace memorymodule

const CardGameModule kMemoryMatchModule = {
    .nGame = MEMORY_GAME_NUMBER,
    .nRoomId = MEMORY_ROOM_ID,
    .pszNameKey = "SID_MEMORY_MEMORYMATCH",
    .nDataSize = MEMORY_GAME_DATA_SIZE,
    .nMinPlayers = 1,
    .pfnInitGameData = &MemoryGameData::InitGameDataBlock,
    .pfnInitStatistics = &MemoryGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateMemoryMatchRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &memorymodule::PlaySelf,
    .nWheelPicture = MEMORY_WHEEL_PICTURE,
    .bFixedFaces = true,
};
