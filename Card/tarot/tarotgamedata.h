// The Tarot options and statistics kept in the profile's data block of game 24.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"

// The game number and its room's resource number.
constexpr int TAROT_ROOM_ID = 3117000;
constexpr int TAROT_GAME_NUMBER = 24;
constexpr int TAROT_GAME_DATA_SIZE = 48;
// The tarot deck has one back.
constexpr int TAROT_CARD_BACK = 3117072;

// How a game ends (m_nEndOfGame).
enum TarotEndOfGame { TAROT_END_HANDS = 1, TAROT_END_SCORE = 2 };

// The block's fields in memory; Read and Write move them to and from the 48-byte layout.
struct TarotGameData : CardProfileBlock<TarotGameData, TAROT_GAME_DATA_SIZE> {
    uint8_t m_bSortAscending = 0;
    uint8_t m_bFinishEarly = 0;  // offer the claim of the remaining tricks
    uint8_t m_bTakerLeads = 0;
    uint8_t m_bAllowMisere = 0;
    uint8_t m_bDeclareBeforePlaying = 0;
    uint8_t m_bShowPointsTaken = 1;
    uint8_t m_bShowCardValues = 1;
    uint8_t m_bShowLegalPlays = 0;
    int32_t m_nEndOfGame = TAROT_END_HANDS;
    int32_t m_nHands = 8;            // 8 or 20
    int32_t m_nWinningScore = 1000;  // 500 or 1000
    int32_t m_nCardBack = TAROT_CARD_BACK;
    int32_t m_nSkillLevel = 2;  // 1 beginner, 2 intermediate, 3 expert
    int32_t m_nGamesPlayed = 0;
    int32_t m_nGamesWon = 0;
    int32_t m_nSlamsBid = 0;
    int32_t m_nSlamsMade = 0;
    int32_t m_nPoigneesDeclared = 0;

    void InitOptions();
    void InitStatistics();
    // Every option and counter outside its range gets its default.
    void Validate();

    template <class IO, class D>
    static void Transfer(IO& io, D& d) {
        io.Field(d.m_bSortAscending);
        io.Field(d.m_bFinishEarly);
        io.Field(d.m_bTakerLeads);
        io.Field(d.m_bAllowMisere);
        io.Field(d.m_bDeclareBeforePlaying);
        io.Field(d.m_bShowPointsTaken);
        io.Field(d.m_bShowCardValues);
        io.Field(d.m_bShowLegalPlays);
        io.Field(d.m_nEndOfGame);
        io.Field(d.m_nHands);
        io.Field(d.m_nWinningScore);
        io.Field(d.m_nCardBack);
        io.Field(d.m_nSkillLevel);
        io.Field(d.m_nGamesPlayed);
        io.Field(d.m_nGamesWon);
        io.Field(d.m_nSlamsBid);
        io.Field(d.m_nSlamsMade);
        io.Field(d.m_nPoigneesDeclared);
    }
};
