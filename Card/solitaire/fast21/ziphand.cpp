#include "Card/solitaire/fast21/ziphand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = kZipColumns - 1,
     .nKind = SOL_TABLEAU,
     .nHomeX = 392,
     .nHomeY = 221,
     .nStepX = 80,
     .nDirection = 0,
     .nMaxCards = 13,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = kZipFlip,
     .nLast = kZipFlip,
     .nKind = SOL_FLIP,
     .nHomeX = 162,
     .nHomeY = 268,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = kZipDiscard,
     .nLast = kZipDiscard,
     .nKind = SOL_WASTE,
     .nHomeX = 242,
     .nHomeY = 268,
     .nDirection = 0,
     .nMaxCards = 3,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bOutline = true},
}};

}  // namespace

int GetZipCardValue(const SolCard* card) {
    const int rank = card->GetRank();
    return rank == 14 ? 1 : rank > 10 ? 10 : rank;
}

void ZipHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool ZipHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    if (GetKind() == SOL_TABLEAU && source && source->GetKind() == SOL_FLIP) {
        int count = GetZipCardValue(card);
        for (int i = 0; i < Size(); ++i) count += GetZipCardValue(GetCard(i));
        if (count > 21) {
            m_game.m_nBustCount++;
            m_game.PlaySound(sounds::kBust);
            return false;
        }
    }
    return SolHand::CanAccept(card);
}

void ZipHand::RemoveCard(SolCard* card) {
    SolHand::RemoveCard(card);
    if (m_game.m_bUndoing || GetKind() != SOL_FLIP || !m_game.HasMovesLeft()) return;
    if (SolStock* stock = m_game.GetStock(); stock && stock->GetCount() > 0) stock->DrawCards();
}
