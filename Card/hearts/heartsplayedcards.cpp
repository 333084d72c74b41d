#include "Card/hearts/heartsplayedcards.h"

namespace {

const CardCode kPlayedQueenOfSpades = MakeCard(QUEEN, SPADES);
const CardCode kPlayedJackOfDiamonds = MakeCard(JACK, DIAMONDS);

}  // namespace

void HeartsPlayedCards::Clear() {
    *this = HeartsPlayedCards();
}

void HeartsPlayedCards::AddTrick(int trick, const HeartsTrick& entry, int winner) {
    if (trick != m_nTricks + 1 || trick > HEARTS_NUM_TRICKS) return;
    m_aTricks[m_nTricks] = entry;
    m_aWinner[m_nTricks] = static_cast<int8_t>(IsSeat(winner) ? winner : -1);
    m_nTricks = trick;
    const int leader = entry.m_nLeader;
    const CardCode led = IsSeat(leader) ? entry.m_aCards[leader] : EMPTY_CARD;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const CardCode card = entry.m_aCards[seat];
        if (!IsRealCard(card)) continue;
        m_played.Add(card);
        if (GetSuit(card) >= CLUBS && GetSuit(card) <= SPADES) m_aSuitCount[GetSuit(card)]++;
        if (GetSuit(card) == HEARTS) {
            if (!m_nFirstHeartTrick) m_nFirstHeartTrick = static_cast<int8_t>(trick);
            if (IsSeat(winner)) m_aHearts[winner]++;
        }
        if (card == kPlayedQueenOfSpades) {
            if (!m_nFirstQueenTrick) m_nFirstQueenTrick = static_cast<int8_t>(trick);
            if (IsSeat(winner)) m_aQueens[winner]++;
        }
        if (card == kPlayedJackOfDiamonds && IsSeat(winner)) m_aJacks[winner]++;
        if (!IsSeat(leader)) continue;
        if (seat == leader) {
            if (GetSuit(card) == HEARTS && !m_aHeartLead[seat])
                m_aHeartLead[seat] = static_cast<int8_t>(trick);
        } else if (led != EMPTY_CARD && GetSuit(card) != GetSuit(led)) {
            m_aFollowVoids[seat] = static_cast<uint8_t>(m_aFollowVoids[seat] | SuitBit(GetSuit(led)));
        }
    }
    m_nPointSeats = m_nPointSeatsWithJack = 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        if (GetPointsTaken(seat, false) != 0) m_nPointSeats |= 1u << seat;
        if (GetPointsTaken(seat, true) != 0) m_nPointSeatsWithJack |= 1u << seat;
    }
}

int HeartsPlayedCards::GetWinner(int trick) const {
    return trick >= 1 && trick <= m_nTricks ? m_aWinner[trick - 1] : -1;
}
