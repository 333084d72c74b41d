#include "Card/hearts/heartsseatview.h"

namespace {

const CardCode kNoCards[HEARTS_PASS_COUNT] = {};

}  // namespace

HeartsSeatView::HeartsSeatView(const HeartsState& state, int seat)
    : m_state(state),
      m_live(state.Live()),
      m_known(state.GetPlayedCards()),
      m_nSeat(IsSeat(seat) ? seat : 0),
      m_pHand(m_live.m_aPlayers[m_nSeat].m_aHand),
      m_rules(state.GetRules()) {
    // The led suit first, so that one pass over the table counts everything.
    const int leader = m_live.m_nLeader;
    const CardCode led = IsSeat(leader) ? m_live.m_aPlayers[leader].m_nCardPlayed : EMPTY_CARD;
    m_nLedSuit = led == EMPTY_CARD ? 0 : GetSuit(led);
    bool complete = m_live.m_nTrickNumber >= 1 && m_live.m_nTrickNumber <= HEARTS_NUM_TRICKS;
    // Without a branch on what each seat played: the table is what the branches would guess.
    int counts[5] = {}, cards = 0, highest = 0;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) {
        const CardCode card = m_live.m_aPlayers[s].m_nCardPlayed;
        m_aTable[s] = card;
        const bool played = card != EMPTY_CARD;
        complete &= played;
        m_nSeatsOnTable |= static_cast<unsigned>(played) << s;
        m_table.Add(card);
        cards += played;
        const int suit = GetSuit(card);
        counts[played && IsSuit(suit) ? suit : 0]++;
        const int rank = played && suit == m_nLedSuit ? GetRank(card) : 0;
        highest = rank > highest ? rank : highest;
    }
    for (int suit = CLUBS; suit <= SPADES; suit++) m_aTableCount[suit] = counts[suit];
    m_nTableCards = cards;
    m_nHighestOnTable = highest;
    m_bTableComplete = complete;
}

HeartsSeatView::HeartsSeatView(const HeartsSeatView& other, int seat)
    : m_state(other.m_state),
      m_live(other.m_live),
      m_known(other.m_known),
      m_nSeat(IsSeat(seat) ? seat : 0),
      m_pHand(m_live.m_aPlayers[m_nSeat].m_aHand),
      m_rules(other.m_rules),
      m_table(other.m_table),
      m_bTableComplete(other.m_bTableComplete),
      m_nTableCards(other.m_nTableCards),
      m_nSeatsOnTable(other.m_nSeatsOnTable),
      m_nLedSuit(other.m_nLedSuit),
      m_nHighestOnTable(other.m_nHighestOnTable),
      m_bVoidsKnown(other.m_bVoidsKnown) {
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) {
        m_aTable[s] = other.m_aTable[s];
        m_aVoids[s] = other.m_aVoids[s];
    }
    for (int suit = 0; suit < 5; suit++) m_aTableCount[suit] = other.m_aTableCount[suit];
}

const CardCode* HeartsSeatView::GetCardsReceived() const {
    if (m_live.m_nPassDirection == HEARTS_PASS_NONE) return kNoCards;
    for (int passer = 0; passer < HEARTS_NUM_PLAYERS; passer++)
        if (passer != m_nSeat && m_state.GetPassTarget(passer) == m_nSeat)
            return m_live.m_aGivenCards[passer];
    return kNoCards;
}

void HeartsSeatView::LearnVoids() const {
    const int trick = m_live.m_nTrickNumber;
    const bool inTrick = trick >= 1 && trick <= HEARTS_NUM_TRICKS;
    const bool broken = AreHeartsBroken();
    unsigned table[HEARTS_NUM_PLAYERS] = {};
    if (inTrick) HeartsPlayedCards::SuitsShownOutAtTable(m_live.m_nLeader, m_aTable, broken, table);
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        m_aVoids[s] =
            static_cast<uint8_t>(m_known.GetShowedOutSuits(s, m_rules.queenBreaksHearts) | table[s]);
    m_bVoidsKnown = true;
}
