/*
 * Runs a two-pack game around a square of nine foundation piles, fed by eight one-card side piles
 * and a waste. PrepareDeck puts the square's cards at the deck's end, and NextDealPile leads the
 * deal from pile 17 down to 9 and then over the sides 0 to 7. In play, m_nRedeals counts the turns
 * of the waste: OnStockEmpty offers one, Redeal counts it and Undo takes it back. The save record
 * carries that count along with the cards.
 */
#include "Card/solitaire/sultan/sultan.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 43;
constexpr int kSides = 8;
constexpr int kWaste = 8;
constexpr int kCentre = 9;
constexpr int kFirstFoundation = 10;
constexpr int kSideYs[4] = {20, 135, 250, 365};
// Read with kFoundationYs, these place piles 10 to 17 around the centre at (362, 188). Index 3
// gives (362, 64), so pile 13 lies right above it.
constexpr int kFoundationXs[8] = {272, 272, 272, 362, 362, 452, 452, 452};
constexpr int kFoundationYs[8] = {64, 188, 312, 64, 312, 64, 188, 312};

// One column of four side piles, numbered from first, which share an x and take their heights from
// kSideYs.
constexpr SolPileLayout Sides(int first, int x) {
    return {.nFirst = first,
            .nLast = first + 3,
            .nKind = SOL_TABLEAU,
            .nHomeX = x,
            .pHomeYs = kSideYs,
            .nDirection = 0,
            .nMaxCards = 1,
            .nBuildRule = 10,
            .nEmptyRule = 4,
            .nLock = 1,
            .nFaceUp = 1,
            .bOutline = true};
}

constexpr std::array<SolPileLayout, 5> kLayout = {{
    Sides(0, 172),
    Sides(4, 552),
    {.nFirst = 8,
     .nLast = 8,
     .nKind = SOL_FLIP,
     .nHomeX = 57,
     .nHomeY = 192,
     .nDirection = -1,
     .nMaxCards = 104,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bWrapRanks = true,
     .nFaceUp = 1,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 9,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 362,
     .nHomeY = 188,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 1,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 10,
     .nLast = 17,
     .nKind = SOL_FOUNDATION,
     .pHomeXs = kFoundationXs,
     .pHomeYs = kFoundationYs,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 4,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

constexpr int kSpades = 0, kClubs = 1, kDiamonds = 2, kHearts = 3;
// The square's cards, the last dealt first (to pile 17).
constexpr SolDeckCard kSquare[] = {{13, kHearts, 1}, {13, kSpades, 1},   {13, kDiamonds, 1},
                                   {13, kClubs, 1},  {1, kHearts, 0},    {13, kHearts, 0},
                                   {13, kSpades, 0}, {13, kDiamonds, 0}, {13, kClubs, 0}};

// The record's card slots in restore order: side piles, waste, centre, foundations.
std::array<SolSlotRun, 18> SlotRuns(SultanRecord& record) {
    std::array<SolSlotRun, 18> runs{};
    for (int s = 0; s < kSides; ++s) runs[s] = {s, record.anSides[s]};
    runs[8] = {kWaste, record.anWaste};
    runs[9] = {kCentre, record.anCentre};
    for (int f = 0; f < 8; ++f) runs[10 + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

void SultanHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool SultanHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    // Only the waste is checked for a covered card; a null card or one from another pile goes
    // straight to the base rules.
    if (source && source->GetKind() == SOL_FLIP && source->GetTopCard() != card) return false;
    return SolHand::CanAccept(card);
}

Sultan::Sultan(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Sultan::NewPile() {
    return new SultanHand(*this);
}

void Sultan::ReadOptions() {
    m_nDrawCount = 1;
    // The square takes 9 cards and the sides 8, which leaves 104 - 17 = 87.
    m_nStockCount = 87;
}

void Sultan::CreatePiles() {
    SolVariant::CreatePiles();
    m_nRedeals = 0;
    MakeStockResetButton(-3, 45);
}

void Sultan::PrepareDeck() {
    // Dealt from the end, the list's last king goes to pile 17, the ace of hearts, fifth from
    // either end, to 13, and the first king of hearts to the centre, 9.
    MoveToDeckEnd(*GetDeck(), kSquare);
    // The nine cards of the square count from the start, so the 95 others bring the score to the
    // winning 104.
    m_nScore = 9;
}

int Sultan::NextDealPile(int index) {
    // The order is 17, 16 ... 10, 9, then 0, 1 ... 7, where IsDealDone ends the deal.
    if (index < 9) return index + 1;
    return index == 9 ? 0 : index - 1;
}

void Sultan::StartPlay() {
    m_bDealing = false;
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

void Sultan::OnStockEmpty() {
    // Two turns at most, and none for an empty waste, which would put no card back.
    ShowStockResetButton(m_nRedeals < 2 && GetHand(kWaste) && GetHand(kWaste)->Size() > 0);
}

void Sultan::Redeal() {
    // Only a real turn counts: one that put cards back in the stock.
    if (!m_bUndoing && GetStock() && GetStock()->GetCount() > 0) ++m_nRedeals;
    ShowStockResetButton(false);
}

void Sultan::Undo() {
    SolStock* stock = GetStock();
    // Taken before the base call, which changes the stock. With the stock already empty, undoing
    // another move also leaves it at 0 and must not give a turn back.
    const bool turnedBack = m_nRedeals > 0 && stock && stock->GetCount() > 0;
    Solitaire_Game::Undo();
    // Cards before and none after mean that the turn itself was undone: with one turn made and 40
    // cards in stock, the count drops to 0 and the button is offered again.
    if (turnedBack && stock->GetCount() == 0) {
        --m_nRedeals;
        OnStockEmpty();
    }
    ShowRedealText();
}

bool Sultan::CanDragCard(SolCard* card) {
    // A covered card of the waste or a foundation goes nowhere: the waste gives only its top,
    // a foundation no card.
    return !IsCoveredOffTableau(card) && Solitaire_Game::CanDragCard(card);
}

bool Sultan::HasMovesLeft() {
    SolHand* waste = GetHand(kWaste);
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    // A turn left counts only while the waste holds cards to turn.
    if (m_nRedeals < 2 && waste->Size() > 0) return true;
    for (int p = 0; p <= kWaste; ++p) {
        SolCard* top = GetHand(p)->GetTopCard();
        for (int f = kFirstFoundation; top && f < kFirstFoundation + 8; ++f) {
            SolHand* foundation = GetHand(f);
            SolCard* onto = foundation->GetTopCard();
            // The remainder wraps king to ace: 13 % 13 + 1 = 1, while a jack gives 11 + 1 = 12.
            // The size test stops the ring at 13 cards, where a queen on top would otherwise ask
            // for a king again.
            if (onto && foundation->Size() < 13 && top->GetSuit() == onto->GetSuit() &&
                top->GetRank() == onto->GetRank() % 13 + 1)
                return true;
        }
    }
    // With no foundation move, the waste's top card can still fill an empty side pile. Moves
    // between side piles are not counted.
    if (waste->Size() > 0)
        for (int s = 0; s < kSides; ++s)
            if (GetHand(s)->Size() == 0) return true;
    return false;
}

// ---- The record

void Sultan::WriteSaveRecord(uint8_t* bytes) {
    SultanRecord record;
    // Set before WriteSlotRecord, which writes the record out. The count stays within 0 to 2, so
    // the narrow type holds it.
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Sultan::IsSaveRecordSound(const uint8_t* bytes) {
    // Adds the count's range to the slot check, as OnStockEmpty allows no third turn.
    return IsSlotRecordSound(bytes, SlotRuns, [](const SultanRecord& record) {
        return record.nRedeals >= 0 && record.nRedeals <= 2;
    });
}

void Sultan::RestoreSaveRecord(const uint8_t* bytes) {
    SultanRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // The count must be back before OnStockEmpty reads it, or the button would follow the turns of
    // the game just replaced.
    m_nRedeals = record.nRedeals;
    if (GetStock() && GetStock()->GetCount() == 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    FinishRestore();
}
