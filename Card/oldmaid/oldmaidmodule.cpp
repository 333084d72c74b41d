/*
 * Fills the record that describes Old Maid to the card shell and adapts self-play to the shell's
 * summary form. Both self-play entries build a fresh OldMaidSelfPlay with default options; one
 * deals a new game from the seed, the other goes on from saved bytes.
 */
#include "Card/oldmaid/oldmaidmodule.h"

#include "Card/cardplayon.h"
#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidpictures.h"
#include "Card/oldmaid/oldmaidroominterface.h"
#include "Card/oldmaid/oldmaidselfplay.h"

namespace oldmaid_module {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const OldMaidSelfPlayResult result = OldMaidSelfPlay(OldMaidSelfPlayOptions()).PlayGame(seed);
    // The counts of turns, picks and pairs stay behind; a caller sees only these three.
    return {result.finished, result.error, result.transcript};
}

// Computer players in every seat to the end of the game; the options change no rule.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    // The lambda leaves its first span unread, so whatever it holds cannot change how the game is
    // played.
    return PlayOnSavedBytes(saved, options, [](std::span<const uint8_t>, const auto& bytes, int32_t seed) {
        return OldMaidSelfPlay(OldMaidSelfPlayOptions()).ResumeGame(bytes, seed);
    });
}

}  // namespace oldmaid_module

const CardGameModule kOldMaidModule = {
    .nGame = OLDMAID_GAME_NUMBER,
    .nRoomId = OLDMAID_ROOM_ID,
    .pszNameKey = "SID_OLDMAID_OLDMAID",
    .nDataSize = OLDMAID_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &OldMaidGameData::InitGameDataBlock,
    .pfnInitStatistics = &OldMaidGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateOldMaidRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &oldmaid_module::PlaySelf,
    .pfnPlayOn = &oldmaid_module::PlayOn,
    .nWheelPicture = OLDMAID_WHEEL_PICTURE,
};
