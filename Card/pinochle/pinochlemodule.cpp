/*
 * Plugs Pinochle into the card game framework through one constant record, which carries its ids,
 * data size and least number of players along with the functions that set up its data, create its
 * room interface and play on a saved game.
 */
#include "Card/pinochle/pinochlemodule.h"

#include "Card/cardplayon.h"
#include "Card/pinochle/pinochlegamedata.h"
#include "Card/pinochle/pinochlepictures.h"
#include "Card/pinochle/pinochleroominterface.h"
#include "Card/pinochle/pinochleselfplay.h"

namespace pinochle_module {

// Each call allocates a new object and keeps no pointer to it.
RoomInterface* CreateDescriptor() {
    return new PinochleRoomInterface;
}

CardSelfPlaySummary PlayOn(std::span<const uint8_t> saved, std::span<const uint8_t> options) {
    // The lambda builds its own PinochleSelfPlay from the data read, so no state carries over
    // between calls.
    return PlayOnSavedGame<PinochleGameData>(
        saved, options, [](const PinochleGameData& read, const auto& bytes, int32_t seed) {
            return PinochleSelfPlay(read).ResumeGame(bytes, seed);
        });
}

}  // namespace pinochle_module

// Two-hand needs only two seats.
const CardGameModule kPinochleModule = {
    .nGame = PINOCHLE_GAME_NUMBER,
    .nRoomId = PINOCHLE_ROOM_ID,
    .pszNameKey = "SID_PINOCHLE_PINOCHLE",
    .nDataSize = PINOCHLE_GAME_DATA_SIZE,
    .nMinPlayers = 2,
    .pfnInitGameData = &PinochleGameData::InitGameDataBlock,
    .pfnInitStatistics = &PinochleGameData::InitStatisticsBlock,
    .pfnCreateDescriptor = &pinochle_module::CreateDescriptor,
    .bRoomLanded = true,
    .pfnPlayOn = &pinochle_module::PlayOn,
    .nWheelPicture = pinochle_pictures::kWheel,
};
