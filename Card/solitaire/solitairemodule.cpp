#include "Card/solitaire/solitairemodule.h"

#include "Card/solitaire/solitairesettings.h"

const CardGameModule kSolitaireModule = {
    .nGame = SOLITAIRE_GAME_NUMBER,
    .nRoomId = SOLITAIRE_ROOM_ID,
    .pszNameKey = "SID_SOLITAIRE_SOLITAIRE",
    .nDataSize = SOLITAIRE_GAME_DATA_SIZE,
    .nMinPlayers = 1,
    .pfnInitGameData = &SolitaireSettings::InitGameDataBlock,
    .pfnInitStatistics = &SolitaireSettings::InitStatisticsBlock,
    .pfnCreateDescriptor = nullptr,
    .bRoomLanded = false,
    .pfnSelfPlay = nullptr,
};
