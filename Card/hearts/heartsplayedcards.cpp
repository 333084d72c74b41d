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
    const bool led = IsSeat(leader) && entry.m_aCards[leader] != EMPTY_CARD;
    const int ledSuit = led ? GetSuit(entry.m_aCards[leader]) : 0;
    const unsigned notFollowed = led ? SuitBit(ledSuit) : 0;
    // Every card is weighed without a branch on what it is: the tricks' cards are what the
    // branches would have to guess.
    int suitCount[5] = {};
    int hearts = 0, queens = 0, jacks = 0;
    uint8_t newVoids[HEARTS_NUM_PLAYERS];
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const CardCode card = entry.m_aCards[seat];
        const bool real = IsRealCard(card);
        const int suit = GetSuit(card);
        m_played.Add(real ? card : EMPTY_CARD);
        suitCount[real && suit >= CLUBS && suit <= SPADES ? suit : 0]++;
        hearts += real && suit == HEARTS;
        queens += card == kPlayedQueenOfSpades;
        jacks += card == kPlayedJackOfDiamonds;
        // A follower off the led suit showed out of it.
        const unsigned showedOut = real & (seat != leader) & (suit != ledSuit);
        newVoids[seat] = static_cast<uint8_t>(notFollowed & (0u - showedOut));
        m_aFollowVoids[seat] = static_cast<uint8_t>(m_aFollowVoids[seat] | newVoids[seat]);
    }
    const int8_t firstHeart = m_nFirstHeartTrick, firstQueen = m_nFirstQueenTrick;
    for (int suit = CLUBS; suit <= SPADES; suit++)
        m_aSuitCount[suit] = static_cast<int8_t>(m_aSuitCount[suit] + suitCount[suit]);
    // The first trick with a heart, and with the queen: set once, without a branch on the cards.
    m_nFirstHeartTrick = static_cast<int8_t>(firstHeart + ((hearts != 0) & (firstHeart == 0)) * trick);
    m_nFirstQueenTrick = static_cast<int8_t>(firstQueen + ((queens != 0) & (firstQueen == 0)) * trick);
    // Only the winner's points change.
    if (IsSeat(winner)) {
        m_aHearts[winner] = static_cast<int16_t>(m_aHearts[winner] + hearts);
        m_aQueens[winner] = static_cast<int8_t>(m_aQueens[winner] + queens);
        m_aJacks[winner] = static_cast<int8_t>(m_aJacks[winner] + jacks);
        const unsigned bit = 1u << winner;
        m_nPointSeats =
            static_cast<uint8_t>((m_nPointSeats & ~bit) | (GetPointsTaken(winner, false) != 0 ? bit : 0));
        m_nPointSeatsWithJack = static_cast<uint8_t>((m_nPointSeatsWithJack & ~bit) |
                                                     (GetPointsTaken(winner, true) != 0 ? bit : 0));
    }
    // Leading a heart: the first such trick tells whether the seat held only hearts.
    bool heartLead = false;
    if (IsSeat(leader) && IsRealCard(entry.m_aCards[leader]) && GetSuit(entry.m_aCards[leader]) == HEARTS &&
        !m_aHeartLead[leader]) {
        m_aHeartLead[leader] = static_cast<int8_t>(trick);
        heartLead = true;
    }
    // Whether a seat held only hearts changes only with a first heart lead or a first heart or
    // queen played; otherwise each seat adds what it did not follow.
    if (heartLead || firstHeart != m_nFirstHeartTrick || firstQueen != m_nFirstQueenTrick) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
            m_aShowedOut[0][seat] = static_cast<uint8_t>(WorkOutShowedOutSuits(seat, false));
            m_aShowedOut[1][seat] = static_cast<uint8_t>(WorkOutShowedOutSuits(seat, true));
        }
        return;
    }
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        m_aShowedOut[0][seat] = static_cast<uint8_t>(m_aShowedOut[0][seat] | newVoids[seat]);
        m_aShowedOut[1][seat] = static_cast<uint8_t>(m_aShowedOut[1][seat] | newVoids[seat]);
    }
}

int HeartsPlayedCards::GetWinner(int trick) const {
    return trick >= 1 && trick <= m_nTricks ? m_aWinner[trick - 1] : -1;
}
