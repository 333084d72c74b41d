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
    // Without a branch on what each seat played: the table is what the branches would guess.
    // The seats on the table a bit a seat, and the counts by suit a nibble a suit.
    unsigned seats = 0, counts = 0;
    int highest = 0;
    CardSet table;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) {
        const CardCode card = m_live.m_aPlayers[s].m_nCardPlayed;
        const bool played = card != EMPTY_CARD;
        seats |= static_cast<unsigned>(played) << s;
        table.Add(card);
        const int suit = GetSuit(card);
        counts += static_cast<unsigned>(played && IsSuit(suit)) << (4 * (suit & 7));
        const int rank = played && suit == m_nLedSuit ? GetRank(card) : 0;
        highest = rank > highest ? rank : highest;
    }
    m_table = table;
    m_nSeatsOnTable = seats;
    m_nTableCounts = counts;
    // One nibble a set of four seats holds its count.
    m_nTableCards = static_cast<int>(0x4332322132212110ull >> (4 * seats) & 15);
    m_nHighestOnTable = highest;
    const int trick = m_live.m_nTrickNumber;
    m_bTableComplete = trick >= 1 && trick <= HEARTS_NUM_TRICKS && seats == kAllSeats;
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
      m_nTableCounts(other.m_nTableCounts),
      m_nLedSuit(other.m_nLedSuit),
      m_nHighestOnTable(other.m_nHighestOnTable),
      m_bVoidsKnown(other.m_bVoidsKnown) {
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) m_aVoids[s] = other.m_aVoids[s];
}

const CardCode* HeartsSeatView::GetCardsReceived() const {
    if (m_live.m_nPassDirection == HEARTS_PASS_NONE) return kNoCards;
    for (int passer = 0; passer < HEARTS_NUM_PLAYERS; passer++)
        if (passer != m_nSeat && m_state.GetPassTarget(passer) == m_nSeat)
            return m_live.m_aGivenCards[passer];
    return kNoCards;
}

void HeartsSeatView::LearnVoids() const {
    // The finished tricks' evidence, then the trick under way's (as
    // HeartsPlayedCards::SuitsShownOutAtTable): a seat that did not follow the led suit, and a
    // heart led before hearts were broken, which means holding nothing but hearts.
    const bool queenBreaks = m_rules.queenBreaksHearts;
    for (int s = 0; s < HEARTS_NUM_PLAYERS; s++)
        m_aVoids[s] = static_cast<uint8_t>(m_known.GetShowedOutSuits(s, queenBreaks));
    const int trick = m_live.m_nTrickNumber;
    const int leader = m_live.m_nLeader;
    const int led = m_nLedSuit;
    if (trick >= 1 && trick <= HEARTS_NUM_TRICKS && IsSeat(leader) && led != 0) {
        const unsigned notFollowed = led < 8 ? 1u << led : 0;
        for (int s = 0; s < HEARTS_NUM_PLAYERS; s++) {
            const CardCode card = m_live.m_aPlayers[s].m_nCardPlayed;
            if (s != leader && card != EMPTY_CARD && GetSuit(card) != led)
                m_aVoids[s] = static_cast<uint8_t>(m_aVoids[s] | notFollowed);
        }
        constexpr unsigned kAllButHearts = 1u << CLUBS | 1u << DIAMONDS | 1u << SPADES;
        if (led == HEARTS && !AreHeartsBroken())
            m_aVoids[leader] = static_cast<uint8_t>(m_aVoids[leader] | kAllButHearts);
    }
    m_bVoidsKnown = true;
}
