#include "Card/memorymatch/memorymodule.h"

#include "Card/cardplayon.h"
#include "Card/memorymatch/memorygamedata.h"
#include "Card/memorymatch/memorymatchpictures.h"
#include "Card/memorymatch/memoryroominterface.h"
#include "Card/memorymatch/memoryselfplay.h"

namespace memorymodule {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const MemorySelfPlayResult result = MemorySelfPlay(MemorySelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// The saved position played on to its end by the clicker with a perfect memory, with as many
// players as the record was saved with: the room's seats at the save. The record holds the
// options the game plays by.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    MemorySaveRecord record;
    if (!record.Read(saved.data(), saved.size())) return {false, "the position is refused", 0};
    return PlayOnSavedBytes(saved, options, [&](std::span<const uint8_t>, const auto&, int32_t seed) {
        MemorySelfPlayOptions run;
        run.options.players = record.m_nPlayers;
        return MemorySelfPlay(run).PlayFrom(record, seed);
    });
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
    .pfnPlayOn = &memorymodule::PlayOn,
    .nWheelPicture = MEMORY_WHEEL_PICTURE,
    .bFixedFaces = true,
};
