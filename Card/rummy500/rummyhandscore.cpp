/*
 * Works out who won a finished hand and whether that ends the game. Compute copies both seats'
 * figures, lets ApplyBonusPenalty settle the unmelded cards, then names the hand's winner from
 * this hand's points and the game's winner from the running totals. Reset must come between two
 * hands, and the winner and total getters assert until Compute has run.
 */
#include "Card/rummy500/rummyhandscore.h"

#include <algorithm>

#include "kivlib/platform/kivassert.h"

void RummyHandScore::Reset() {
    *this = RummyHandScore();
}

void RummyHandScore::Compute(const RummyHandResult (&seats)[RUMMY_NUM_PLAYERS], bool winnerAddsPoints) {
    if (m_bComputedScores) Assert("bComputedScores == false", "rummyhandscore", __LINE__);
    Reset();
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) {
        RummySeatScore& s = m_aSeats[seat];
        s.m_nNewTotal = seats[seat].total;
        s.m_nOldTotal = seats[seat].previousTotal;
        s.m_nCardsLeft = seats[seat].cardsLeft;
        s.m_nHandMeldPoints = seats[seat].meldPoints;
    }
    int32_t result[RUMMY_NUM_PLAYERS] = {};
    ApplyBonusPenalty(seats, winnerAddsPoints, result);
    // The seat that went out can still lose the hand: melds of 40 plus a bonus of 10 make 50
    // against the other's 70. Equal results leave both fields at -1 from Reset.
    if (result[0] != result[1]) {
        m_nHandWinner = result[0] > result[1] ? 0 : 1;
        m_nHandLoser = 1 - m_nHandWinner;
    }
    // The total already holds the meld points, so only the bonus or penalty is applied: 480 with a
    // bonus of 25 becomes 505.
    for (RummySeatScore& s : m_aSeats)
        s.m_nNewTotal =
            std::clamp(s.m_nNewTotal + s.m_nBonus - s.m_nPenalty, -kRummyScoreLimit, kRummyScoreLimit);
    const int32_t t0 = m_aSeats[0].m_nNewTotal;
    const int32_t t1 = m_aSeats[1].m_nNewTotal;
    // Reaching the target is not enough: at 510 each nobody wins and the game goes on.
    if (t0 > t1 && t0 >= RUMMY_GAME_TARGET)
        m_nGameWinner = 0;
    else if (t1 > t0 && t1 >= RUMMY_GAME_TARGET)
        m_nGameWinner = 1;
    m_bGameOver = m_nGameWinner >= 0;
    m_bComputedScores = 1;
}

void RummyHandScore::ApplyBonusPenalty(const RummyHandResult (&seats)[RUMMY_NUM_PLAYERS],
                                       bool winnerAddsPoints, int32_t (&result)[RUMMY_NUM_PLAYERS]) {
    uint8_t* const bonus[RUMMY_NUM_PLAYERS] = {&m_bBonus0, &m_bBonus1};
    uint8_t* const penalty[RUMMY_NUM_PLAYERS] = {&m_bPenalty0, &m_bPenalty1};
    for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) result[seat] = seats[seat].meldPoints;
    const int out = seats[0].out ? 0 : seats[1].out ? 1 : -1;
    if (out < 0) {
        // A pass ends the hand: both seats pay for their cards, whatever the option.
        for (int seat = 0; seat < RUMMY_NUM_PLAYERS; seat++) {
            m_aSeats[seat].m_nPenalty = seats[seat].cardsLeft;
            *penalty[seat] = 1;
            result[seat] -= seats[seat].cardsLeft;
        }
        return;
    }
    // With 30 left in the other hand, the option either adds 30 to the seat that went out or takes
    // 30 from the other, so the gap is the same but the totals differ.
    const int other = 1 - out;
    if (winnerAddsPoints) {
        m_aSeats[out].m_nBonus = seats[other].cardsLeft;
        *bonus[out] = 1;
        result[out] += seats[other].cardsLeft;
    } else {
        m_aSeats[other].m_nPenalty = seats[other].cardsLeft;
        *penalty[other] = 1;
        result[other] -= seats[other].cardsLeft;
    }
}

void RummyHandScore::CheckComputed() const {
    if (!m_bComputedScores) Assert("bComputedScores", "rummyhandscore", __LINE__);
}

int RummyHandScore::GetHandWinner() const {
    CheckComputed();
    return m_nHandWinner;
}

int RummyHandScore::GetGameWinner() const {
    CheckComputed();
    return m_nGameWinner;
}

bool RummyHandScore::IsGameOver() const {
    CheckComputed();
    return m_bGameOver != 0;
}

int RummyHandScore::GetTotal(int seat) const {
    CheckComputed();
    return m_aSeats[seat & 1].m_nNewTotal;
}

int RummyHandScore::GetPreviousTotal(int seat) const {
    CheckComputed();
    return m_aSeats[seat & 1].m_nOldTotal;
}

int RummyHandScore::GetMeldPoints(int seat) const {
    CheckComputed();
    return m_aSeats[seat & 1].m_nHandMeldPoints;
}

int RummyHandScore::GetBonusSeat() const {
    return m_bBonus0 ? 0 : m_bBonus1 ? 1 : -1;
}

// After a pass both penalty flags are set and this gives 0; GetPenaltyFlag tells that case apart
// with -1.
int RummyHandScore::GetPenaltySeat() const {
    return m_bPenalty0 ? 0 : m_bPenalty1 ? 1 : -1;
}

int RummyHandScore::GetBonusFlag() const {
    return !m_bBonus0 ? 0 : m_bBonus1 ? -1 : 1;
}

int RummyHandScore::GetPenaltyFlag() const {
    return !m_bPenalty0 ? 0 : m_bPenalty1 ? -1 : 1;
}
