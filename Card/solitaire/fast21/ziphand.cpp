/*
 * Lays out the Fast 21 piles and refuses a flip card that would take a column past 21, charging
 * the bust to the game on the spot.
 */
#include "Card/solitaire/fast21/ziphand.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr std::array<SolPileLayout, 3> kLayout = MakeSol21Layout(kZipColumns, 392, 3);

}  // namespace

// Rank 14 is the ace and gives 1; ranks 11 to 13 give 10. The card must not be null.
int GetZipCardValue(const SolCard* card) {
    const int rank = card->GetRank();
    return rank == 14 ? 1 : rank > 10 ? 10 : rank;
}

void ZipHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Asking has a side effect: each refusal for passing 21 adds a bust, so one drop should ask once.
// On a king and a 7, a 5 makes 22 and is refused, while an ace makes 18 and goes on to the base
// rules.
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
