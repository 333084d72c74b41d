/*
 * Connects Spades to the code shared by the card games. kSpadesModule holds the game's numbers and
 * the functions for its data block, its room and self-play; the two adapters above it fit
 * SpadesSelfPlay to the signatures that table expects.
 */
#include "Card/spades/spadesmodule.h"

#include "Card/cardplayon.h"
#include "Card/spades/spadesgamedata.h"
#include "Card/spades/spadespictures.h"
#include "Card/spades/spadesroominterface.h"
#include "Card/spades/spadesselfplay.h"

namespace spades_module {

CardSelfPlaySummary PlaySpadesSelf(int32_t seed) {
    const SpadesSelfPlayResult result = SpadesSelfPlay(SpadesGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// The options are read from their bytes first, so the saved game goes on under its own options,
// unlike PlaySpadesSelf, which plays with the defaults.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<SpadesGameData>(saved, options,
                                           [](const SpadesGameData& read, const auto& bytes, int32_t seed) {
                                               return SpadesSelfPlay(read).ResumeGame(bytes, 1, seed);
                                           });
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
    .pfnPlayOn = &spades_module::PlayOn,
    .nWheelPicture = spades_pictures::kWheel,
};
