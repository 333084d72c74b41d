// The Euchre options and statistics kept in the profile's data block of game 11.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

constexpr int EUCHRE_ROOM_ID = 3107000;
constexpr int EUCHRE_GAME_NUMBER = 11;
// The game's menu in its room.
constexpr int EUCHRE_MENU_ID = 3107001;
constexpr int EUCHRE_GAME_DATA_SIZE = 16;

// The block's fields in memory; Read and Write move them to and from the 16-byte layout.
struct EuchreGameData : CardProfileBlock<EuchreGameData, EUCHRE_GAME_DATA_SIZE> {
    int32_t m_nSkillLevel = 2;   // 1 beginner, 2 intermediate, 3 expert
    uint8_t m_nPointsToWin = 0;  // 0: 5 points, 1: 7, 2: 10
    uint8_t m_nCardSorting = 1;  // 0 none, 1 ascending, 2 descending
    uint8_t m_bStickTheDealer = 0;
    uint8_t m_bLeftAlwaysLeads = 0;
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;

    void InitOptions() {
        const EuchreGameData defaults;
        m_nSkillLevel = defaults.m_nSkillLevel;
        m_nPointsToWin = defaults.m_nPointsToWin;
        m_nCardSorting = defaults.m_nCardSorting;
        m_bStickTheDealer = defaults.m_bStickTheDealer;
        m_bLeftAlwaysLeads = defaults.m_bLeftAlwaysLeads;
    }
    void InitStatistics() { m_nGamesPlayed = m_nGamesWon = 0; }
    // A value outside its range and a negative counter take defaults.
    void Validate() {
        const EuchreGameData defaults;
        KeepInRange(m_nSkillLevel, 1, 3, defaults.m_nSkillLevel);
        if (m_nPointsToWin > 2) m_nPointsToWin = defaults.m_nPointsToWin;
        if (m_nCardSorting > 2) m_nCardSorting = defaults.m_nCardSorting;
        m_bStickTheDealer = m_bStickTheDealer ? 1 : 0;
        m_bLeftAlwaysLeads = m_bLeftAlwaysLeads ? 1 : 0;
        KeepInRange(m_nGamesPlayed, 0, kStoredCountLimit, 0);
        KeepInRange(m_nGamesWon, 0, kStoredCountLimit, 0);
    }
    // 5, 7 or 10; 0 (asserted) for a stored value the options cannot give.
    int GetPointsNeededToWin() const;

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nPointsToWin);
        io.Field(d.m_nCardSorting);
        io.Field(d.m_bStickTheDealer);
        io.Field(d.m_bLeftAlwaysLeads);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
    }
};

// The skill level of a block, and a block's skill level set.
int GetEuchreSkillLevel(const uint8_t* block);
void SetEuchreSkillLevel(uint8_t* block, int skill);
