/*
 * Describes Tarot in one constant record of numbers, pictures and function pointers. The two
 * functions here adapt TarotSelfPlay to that record's self-play entries, one for a new game and
 * one for a saved game.
 */
#include "Card/tarot/tarotmodule.h"

#include "Card/cardplayon.h"
#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotroominterface.h"
#include "Card/tarot/tarotselfplay.h"

namespace tarot_module {

// Plays with default options, so the game is set to end by hands, 8 of them, whatever a profile
// holds.
CardSelfPlaySummary PlayTarotSelf(int32_t seed) {
    const TarotSelfPlayResult result = TarotSelfPlay(TarotGameData(), false).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<TarotGameData>(saved, options,
                                          [](const TarotGameData& read, const auto& bytes, int32_t seed) {
                                              // Unlike PlayTarotSelf, this plays under the options
                                              // handed to the callback, not the defaults, and
                                              // resumes from the saved bytes.
                                              return TarotSelfPlay(read, false).ResumeGame(bytes, 1, seed);
                                          });
}

}  // namespace tarot_module

// The tarot deck has its own faces and one back.
const CardGameModule kTarotModule = {
    .nGame = TAROT_GAME_NUMBER,
    .nRoomId = TAROT_ROOM_ID,
    .pszNameKey = "SID_TAROT_TAROT",
    .nDataSize = TAROT_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &TarotGameData::InitGameDataBlock,
    .pfnInitStatistics = &TarotGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateTarotRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &tarot_module::PlayTarotSelf,
    .pfnPlayOn = &tarot_module::PlayOn,
    .nWheelPicture = tarot_pictures::kWheel,
    .nFixedCardBack = TAROT_CARD_BACK,
    .bFixedFaces = true,
};
