#include "Card/tarot/tarotmodule.h"

#include "Card/tarot/tarotgamedata.h"
#include "Card/tarot/tarotpictures.h"
#include "Card/tarot/tarotroominterface.h"
#include "Card/tarot/tarotselfplay.h"

namespace tarot_module {

CardSelfPlaySummary PlayTarotSelf(int32_t seed) {
    const TarotSelfPlayResult result = TarotSelfPlay(TarotGameData(), false).PlayGame(seed);
    return {result.finished, result.error, result.transcript};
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
    .nWheelPicture = tarot_pictures::kWheel,
    .nFixedCardBack = TAROT_CARD_BACK,
    .bFixedFaces = true,
};
