/*
 * Describes Euchre to the card shell as one constant record of ids, sizes and entry points. The
 * two functions ahead of it adapt EuchreSelfPlay to that record: one plays a game from a seed, the
 * other resumes a saved one.
 */
#include "Card/euchre/euchremodule.h"

#include "Card/cardplayon.h"
#include "Card/euchre/euchregamedata.h"
#include "Card/euchre/euchrepictures.h"
#include "Card/euchre/euchreroominterface.h"
#include "Card/euchre/euchreselfplay.h"

namespace euchre_module_detail {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    // Starts from freshly constructed game data, so no state passes from one call to the next.
    const EuchreSelfPlayResult result = EuchreSelfPlay(EuchreGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<EuchreGameData>(saved, options,
                                           [](const EuchreGameData& read, const auto& bytes, int32_t seed) {
                                               // The data read from the save sets up the player,
                                               // while the bytes and seed arrive from
                                               // PlayOnSavedGame.
                                               return EuchreSelfPlay(read).ResumeGame(bytes, seed);
                                           });
}

}  // namespace euchre_module_detail

const CardGameModule kEuchreModule = {
    .nGame = EUCHRE_GAME_NUMBER,
    .nRoomId = EUCHRE_ROOM_ID,
    .pszNameKey = "SID_EUCHRE_EUCHRE",
    .nDataSize = EUCHRE_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &EuchreGameData::InitGameDataBlock,
    .pfnInitStatistics = &EuchreGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateEuchreRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &euchre_module_detail::PlaySelf,
    .pfnPlayOn = &euchre_module_detail::PlayOn,
    .nWheelPicture = euchre_pictures::kWheel,
};
