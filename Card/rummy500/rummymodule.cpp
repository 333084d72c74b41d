/*
 * Describes Rummy 500 to the card collection as one constant record of ids, sizes and function
 * pointers, with two adapters that run RummySelfPlay, one from a seed and one from a saved game.
 */
#include "Card/rummy500/rummymodule.h"

#include "Card/cardplayon.h"
#include "Card/rummy500/rummy500pictures.h"
#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummyroominterface.h"
#include "Card/rummy500/rummyselfplay.h"

namespace rummy_module {

// Plays with default-constructed game data, so the seed is the only input that varies.
CardSelfPlaySummary PlayRummySelf(int32_t seed) {
    const RummySelfPlayResult result = RummySelfPlay(RummyGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<RummyGameData>(saved, options,
                                          [](const RummyGameData& read, const auto& bytes, int32_t seed) {
                                              return RummySelfPlay(read).ResumeGame(bytes, seed);
                                          });
}

}  // namespace rummy_module

// The extern declaration in the header gives this const object external linkage. The designated
// initializers have to follow the order in which CardGameModule declares its fields.
const CardGameModule kRummyModule = {
    .nGame = RUMMY_GAME_NUMBER,
    .nRoomId = RUMMY_ROOM_ID,
    .pszNameKey = "SID_RUMMY_RUMMY",
    .nDataSize = RUMMY_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &RummyGameData::InitGameDataBlock,
    .pfnInitStatistics = &RummyGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateRummyRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &rummy_module::PlayRummySelf,
    .pfnPlayOn = &rummy_module::PlayOn,
    .nWheelPicture = rummy_pictures::kWheel,
};
