// One row per game of the collection: all that is known of a game outside its own folder. The
// program lists the rows; the card shell builds the profile blocks, the descriptors, the menu
// entries and the wheel from them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class Room;
class RoomInterface;

// What one seeded game with computer players in every seat came to.
struct CardSelfPlaySummary {
    bool finished = false;
    std::string error;        // the first broken rule, empty when none
    uint64_t transcript = 0;  // hash of the game's moves, in order
};

struct CardGameModule {
    int nGame = -1;               // game number: its profile block and its room number
    int nRoomId = -1;             // the room's resource number, also its Games-menu command
    const char* pszNameKey = "";  // the game's name on the menus and the wheel
    // The profile block: its size, the game's fewest seats, and the routines that write the
    // option defaults and zero the statistics of a zero-filled block.
    int nDataSize = 0;
    int nMinPlayers = 4;
    bool (*pfnInitGameData)(uint8_t* block) = nullptr;
    bool (*pfnInitStatistics)(uint8_t* block) = nullptr;
    // The game's own descriptor; null, or a room not landed yet: the plain table's.
    RoomInterface* (*pfnCreateDescriptor)() = nullptr;
    // Until the game's room lands, the wheel and the Games menu leave the game out; its profile
    // block is kept all the same.
    bool bRoomLanded = false;
    // One game from a seed, every seat a computer player; null when the game has none.
    CardSelfPlaySummary (*pfnSelfPlay)(int32_t seed) = nullptr;
    // The restore's dry run (Card/cardplayon.h): a saved game played on by the self-play with the
    // options saved beside it; finished when it ends by the rules. Null: the check alone decides.
    CardSelfPlaySummary (*pfnPlayOn)(std::span<const uint8_t> saved,
                                     std::span<const uint8_t> options) = nullptr;
    // A room of the game's own where a variation is chosen (the solitaire chooser): its number
    // and its maker; -1 and null for none.
    int nChooserRoom = -1;
    Room* (*pfnCreateChooserRoom)() = nullptr;
    // The resource number of the variation being played, which the shell reports in place of
    // nRoomId while the game is the current room; null: nRoomId.
    int (*pfnGetPlayedRoomId)() = nullptr;
    // The game's picture on the main menu's wheel, which its art tool draws; -1: a plain design.
    int nWheelPicture = -1;
    // A card back the game shows whatever the player chose; 0: the player's.
    int nFixedCardBack = 0;
    // The game's card faces are its own: no card choices are offered and a chosen back is not
    // taken.
    bool bFixedFaces = false;
};

using CardGameList = std::span<const CardGameModule* const>;

// Puts each game's profile-block row into the game-block table.
void RegisterCardGameData(CardGameList games);
void RegisterCardGameData(const CardGameModule& game);
