/*
 * Fills in the record through which the collection sets up, creates and self-plays Canasta, with
 * two adapters that start the self-play.
 */
#include "Card/canasta/canastamodule.h"

#include "Card/canasta/canastagamedata.h"
#include "Card/canasta/canastapictures.h"
#include "Card/canasta/canastaroominterface.h"
#include "Card/canasta/canastaselfplay.h"
#include "Card/cardplayon.h"

namespace canasta_module {

// Uses default settings, so between calls only the seed differs.
CardSelfPlaySummary PlayCanastaSelf(int32_t seed) {
    const CanastaSelfPlayResult result = CanastaSelfPlay(CanastaSettings()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<CanastaSettings>(saved, options,
                                            [](const CanastaSettings& read, const auto& bytes, int32_t seed) {
                                                // Only this step is particular to Canasta: a
                                                // self-play built with the settings the helper
                                                // passes in resumes from the bytes and seed it
                                                // supplies.
                                                return CanastaSelfPlay(read).ResumeGame(bytes, seed);
                                            });
}

}  // namespace canasta_module

// The data size must equal the one CanastaSettings gives its base, so both use
// CANASTA_GAME_DATA_SIZE.
const CardGameModule kCanastaModule = {
    .nGame = CANASTA_GAME_NUMBER,
    .nRoomId = CANASTA_ROOM_ID,
    .pszNameKey = "SID_CANASTA_CANASTA",
    .nDataSize = CANASTA_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &CanastaSettings::InitGameDataBlock,
    .pfnInitStatistics = &CanastaSettings::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCanastaRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &canasta_module::PlayCanastaSelf,
    .pfnPlayOn = &canasta_module::PlayOn,
    .nWheelPicture = canasta_pictures::kWheel,
};
