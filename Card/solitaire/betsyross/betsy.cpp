#include "Card/solitaire/betsyross/betsy.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 4;
constexpr int kWaste = 0;
constexpr int kFirstFoundation = 1;
constexpr int kFanStepDown = 25;
constexpr int kFanStepRight = 20;
constexpr int kKeyX = 599;
constexpr int kStartX = 534;
constexpr std::array<int, 4> kRowYs = {44, 164, 284, 404};

constexpr std::array<SolPileLayout, 2> kLayout = {{
    {.nFirst = 0,
     .nLast = 0,
     .nKind = SOL_FLIP,
     .nHomeX = 264,
     .nHomeY = 224,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 1,
     .nLast = 4,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 514,
     .nHomeY = 44,
     .nStepY = 120,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 1,
     .nEmptyRule = 4,
     .nLock = 2,
     .bWrapRanks = true,
     .bPileView = true,
     .bOutline = true},
}};

// The start card of step 1..4: the two of hearts, four of diamonds, six of clubs, eight of
// spades.
bool IsStartCard(const SolCard* card, int step) {
    return card && card->GetRank() == 2 * step && card->GetSuit() == 4 - step;
}

int StepOf(const SolHand& pile) {
    return pile.GetId() - kFirstFoundation + 1;
}

// The record's card slots in restore order: the waste, then the foundations.
std::array<SolSlotRun, 5> SlotRuns(BetsyRecord& record) {
    std::array<SolSlotRun, 5> runs{};
    runs[0] = {kWaste, record.anWaste};
    for (int f = 0; f < 4; ++f) runs[1 + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

void BetsyHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool BetsyHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    if (!card || !source) return false;
    if (source->GetId() == kWaste && source->GetTopCard() != card) return false;
    if (source->GetKind() == SOL_FOUNDATION) return false;
    if (Size() >= m_nMaxCards) return false;
    return GetKind() == SOL_FOUNDATION && StepFoundationTakes(*this, StepOf(*this), card);
}

void BetsyHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void BetsyHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}

Betsy::Betsy(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Betsy::NewPile() {
    return new BetsyHand(*this);
}

void Betsy::ReadOptions() {
    m_nDrawCount = 1;
    m_nStockCount = 44;
}

void Betsy::CreatePiles() {
    SolVariant::CreatePiles();
    MakeStockResetButton(-3, 45);
    m_nRedeals = 0;
}

void Betsy::PrepareDeck() {
    Solitaire_Deck& deck = *GetDeck();
    for (int step = 1; step <= kSolStepCount; ++step) {
        const int y = kRowYs[step - 1];
        LayFixedCard(FindDeckCard(deck, step, step - 1), kKeyX, y);
        SolCard* start = FindDeckCard(deck, 2 * step, 4 - step);
        LayFixedCard(start, kStartX, y);
        GetHand(kFirstFoundation + step - 1)->AddCard(start);
    }
}

void Betsy::StartPlay() {
    m_bDealing = false;
    if (GetStock()) GetStock()->Refresh();
    m_nRedeals = 0;
    RecordTime(true);
}

bool Betsy::IsFixedCard(const SolCard* card) {
    if (IsStepKeyCard(card)) return true;
    for (int step = 1; step <= kSolStepCount; ++step)
        if (IsStartCard(card, step)) return true;
    return false;
}

void Betsy::PickUpCard(SolCard* card, int x, int y) {
    if (IsFixedCard(card)) return;
    SolVariant::PickUpCard(card, x, y);
}

void Betsy::AutoMoveCard(SolCard* card, int x, int y) {
    if (IsFixedCard(card)) return;
    SolVariant::AutoMoveCard(card, x, y);
}

bool Betsy::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    SolHand* waste = GetHand(kWaste);
    if (waste->Size() >= 2 && m_nRedeals <= 1) return true;
    SolCard* top = waste->GetTopCard();
    for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f)
        if (top && GetHand(f)->Size() < 13 && StepFoundationTakes(*GetHand(f), StepOf(*GetHand(f)), top))
            return true;
    return false;
}

void Betsy::Undo() {
    SolStock* stock = GetStock();
    const bool turnedBack = m_nRedeals > 0 && stock && stock->GetCount() > 0;
    Solitaire_Game::Undo();
    if (turnedBack && stock->GetCount() == 0) {
        --m_nRedeals;
        OnStockEmpty();
    }
    ShowRedealText();
}

void Betsy::OnStockEmpty() {
    ShowStockResetButton(GetHand(kWaste) && GetHand(kWaste)->Size() > 0 && m_nRedeals < 2);
}

void Betsy::Redeal() {
    // Only a real turn counts: one that put cards back in the stock. The stock then turns the
    // cards not in play from the deck's end.
    if (!m_bUndoing && GetStock() && GetStock()->GetCount() > 0) {
        ++m_nRedeals;
        GetDeck()->SetDealIndex(51);
    }
    ShowStockResetButton(false);
}

// ---- The record

void Betsy::WriteSaveRecord(uint8_t* bytes) {
    BetsyRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 5> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    WriteBetsyRecord(record, std::span<uint8_t, kBetsyRecordSize>(bytes, kBetsyRecordSize));
}

void Betsy::RestoreSaveRecord(const uint8_t* bytes) {
    BetsyRecord record = ReadBetsyRecord(std::span<const uint8_t, kBetsyRecordSize>(bytes, kBetsyRecordSize));
    const std::array<SolSlotRun, 5> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon) || record.nRedeals < 0 || record.nRedeals > 2) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    for (int i = 0; i < GetDeck()->Size(); ++i)
        if (SolCard* card = GetDeck()->GetCard(i); IsStepKeyCard(card)) card->SetPriority(1);
    m_nRedeals = record.nRedeals;
    if (GetStock() && GetStock()->GetCount() == 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    FinishRestore();
}
