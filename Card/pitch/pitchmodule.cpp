/*
 * Describes Pitch to the card shell in one constant table: its numbers and sizes, the functions
 * that fill its default data blocks, the maker of its descriptor and two entry points that play
 * without the user. Both entry points are thin adapters over PitchSelfPlay.
 */
#include "Card/pitch/pitchmodule.h"

#include "Card/cardplayon.h"
#include "Card/pitch/pitchgamedata.h"
#include "Card/pitch/pitchpictures.h"
#include "Card/pitch/pitchroominterface.h"
#include "Card/pitch/pitchselfplay.h"

namespace pitch_module {

CardSelfPlaySummary PlayPitchSelf(int32_t seed) {
    // Plays with the options of a default-constructed PitchGameData rather than a player's stored
    // ones.
    const PitchSelfPlayResult result = PitchSelfPlay(PitchGameData(), false).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    // The lambda gets the options block already read into a PitchGameData and resumes the saved
    // bytes with them.
    return PlayOnSavedGame<PitchGameData>(saved, options,
                                          [](const PitchGameData& read, const auto& bytes, int32_t seed) {
                                              return PitchSelfPlay(read, false).ResumeGame(bytes, 1, seed);
                                          });
}

}  // namespace pitch_module

const CardGameModule kPitchModule = {
    .nGame = PITCH_GAME_NUMBER,
    .nRoomId = PITCH_ROOM_ID,
    .pszNameKey = "SID_PITCH_PITCH",
    .nDataSize = PITCH_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &PitchGameData::InitGameDataBlock,
    .pfnInitStatistics = &PitchGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreatePitchRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &pitch_module::PlayPitchSelf,
    .pfnPlayOn = &pitch_module::PlayOn,
    .nWheelPicture = pitch_pictures::kWheel,
};
