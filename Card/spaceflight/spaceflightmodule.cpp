/*
 * Ties the game to the card collection with one constant row of numbers, factories and function
 * pointers. The two functions above the row let the collection run it without a table: one plays a
 * game from a seed, the other checks a saved record, takes the seat count from it and plays on
 * from the saved bytes.
 */
#include "Card/spaceflight/spaceflightmodule.h"

#include "Card/cardplayon.h"
#include "Card/spaceflight/spaceflightstate.h"

#include "Card/spaceflight/spaceflightgamedata.h"
#include "Card/spaceflight/spaceflightpictures.h"
#include "Card/spaceflight/spaceflightroominterface.h"
#include "Card/spaceflight/spaceflightselfplay.h"

namespace space_flight_module_detail {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const SpaceFlightSelfPlayResult result = SpaceFlightSelfPlay(SpaceFlightSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// The seats are the saved game's own.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    SpaceFlightRecord record;
    // The record is read first because the seat count below comes from it; a refused one ends the
    // call with the reason and no game played.
    if (!record.Read(saved.data(), saved.size())) return {false, "the record is refused", 0};
    return PlayOnSavedBytes(
        saved, options, [&](std::span<const uint8_t> profile, const auto& bytes, int32_t seed) {
            SpaceFlightSelfPlayOptions run;
            // A record that counts 0 players runs with two seats; a record of four keeps its four.
            run.players = record.m_nNumPlayers == 0 ? 2 : record.m_nNumPlayers;
            // A profile shorter than the 12-byte block is passed as null, so 11 bytes count as no
            // profile.
            run.profile =
                profile.size() >= static_cast<size_t>(SPACE_FLIGHT_GAME_DATA_SIZE) ? profile.data() : nullptr;
            return SpaceFlightSelfPlay(run).ResumeGame(bytes, seed);
        });
}

}  // namespace space_flight_module_detail

const CardGameModule kSpaceFlightModule = {
    .nGame = SPACE_FLIGHT_GAME_NUMBER,
    .nRoomId = SPACE_FLIGHT_ROOM_ID,
    .pszNameKey = "SID_SPACE_FLIGHT_SPACE_FLIGHT",
    .nDataSize = SPACE_FLIGHT_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &SpaceFlightGameData::InitGameDataBlock,
    .pfnInitStatistics = &SpaceFlightGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateSpaceFlightRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &space_flight_module_detail::PlaySelf,
    .pfnPlayOn = &space_flight_module_detail::PlayOn,
    .nWheelPicture = SPACE_FLIGHT_WHEEL_PICTURE,
    // The faces and the back are the game's own.
    .bFixedFaces = true,
};
