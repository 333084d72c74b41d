/*
 * Keeps the rules of the game on one block of plain values: dealing, legality, the computer's
 * choice and the taking of tricks. Play trusts its card, so IsLegal or ChooseCard has to come
 * first. Each card moves from hands to tricks, and the fourth settles the winner, the next leader
 * and the trick number.
 */
#include "tests/Card/fourtricks/fourtricksstate.h"

#include <algorithm>

void FourTricksState::Deal(uint32_t seed) {
    *this = FourTricksState();
    CardCode pack[FOURTRICKS_SEATS * FOURTRICKS_TRICKS];
    int n = 0;
    for (int suit : {CLUBS, DIAMONDS, HEARTS, SPADES})
        for (int rank : {ACEHIGH, KING, QUEEN, JACK}) pack[n++] = MakeCard(rank, suit);
    uint32_t random = seed;
    for (int i = n - 1; i > 0; i--) {
        random = random * 1664525u + 1013904223u;
        // The low eight bits are dropped because they repeat soonest in a generator of this kind.
        std::swap(pack[i], pack[(random >> 8) % static_cast<uint32_t>(i + 1)]);
    }
    // Cards go round the seats: card 5 becomes West's second, seat 1 and slot 1.
    for (int i = 0; i < n; i++) hands[i % FOURTRICKS_SEATS][i / FOURTRICKS_SEATS] = pack[i];
}

int FourTricksState::CountPlayed(int trick) const {
    return static_cast<int>(std::count_if(std::begin(tricks[trick - 1]), std::end(tricks[trick - 1]),
                                          [](CardCode card) { return card != EMPTY_CARD; }));
}

int FourTricksState::CountTricksWon(int seat) const {
    return static_cast<int>(std::count(std::begin(winners), std::end(winners), seat));
}

bool FourTricksState::IsLegal(int seat, CardCode card) const {
    if (IsOver() || seat != toPlay || card == EMPTY_CARD) return false;
    const CardCode* hand = hands[seat];
    if (std::find(hand, hand + FOURTRICKS_TRICKS, card) == hand + FOURTRICKS_TRICKS) return false;
    // Empty while the leader has yet to play, when any held card is legal.
    const CardCode led = tricks[trickNumber - 1][leaders[trickNumber - 1]];
    if (led == EMPTY_CARD || GetSuit(card) == GetSuit(led)) return true;
    return std::none_of(hand, hand + FOURTRICKS_TRICKS,
                        [&](CardCode held) { return held != EMPTY_CARD && GetSuit(held) == GetSuit(led); });
}

CardCode FourTricksState::ChooseCard(int seat) const {
    CardCode best = EMPTY_CARD;
    // Of equal ranks the earlier slot wins; without a legal card the result is EMPTY_CARD.
    for (CardCode card : hands[seat])
        if (IsLegal(seat, card) && (best == EMPTY_CARD || GetRank(card) < GetRank(best))) best = card;
    return best;
}

void FourTricksState::Play(CardCode card) {
    const int seat = toPlay;
    std::replace(std::begin(hands[seat]), std::end(hands[seat]), card, EMPTY_CARD);
    CardCode* trick = tricks[trickNumber - 1];
    trick[seat] = card;
    toPlay = static_cast<int8_t>((seat + 1) % FOURTRICKS_SEATS);
    if (CountPlayed(trickNumber) < FOURTRICKS_SEATS) return;
    const int leader = leaders[trickNumber - 1];
    int winner = leader;
    // Only the led suit can win: on a led king of hearts the ace of hearts takes the trick, the
    // ace of spades does not.
    for (int s = 0; s < FOURTRICKS_SEATS; s++)
        if (GetSuit(trick[s]) == GetSuit(trick[leader]) && GetRank(trick[s]) > GetRank(trick[winner]))
            winner = s;
    winners[trickNumber - 1] = static_cast<int8_t>(winner);
    toPlay = static_cast<int8_t>(winner);
    // After the last trick the number becomes 5, which IsOver reads; leaders has no entry for it.
    if (++trickNumber <= FOURTRICKS_TRICKS) leaders[trickNumber - 1] = static_cast<int8_t>(winner);
}

bool FourTricksState::IsUsable(const FourTricksState& b) {
    // One past the last trick is accepted, as a finished game is stored that way.
    return b.magic == kMagic && b.trickNumber >= 1 && b.trickNumber <= FOURTRICKS_TRICKS + 1 &&
           b.toPlay >= 0 && b.toPlay < FOURTRICKS_SEATS;
}
