/*
 * Describes Skat to the card-game framework through one constant table and supplies the two
 * self-play functions that table points to. Each call builds its own SkatSelfPlay, so no play
 * object is carried from one call to the next.
 */
#include "Card/skat/skatmodule.h"

#include "Card/cardplayon.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatpictures.h"
#include "Card/skat/skatroominterface.h"
#include "Card/skat/skatselfplay.h"

namespace skat_module {

// Starts from a default-constructed SkatGameData and hands finished flag, error and transcript on
// in the order of the summary's fields.
CardSelfPlaySummary PlaySkatSelf(int32_t seed) {
    SkatSelfPlay play{SkatGameData()};
    const SkatSelfPlayResult result = play.PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<SkatGameData>(saved, options,
                                         [](const SkatGameData& read, const auto& bytes, int32_t seed) {
                                             // PlayOnSavedGame passes in the data it has read, so
                                             // just the Skat-specific resuming is left to this
                                             // callback.
                                             return SkatSelfPlay(read).ResumeGame(bytes, seed);
                                         });
}

}  // namespace skat_module

const CardGameModule kSkatModule = {
    .nGame = SKAT_GAME_NUMBER,
    .nRoomId = SKAT_ROOM_ID,
    .pszNameKey = "SID_SKAT_SKAT",
    .nDataSize = SKAT_GAME_DATA_SIZE,
    .nMinPlayers = 3,
    .pfnInitGameData = &SkatGameData::InitGameDataBlock,
    .pfnInitStatistics = &SkatGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateSkatRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &skat_module::PlaySkatSelf,
    .pfnPlayOn = &skat_module::PlayOn,
    .nWheelPicture = skat_pictures::kWheel,
};
