/*
 * Deals Flower Garden, tells whether a move is left, and saves and restores the table. The deal
 * goes round the six beds until they are full and then fills the bouquet, whose size depends on an
 * option. Saving, checking and restoring share SlotRuns, so they agree on which record slots
 * belong to which pile.
 */
#include "Card/solitaire/flowergarden/flower.h"

#include <array>

#include "Card/solitaire/flowergarden/flowerhand.h"
#include "Card/solitaire/solcard.h"

namespace {

constexpr int kType = 15;
constexpr int kBeds = 6;
constexpr int kBouquet = 6;
constexpr int kFirstFoundation = 7;

// The record's card slots in restore order: beds, foundations, bouquet.
std::array<SolSlotRun, 11> SlotRuns(FlowerRecord& record) {
    std::array<SolSlotRun, 11> runs{};
    for (int b = 0; b < kBeds; ++b) runs[b] = {b, record.anBeds[b]};
    // Runs 6 to 9 hold piles 7 to 10, and the bouquet, pile 6, comes last as run 10; a run's index
    // is therefore not its pile number.
    for (int f = 0; f < 4; ++f) runs[kBeds + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[10] = {kBouquet, record.anBouquet};
    return runs;
}

}  // namespace

Flower::Flower(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Flower::NewPile() {
    return new FlowerHand(*this);
}

void Flower::ReadOptions() {
    m_bSixteenInBouquet = GetOption(0) ? 1 : 0;
}

int Flower::NextDealPile(int index) {
    if (index == kBouquet) return kBouquet;
    // The last bed gets its card last in each round, so once it is full the others are too.
    if (index == kBeds - 1) return GetHand(index)->Size() >= GetBedCount() ? kBouquet : 0;
    return index + 1;
}

bool Flower::IsDealDone(SolHand*) {
    return GetHand(kBouquet)->Size() == GetBouquetCount();
}

// Tries foundations and beds for each bed's top card and for every bouquet card, not just the
// bouquet's top one. False means that none of them can go anywhere.
bool Flower::HasMovesLeft() {
    const auto goesHome = [this](const SolCard* card) {
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
            if (FitsFoundation(card, GetHand(f))) return true;
        return false;
    };
    // A bed takes the card by its own step and wrap while it has room.
    const auto goesOnBed = [this](SolCard* card, int bed) {
        SolHand* pile = GetHand(bed);
        if (pile->Size() >= pile->m_nMaxCards) return false;
        return pile->Size() == 0 || pile->IsStepDown(pile->GetTopCard(), card);
    };
    for (int b = 0; b < kBeds; ++b)
        if (goesHome(GetHand(b)->GetTopCard())) return true;
    for (int i = 0; i < kBeds; ++i) {
        if (GetHand(i)->Size() == 0) continue;
        // Bed i is never empty here. If bed j is empty, i's top card can move there; otherwise j's
        // top card is tried on i.
        for (int j = 0; j < kBeds; ++j)
            if (j != i && (GetHand(j)->Size() == 0 || goesOnBed(GetHand(j)->GetTopCard(), i))) return true;
    }
    SolHand* bouquet = GetHand(kBouquet);
    for (int c = 0; c < bouquet->Size(); ++c)
        if (goesHome(bouquet->GetCard(c))) return true;
    for (int c = 0; c < bouquet->Size(); ++c)
        for (int b = 0; b < kBeds; ++b)
            if (goesOnBed(bouquet->GetCard(c), b)) return true;
    return false;
}

void Flower::ApplyOptions() {
    // The old setting is kept for comparison, because the base call may change it. A game in
    // progress is not dealt again.
    const uint8_t sixteen = m_bSixteenInBouquet;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bSixteenInBouquet != sixteen) StartNewDeal();
}

// ---- The record

void Flower::WriteSaveRecord(uint8_t* bytes) {
    FlowerRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Flower::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Flower::RestoreSaveRecord(const uint8_t* bytes) {
    FlowerRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // A bouquet card keeps the spot it lies on, for an undo that puts it back there.
    SolHand* bouquet = GetHand(kBouquet);
    // This has to follow the restore, which puts the cards where their positions can be read.
    for (int c = 0; c < bouquet->Size(); ++c) {
        SolCard* card = bouquet->GetCard(c);
        card->SetDealtPlace(card->GetX(), card->GetY(), card->GetPriority());
    }
    FinishRestore();
}
