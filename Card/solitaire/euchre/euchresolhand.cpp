/*
 * Places the piles of a Euchre hand and decides whether a card may be played to the trick.
 * CanAccept keeps no state of its own: it reads trump, lead and m_bDealing from the game and the
 * led card from North's pile, so its answer changes as SolEuchreScript turns North's cards.
 */
#include "Card/solitaire/euchre/euchresolhand.h"

#include <array>

#include "Card/solitaire/euchre/euchresol.h"
#include "Card/solitaire/sollayout.h"

namespace {

constexpr int kHandXs[5] = {182, 272, 362, 452, 542};

// The pile ranges are inclusive and must agree with kHandPlaces, kTurnUp, kNorthTrick and
// kPlayerTrick in EuchreSol.
constexpr std::array<SolPileLayout, 4> kLayout = {{
    {.nFirst = 0,
     .nLast = 4,
     .nKind = SOL_TABLEAU,
     .nHomeY = 350,
     .pHomeXs = kHandXs,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 10,
     .nRunRule = 0,
     .nLock = 1,
     .bWrapRanks = true,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 5,
     .nKind = SOL_FLIP,
     .nHomeX = 187,
     .nHomeY = 160,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 6,
     .nLast = 6,
     .nKind = SOL_FLIP,
     .nHomeX = 362,
     .nHomeY = 50,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 7,
     .nLast = 7,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 362,
     .nHomeY = 200,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2,
     .bPileView = false,
     .bOutline = true},
}};

}  // namespace

void EuchreSolHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool EuchreSolHand::CanAccept(SolCard* card) {
    auto& game = static_cast<EuchreSol&>(m_game);
    SolHand* source = card ? card->GetPile() : nullptr;
    // Only a card of the player's hand goes to the trick, and one at a time.
    if (GetId() != EuchreSol::kPlayerTrick || !source || source->GetId() >= EuchreSol::kHandPlaces ||
        Size() != 0)
        return false;
    if (game.m_nTrumpSuit == -1) return false;
    SolHand* northTrick = game.GetHand(EuchreSol::kNorthTrick);
    // m_bDealing is set while North is still turning cards, so even a leading player has to wait
    // for it to clear.
    if (game.m_bPlayerLeads && !game.m_bDealing && northTrick->Size() == 0) return true;
    if (northTrick->Size() == 0 || game.m_bDealing) return false;
    // North may have turned several cards; the last one, on top, sets the suit to follow.
    const int led = game.GetEffectiveSuit(northTrick->GetTopCard());
    bool holdsLed = false;
    for (int p = 0; p < EuchreSol::kHandPlaces; ++p)
        if (SolCard* held = game.GetHand(p)->GetTopCard(); held && game.GetEffectiveSuit(held) == led)
            holdsLed = true;
    // With a heart led, a spade is refused while any hand place holds a heart, and accepted once
    // none does.
    return !holdsLed || game.GetEffectiveSuit(card) == led;
}
