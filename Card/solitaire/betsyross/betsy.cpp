/*
 * Sets out four key cards and four start cards, then plays the other 44 from stock to waste to
 * foundations. PrepareDeck picks those eight cards by rank and suit, and IsFixedCard recognises
 * the same eight. The redeal count m_nRedeals ties the rest together: Redeal raises it, Undo
 * lowers it, OnStockEmpty and HasMovesLeft allow no more than two, and the save record carries it.
 */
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
// These match the foundations' layout, which starts at 44 and adds 120 a row: 44, 164, 284, 404.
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

// The record's card slots in restore order: the waste, then the foundations.
std::array<SolSlotRun, 5> SlotRuns(BetsyRecord& record) {
    std::array<SolSlotRun, 5> runs{};
    runs[0] = {kWaste, record.anWaste};
    for (int f = 0; f < 4; ++f) runs[1 + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

Betsy::Betsy(SolitaireHost& host) : SolStepGame(host, kType, kFirstFoundation) {}

SolHand* Betsy::NewPile() {
    return new SolStepHand(*this, kLayout, kFanStepDown, kFanStepRight, kFirstFoundation);
}

void Betsy::ReadOptions() {
    m_nDrawCount = 1;
    // Four key cards and four start cards leave 52 - 8 = 44.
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
        // The key card has rank step and suit step - 1: ace of spades, two of clubs, three of
        // diamonds, four of hearts. It is only laid on the table, while the start card also joins
        // its foundation.
        LayFixedCard(FindDeckCard(deck, step, step - 1), kKeyX, y);
        SolCard* start = FindDeckCard(deck, 2 * step, 4 - step);
        LayFixedCard(start, kStartX, y);
        GetHand(kFirstFoundation + step - 1)->AddCard(start);
    }
}

void Betsy::StartPlay() {
    m_nRedeals = 0;
    SolStepGame::StartPlay();
}

bool Betsy::IsFixedCard(const SolCard* card) {
    if (IsStepKeyCard(card)) return true;
    for (int step = 1; step <= kSolStepCount; ++step)
        if (IsStartCard(card, step)) return true;
    return false;
}

bool Betsy::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    SolHand* waste = GetHand(kWaste);
    // A waste of one card would come back unchanged, so a redeal helps only from two cards up, and
    // only while fewer than two redeals have been used.
    if (waste->Size() >= 2 && m_nRedeals <= 1) return true;
    return AnyFoundationTakes(waste->GetTopCard());
}

void Betsy::Undo() {
    SolStock* stock = GetStock();
    // Read before the base undo, which changes the stock. A stock that goes from filled to empty
    // shows that the undone step was a redeal, as undoing a turn puts a card back into it.
    const bool turnedBack = m_nRedeals > 0 && stock && stock->GetCount() > 0;
    Solitaire_Game::Undo();
    if (turnedBack && stock->GetCount() == 0) {
        // Lowered first, because OnStockEmpty tests the count.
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
    record.nRedeals = static_cast<int8_t>(m_nRedeals);
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Betsy::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns, [](const BetsyRecord& record) {
        // Two is the limit in play, since the reset button is no longer offered at that count.
        return record.nRedeals >= 0 && record.nRedeals <= 2;
    });
}

void Betsy::RestoreSaveRecord(const uint8_t* bytes) {
    BetsyRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    RaiseKeyCards();
    // Set before OnStockEmpty, which decides from this count whether to show the button.
    m_nRedeals = record.nRedeals;
    if (GetStock() && GetStock()->GetCount() == 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    FinishRestore();
}
