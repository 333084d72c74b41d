/*
 * Keeps two working models for judging picks: a packed list of up to 52 cards, and a table that
 * gives each card of the deck a location code. Build fills the table from the melds, the pile and
 * the two card lists; the chance methods then turn a card's code into a likelihood, using the
 * count of unknown cards and the hand sizes set apart by SetHandSizes. Save and Restore keep one
 * snapshot of the table, so a trial change can be taken back.
 */
#include "Card/rummy500/rummycardlocations.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "Card/cardlogline.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"

namespace rummy_locations {

constexpr int kLowAce = 1;

int CodeLetter(int code) {
    switch (code) {
        case RUMMY_CARD_LOCATION_UNKNOWN:
            return '-';
        case RUMMY_CARD_LOCATION_HUMAN:
            return 'H';
        case RUMMY_CARD_LOCATION_AI:
            return 'A';
        case RUMMY_CARD_LOCATION_MELD:
            return 'M';
        case RUMMY_CARD_LOCATION_DISCARD:
            return 'D';
        default:
            return '?';
    }
}

// Ranks 1 to 14 pass, so the ace is accepted at both ends; the run tests rely on this to stop at
// the edges.
bool IsListRank(int rank) {
    return rank >= kLowAce && rank <= ACEHIGH;
}

// Cards are looked up with the ace as 14, so a rank of 1 is turned into it first.
int ListRank(int rank) {
    return rank == kLowAce ? ACEHIGH : rank;
}

// The chance of a card by its code, from the side whose own hand is `own`; `otherHeld` is the
// size of the other seat's hand.
double AvailabilityOf(const RummyCardLocations& table, int code, int own, int otherHeld) {
    // A card in the side's own hand is certain. One in the other hand is shared out over that
    // hand: 1 / 5 = 0.2 with five cards held. A pile card has a fixed 0.8, and an unknown one an
    // equal share of all unknown cards, 0.05 when there are 20. Empty divisors give 0.
    switch (code) {
        case RUMMY_CARD_LOCATION_HUMAN:
        case RUMMY_CARD_LOCATION_AI:
            if (code == own) return 1.0;
            return otherHeld > 0 ? 1.0 / otherHeld : 0.0;
        case RUMMY_CARD_LOCATION_MELD:
            return 0.0;
        case RUMMY_CARD_LOCATION_DISCARD:
            return 0.8;
        default: {
            // An unexpected code is reported, then treated like an unknown card.
            if (code != RUMMY_CARD_LOCATION_UNKNOWN)
                Assert("location == RUMMY_CARD_LOCATION_UNKNOWN", "rummycardlocations", __LINE__);
            const int unknown = table.CountUnknown();
            return unknown > 0 ? 1.0 / unknown : 0.0;
        }
    }
}

}  // namespace rummy_locations

void RummyCardList::Clear() {
    std::fill(std::begin(m_aCards), std::end(m_aCards), EMPTY_CARD);
}

// Reads all 52 slots whatever they hold, so the source must be a full pile-sized array.
void RummyCardList::CopyFrom(const CardCode* cards) {
    std::copy(cards, cards + RUMMY_PILE_SIZE, m_aCards);
}

// The cards must stand packed from slot 0: the counts and the log below stop at the first empty
// slot.
int RummyCardList::GetSize() const {
    return CountPackedCards(m_aCards, RUMMY_PILE_SIZE);
}

CardCode RummyCardList::GetAt(int i) const {
    if (i < 0 || i >= GetSize()) {
        Assert("i>=0 && i<GetSize()", "rummycardlocations", __LINE__);
        // After the assert, an index past the last card but within the array still reads its slot;
        // only one outside the array gives EMPTY_CARD.
        if (i < 0 || i >= RUMMY_PILE_SIZE) return EMPTY_CARD;
    }
    return m_aCards[i];
}

CardCode RummyCardList::GetTop() const {
    const int n = GetSize();
    return n > 0 ? m_aCards[n - 1] : EMPTY_CARD;
}

bool RummyCardList::HasCard(CardCode card) const {
    return ::HasCard(m_aCards, RUMMY_PILE_SIZE, card);
}

int RummyCardList::CountRank(int rank) const {
    int n = 0;
    for (int i = 0; i < RUMMY_PILE_SIZE && m_aCards[i] != EMPTY_CARD; i++)
        if (GetRank(m_aCards[i]) == rank) n++;
    return n;
}

int RummyCardList::CountSuit(int suit) const {
    int n = 0;
    for (int i = 0; i < RUMMY_PILE_SIZE && m_aCards[i] != EMPTY_CARD; i++)
        if (GetSuit(m_aCards[i]) == suit) n++;
    return n;
}

// For a queen (12) this asks for 13 and 14, king and ace. For 14 it is false, as 15 is no rank, so
// a caller wanting ace, two, three must pass the ace as 1.
bool RummyCardList::HasRunAbove(int rank, int suit) const {
    using namespace rummy_locations;
    return IsListRank(rank + 1) && IsListRank(rank + 2) && HasCard(MakeCard(ListRank(rank + 1), suit)) &&
           HasCard(MakeCard(ListRank(rank + 2), suit));
}

// For a two this asks for 1 and 3, and the 1 is looked up as the ace. An ace has no run around it,
// whether passed as 1 or 14.
bool RummyCardList::HasRunAround(int rank, int suit) const {
    using namespace rummy_locations;
    return IsListRank(rank - 1) && IsListRank(rank + 1) && HasCard(MakeCard(ListRank(rank - 1), suit)) &&
           HasCard(MakeCard(ListRank(rank + 1), suit));
}

// For a three this asks for 1 and 2, so the low ace counts; a two fails because rank 0 is out of
// range.
bool RummyCardList::HasRunBelow(int rank, int suit) const {
    using namespace rummy_locations;
    return IsListRank(rank - 2) && IsListRank(rank - 1) && HasCard(MakeCard(ListRank(rank - 2), suit)) &&
           HasCard(MakeCard(ListRank(rank - 1), suit));
}

void RummyCardList::Log() const {
    if (!DebugLogIsOn()) return;
    CardLogLine line;
    line.Add("Discards: ");
    for (int i = 0; i < RUMMY_PILE_SIZE && m_aCards[i] != EMPTY_CARD; i++) line.AddCard(m_aCards[i]).Add(" ");
    line.Add("\n").Write();
}

RummyCardLocations::RummyCardLocations() {
    Clear();
    // Fills the snapshot too, so a Restore before the first Save gives an all-unknown table and
    // not uninitialised memory.
    Save();
}

// The location codes 0 and 1 double as the seats' indexes here. Clear, Save, Restore and Build
// leave these sizes alone, so they must be set again when a hand changes.
void RummyCardLocations::SetHandSizes(int human, int ai) {
    m_nHandSize[RUMMY_CARD_LOCATION_HUMAN] = human;
    m_nHandSize[RUMMY_CARD_LOCATION_AI] = ai;
}

void RummyCardLocations::Clear() {
    for (auto& row : m_aLive) std::fill(std::begin(row), std::end(row), RUMMY_CARD_LOCATION_UNKNOWN);
}

// An empty card, or a suit or rank outside the table, is ignored.
void RummyCardLocations::SetLocation(CardCode card, int code) {
    if (card == EMPTY_CARD) return;
    const int suit = GetSuit(card);
    const int rank = GetRank(card);
    if (suit < CLUBS || suit > SPADES || !rummy_locations::IsListRank(rank)) return;
    m_aLive[suit - CLUBS][rank] = code;
    // An ace is written to both of its columns, so that they never disagree.
    if (rank == ACEHIGH || rank == rummy_locations::kLowAce) {
        m_aLive[suit - CLUBS][ACEHIGH] = code;
        m_aLive[suit - CLUBS][rummy_locations::kLowAce] = code;
    }
}

int RummyCardLocations::GetLocationAt(int rank, int suit) const {
    if (!rummy_locations::IsListRank(rank) || suit < CLUBS || suit > SPADES)
        return RUMMY_CARD_LOCATION_UNKNOWN;
    return m_aLive[suit - CLUBS][rummy_locations::ListRank(rank)];
}

// Only one of the loops runs, by the sign of `steps`. The ranks wrap: a king stepped by 2 goes 13,
// 14, 2, and a three stepped by -2 goes 3, 2, 14.
int RummyCardLocations::GetLocationStepped(CardCode card, int steps) const {
    int rank = GetRank(card);
    for (int i = 0; i < steps; i++) rank = rank == ACEHIGH ? TWO : rank + 1;
    for (int i = 0; i > steps; i--) rank = rank == TWO ? ACEHIGH : rank - 1;
    return GetLocationAt(rank, GetSuit(card));
}

// There is one snapshot, so a second Save replaces the first.
void RummyCardLocations::Save() {
    std::memcpy(m_aSaved, m_aLive, sizeof m_aLive);
}

void RummyCardLocations::Restore() {
    std::memcpy(m_aLive, m_aSaved, sizeof m_aLive);
}

int RummyCardLocations::CountRankAt(int code, int rank) const {
    const int column = rummy_locations::ListRank(rank);
    if (column < TWO || column > ACEHIGH) return 0;
    int n = 0;
    for (const auto& row : m_aLive)
        if (row[column] == code) n++;
    return n;
}

// Starts at column 2 to count each ace once, leaving out its mirror; the codes therefore add up to
// 52.
int RummyCardLocations::CountCode(int code) const {
    int n = 0;
    for (const auto& row : m_aLive)
        for (int rank = TWO; rank <= ACEHIGH; rank++)
            if (row[rank] == code) n++;
    return n;
}

int RummyCardLocations::CountOtherCode(int code) const {
    return 4 * (ACEHIGH - TWO + 1) - CountCode(code);
}

// A card named in none of the sources stays unknown. Each list is read up to its first empty slot,
// or to 52 cards when it is full.
void RummyCardLocations::Build(const RummyMeldSet& melds, const RummyCardList& pile, const CardCode* ownCards,
                               const CardCode* otherCards) {
    Clear();
    for (int i = 0; i < RUMMY_PILE_SIZE && ownCards[i] != EMPTY_CARD; i++)
        SetLocation(ownCards[i], RUMMY_CARD_LOCATION_AI);
    for (const RummyMeld& meld : melds.m_aMelds)
        for (int i = 0; i < RUMMY_MELD_SIZE && meld.m_aCards[i] != EMPTY_CARD; i++)
            SetLocation(meld.m_aCards[i], RUMMY_CARD_LOCATION_MELD);
    for (int i = 0; i < RUMMY_PILE_SIZE && otherCards[i] != EMPTY_CARD; i++)
        SetLocation(otherCards[i], RUMMY_CARD_LOCATION_HUMAN);
    for (int i = 0; i < RUMMY_PILE_SIZE && pile.m_aCards[i] != EMPTY_CARD; i++)
        SetLocation(pile.m_aCards[i], RUMMY_CARD_LOCATION_DISCARD);
}

double RummyCardLocations::GetAvailability(CardCode card) const {
    return rummy_locations::AvailabilityOf(*this, GetLocation(card), RUMMY_CARD_LOCATION_AI,
                                           m_nHandSize[RUMMY_CARD_LOCATION_HUMAN]);
}

// The unknown count comes from the same table as for the computer's side; only the seat that
// counts as own and the hand size change.
double RummyCardLocations::GetOpponentAvailability(CardCode card) const {
    return rummy_locations::AvailabilityOf(*this, GetLocation(card), RUMMY_CARD_LOCATION_HUMAN,
                                           m_nHandSize[RUMMY_CARD_LOCATION_AI]);
}

// A whole percentage, rounded down: 30 unknown cards give 3. Any card with a known place gives 0.
int RummyCardLocations::GetUnknownChance(CardCode card) const {
    const int code = GetLocation(card);
    if (code >= RUMMY_CARD_LOCATION_HUMAN && code <= RUMMY_CARD_LOCATION_DISCARD) return 0;
    const int unknown = CountUnknown();
    return unknown > 0 ? 100 / unknown : 0;
}

// Works in whole percent and ignores the hand sizes: an unknown card gets 100 / unknown, however
// many cards the human holds.
int RummyCardLocations::GetHumanChance(CardCode card) const {
    const int code = GetLocation(card);
    if (code == RUMMY_CARD_LOCATION_HUMAN) return 100;
    if (code >= RUMMY_CARD_LOCATION_AI && code <= RUMMY_CARD_LOCATION_DISCARD) return 0;
    const int unknown = CountUnknown();
    return unknown > 0 ? 100 / unknown : 0;
}

void RummyCardLocations::Log() const {
    if (!DebugLogIsOn()) return;
    DebugLogString("=  2  3  4  5  6  7  8  9  10 J  Q  K  A\n");
    const char* const suits = "CDHS";
    for (int suit = 0; suit < 4; suit++) {
        CardLogLine line;
        line.Add(suits[suit]);
        for (int rank = TWO; rank <= ACEHIGH; rank++)
            line.Add("  ").Add(static_cast<char>(rummy_locations::CodeLetter(m_aLive[suit][rank])));
        line.Add("\n").Write();
    }
    DebugLogString("========================================\n");
}

// Compares the live table only; the snapshot and hand sizes do not count.
bool RummyCardLocations::operator==(const RummyCardLocations& other) const {
    return std::memcmp(m_aLive, other.m_aLive, sizeof m_aLive) == 0;
}
