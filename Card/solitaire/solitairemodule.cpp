/*
 * Fills in the record through which the program's game list reaches the solitaire collection, and
 * supplies the callback that finds the played type's own room.
 */
#include "Card/solitaire/solitairemodule.h"

#include "Card/solitaire/solchooserroom.h"
#include "Card/solitaire/solitairecatalogue.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solitaireroominterface.h"
#include "Card/solitaire/solitairesettings.h"

namespace {

// The help room number of the signed-in player's type.
int PlayedRoomId() {
    // The profile is built on this host, so the host is declared first and lives until the lookup
    // is done.
    SolitaireShellHost host;
    return GetSolitaireRoomId(SolitaireProfile(host).GetSolitaireType());
}

}  // namespace

// Designated initialisers must stay in the order the struct declares its members.
const CardGameModule kSolitaireModule = {
    .nGame = SOLITAIRE_GAME_NUMBER,
    .nRoomId = SOLITAIRE_ROOM_ID,
    .pszNameKey = "SID_SOLITAIRE_SOLITAIRE",
    .nDataSize = SOLITAIRE_GAME_DATA_SIZE,
    .nMinPlayers = 1,
    .pfnInitGameData = &SolitaireSettings::InitGameDataBlock,
    .pfnInitStatistics = &SolitaireSettings::InitStatisticsBlock,
    .pfnCreateDescriptor = &CreateSolitaireRoomInterface,
    .bRoomLanded = true,
    .pfnSelfPlay = nullptr,
    .nChooserRoom = SOLITAIRE_CHOOSER_ROOM,
    .pfnCreateChooserRoom = &CreateSolitaireChooser,
    .pfnGetPlayedRoomId = &PlayedRoomId,
    .nWheelPicture = SOL_WHEEL_PICTURE,
};
