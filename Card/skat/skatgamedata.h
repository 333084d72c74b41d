// The Skat options and statistics kept in the profile's data block of game 12.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int SKAT_ROOM_ID = 3118000;
constexpr int SKAT_GAME_NUMBER = 12;
constexpr int SKAT_GAME_DATA_SIZE = 108;

enum SkatSkill { SKAT_SKILL_POOR = 1, SKAT_SKILL_EXPERT = 3 };
enum SkatGameType { SKAT_GAMETYPE_HANDS = 1, SKAT_GAMETYPE_POINTS = 2 };
enum SkatRamschVersion { SKATR_NONE = 0, SKATR_RAMSCH = 1, SKATR_SCHIEBERAMSCH = 2 };

// The counters of the block, in their order from offset 32.
enum SkatStatistic {
    SKATSTAT_GAMES_PLAYED,
    SKATSTAT_GAMES_WON,
    SKATSTAT_NULL_DECLARED,
    SKATSTAT_NULL_WON,
    SKATSTAT_SUIT_DECLARED,
    SKATSTAT_SUIT_WON,
    SKATSTAT_GRAND_DECLARED,
    SKATSTAT_GRAND_WON,
    SKATSTAT_HAND_PLAYED,
    SKATSTAT_HAND_WON,
    SKATSTAT_SCHNEIDER_ANNOUNCED,
    SKATSTAT_SCHNEIDER_ANNOUNCED_WON,
    SKATSTAT_SCHNEIDER_REACHED,
    SKATSTAT_SCHWARZ_ANNOUNCED,
    SKATSTAT_SCHWARZ_ANNOUNCED_WON,
    SKATSTAT_SCHWARZ_REACHED,
    SKATSTAT_OPEN_PLAYED,
    SKATSTAT_OPEN_WON,
    SKATSTAT_DURCHMARSCH,
    SKATSTAT_COUNT
};

// The block's fields in memory; Read and Write move them to and from the 108-byte layout.
struct SkatGameData : CardProfileBlock<SkatGameData, SKAT_GAME_DATA_SIZE> {
    int32_t m_nSkillLevel = 2;
    int32_t m_nGameType = SKAT_GAMETYPE_HANDS;
    int32_t m_nPointsToWin = 0;  // 500 or 1000 in a points game
    int32_t m_nNumberOfHands = 6;
    int32_t m_nRamschVersion = SKATR_NONE;
    uint8_t m_bSkatToLastTrick = 1;  // 0: the Ramsch skat goes to the most points
    uint8_t m_bShootTheMoon = 1;
    uint8_t m_bFinishEarly = 1;
    uint8_t m_bAllowSchenken = 0;
    uint8_t m_bAllowKontra = 0;
    uint8_t m_bKontraOnlyOnBid18 = 0;
    uint8_t m_bAlwaysAnnouncements = 0;
    uint8_t m_bCardSorting = 0;  // 1 ascending
    uint8_t m_bShowPointsTaken = 1;
    uint8_t m_bShowKeys = 1;
    uint8_t m_bShowLegalAndWinning = 0;
    int32_t m_anStatistics[SKATSTAT_COUNT] = {};

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default; a points game without a
    // target plays to 500.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGameType);
        io.Field(d.m_nPointsToWin);
        io.Field(d.m_nNumberOfHands);
        io.Field(d.m_nRamschVersion);
        io.Field(d.m_bSkatToLastTrick);
        io.Field(d.m_bShootTheMoon);
        io.Field(d.m_bFinishEarly);
        io.Field(d.m_bAllowSchenken);
        io.Field(d.m_bAllowKontra);
        io.Field(d.m_bKontraOnlyOnBid18);
        io.Field(d.m_bAlwaysAnnouncements);
        io.Field(d.m_bCardSorting);
        io.Field(d.m_bShowPointsTaken);
        io.Field(d.m_bShowKeys);
        io.Field(d.m_bShowLegalAndWinning);
        io.Pad(1);
        for (auto& counter : d.m_anStatistics) io.Field(counter);
    }
};
