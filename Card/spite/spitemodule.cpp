/*
 * Ties the game to the card shell through one table of numbers and function pointers. The two
 * self-play functions adapt this game's runner to the signatures that table needs: one plays a
 * fresh game from a seed, the other resumes a saved one.
 */
#include "Card/spite/spitemodule.h"

#include "Card/cardplayon.h"
#include "Card/spite/spitegamedata.h"
#include "Card/spite/spitepictures.h"
#include "Card/spite/spiteroominterface.h"
#include "Card/spite/spiteselfplay.h"

namespace spite_module_detail {

CardSelfPlaySummary PlaySpiteSelf(int32_t seed) {
    const SpiteSelfPlayResult result = SpiteSelfPlay(SpiteSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedBytes(
        saved, options, [](std::span<const uint8_t> profile, const auto& bytes, int32_t seed) {
            SpiteSelfPlayOptions run;
            // The runner gets a bare pointer without a length, so a block shorter than 36 bytes is
            // passed as null rather than read past its end.
            run.profile =
                profile.size() >= static_cast<size_t>(SPITE_GAME_DATA_SIZE) ? profile.data() : nullptr;
            return SpiteSelfPlay(run).ResumeGame(bytes, seed);
        });
}

}  // namespace spite_module_detail

// The number, room and data size here are the constants of the profile block, so both stay in
// step.
const CardGameModule kSpiteModule = {
    .nGame = SPITE_GAME_NUMBER,
    .nRoomId = SPITE_ROOM_ID,
    .pszNameKey = "SID_SPITE_SPITE",
    .nDataSize = SPITE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &SpiteGameData::InitGameDataBlock,
    .pfnInitStatistics = &SpiteGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateSpiteRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &spite_module_detail::PlaySpiteSelf,
    .pfnPlayOn = &spite_module_detail::PlayOn,
    .nWheelPicture = SPITE_WHEEL_PICTURE,
};
