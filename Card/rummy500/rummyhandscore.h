// The score record of a finished hand: each seat's totals, the value of the cards left in its
// hand, its meld points, the bonus or penalty for unmelded cards, the hand's winner and, once a
// seat passes 500 ahead of the other, the game's. Part of the position block.
#pragma once

#include <cstdint>

constexpr int RUMMY_NUM_PLAYERS = 2;
constexpr int RUMMY_GAME_TARGET = 500;
// A total stays within this either way (the scoring holds it there); a hand's meld points,
// cards left, bonus and penalty each stay within the value of the whole pack at 15 a card.
constexpr int kRummyScoreLimit = 10000;
constexpr int kRummyMostHandPoints = 52 * 15;

struct RummySeatScore {
    int32_t m_nNewTotal = 0;
    int32_t m_nOldTotal = 0;
    int32_t m_nReserved = 0;
    int32_t m_nCardsLeft = 0;
    int32_t m_nHandMeldPoints = 0;
    int32_t m_nBonus = 0;
    int32_t m_nPenalty = 0;
};

// What Compute reads of each seat.
struct RummyHandResult {
    int32_t total = 0;  // with this hand's meld points
    int32_t previousTotal = 0;
    int32_t cardsLeft = 0;
    int32_t meldPoints = 0;
    bool out = false;  // the hand is empty
};

struct RummyHandScore {
    uint8_t m_bComputedScores = 0;
    int32_t m_nHandWinner = -1;
    int32_t m_nHandLoser = -1;
    int32_t m_nGameWinner = -1;
    int32_t m_nReserved = -1;
    uint8_t m_bGameOver = 0;
    RummySeatScore m_aSeats[RUMMY_NUM_PLAYERS];
    uint8_t m_bBonus0 = 0;
    uint8_t m_bBonus1 = 0;
    uint8_t m_bPenalty0 = 0;
    uint8_t m_bPenalty1 = 0;

    void Reset();
    // Once a hand; a second call asserts and computes again.
    void Compute(const RummyHandResult (&seats)[RUMMY_NUM_PLAYERS], bool winnerAddsPoints);
    bool IsComputed() const { return m_bComputedScores != 0; }
    int GetHandWinner() const;
    int GetGameWinner() const;
    bool IsGameOver() const;
    int GetTotal(int seat) const;
    int GetPreviousTotal(int seat) const;
    int GetMeldPoints(int seat) const;
    int GetBonusSeat() const;
    int GetPenaltySeat() const;
    int GetBonusFlag() const;
    int GetPenaltyFlag() const;
    int GetBonus(int seat) const { return m_aSeats[seat & 1].m_nBonus; }
    int GetPenalty(int seat) const { return m_aSeats[seat & 1].m_nPenalty; }

private:
    // The hand results of both seats, after the bonus or penalty.
    void ApplyBonusPenalty(const RummyHandResult (&seats)[RUMMY_NUM_PLAYERS], bool winnerAddsPoints,
                           int32_t (&result)[RUMMY_NUM_PLAYERS]);
    void CheckComputed() const;
};
