/*
 * Fills the row through which the collection reaches Gin: its numbers, data block initialisers,
 * room factory and two self-play entries. Both entries build a GinSelfPlay from a set of options,
 * then either play a match from a seed or resume one from saved bytes.
 */
#include "Card/gin/ginmodule.h"

#include "Card/cardplayon.h"
#include "Card/gin/gingamedata.h"
#include "Card/gin/ginpictures.h"
#include "Card/gin/ginroominterface.h"
#include "Card/gin/ginselfplay.h"

namespace gin_module {

// Default options mean skill 2, plain Gin and a match to 500 points, so the seed is the only
// input.
CardSelfPlaySummary PlayGinSelf(int32_t seed) {
    const GinSelfPlayResult result = GinSelfPlay(GinGameData()).PlayMatch(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<GinGameData>(saved, options,
                                        [](const GinGameData& read, const auto& bytes, int32_t seed) {
                                            return GinSelfPlay(read).ResumeMatch(bytes, seed);
                                        });
}

}  // namespace gin_module

// Designated initialisers must stay in the order in which CardGameModule declares its fields.
const CardGameModule kGinModule = {
    .nGame = GIN_GAME_NUMBER,
    .nRoomId = GIN_ROOM_ID,
    .pszNameKey = "SID_GIN_GIN",
    .nDataSize = GIN_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &GinGameData::InitGameDataBlock,
    .pfnInitStatistics = &GinGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateGinRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &gin_module::PlayGinSelf,
    .pfnPlayOn = &gin_module::PlayOn,
    .nWheelPicture = gin_pictures::kWheel,
};
