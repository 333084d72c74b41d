/*
 * Fills in the record through which the card shell reaches War: its numbers, profile initialisers,
 * room factory and two self-play entries. The entries adapt WarSelfPlay to the types the record
 * expects.
 */
#include "Card/war/warmodule.h"

#include "Card/cardplayon.h"
#include "Card/war/wargamedata.h"
#include "Card/war/warpictures.h"
#include "Card/war/warroominterface.h"
#include "Card/war/warselfplay.h"
#include "shell/card/cardpictures.h"

namespace war_module_detail {

// The run uses default-built options, so the seed is the one thing that varies between calls.
CardSelfPlaySummary PlaySelf(int32_t seed) {
    const WarSelfPlayResult result = WarSelfPlay(WarSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedBytes(
        saved, options, [](std::span<const uint8_t> profile, const auto& bytes, int32_t seed) {
            WarSelfPlayOptions run;
            // Options shorter than the 24-byte block are passed on as null, so the run does not
            // get a pointer to fewer bytes than the layout needs.
            run.profile =
                profile.size() >= static_cast<size_t>(WAR_GAME_DATA_SIZE) ? profile.data() : nullptr;
            return WarSelfPlay(run).ResumeGame(bytes, seed);
        });
}

}  // namespace war_module_detail

const CardGameModule kWarModule = {
    .nGame = WAR_GAME_NUMBER,
    .nRoomId = WAR_ROOM_ID,
    .pszNameKey = "SID_WAR_WAR",
    .nDataSize = WAR_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &WarGameData::InitGameDataBlock,
    .pfnInitStatistics = &WarGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateWarRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &war_module_detail::PlaySelf,
    .pfnPlayOn = &war_module_detail::PlayOn,
    .nWheelPicture = WAR_WHEEL_PICTURE,
    // The camouflage back, whatever the player chose; the faces are the game's own.
    .nFixedCardBack = kFirstCardBack + 3,
    .bFixedFaces = true,
};
