/*
 * Holds the geometry of the 22-slot layout and answers lookups between slot numbers, positions and
 * covering slots. The base class gets these lookups through kPiles, and SetSelection uses the same
 * table to link a newly placed card to those beneath it.
 */
#include "Card/solitaire/sum11/elevenuphand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"

namespace {

struct Slot {
    int x, y, left, right;
};

// Left and right name the slots that lie over this one, -1 for none: slot 0 at (362, 185) is
// covered by slots 2 and 3. A covering slot has a higher number than the one beneath it, and slots
// 7, 20 and 21 have no cover.
constexpr Slot kSlots[kElevenSlots] = {
    {362, 185, 2, 3},   {202, 215, 5, 6},   {322, 215, 12, 7},  {402, 215, 7, 13},  {522, 215, 8, 9},
    {162, 245, 10, 11}, {242, 245, 11, 12}, {362, 245, -1, -1}, {482, 245, 13, 14}, {562, 245, 14, 15},
    {122, 275, -1, 16}, {202, 275, 16, 17}, {282, 275, 17, -1}, {442, 275, -1, 18}, {522, 275, 18, 19},
    {602, 275, 19, -1}, {162, 305, -1, 20}, {242, 305, 20, -1}, {482, 305, -1, 21}, {562, 305, 21, -1},
    {202, 335, -1, -1}, {522, 335, -1, -1},
};

constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = kElevenLayout,
     .nLast = kElevenLayout,
     .nKind = SOL_TABLEAU,
     .nHomeX = 362,
     .nHomeY = 185,
     .nDirection = 0,
     .nMaxCards = kElevenSlots,
     .nFaceUp = kElevenSlots},
    {.nFirst = kElevenFlip,
     .nLast = kElevenFlip,
     .nKind = SOL_FLIP,
     .nHomeX = 412,
     .nHomeY = 433,
     .bSpread = false,
     .nMaxCards = 2,
     .bPileView = true,
     .bOutline = true},
}};

}  // namespace

void GetElevenSlot(int s, int& x, int& y) {
    if (s < 0 || s >= kElevenSlots) {
        x = y = -1;
        return;
    }
    x = kSlots[s].x, y = kSlots[s].y;
}

int FindElevenSlot(int x, int y) {
    for (int s = 0; s < kElevenSlots; ++s)
        if (kSlots[s].x == x && kSlots[s].y == y) return s;
    return -1;
}

void GetElevenCovers(int s, int& left, int& right) {
    left = s >= 0 && s < kElevenSlots ? kSlots[s].left : -1;
    right = s >= 0 && s < kElevenSlots ? kSlots[s].right : -1;
}

constexpr SolSlotPiles kPiles = {kElevenLayout, kElevenFlip,    kElevenSlots,
                                 GetElevenSlot, FindElevenSlot, "elevenuphand"};

ElevenUpHand::ElevenUpHand(Solitaire_Game& game) : SolSlotHand(game, kPiles) {}

void ElevenUpHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Sets both the live and the dealt covers of the cards beneath. A card put in slot 16 becomes the
// right cover of the card in slot 10 and the left cover of the one in slot 11; its own links stay
// unchanged.
void ElevenUpHand::SetSelection(SolCard* card) {
    const int slot = FindElevenSlot(card->GetX(), card->GetY());
    if (slot < 0) return;
    for (int i = 0; i < Size(); ++i) {
        SolCard* other = GetCard(i);
        const int at = FindElevenSlot(other->GetX(), other->GetY());
        if (other == card || at < 0) continue;
        if (kSlots[at].left == slot) other->m_pLeftCover = other->m_pDealtLeftCover = card;
        if (kSlots[at].right == slot) other->m_pRightCover = other->m_pDealtRightCover = card;
    }
}
