/*
 * Places Pyramid's piles and decides what else must happen when a card lands on one. A card's
 * pyramid index and its screen position convert into each other, and both the fan and the undo
 * path rely on that. In play, the flip pile hands its old card to the waste before taking the new
 * one, and the foundation asks the host for the play state once a removal is complete. Undo takes
 * a separate path that restores place, priority and score without those side effects.
 */
#include "Card/solitaire/pyramid/pyramidhand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/platform/debuglog.h"

namespace {

constexpr int kApexX = 363;
constexpr int kApexY = 26;
constexpr int kRowStep = 40;
// Twice kRowStep, so a card sits midway between the two that cover it: they lie 40 to its left and
// 40 to its right, one row down.
constexpr int kCardStep = 80;
constexpr int kReserveStep = 15;
constexpr int kWasteStep = 14;
constexpr int kRightStep = 20;

constexpr int kReserveXs[] = {116, 198, 280, 362, 444, 526, 608};

// Without a reserve the stock holds 24 cards, which may all stack on the flip pile; with a waste,
// one stays on the flip, leaving at most 23 for the waste.
constexpr std::array<SolPileLayout, 5> kLayout = {{
    {.nFirst = kPyramidPile,
     .nLast = kPyramidPile,
     .nKind = SOL_TABLEAU,
     .nHomeX = kApexX,
     .nHomeY = kApexY,
     .nDirection = 0,
     .nMaxCards = kPyramidCards,
     .nFaceUp = kPyramidCards},
    {.nFirst = kPyramidFirstReserve,
     .nLast = kPyramidLastReserve,
     .nKind = SOL_RESERVE,
     .nHomeY = 390,
     .pHomeXs = kReserveXs,
     .nDirection = 0,
     .nMaxCards = 1,
     .nFaceUp = 1},
    // Re-laid in both modes: without a waste it holds one card, which the re-lay keeps at home.
    {.nFirst = kPyramidFlip,
     .nLast = kPyramidFlip,
     .nKind = SOL_FLIP,
     .nHomeX = 627,
     .nHomeY = 19,
     .bSpread = false,
     .nMaxCards = 24,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = kPyramidWaste,
     .nLast = kPyramidWaste,
     .nKind = SOL_WASTE,
     .nHomeX = 720,
     .nHomeY = 155,
     .nDirection = 0,
     .nMaxCards = 23,
     .bOutline = true},
    {.nFirst = kPyramidFoundation,
     .nLast = kPyramidFoundation,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 58,
     .nHomeY = 54,
     .bSpread = false,
     .nMaxCards = 52,
     .bPileView = true,
     .bOutline = true},
}};

int CountNonKings(const SolHand* pile) {
    int count = 0;
    for (int i = 0; i < pile->Size(); ++i) count += pile->GetCard(i)->GetRank() != 13 ? 1 : 0;
    return count;
}

}  // namespace

void GetPyramidPlace(int k, int& x, int& y) {
    // For k = 4 the loop stops at row 2, whose first index is 3, so the column is 1 and the place
    // is (363, 106).
    int row = 0;
    while ((row + 1) * (row + 2) / 2 <= k) ++row;
    const int column = k - row * (row + 1) / 2;
    x = kApexX - kRowStep * row + kCardStep * column;
    y = kApexY + kRowStep * row;
}

int FindPyramidPlace(int x, int y) {
    // Positions must match exactly; a card lying even one pixel off has no place.
    for (int k = 0; k < kPyramidCards; ++k) {
        int px = 0, py = 0;
        GetPyramidPlace(k, px, py);
        if (px == x && py == y) return k;
    }
    return -1;
}

void PyramidHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

void PyramidHand::AddCard(SolCard* card) {
    if (!card) return;
    Solitaire_Game& game = GetGame();
    if (game.m_bUndoing) {
        if (GetId() != kPyramidPile) {
            SolHand::AddCard(card);
            return;
        }
        SolHand* current = card->GetPile();
        if (current && current->GetKind() == SOL_FOUNDATION) game.m_nScore--;
        card->SetPlaced(true);
        // Back into its place in pyramid order, so the pile reads as it was dealt.
        const int place = FindPyramidPlace(card->GetDragX(), card->GetDragY());
        SolCard* before = nullptr;
        // Finds the last card that precedes the returning one: with places 0, 1 and 4 present,
        // place 3 goes in after place 1.
        for (int i = 0; i < Size(); ++i)
            if (FindPyramidPlace(GetCard(i)->GetX(), GetCard(i)->GetY()) < place) before = GetCard(i);
        if (before)
            AddAfter(before, card);
        else
            AddToFront(card);
        card->SetOwner(GetId());
        card->SetPriority(card->GetDragPriority());
        card->SetPosition(card->GetDragX(), card->GetDragY());
        card->ShowFace();
        if (current) current->RemoveCard(card);
        DebugLog("Undoing into hand number %d.\n", GetId());
        card->SetPile(this);
        return;
    }
    if (!game.m_bDealing) {
        if (GetId() == kPyramidFlip && Size() > 0) {
            SolCard* bottom = GetCard(0);
            if (!game.GetRuleFlag(3)) {
                // The waste takes the card before the flip lets go of it, so the selection test in
                // the waste's branch still finds it as the flip's card 0.
                game.GetHand(kPyramidWaste)->AddCard(bottom);
                RemoveCard(bottom);
            } else if (game.m_pSelectedCard == GetTopCard()) {
                game.ClearSelection();
            }
        } else if (GetId() == kPyramidWaste) {
            SolHand* flip = game.GetHand(kPyramidFlip);
            if (game.m_pSelectedCard &&
                (game.m_pSelectedCard == flip->GetCard(0) || game.m_pSelectedCard == GetTopCard()))
                game.ClearSelection();
        }
        card->RememberPosition();
    }
    card->RememberPriority();
    SolHand::AddCard(card);
    if (GetId() != kPyramidFoundation || game.m_bDealing) return;
    SolStock* stock = game.GetStock();
    const bool stockEmpty = !stock || stock->GetCount() == 0;
    // A pair arrives one card at a time, so an odd count of non-kings means its second card is
    // still to come. Kings leave alone and do not count.
    if (game.IsWon() || (stockEmpty && CountNonKings(this) % 2 == 0))
        game.GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
}

void PyramidHand::AdvanceFan() {
    if (!IsSpread()) return;
    if (GetId() == kPyramidPile) {
        int x = 0, y = 0;
        GetPyramidPlace(Size(), x, y);
        SetNextX(x);
        SetNextY(y);
    } else if (GetDirection() == 0) {
        SetNextY(GetNextY() + (GetId() == kPyramidWaste ? kWasteStep : kReserveStep));
    } else if (GetDirection() == 1) {
        SetNextX(GetNextX() + kRightStep);
    }
}

void PyramidHand::RetreatFan() {
    if (!IsSpread()) return;
    if (GetId() == kPyramidPile) {
        // The next place follows from the pile size alone, so stepping back is the same
        // calculation as stepping forward.
        AdvanceFan();
    } else if (GetDirection() == 0) {
        SetNextY(GetNextY() - (GetId() == kPyramidWaste ? kWasteStep : kReserveStep));
    } else if (GetDirection() == 1) {
        SetNextX(GetNextX() - kRightStep);
    }
}
