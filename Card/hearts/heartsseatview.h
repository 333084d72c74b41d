// What one seat may see of a Hearts game, for the computer player: its own hand and the passes
// it made and received, the cards on the table and in the finished tricks, who has shown out of
// which suit, points taken, scores, the moon watch and the rule options. Taken from the rules
// state for one decision; the state must not change while the view is in use.
#pragma once

#include <cstdint>

#include "Card/hearts/heartsstate.h"
#include "shell/card/cardset.h"

class HeartsSeatView {
public:
    HeartsSeatView(const HeartsState& state, int seat);
    // The same moment seen from another seat: what every seat sees is taken over, not read again.
    HeartsSeatView(const HeartsSeatView& other, int seat);

    int GetSeat() const { return m_nSeat; }
    // The seat's hand, packed from the front, each suit in ascending order.
    const CardCode* GetHand() const { return m_pHand; }
    CardSet GetHandCards() const { return m_state.GetHandCards(m_nSeat).set; }
    // The same with the count of each suit.
    const HeartsHandCards& GetHandCounts() const { return m_state.GetHandCards(m_nSeat); }
    // The three cards the seat passed this hand, and the three it received (empty before the exchange).
    const CardCode* GetCardsPassed() const { return m_live.m_aGivenCards[m_nSeat]; }
    const CardCode* GetCardsReceived() const;
    // The pass direction of the hand.
    int GetPassDirection() const { return m_live.m_nPassDirection; }

    int GetTrickNumber() const { return m_live.m_nTrickNumber; }
    int GetLeader() const { return m_live.m_nLeader; }
    CardCode GetCardOnTable(int seat) const {
        return IsSeat(seat) ? m_live.m_aPlayers[seat].m_nCardPlayed : EMPTY_CARD;
    }
    CardSet GetTableCards() const { return m_table; }
    int CountSuitOnTable(int suit) const {
        return IsSuit(suit) ? static_cast<int>(m_nTableCounts >> (4 * suit) & 15) : 0;
    }
    // Cards on the table, the suit of the leader's card (0 before the lead) and the highest rank
    // on the table of that suit (0 for none).
    int CountCardsOnTable() const { return m_nTableCards; }
    int GetLedSuit() const { return m_nLedSuit; }
    int GetHighestOnTable() const { return m_nHighestOnTable; }
    // Cards of the finished tricks (the table not included).
    CardSet GetPlayedCards() const { return m_known.GetPlayed(); }
    bool IsCardPlayed(int rank, int suit) const { return m_known.GetPlayed().Has(rank, suit); }
    int CountSuitPlayed(int suit) const { return m_known.CountPlayed(suit); }
    // The seat showed out of the suit, or every card of the suit is played.
    bool CannotHoldSuit(int seat, int suit) const {
        if (!m_bVoidsKnown) LearnVoids();
        if (IsSeat(seat) && IsSuit(suit) && (m_aVoids[seat] >> suit & 1)) return true;
        return CountSuitPlayed(suit) == HEARTS_HAND_SIZE;
    }
    // The seats (a bit a seat) of which CannotHoldSuit holds.
    unsigned SeatsWithout(int suit) const {
        if (!IsSuit(suit)) return 0;
        if (CountSuitPlayed(suit) == HEARTS_HAND_SIZE) return kAllSeats;
        if (!m_bVoidsKnown) LearnVoids();
        // The suit's bit of each seat's byte, gathered into the top byte by one multiply: seat s's
        // bit (at 8s) lands at 24 + s, and no other product reaches bits 24 to 27.
        const uint32_t voids =
            m_aVoids[0] | m_aVoids[1] << 8 | m_aVoids[2] << 16 | uint32_t{m_aVoids[3]} << 24;
        return ((voids >> suit & 0x01010101u) * 0x01020408u) >> 24 & kAllSeats;
    }
    // The seats with a card on the table, a bit a seat.
    unsigned SeatsOnTable() const { return m_nSeatsOnTable; }
    static constexpr unsigned kAllSeats = (1u << HEARTS_NUM_PLAYERS) - 1;
    // Hearts were broken before the trick under way.
    bool AreHeartsBroken() const {
        return m_known.AreHeartsBrokenBefore(m_live.m_nTrickNumber, m_rules.queenBreaksHearts);
    }

    int GetScore(int seat) const { return IsSeat(seat) ? m_live.m_aPlayers[seat].m_nScore : 0; }
    int GetPointsTaken(int seat, bool withBonus) const {
        return m_known.GetPointsTaken(seat, withBonus && m_rules.jackDiamondsIsBonus);
    }
    bool NoOtherPlayerHasPoints(int seat) const {
        return IsSeat(seat) &&
               m_known.NoOtherSeatHasPoints(seat, m_rules.jackDiamondsIsBonus, m_bTableComplete);
    }
    // The seat the computer at `seat` suspects of shooting the moon (itself when trying), -1 none.
    int GetMoonSuspect(int seat) const { return IsSeat(seat) ? m_live.m_aPlayers[seat].m_nMoonSuspect : -1; }

    const HeartsRules& GetRules() const { return m_rules; }
    // The rules' legality check for a card of this seat; a card asked again is answered from the
    // last question, as the position does not change while the view is in use.
    bool MayPlay(CardCode card) const {
        if (card != m_nMayPlayCard) {
            m_bMayPlay = m_state.IsLegalPlay(m_nSeat, card, nullptr);
            m_nMayPlayCard = card;
        }
        return m_bMayPlay;
    }

private:
    static bool IsSeat(int seat) { return seat >= 0 && seat < HEARTS_NUM_PLAYERS; }
    static bool IsSuit(int suit) { return suit >= CLUBS && suit <= SPADES; }
    void LearnVoids() const;

    // Only this class reads the live block: it hands out what the seat may see.
    const HeartsState& m_state;
    const HeartsStateBlock& m_live;
    const HeartsPlayedCards& m_known;
    const int m_nSeat;
    const CardCode* m_pHand;
    HeartsRules m_rules;
    CardSet m_table;
    bool m_bTableComplete;
    int m_nTableCards = 0;
    unsigned m_nSeatsOnTable = 0;
    unsigned m_nTableCounts = 0;  // by suit 1 to 4, four bits a suit
    int m_nLedSuit = 0;
    int m_nHighestOnTable = 0;
    // By seat, one bit per suit it showed out of; worked out at the first question.
    mutable bool m_bVoidsKnown = false;
    mutable uint8_t m_aVoids[HEARTS_NUM_PLAYERS] = {};
    // The card MayPlay last asked about, and its answer.
    mutable CardCode m_nMayPlayCard = EMPTY_CARD;
    mutable bool m_bMayPlay = false;
};
