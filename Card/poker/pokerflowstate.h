// What the deal script, the round flow, the player actions and the draw computer player share
// for one hand; the table owns it.
#pragma once

#include <cstdint>

// The draw computer player's memory, one entry per seat.
struct DrawAIMemory {
    static constexpr int kSeats = 8;
    int16_t shRoundPrepared[kSeats] = {};
    int16_t shPlan[kSeats] = {};
    uint16_t shPlayedHandIndex[kSeats] = {};
    bool bDrawing[kSeats] = {};
    int16_t shBias[kSeats] = {};
    int16_t shPlayersInAtPlan[kSeats] = {};
    double dblWinChance[kSeats] = {};
    double dblHandFactor[kSeats] = {};
    double dblOpponentFactor[kSeats][kSeats] = {};
    bool bStandPatBluff[kSeats] = {};
    bool bOneCardBluff[kSeats] = {};
};

struct PokerFlowState {
    int nPlayersInHand = 0;
    int nPlayersStillIn = 0;
    int nAnteMultiplier = 1;
    int8_t bAfterDraw = 0;
    int8_t bNoMoreBetting = 0;
    int8_t bShowdownAfterLastRound = 0;
    int8_t bReshowMakePlay = 0;
    int nAction = 0;
    int nLineCode = 0;
    int nNextPlayer = 0;
    int lBetChips = 0;
    int lSeatChips = 0;
    int nSpeakerSeat = 0;
    int16_t shWinner = 0;
    int nCardsDrawn = 0;
    uint8_t abAIDiscard[5] = {};
    // The deal's own.
    int nLastDealtSeat = 0;
    int nDealtThisRound = 0;
    int nDealRound = 0;
    DrawAIMemory ai;
};
