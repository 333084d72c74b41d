/*
 * Describes Hearts to the card shell as one constant record: its numbers, the routines that set up
 * its profile block, the creator of its room interface and two self-play entries. Both entries
 * hand the work to HeartsSelfPlay; one starts from a seed, the other from a saved position.
 */
#include "Card/hearts/heartsmodule.h"

#include "Card/cardplayon.h"
#include "Card/hearts/heartsgamedata.h"
#include "Card/hearts/heartspictures.h"
#include "Card/hearts/heartsroominterface.h"
#include "Card/hearts/heartsselfplay.h"

namespace hearts_module {

// Plays with the struct's default options, whatever the profile holds, so the seed is the only
// input.
CardSelfPlaySummary PlaySelf(int32_t seed) {
    const HeartsSelfPlayResult result = HeartsSelfPlay(HeartsGameData()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// Four computer seats to the end of the game, with the saved options.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<HeartsGameData>(saved, options,
                                           [](const HeartsGameData& read, const auto& bytes, int32_t seed) {
                                               return HeartsSelfPlay(read).ResumeGame(bytes, seed);
                                           });
}

}  // namespace hearts_module

// Designated initializers must keep the order in which CardGameModule declares its fields.
const CardGameModule kHeartsModule = {
    .nGame = HEARTS_GAME_NUMBER,
    .nRoomId = HEARTS_ROOM_ID,
    .pszNameKey = "SID_HEARTS_HEARTS",
    .nDataSize = HEARTS_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &HeartsGameData::InitGameDataBlock,
    .pfnInitStatistics = &HeartsGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateHeartsRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &hearts_module::PlaySelf,
    .pfnPlayOn = &hearts_module::PlayOn,
    .nWheelPicture = hearts_pictures::kWheel,
};
