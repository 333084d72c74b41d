/*
 * Fills in the record through which the card shell reaches Cribbage: its numbers, the initialisers
 * of its data blocks, the factory of its descriptor and two ways to let computers play it alone.
 * Both self-play entries run CribbageSelfPlay with no humans: PlayCribbageSelf starts from a seed,
 * and PlayOn carries a saved position to its end.
 */
#include "Card/cribbage/cribbagemodule.h"

#include "Card/cardplayon.h"
#include "Card/cribbage/cribbagegamedata.h"
#include "Card/cribbage/cribbagepictures.h"
#include "Card/cribbage/cribbageroominterface.h"
#include "Card/cribbage/cribbageselfplay.h"
#include "Card/cribbage/cribbagestate.h"

namespace cribbage_module {

CardSelfPlaySummary PlayCribbageSelf(int32_t seed) {
    CribbageSelfPlayOptions options;
    options.humans = 0;
    const CribbageSelfPlayResult result = CribbageSelfPlay(CribbageGameData(), options).PlayGames(seed);
    return {result.finished, result.error, result.transcript};
}

// Computer players in both seats to the end of the game under way. A table before its first
// match has nothing to play on: the room starts one.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    CribbageGameState block;
    // This read just tests the block and shows its stage; PlayOnSavedGame is given the raw bytes
    // again.
    if (!block.Read(saved.data(), saved.size())) return {false, "the position is refused", 0};
    if (block.m_nStage == CRIBBAGE_STAGE_NONE) return {true, {}, 0};
    return PlayOnSavedGame<CribbageGameData>(
        saved, options, [](const CribbageGameData& read, const auto& bytes, int32_t seed) {
            CribbageSelfPlayOptions run;
            run.humans = 0;
            // One game, so the run ends with the game under way instead of going on to further
            // ones.
            run.games = 1;
            run.wrongCounts = 0;
            return CribbageSelfPlay(read, run).ResumeGames(bytes, seed);
        });
}

}  // namespace cribbage_module

const CardGameModule kCribbageModule = {
    .nGame = CRIBBAGE_GAME_NUMBER,
    .nRoomId = CRIBBAGE_ROOM_ID,
    .pszNameKey = "SID_CRIBBAGE_CRIBBAGE",
    .nDataSize = CRIBBAGE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &CribbageGameData::InitGameDataBlock,
    .pfnInitStatistics = &CribbageGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCribbageRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &cribbage_module::PlayCribbageSelf,
    .pfnPlayOn = &cribbage_module::PlayOn,
    .nWheelPicture = CRIBBAGE_WHEEL_PICTURE,
};
