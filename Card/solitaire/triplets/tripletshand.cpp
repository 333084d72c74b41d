/*
 * Describes the table as data and ends the game when the foundation's last needed card arrives.
 * Each layout entry covers a range of pile indexes: three rows of six fans, with the two-card fans
 * 11 and 17 in entries of their own, then the foundation as pile 18. The ranges must agree with
 * the fan count and foundation index used by the game and its record.
 */
#include "Card/solitaire/triplets/tripletshand.h"

#include <array>

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

// The left edges of one row's six fans. The last, 666, is repeated as the home of fans 11 and 17,
// so a change here must be made there too.
constexpr int kFanXs[6] = {16, 146, 271, 406, 536, 666};

// A full row differs only in its indexes, height and face-up count; every fan holds at most three
// cards.
constexpr SolPileLayout FanRow(int first, int last, int y, int faceUp) {
    return {.nFirst = first,
            .nLast = last,
            .nKind = SOL_TABLEAU,
            .nHomeY = y,
            .pHomeXs = kFanXs,
            .nDirection = 1,
            .bSpread = true,
            .nMaxCards = 3,
            .nBuildRule = 0,
            .nEmptyRule = 0,
            .nLock = 1,
            .nFaceUp = faceUp,
            .bPileView = false,
            .bOutline = false};
}

// Fans 11 and 17 get two cards, the others three.
constexpr std::array<SolPileLayout, 6> kLayout = {{
    FanRow(0, 5, 43, 3),
    FanRow(6, 10, 174, 3),
    {.nFirst = 11,
     .nLast = 11,
     .nKind = SOL_TABLEAU,
     .nHomeX = 666,
     .nHomeY = 174,
     .nDirection = 1,
     .bSpread = true,
     .nMaxCards = 3,
     .nLock = 1,
     .nFaceUp = 2},
    FanRow(12, 16, 305, 3),
    {.nFirst = 17,
     .nLast = 17,
     .nKind = SOL_TABLEAU,
     .nHomeX = 666,
     .nHomeY = 305,
     .nDirection = 1,
     .bSpread = true,
     .nMaxCards = 3,
     .nLock = 1,
     .nFaceUp = 2},
    {.nFirst = 18,
     .nLast = 18,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 362,
     .nHomeY = 429,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void TripletsHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void TripletsHand::AddCard(SolCard* card) {
    // The base class takes the card first, so that IsWon is asked with the card already in the
    // pile.
    SolHand::AddCard(card);
    if (GetKind() == SOL_FOUNDATION && m_game.IsWon()) m_game.GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
}
