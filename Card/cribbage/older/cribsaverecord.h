// The saved game of the classic Cribbage table: 152 bytes, signed bytes with -1 for none and
// little-endian integers, written and read field by field.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t CRIB_SAVE_RECORD_SIZE = 152;

struct CribSaveRecord {
    int32_t nGameNumber = 1;
    int32_t nHandNumber = 0;
    int8_t nDealer = -1;
    int8_t nCurPlayer = 0;
    int8_t nStarter = -1;
    int8_t bGoEnabled = 0;
    uint8_t cards[52] = {};
    int8_t trayCards[2] = {-1, -1};
    int8_t playedCards[10] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int8_t cribCards[4] = {-1, -1, -1, -1};
    int8_t handCards[2][6] = {{-1, -1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1, -1}};
    int8_t saidGo[2] = {};
    int8_t cribGiven[2] = {};
    int8_t unplayed[2] = {};
    int8_t curPeg[2] = {};
    int8_t passCard1[2] = {-1, -1};
    int8_t passCard2[2] = {-1, -1};
    int8_t track[2] = {};
    int8_t side[2] = {};
    int8_t score[2] = {};
    int8_t cribRank1[2] = {};
    int8_t cribRank2[2] = {};
    int8_t gamesWon[2] = {};
    int8_t pegValue[2][4] = {};
    int8_t pegPriority[2][4] = {};
    int8_t minValue[2] = {};
    int8_t pegPoints[2] = {};
    int8_t lastCardPoint[2] = {};
    // The pegging count and the cards in its series when saved.
    int8_t count = 0;
    int8_t series = 0;
    int32_t nSkillLevel = 2;
    // The options block's bytes 4..10 in order.
    int8_t options[7] = {};

    void Write(uint8_t* data) const;
    void Read(const uint8_t* data);
    // False for a record the table cannot play on from: a seat, count, score, card index, skill or
    // option out of range, the 52 packed cards not the pack once each, or a card index in two
    // places.
    bool IsUsable() const;
    // A block of the record's size holding a usable record.
    static bool Accepts(const uint8_t* data, size_t size);
};
