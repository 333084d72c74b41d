/*
 * Fills the deck in a fixed order from a table of counts; shuffling is left to the caller.
 */
#include "Card/spaceflight/spaceflightdeck.h"

#include "Card/spaceflight/spaceflightstate.h"

namespace space_flight_deck_detail {

// Cards of each rank 1 to 5, kind by kind.
constexpr int kCounts[4][5] = {
    {10, 10, 10, 12, 4},
    {3, 3, 3, 4, 5},
    {6, 6, 6, 6, 14},
    {1, 1, 1, 1, 0},
};
constexpr int kDeckType = 19;

}  // namespace space_flight_deck_detail

void SpaceFlightDeck::Build() {
    using namespace space_flight_deck_detail;
    int n = 0;
    for (int kind = DISTANCE_CARD; kind <= SAFETY_CARD; kind++)
        for (int rank = 1; rank <= 5; rank++)
            for (int i = 0; i < kCounts[kind - 1][rank - 1]; i++) cards[n++] = MakeCard(rank, kind);
    // The counts add up to 46 + 18 + 38 + 4 = 106 cards; the slots after them are marked empty.
    for (int i = n; i < MAX_DECK_SIZE; i++) cards[i] = EMPTY_CARD;
    deckType = kDeckType;
    numCards = n;
    SetTop(n - 1);
}
