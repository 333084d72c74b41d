/*
 * Picks target piles without changing the state: a click asks the rules for a legal center, while
 * a drop only compares rectangles and leaves legality to the caller.
 */
#include "Card/spite/spiteinput.h"

#include <algorithm>

namespace spite_input_detail {

int OverlapArea(const SpiteCardRect& a, const SpiteCardRect& b) {
    // Edges count as part of the card, hence the + 1: spans 0-9 and 5-14 share 9 - 5 + 1 = 5
    // pixels.
    const int width = std::min(a.right, b.right) - std::max(a.left, b.left) + 1;
    const int height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top) + 1;
    // Both sides are tested, since two negative ones would multiply to a positive area.
    return width > 0 && height > 0 ? width * height : 0;
}

}  // namespace spite_input_detail

int FindSpiteClickPile(const SpiteState& state, int pile) {
    if (pile < 0 || pile >= SPITE_NUM_PILES) return -1;
    const SpitePile& source = state.Pile(pile);
    if (source.m_nOwner != 0 || source.IsEmpty()) return -1;
    // A King, which would go on any pile, starts an empty one.
    const bool king = source.IsTopKing();
    for (int center = 1; center <= state.GetCenterPileCount(); center++) {
        const int to = SpiteCenterPile(center);
        if (king && !state.Pile(to).IsEmpty()) continue;
        if (state.IsLegalMove(0, pile, to)) return to;
    }
    return -1;
}

int FindSpiteDropPile(const SpiteCardRect& dragged, const SpiteCardRect (&places)[SPITE_NUM_PILES],
                      int ownPile) {
    int best = -1, bestArea = 0;
    for (int pile = 0; pile < SPITE_NUM_PILES; pile++) {
        if (pile == ownPile) continue;
        const int area = spite_input_detail::OverlapArea(dragged, places[pile]);
        // Starting from 0, this strict test rejects piles that are not touched and keeps the
        // earlier one on a tie.
        if (area > bestArea) {
            bestArea = area;
            best = pile;
        }
    }
    return best;
}
