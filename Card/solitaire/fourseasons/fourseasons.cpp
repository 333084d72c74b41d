/*
 * Runs a game of five cross piles (0 to 4), a waste (5) and four foundations (6 to 9). The
 * foundations start from a base rank taken from the card lying on the first of them when play
 * starts, and that rank is saved with the game. Two helpers ask whether a card fits a foundation
 * or a cross pile, and the search for remaining moves is built on them. With the winnable option,
 * deals come from a search state.
 */
#include "Card/solitaire/fourseasons/fourseasons.h"

#include <array>

#include "Card/solitaire/fourseasonssearchstate.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 18;
constexpr int kCross = 5;
constexpr int kBaseRankAt = 320;

// Read together, the pairs place piles 0 to 4 at the top, left, centre, right and bottom; the
// foundations fill the four corners.
constexpr int kCrossXs[5] = {501, 361, 501, 641, 501};
constexpr int kCrossYs[5] = {80, 220, 220, 220, 360};
constexpr int kFoundationXs[4] = {361, 641, 361, 641};
constexpr int kFoundationYs[4] = {80, 80, 360, 360};

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 4,
     .nKind = SOL_TABLEAU,
     .pHomeXs = kCrossXs,
     .pHomeYs = kCrossYs,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 15,
     .nBuildRule = 2,
     .nEmptyRule = 4,
     .nLock = 0,
     .bWrapRanks = true,
     .bPileView = false,
     .bOutline = true},
    {.nFirst = 5,
     .nLast = 5,
     .nKind = SOL_FLIP,
     .nHomeX = 127,
     .nHomeY = 171,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 6,
     .nLast = 9,
     .nKind = SOL_FOUNDATION,
     .pHomeXs = kFoundationXs,
     .pHomeYs = kFoundationYs,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 3,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

// Restore order: cross, foundations, waste.
constexpr SolSlotBlock kSlots[] = {{0, 5, 15, 52}, {6, 4, 13, 0}, {5, 1, 52, 179}};
// Foundations use bytes 0 to 51, the cross 52 to 126 and the waste 179 to 230. The positions start
// at 232 and take 44 bytes an axis, which brings them to 320, where the base rank sits before the
// common part at 324.
constexpr SolRecordShape kRecord = {
    .nSize = 1688, .blocks = kSlots, .nNextXAt = 232, .nNextYAt = 276, .nCommonAt = 324};

// Four Seasons' pile: nothing is dropped on the waste, and only its top card leaves it.
class FourSeasonsHand : public SolTableHand {
public:
    explicit FourSeasonsHand(Solitaire_Game& game) : SolTableHand(game, kLayout, 18, 20) {}

    bool CanAccept(SolCard* card) override {
        if (GetKind() == SOL_FLIP) return false;
        SolHand* source = card ? card->GetPile() : nullptr;
        // A buried waste card is refused, so the waste is played from the top down.
        if (source && source->GetKind() == SOL_FLIP && source->GetTopCard() != card) return false;
        return SolTableHand::CanAccept(card);
    }
};

}  // namespace

FourSeasons::FourSeasons(SolitaireHost& host) : SolSlotGame(host, kType) {}

SolHand* FourSeasons::NewPile() {
    return new FourSeasonsHand(*this);
}

const SolRecordShape& FourSeasons::GetRecordShape() const {
    return kRecord;
}

void FourSeasons::ReadOptions() {
    m_nDrawCount = 1;
    // The other six of the 52 cards are five for the cross and one for the first foundation.
    m_nStockCount = 46;
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
}

void FourSeasons::StartPlay() {
    // The base card already lies on a foundation, so the score starts at one.
    m_nScore = 1;
    if (SolCard* base = GetHand(kFirstFoundation)->GetTopCard())
        GetHand(kFirstFoundation)->SetFoundationBase(base);
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

bool FourSeasons::GoesHome(SolCard* card) {
    if (!card) return false;
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
        SolHand* foundation = GetHand(f);
        SolCard* top = foundation->GetTopCard();
        // An empty foundation judges the card by its own rule for a first card; otherwise the card
        // must follow the top one.
        if (top ? foundation->FollowsRule(top, card) : foundation->AcceptsOnEmpty(card)) return true;
    }
    return false;
}

// The size test comes first, so a full pile of 15 refuses even a card that fits. An empty pile
// takes any card.
bool FourSeasons::GoesOnCross(SolCard* card, SolHand* pile) {
    if (!card || pile->Size() >= pile->m_nMaxCards) return false;
    SolCard* top = pile->GetTopCard();
    return !top || pile->FollowsRule(top, card);
}

// Tries the cheapest proof first: a stocked stock, then cross to foundation, cross to cross, and
// finally the waste. A null top card is harmless, as both helpers return false for it.
bool FourSeasons::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    for (int i = 0; i < kCross; ++i)
        if (GoesHome(GetHand(i)->GetTopCard())) return true;
    for (int i = 0; i < kCross; ++i) {
        SolHand* onto = GetHand(i);
        // Pile i has a card from here on, so an empty pile j is another pile and that card can
        // move there.
        if (onto->Size() == 0) continue;
        for (int j = 0; j < kCross; ++j) {
            if (GetHand(j)->Size() == 0) return true;
            if (j != i && GoesOnCross(GetHand(j)->GetTopCard(), onto)) return true;
        }
    }
    SolCard* waste = GetHand(kWaste)->GetTopCard();
    if (GoesHome(waste)) return true;
    for (int i = 0; i < kCross; ++i)
        if (GoesOnCross(waste, GetHand(i))) return true;
    return false;
}

void FourSeasons::ApplyOptions() {
    // Kept from before the base call so that a change of the option can be seen. A new deal starts
    // only if it changed and no game is under way.
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bWinnableOnly != winnable) StartNewDeal();
}

SolitaireSearchState* FourSeasons::NewSearchState() {
    return new FourSeasonsSearchState(this);
}

void FourSeasons::ApplySearchDeal(SolitaireSearchState* state) {
    // The cast gives null for a null state or another type, and then nothing is laid.
    if (auto* model = dynamic_cast<FourSeasonsSearchState*>(state)) LayFoundDeal(model->state.deal);
}

void FourSeasons::WriteRecordExtras(uint8_t* record) {
    // Going through int8_t keeps the sign in one byte: -1 would be stored as 255 and read back as
    // -1.
    record[kBaseRankAt] = static_cast<uint8_t>(static_cast<int8_t>(GetFoundationBase()));
}

bool FourSeasons::AreRecordExtrasSound(const uint8_t* record) {
    return IsStoredBaseSound(record[kBaseRankAt]);
}

void FourSeasons::ReadRecordExtras(const uint8_t* record) {
    SetFoundationBase(static_cast<int8_t>(record[kBaseRankAt]));
}
