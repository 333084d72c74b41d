#include "Card/crazyeights/crazyeightsmodule.h"

#include <algorithm>
#include <iterator>

#include "Card/cardplayon.h"
#include "Card/crazyeights/crazyeightsgamedata.h"
#include "Card/crazyeights/crazyeightspictures.h"
#include "Card/crazyeights/crazyeightsroominterface.h"
#include "Card/crazyeights/crazyeightsselfplay.h"

namespace crazy_module {

CardSelfPlaySummary PlaySelf(int32_t seed) {
    const CrazySelfPlayResult result = CrazySelfPlay(CrazySelfPlaySetup()).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
}

// In a dealt hand the seats that play are those holding cards or with a score: the seat that
// has just gone out holds none, but its score has moved. Before a deal every seat plays.
void TakeSeats(const CrazyStateBlock& block, CrazySelfPlaySetup& setup) {
    if (block.m_nDrawTop < 0 && block.m_nDiscardTop < 0) return;
    int seats = 0;
    bool empty[CRAZY_NUM_PLAYERS] = {};
    for (int seat = 0; seat < CRAZY_NUM_PLAYERS; seat++) {
        const CrazySeatRecord& record = block.m_aSeats[seat];
        empty[seat] = record.m_aHand[0] == EMPTY_CARD && record.m_nScore == 0 && record.m_nPreviousScore == 0;
        seats += empty[seat] ? 0 : 1;
    }
    if (seats >= 2) std::copy(std::begin(empty), std::end(empty), std::begin(setup.empty));
}

// Computer players in the seats the saved hand is dealt to, with the saved options.
CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    CrazyStateBlock block;
    if (!block.Read(saved.data(), saved.size())) return {false, "the position is refused", 0};
    return PlayOnSavedGame<CrazyGameData>(saved, options,
                                          [&](const CrazyGameData& read, const auto& bytes, int32_t seed) {
                                              CrazySelfPlaySetup setup;
                                              setup.options = read;
                                              TakeSeats(block, setup);
                                              return CrazySelfPlay(setup).ResumeGame(bytes, seed);
                                          });
}

}  // namespace crazy_module

const CardGameModule kCrazyEightsModule = {
    .nGame = CRAZY_GAME_NUMBER,
    .nRoomId = CRAZY_ROOM_ID,
    .pszNameKey = "SID_CRAZY_CRAZYEIGHTS",
    .nDataSize = CRAZY_GAME_DATA_SIZE,
    .nMinPlayers = 4,
    .pfnInitGameData = &CrazyGameData::InitGameDataBlock,
    .pfnInitStatistics = &CrazyGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateCrazyEightsRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = &crazy_module::PlaySelf,
    .pfnPlayOn = &crazy_module::PlayOn,
    .nWheelPicture = crazy_pictures::kWheel,
};
