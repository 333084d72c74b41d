// What the finished tricks of a hand show: the cards played, who showed out of which suit, when
// hearts broke and what each seat has taken. Learnt one trick at a time as tricks end, so a
// question costs a few bit operations instead of a walk over the history.
#pragma once

#include <cstdint>
#include <cstring>

#include "shell/card/cardcode.h"
#include "shell/card/cardset.h"

constexpr int HEARTS_NUM_PLAYERS = 4;
constexpr int HEARTS_NUM_TRICKS = 13;

struct HeartsTrick {
    int32_t m_nLeader = -1;                      // -1 while the entry is clear
    CardCode m_aCards[HEARTS_NUM_PLAYERS] = {};  // by seat
};

class HeartsPlayedCards {
public:
    // Forgets every trick.
    void Clear();
    // Learns finished trick `trick`, which must be the next one (1 after Clear).
    void AddTrick(int trick, const HeartsTrick& entry, int winner);
    // True when `tricks` holds exactly the `count` finished tricks learnt.
    bool Matches(const HeartsTrick tricks[HEARTS_NUM_TRICKS], int count) const;
    // The same, and every later entry is clear, as in a hand under way: one compare of a fixed
    // size. False for a history with anything behind its finished tricks, which Matches may take.
    bool MatchesWhole(const HeartsTrick tricks[HEARTS_NUM_TRICKS], int count) const {
        if (count != m_nTricks) return false;
        // Word by word without an early exit, which the compiler turns into a few vector compares.
        static_assert(sizeof m_aTricks % 4 == 0);
        const auto* a = reinterpret_cast<const unsigned char*>(tricks);
        const auto* b = reinterpret_cast<const unsigned char*>(m_aTricks);
        uint32_t diff = 0;
        for (size_t i = 0; i < sizeof m_aTricks; i += 4) {
            uint32_t x, y;
            std::memcpy(&x, a + i, 4);
            std::memcpy(&y, b + i, 4);
            diff |= x ^ y;
        }
        return diff == 0;
    }

    int GetTrickCount() const { return m_nTricks; }
    CardSet GetPlayed() const { return m_played; }
    // Cards of the suit played (suit 1 to 4).
    int CountPlayed(int suit) const { return suit >= CLUBS && suit <= SPADES ? m_aSuitCount[suit] : 0; }
    // The winner of a learnt trick; -1 for another trick or one without a proper leader.
    int GetWinner(int trick) const;
    // A learnt trick before `trick` holds a heart, or the queen of spades when she breaks them.
    bool AreHeartsBrokenBefore(int trick, bool queenBreaks) const;
    // The seat did not follow the suit led in a learnt trick, or led a heart before hearts were
    // broken (then it held only hearts).
    bool ShowedOut(int seat, int suit, bool queenBreaks) const {
        return suit >= 0 && suit < 8 && (GetShowedOutSuits(seat, queenBreaks) >> suit & 1) != 0;
    }
    // The same for every suit: bit `suit` set for each suit the seat showed out of.
    unsigned GetShowedOutSuits(int seat, bool queenBreaks) const;
    // Points of the learnt tricks the seat won; the jack of diamonds counts -10 with `jackBonus`.
    int GetPointsTaken(int seat, bool jackBonus) const;
    bool HasTakenPoints(int seat, bool jackBonus) const;
    bool TookJackOfDiamonds(int seat) const { return IsSeat(seat) && m_aJacks[seat] > 0; }
    // At least one trick is over (learnt, or all four cards on the table) and no seat but this
    // one has taken points.
    bool NoOtherSeatHasPoints(int seat, bool jackBonus, bool tableComplete) const;

    // SuitsShownOutInTrick for every seat at once, into suits[seat].
    static void SuitsShownOutAtTable(int leader, const CardCode cards[HEARTS_NUM_PLAYERS], bool brokenBefore,
                                     unsigned suits[HEARTS_NUM_PLAYERS]);
    // One trick's evidence, as a bit per suit: the suits the seat showed out of in it (see
    // ShowedOut); `brokenBefore` tells whether hearts were broken before the trick.
    static unsigned SuitsShownOutInTrick(int seat, int leader, const CardCode cards[HEARTS_NUM_PLAYERS],
                                         bool brokenBefore);

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < HEARTS_NUM_PLAYERS; }
    static unsigned SuitBit(int suit) { return suit >= 0 && suit < 8 ? 1u << suit : 0; }
    // Holding nothing but hearts.
    static constexpr unsigned kAllButHearts = 1u << CLUBS | 1u << DIAMONDS | 1u << SPADES;
    // GetShowedOutSuits from the tricks learnt; kept in m_aShowedOut as each trick is learnt.
    unsigned WorkOutShowedOutSuits(int seat, bool queenBreaks) const;
    // The seats that have taken points, one bit a seat: points count, or with the jack bonus,
    // either the points or the points less the jack's ten.
    unsigned PointSeats(bool jackBonus) const {
        return jackBonus ? m_nPointSeats | m_nPointSeatsWithJack : m_nPointSeats;
    }

    int m_nTricks = 0;
    HeartsTrick m_aTricks[HEARTS_NUM_TRICKS];  // as learnt, to tell when the history was rewritten
    int8_t m_aWinner[HEARTS_NUM_TRICKS] = {};
    CardSet m_played;
    int8_t m_aSuitCount[5] = {};                      // by suit 1 to 4
    uint8_t m_aFollowVoids[HEARTS_NUM_PLAYERS] = {};  // by seat: one bit per suit not followed
    int8_t m_aHeartLead[HEARTS_NUM_PLAYERS] = {};     // by seat: first trick it led a heart, 0 none
    int8_t m_nFirstHeartTrick = 0;                    // 0 while no heart is played
    int8_t m_nFirstQueenTrick = 0;
    int16_t m_aHearts[HEARTS_NUM_PLAYERS] = {};  // by seat: hearts in the tricks it won
    int8_t m_aQueens[HEARTS_NUM_PLAYERS] = {};
    int8_t m_aJacks[HEARTS_NUM_PLAYERS] = {};
    uint8_t m_nPointSeats = 0;          // by seat: points taken without the jack bonus
    uint8_t m_nPointSeatsWithJack = 0;  // by seat: points taken with it
    // By whether the queen breaks hearts, then by seat: the suits it showed out of.
    uint8_t m_aShowedOut[2][HEARTS_NUM_PLAYERS] = {};
};

// The questions asked many times a play, inline.

// Every byte of a trick entry is a field.
static_assert(sizeof(HeartsTrick) == sizeof(int32_t) + HEARTS_NUM_PLAYERS * sizeof(CardCode));

inline bool HeartsPlayedCards::Matches(const HeartsTrick tricks[HEARTS_NUM_TRICKS], int count) const {
    return count == m_nTricks && std::memcmp(tricks, m_aTricks, count * sizeof(HeartsTrick)) == 0;
}

// Bitwise rather than short-circuit: each part is a few loads, and the played cards decide the
// branches.
inline bool HeartsPlayedCards::AreHeartsBrokenBefore(int trick, bool queenBreaks) const {
    return ((m_nFirstHeartTrick != 0) & (m_nFirstHeartTrick < trick)) |
           (queenBreaks & (m_nFirstQueenTrick != 0) & (m_nFirstQueenTrick < trick));
}

inline int HeartsPlayedCards::GetPointsTaken(int seat, bool jackBonus) const {
    if (!IsSeat(seat)) return 0;
    return m_aHearts[seat] + 13 * m_aQueens[seat] - (jackBonus ? 10 * m_aJacks[seat] : 0);
}

inline bool HeartsPlayedCards::HasTakenPoints(int seat, bool jackBonus) const {
    return IsSeat(seat) && (PointSeats(jackBonus) >> seat & 1) != 0;
}

inline unsigned HeartsPlayedCards::GetShowedOutSuits(int seat, bool queenBreaks) const {
    return IsSeat(seat) ? m_aShowedOut[queenBreaks ? 1 : 0][seat] : 0;
}

inline unsigned HeartsPlayedCards::WorkOutShowedOutSuits(int seat, bool queenBreaks) const {
    // Hearts broken before a later heart lead were broken before the first one too, so the
    // first heart lead is the one that tells.
    const int lead = m_aHeartLead[seat];
    const bool onlyHearts = (lead != 0) & !AreHeartsBrokenBefore(lead, queenBreaks);
    return m_aFollowVoids[seat] | (onlyHearts ? kAllButHearts : 0);
}

inline unsigned HeartsPlayedCards::SuitsShownOutInTrick(int seat, int leader,
                                                        const CardCode cards[HEARTS_NUM_PLAYERS],
                                                        bool brokenBefore) {
    if (!IsSeat(seat)) return 0;
    unsigned suits[HEARTS_NUM_PLAYERS];
    SuitsShownOutAtTable(leader, cards, brokenBefore, suits);
    return suits[seat];
}

inline bool HeartsPlayedCards::NoOtherSeatHasPoints(int seat, bool jackBonus, bool tableComplete) const {
    if (m_nTricks == 0 && !tableComplete) return false;
    const unsigned others = IsSeat(seat) ? ~(1u << seat) : ~0u;
    return (PointSeats(jackBonus) & others) == 0;
}

inline void HeartsPlayedCards::SuitsShownOutAtTable(int leader, const CardCode cards[HEARTS_NUM_PLAYERS],
                                                    bool brokenBefore, unsigned suits[HEARTS_NUM_PLAYERS]) {
    if (!IsSeat(leader)) {
        for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) suits[seat] = 0;
        return;
    }
    const CardCode led = cards[leader];
    const unsigned notFollowed = led != EMPTY_CARD ? SuitBit(GetSuit(led)) : 0;
    for (int seat = 0; seat < HEARTS_NUM_PLAYERS; seat++) {
        const CardCode mine = cards[seat];
        const bool follower = (mine != EMPTY_CARD) & (seat != leader) & (GetSuit(mine) != GetSuit(led));
        suits[seat] = follower ? notFollowed : 0;
    }
    // Leading a heart before hearts were broken means holding nothing but hearts.
    const bool heartLead = led != EMPTY_CARD && GetSuit(led) == HEARTS && !brokenBefore;
    suits[leader] = heartLead ? kAllButHearts : 0;
}
