/*
 * Gives the program one constant table through which it reaches Go Fish: its ids, its data size
 * and the functions that fill the data block, create the room and play without a human. PlaySelf
 * plays a game from a seed with the default options, while PlayOn resumes a saved one.
 */
#include "Card/gofish/gofishmodule.h"

#include "Card/cardplayon.h"
#include "Card/gofish/gofishgamedata.h"
#include "Card/gofish/gofishpictures.h"
#include "Card/gofish/gofishroominterface.h"
#include "Card/gofish/gofishselfplay.h"

namespace gofish_module {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const GoFishSelfPlayResult result = GoFishSelfPlay(GoFishSelfPlayOptions()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// Computer players in every seat at the saved skill, to the standings.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    return PlayOnSavedGame<GoFishGameData>(saved, options,
                                           [](const GoFishGameData& read, const auto& bytes, int32_t seed) {
                                               // The options arrive here already read as
                                               // GoFishGameData. Only the skill is carried over, so
                                               // the other self-play options keep their defaults.
                                               GoFishSelfPlayOptions run;
                                               run.skill = read.m_nSkill;
                                               return GoFishSelfPlay(run).ResumeGame(bytes, seed);
                                           });
}

}  // namespace gofish_module

const CardGameModule kGoFishModule = {
    .nGame = GOFISH_GAME_NUMBER,
    .nRoomId = GOFISH_ROOM_ID,
    .pszNameKey = "SID_GOFISH_GOFISH",
    .nDataSize = GOFISH_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &GoFishGameData::InitGameDataBlock,
    .pfnInitStatistics = &GoFishGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateGoFishRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &gofish_module::PlaySelf,
    .pfnPlayOn = &gofish_module::PlayOn,
    .nWheelPicture = GOFISH_WHEEL_PICTURE,
};
