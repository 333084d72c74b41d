/*
 * Runs a two-deck solitaire with eight tableau piles, a waste, and eight foundations that start
 * with the aces. Taking the last card from a tableau pile refills it at once from the waste, or
 * from the stock through the waste. Undo must therefore link the refill, and any draw that fed it,
 * to the step before. The stock may be turned over once, and m_bRedealUsed carries that through
 * play, undo, the test for remaining moves and the save record.
 */
#include "Card/solitaire/redandblack/redblack.h"

#include <array>

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solpresetcards.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 41;
constexpr int kTableaus = 8;
constexpr int kWaste = 8;
constexpr int kFirstFoundation = 9;
constexpr int kFanStepDown = 18;
constexpr int kFanStepRight = 20;

constexpr std::array<SolPileLayout, 3> kLayout = {{
    {.nFirst = 0,
     .nLast = 7,
     .nKind = SOL_TABLEAU,
     .nHomeX = 64,
     .nHomeY = 120,
     .nStepX = 85,
     .nDirection = 0,
     .bSpread = true,
     .nMaxCards = 100,
     .nBuildRule = 7,
     .nEmptyRule = 4,
     .nFaceUp = 1,
     .bOutline = true},
    {.nFirst = 8,
     .nLast = 8,
     .nKind = SOL_FLIP,
     .nHomeX = 100,
     .nHomeY = 398,
     .nDirection = -1,
     .bSpread = true,
     .nMaxCards = 100,
     .nBuildRule = 0,
     .nEmptyRule = 4,
     .bPileView = true,
     .bOutline = true},
    {.nFirst = 9,
     .nLast = 16,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 64,
     .nHomeY = 5,
     .nStepX = 85,
     .nDirection = -1,
     .bSpread = false,
     .nMaxCards = 13,
     .nBuildRule = 6,
     .nEmptyRule = 1,
     .nLock = 2,
     .bPileView = true,
     .bOutline = true},
}};

// The aces the deal gives the foundations, the last dealt first (to pile 16).
constexpr SolDeckCard kAces[] = {{1, 1, 0}, {1, 2, 0}, {1, 3, 0}, {1, 0, 0},
                                 {1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 0, 1}};

// One rank above and of the other colour.
bool GoesOnto(const SolCard* card, const SolCard* onto) {
    // A missing card on either side fails the test, so empty piles need no separate check. Ranks
    // do not wrap: nothing ranks above a king.
    return card && onto && card->GetRank() == onto->GetRank() + 1 && card->GetColour() != onto->GetColour();
}

// The record's card slots in restore order: tableau, foundations, waste.
std::array<SolSlotRun, 17> SlotRuns(RedBlackRecord& record) {
    std::array<SolSlotRun, 17> runs{};
    for (int t = 0; t < kTableaus; ++t) runs[t] = {t, record.anTableau[t]};
    for (int f = 0; f < 8; ++f) runs[kTableaus + f] = {kFirstFoundation + f, record.anFoundations[f]};
    // The waste is pile 8 but comes last here, so run numbers and pile numbers differ from index 8
    // on.
    runs[16] = {kWaste, record.anWaste};
    return runs;
}

}  // namespace

void RedBlackHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

bool RedBlackHand::CanAccept(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    // Only the top card of the waste may move; the base class applies the remaining rules.
    if (source && source->GetKind() == SOL_FLIP && source->GetTopCard() != card) return false;
    return SolHand::CanAccept(card);
}

void RedBlackHand::RemoveCard(SolCard* card) {
    SolHand::RemoveCard(card);
    // Undo puts earlier cards back itself, so a refill then would disturb the position being
    // restored. The kind test also ends the nested call made when the waste gives up its card
    // below.
    if (m_game.m_bUndoing || GetKind() != SOL_TABLEAU || Size() > 0) return;
    SolHand* waste = m_game.GetHand(kWaste);
    SolStock* stock = m_game.GetStock();
    if (waste->Size() > 0) {
        m_game.PlaySound(kSolMoveSound);
    } else if (stock && stock->GetCount() > 0) {
        stock->DrawCards();
        stock->Refresh();
    }
    // Looked up after the draw, which may have just supplied the card. If waste and stock are both
    // empty, the pile stays empty.
    if (SolCard* top = waste->GetTopCard()) {
        AddCard(top);
        waste->RemoveCard(top);
    }
}

void RedBlackHand::AdvanceFan() {
    // Direction -1 matches neither test, so the waste and the foundations stack in place.
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void RedBlackHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}

RedBlack::RedBlack(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* RedBlack::NewPile() {
    return new RedBlackHand(*this);
}

void RedBlack::ReadOptions() {
    m_nDrawCount = 1;
    // What remains of 104 cards after eight aces, one card on each of eight tableau piles and one
    // on the waste.
    m_nStockCount = 87;
}

void RedBlack::CreatePiles() {
    SolVariant::CreatePiles();
    m_bRedealUsed = 0;
    MakeStockResetButton(-3, 45);
}

void RedBlack::PrepareDeck() {
    MoveToDeckEnd(*GetDeck(), kAces);
    // The eight aces already on the foundations count as scored.
    m_nScore = 8;
}

int RedBlack::NextDealPile(int index) {
    // From pile 16 the deal runs down to 9, jumps to 0 and climbs to the waste at 8.
    if (index < 9) return index + 1;
    return index == 9 ? 0 : index - 1;
}

void RedBlack::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
    m_nRedeals = 0;
}

void RedBlack::OnCardUndo(SolCard* card) {
    SolHand* pile = card->GetPile();
    if (!pile) return;
    // A refill: the card came from the waste and lies alone in its tableau pile.
    const bool refill =
        pile->GetKind() == SOL_TABLEAU && pile->Size() == 1 && card->GetNewestMove().nPile == kWaste;
    m_bLinkedMove = refill;
    // Remembered so that, if the draw that fed the refill is undone next, OnStockUndo can link
    // that step too.
    m_bRefillUndone = refill;
}

void RedBlack::OnStockUndo() {
    if (m_bRefillUndone) m_bLinkedMove = true;
    m_bRefillUndone = false;
}

void RedBlack::OnStockEmpty() {
    // Offered only while the single redeal is unused and the waste has cards to turn over.
    ShowStockResetButton(!m_bRedealUsed && GetHand(kWaste) && GetHand(kWaste)->Size() > 0);
}

void RedBlack::Redeal() {
    // While undoing, the flags are left to Undo, which works out whether the redeal was taken
    // back.
    if (!m_bUndoing) {
        m_bRedealUsed = 1;
        m_nRedeals = 1;
    }
    ShowStockResetButton(false);
}

void RedBlack::Undo() {
    SolStock* stock = GetStock();
    // Noted before the undo: undoing a draw adds cards to the stock, so a stock that goes from
    // some cards to none has had its redeal undone.
    const bool turnedBack = m_bRedealUsed && stock && stock->GetCount() > 0;
    m_bRefillUndone = false;
    Solitaire_Game::Undo();
    m_bRefillUndone = false;
    if (turnedBack && stock->GetCount() == 0) {
        m_bRedealUsed = 0;
        m_nRedeals = 0;
        OnStockEmpty();
    }
}

bool RedBlack::HasMovesLeft() {
    // An unused redeal counts as a move left, as does any card in the stock.
    if ((GetStock() && GetStock()->GetCount() > 0) || !m_bRedealUsed) return true;
    for (int p = 0; p <= kWaste; ++p) {
        SolCard* top = GetHand(p)->GetTopCard();
        for (int f = kFirstFoundation; top && f < kFirstFoundation + 8; ++f)
            if (GoesOnto(top, GetHand(f)->GetTopCard())) return true;
    }
    for (int i = 0; i <= kWaste; ++i) {
        SolCard* top = GetHand(i)->GetTopCard();
        for (int j = 0; j < kTableaus; ++j) {
            if (j == i) continue;
            SolHand* other = GetHand(j);
            // An empty tableau pile can take a card off a pile that keeps one; the waste takes
            // nothing.
            if (!top && i < kTableaus && other->Size() > 1) return true;
            // The arguments are reversed compared with the foundation test: pile i's top is the
            // card that would move, onto a tableau top one rank higher, such as a 6 onto a 7 of
            // the other colour.
            if (top && other->Size() > 0 && other->Size() < 13 && GoesOnto(other->GetTopCard(), top))
                return true;
        }
    }
    return false;
}

// ---- The record

void RedBlack::WriteSaveRecord(uint8_t* bytes) {
    RedBlackRecord record;
    record.nRedealUsed = m_bRedealUsed;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool RedBlack::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void RedBlack::RestoreSaveRecord(const uint8_t* bytes) {
    RedBlackRecord record;
    // A record that fails to restore leaves the redeal state untouched.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    // Set before the button is decided, because OnStockEmpty reads it.
    m_bRedealUsed = record.nRedealUsed ? 1 : 0;
    m_nRedeals = m_bRedealUsed;
    if (GetStock() && GetStock()->GetCount() == 0)
        OnStockEmpty();
    else
        ShowStockResetButton(false);
    FinishRestore();
}
