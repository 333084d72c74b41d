/*
 * Ties Crook into the card collection: one table row with its numbers, data block handlers and
 * room, and two self-play entries. PlaySelf plays a fresh game from a seed, and PlayOn resumes a
 * saved one.
 */
#include "Card/crook/crookmodule.h"

#include "Card/cardplayon.h"
#include "Card/crook/crookstate.h"

#include "Card/crook/crookgamedata.h"
#include "Card/crook/crookpictures.h"
#include "Card/crook/crookroominterface.h"
#include "Card/crook/crookselfplay.h"

namespace crookmodule {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const CrookSelfPlayResult result = CrookSelfPlay(CrookSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// The seats and the variation are the saved game's own.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    // Read before any play, so a bad record is refused with an error and no game is started.
    CrookRecord record;
    if (!record.Read(saved.data(), saved.size())) return {false, "the record is refused", 0};
    return PlayOnSavedBytes(
        saved, options, [&](std::span<const uint8_t> profile, const auto& bytes, int32_t seed) {
            CrookSelfPlayOptions run;
            // A count of 0 keeps the default number of players.
            if (record.m_nPlayers != 0) run.players = record.m_nPlayers;
            run.variation = record.m_nVariation;
            // A profile shorter than the 16-byte block is passed as null, so that no reader runs
            // past its end.
            run.profile =
                profile.size() >= static_cast<size_t>(CROOK_GAME_DATA_SIZE) ? profile.data() : nullptr;
            return CrookSelfPlay(run).ResumeGame(bytes, seed);
        });
}

}  // namespace crookmodule

// The extern declaration in the header gives this const object external linkage; without that
// include it would be local to this file.
const CardGameModule kCrookModule = {
    .nGame = CROOK_GAME_NUMBER,
    .nRoomId = CROOK_ROOM_ID,
    .pszNameKey = "SID_CROOK_CROOK",
    .nDataSize = CROOK_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &CrookGameData::InitGameDataBlock,
    .pfnInitStatistics = &CrookGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCrookRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &crookmodule::PlaySelf,
    .pfnPlayOn = &crookmodule::PlayOn,
    .nWheelPicture = CROOK_WHEEL_PICTURE,
};
