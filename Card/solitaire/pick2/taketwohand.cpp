/*
 * Holds the geometry of the brick layout: slot number to position and back, which slots cover
 * which, and the links a newly placed card creates. The slot functions share one row table, so
 * numbering, positions and covers must change together.
 */
#include "Card/solitaire/pick2/taketwohand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

// First slot of each row; the closing 33 ends the search in RowOf, which therefore needs a slot
// from 0 to 32.
constexpr int kRowStarts[7] = {0, 6, 11, 17, 22, 28, 33};
constexpr int kTopY = 182;
constexpr int kRowStep = 25;

int RowOf(int s) {
    int row = 0;
    while (s >= kRowStarts[row + 1]) ++row;
    return row;
}

constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = kTakeTwoLayout,
     .nLast = kTakeTwoLayout,
     .nKind = SOL_TABLEAU,
     .nHomeX = 162,
     .nHomeY = 182,
     .nDirection = 0,
     .nMaxCards = kTakeTwoSlots,
     .nFaceUp = kTakeTwoSlots},
    {.nFirst = kTakeTwoFlip,
     .nLast = kTakeTwoFlip,
     .nKind = SOL_FLIP,
     .nHomeX = 412,
     .nHomeY = 432,
     .bSpread = false,
     .nMaxCards = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void GetTakeTwoSlot(int s, int& x, int& y) {
    if (s < 0 || s >= kTakeTwoSlots) {
        x = y = -1;
        return;
    }
    const int row = RowOf(s);
    // The six-card rows start at 162, the five-card rows at 202.
    x = (row % 2 == 0 ? 162 : 202) + 80 * (s - kRowStarts[row]);
    y = kTopY + kRowStep * row;
}

// Only an exact position matches, so a card in motion or shifted by a pixel has no slot.
int FindTakeTwoSlot(int x, int y) {
    for (int s = 0; s < kTakeTwoSlots; ++s) {
        int sx = 0, sy = 0;
        GetTakeTwoSlot(s, sx, sy);
        if (sx == x && sy == y) return s;
    }
    return -1;
}

void GetTakeTwoCovers(int s, int& left, int& right) {
    left = right = -1;
    if (s < 0 || s >= kRowStarts[5]) return;
    const int row = RowOf(s);
    const bool wide = row % 2 == 0;
    // Slot 7 gets 12 and 13. In a six-card row the ends have one cover: slot 0 only 6, slot 5 only
    // 10. The last row has none.
    if (!wide || s != kRowStarts[row]) left = s + 5;
    if (!wide || s != kRowStarts[row + 1] - 1) right = s + 6;
}

constexpr SolSlotPiles kPiles = {kTakeTwoLayout, kTakeTwoFlip,    kTakeTwoSlots,
                                 GetTakeTwoSlot, FindTakeTwoSlot, "taketwohand"};

TakeTwoHand::TakeTwoHand(Solitaire_Game& game) : SolSlotHand(game, kPiles) {}

void TakeTwoHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Needs the card's final position. A card at slot 7 (282, 207) becomes the right cover of slot 1
// (242, 182) and the left cover of slot 2 (322, 182), in live and dealt links alike.
void TakeTwoHand::SetSelection(SolCard* card) {
    // It covers the cards one row up and 40 pixels to either side.
    for (int i = 0; i < Size(); ++i) {
        SolCard* other = GetCard(i);
        if (other == card || other->GetY() != card->GetY() - kRowStep) continue;
        if (other->GetX() == card->GetX() - 40) other->m_pRightCover = other->m_pDealtRightCover = card;
        if (other->GetX() == card->GetX() + 40) other->m_pLeftCover = other->m_pDealtLeftCover = card;
    }
}
