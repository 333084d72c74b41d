// The four points of a Pitch hand, the scoring, and the order of a hand.
#include <cstdint>

#include "Card/pitch/pitchstate.h"
#include "kivlib/platform/kivassert.h"

#define PITCH_SCORE_ASSERT(text) Assert(text, "pitchstate", __LINE__)

CardCode PitchState::FindTrumpTaken(bool highest) const {
    if (!HasCompletedTrick()) return EMPTY_CARD;
    CardCode found = EMPTY_CARD;
    const int trump = m_live.m_cTrump;
    if (trump >= CLUBS && trump <= SPADES) {
        // Cards of one plain suit sort by rank alone.
        int foundRank = 0;
        for (const PitchSeat& seat : m_live.m_aSeat)
            for (CardCode card : seat.m_awTaken) {
                if (card == EMPTY_CARD || GetSuit(card) != trump) continue;
                const int rank = GetRank(card);
                // The first trump found is taken whatever its rank. Without that, a search for the
                // lowest would find nothing under the starting foundRank of 0.
                if (found == EMPTY_CARD || (highest ? rank > foundRank : rank < foundRank)) {
                    found = card;
                    foundRank = rank;
                }
            }
        return found;
    }
    for (const PitchSeat& seat : m_live.m_aSeat)
        for (CardCode card : seat.m_awTaken) {
            if (card == EMPTY_CARD || GetSuit(card) != trump) continue;
            if (found == EMPTY_CARD || (highest ? CardSortsAfterWithTrump(card, found, trump)
                                                : CardSortsAfterWithTrump(found, card, trump)))
                found = card;
        }
    return found;
}

CardCode PitchState::GetHighestTrumpTaken() const {
    return FindTrumpTaken(true);
}

CardCode PitchState::GetLowestTrumpTaken() const {
    return FindTrumpTaken(false);
}

int PitchState::GetCardTaker(CardCode card) const {
    if (card == EMPTY_CARD) return -1;
    if (GetRank(card) == ANY_RANK) PITCH_SCORE_ASSERT("rank != ANY_RANK");
    if (GetSuit(card) == ANY_SUIT) PITCH_SCORE_ASSERT("suit != ANY_SUIT");
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (HasCard(m_live.m_aSeat[seat].m_awTaken, PITCH_TAKEN_SIZE, card)) return seat;
    return -1;
}

int PitchState::FindJackWinner() const {
    if (m_live.m_cTrump == 0) return -1;
    return GetCardTaker(MakeCard(JACK, m_live.m_cTrump));
}

int PitchState::GetGamePoints(int seat) const {
    if (!IsSeat(seat)) return 0;
    int points = 0;
    for (CardCode card : m_live.m_aSeat[seat].m_awTaken) points += GetZazoRuvoPoints(card);
    return points;
}

// The high, low and jack getters check that the hand is over; the Find versions they call do not
// insist on it.
int PitchState::GetHighWinner() const {
    if (!IsHandOver()) {
        PITCH_SCORE_ASSERT("false");
        return -1;
    }
    return FindHighWinner();
}

int PitchState::GetLowWinner() const {
    if (!IsHandOver()) {
        PITCH_SCORE_ASSERT("false");
        return -1;
    }
    return FindLowWinner();
}

int PitchState::GetJackWinner() const {
    if (!IsHandOver()) {
        PITCH_SCORE_ASSERT("false");
        return -1;
    }
    return FindJackWinner();
}

int PitchState::GetGameWinner() const {
    if (!IsHandOver()) {
        PITCH_SCORE_ASSERT("false");
        return -1;
    }
    int points[PITCH_NUM_PLAYERS];
    int best = 0;
    int leader = -1;
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++) {
        points[seat] = GetGamePoints(seat);
        // Taking equal totals lets a seat with 0 qualify, so a leader is found even if no pile
        // holds a counting card. Ties are settled below: 30, 30, 12 and 8 gives the point to
        // nobody.
        if (points[seat] >= best) {
            best = points[seat];
            leader = seat;
        }
    }
    if (leader < 0) {
        PITCH_SCORE_ASSERT("false");
        return -1;
    }
    for (int seat = 0; seat < PITCH_NUM_PLAYERS; seat++)
        if (seat != leader && points[seat] == best) return -1;
    return leader;
}

// Before the hand is over the bidder is taken to have no points and so counts as set. A bid of 3
// that wins high and game alone makes 2 and is set.
bool PitchState::IsBidderSet() const {
    const int b = GetHighBidder();
    if (!IsSeat(b)) return false;
    // WonHigh and the others, the hand's end asked once.
    const int n = !IsHandOver() ? 0
                                : (b == FindHighWinner() ? 1 : 0) + (b == FindLowWinner() ? 1 : 0) +
                                      (b == FindJackWinner() ? 1 : 0) + (b == GetGameWinner() ? 1 : 0);
    const int bid = m_live.m_aSeat[b].m_cBid;
    // A smudge asks for the four points and every trick as well; four points with a trick lost is
    // still a set.
    if (bid == PITCH_BID_SMUDGE) return !(n == 4 && GetTricksWon(b) == PITCH_NUM_TRICKS);
    return n < bid;
}

void PitchState::ScoreHand() {
    // The winners start at -1 because the scoring may stop early, and a point that was not reached
    // must not keep a seat from the last hand.
    m_live.m_nHighWinner = m_live.m_nLowWinner = m_live.m_nJackWinner = m_live.m_nGameWinner = -1;
    const int b = GetHighBidder();
    if (!IsSeat(b)) {
        PITCH_SCORE_ASSERT("false");
        return;
    }
    const bool set = IsBidderSet();
    const int bid = m_live.m_aSeat[b].m_cBid;
    const int target = GetWinningScore();
    // A score is one byte of the saved game; a long run of sets stops at its floor.
    if (set)
        m_live.m_aSeat[b].m_cScore = static_cast<int8_t>(
            m_live.m_aSeat[b].m_cScore - bid < INT8_MIN ? INT8_MIN : m_live.m_aSeat[b].m_cScore - bid);
    // Adds one point, held at the top of the signed byte, and returns true when the seat has
    // reached the target; the game-over event is then already recorded.
    const auto credit = [&](int seat) {
        if (m_live.m_aSeat[seat].m_cScore < INT8_MAX) m_live.m_aSeat[seat].m_cScore++;
        if (m_live.m_aSeat[seat].m_cScore < target) return false;
        m_live.m_nLastEvent = PITCH_EVENT_GAMEOVER;
        m_live.m_nLastEventSeat = seat;
        return true;
    };
    int32_t* const stored[] = {&m_live.m_nHighWinner, &m_live.m_nLowWinner, &m_live.m_nJackWinner,
                               &m_live.m_nGameWinner};
    // Points are credited in the order high, low, jack, game, and the first seat to reach the
    // target ends the scoring. With a target of 11 and two seats at 10, the high winner goes out
    // before the low winner is counted.
    for (int point = 0; point < 4; point++) {
        const int w = point == 0   ? GetHighWinner()
                      : point == 1 ? GetLowWinner()
                      : point == 2 ? GetJackWinner()
                                   : GetGameWinner();
        *stored[point] = w;
        // A bidder who was set has already lost the bid and gets none of the points won, though
        // the winner's seat is stored all the same.
        if (w != -1 && !(w == b && set) && credit(w)) return;
    }
    // This is the fifth point of a made smudge, on top of the four just credited.
    if (bid == PITCH_BID_SMUDGE && !set && credit(b)) return;
    m_live.m_nLastEvent = set ? PITCH_EVENT_SET : PITCH_EVENT_MADE;
    m_live.m_nLastEventSeat = b;
}

// The four winners are the ones ScoreHand stored, so the hand has to be scored first. A set bidder
// gets minus the bid instead, whatever points were won.
int PitchState::GetHandPoints(int seat) const {
    if (AllPassed() || !IsSeat(seat)) return 0;
    if (seat == GetHighBidder()) {
        const int bid = m_live.m_aSeat[seat].m_cBid;
        if (IsHandOver() && IsBidderSet()) return -bid;
        if (bid == PITCH_BID_SMUDGE && IsHandOver()) return 5;
    }
    int points = 0;
    for (int32_t w : {m_live.m_nHighWinner, m_live.m_nLowWinner, m_live.m_nJackWinner, m_live.m_nGameWinner})
        if (w == seat) points++;
    return points;
}

void PitchState::SwapSuitEntries(int suits[4], int counts[4], int a, int b) {
    const int suit = suits[a];
    suits[a] = suits[b];
    suits[b] = suit;
    const int count = counts[a];
    counts[a] = counts[b];
    counts[b] = count;
}

// The strict comparison leaves suits of equal length in their numeric order, and counts moves
// along with suits so the pairs stay matched.
void PitchState::SortSuitsByCount(int suits[4], int counts[4], const CardCode* cards, int count) const {
    for (int i = 0; i < 4; i++) {
        suits[i] = CLUBS + i;
        counts[i] = CountCardsOfSuit(cards, count, suits[i]);
    }
    for (int pass = 0; pass < 4; pass++)
        for (int i = 0; i + 1 < 4; i++)
            if (counts[i] < counts[i + 1]) SwapSuitEntries(suits, counts, i, i + 1);
}

// Puts the longest suits first and then swaps suits so that colours alternate. The top cards are
// looked up in the seat's own hand, so cards must hold that same hand.
void PitchState::SortHand(CardCode* cards, int count, int seat) const {
    int suits[4];
    int counts[4];
    SortSuitsByCount(suits, counts, cards, count);
    int n = 0;
    for (int c : counts)
        if (c > 0) n++;
    const auto highRank = [&](int suit) { return GetRank(GetMyHighestCardOfSuit(seat, suit)); };
    if ((counts[0] == 2 && counts[1] == 2 && counts[2] != 2) || (counts[0] == 3 && counts[1] == 3)) {
        if (highRank(suits[1]) > highRank(suits[0])) SwapSuitEntries(suits, counts, 0, 1);
    } else if (counts[0] == 2 && counts[1] == 2 && counts[2] == 2) {
        int m = 0;
        for (int i = 0; i < 3; i++)
            if (highRank(suits[i]) > m) m = highRank(suits[i]);
        for (int i = 1; i < 3; i++)
            if (HasCard(cards, count, m, suits[i])) SwapSuitEntries(suits, counts, 0, i);
    }
    const auto sameColour = [&](int a, int b) {
        return IsBlackCard(MakeCard(2, suits[a])) == IsBlackCard(MakeCard(2, suits[b]));
    };
    // Of three suits two share a colour, and the third belongs between them. Clubs, hearts,
    // diamonds has the reds side by side, and the first swap makes it hearts, clubs, diamonds.
    if (n == 3) {
        if (sameColour(1, 2)) SwapSuitEntries(suits, counts, 0, 1);
        if (sameColour(0, 1)) SwapSuitEntries(suits, counts, 1, 2);
    } else if (n == 4) {
        // With four suits the first stays in front: clubs, spades, hearts, diamonds becomes clubs,
        // hearts, spades, diamonds.
        if (sameColour(0, 1)) SwapSuitEntries(suits, counts, 1, 2);
        if (sameColour(1, 2)) SwapSuitEntries(suits, counts, 2, 3);
    }
    SortCardsInSuitOrder(cards, count, suits[0], suits[1], suits[2], suits[3]);
}

#undef PITCH_SCORE_ASSERT
