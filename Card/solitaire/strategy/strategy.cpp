/*
 * Runs a one-pack game in which the aces are dealt to foundations 9 to 12 and the other 48 cards
 * pass one by one over flip pile 8. PrepareDeck orders the aces, the deal places them and
 * StartPlay turns the first stock card. From then on StrategyHand::RemoveCard turns the next one
 * whenever a move empties the flip pile. The score starts at 4 for the aces, and 52 wins.
 */
#include "Card/solitaire/strategy/strategy.h"

#include <array>

#include "Card/solitaire/solbuilders.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/strategy/strategyhand.h"
#include "kivlib/kivbutton.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr const char* kSource = "strategy";
constexpr int kType = 32;
constexpr int kColumns = 8;
constexpr int kStrategyFlip = 8;
constexpr int kFirstFoundation = 9;

// The record's card slots in restore order: columns, foundations, flip pile.
std::array<SolSlotRun, 13> SlotRuns(StrategyRecord& record) {
    // Run and pile numbers part after the columns: run 8 is pile 9, run 11 is pile 12, and flip
    // pile 8 comes last as run 12.
    std::array<SolSlotRun, 13> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    for (int f = 0; f < 4; ++f) runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[12] = {kStrategyFlip, record.anFlip};
    return runs;
}

}  // namespace

Strategy::Strategy(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Strategy::NewPile() {
    return new StrategyHand(*this);
}

void Strategy::ReadOptions() {
    m_bSixColumns = GetOption(0) ? 1 : 0;
    m_nDrawCount = 1;
    m_nStockCount = 48;
}

void Strategy::CreatePiles() {
    SolVariant::CreatePiles();
    // With six columns the last two take nothing and show no outline.
    for (int c = 6; c < kColumns; ++c) {
        GetHand(c)->m_nEmptyRule = m_bSixColumns ? 0 : 4;
        ShowOutline(GetHand(c), !m_bSixColumns);
    }
}

void Strategy::AfterDeal() {
    // The undo button keeps its place: lower down the menu bar would cover it.
    if (kivButton* button = GetNewGameButton()) button->SetPosition(700, 547);
}

void Strategy::PrepareDeck() {
    // Dealt first from the end: spades to foundation 9 up to hearts on 12.
    MoveAcesToEnd(*GetDeck(), {3, 2, 1, 0});
    // The deal counts no card, and the aces are home.
    m_nScore = 4;
}

void Strategy::StartPlay() {
    SolStock* stock = GetStock();
    if (stock) {
        // The deal fills only the foundations, so the flip pile gets its first card here, with
        // m_bDealing set meanwhile. The card is then placed, turned face up and shown directly.
        m_bDealing = true;
        stock->DrawCards();
        SolHand* flip = GetHand(kStrategyFlip);
        if (SolCard* card = flip->GetTopCard()) {
            card->SetPosition(flip->GetNextX(), flip->GetNextY());
            card->ShowFace();
            card->Show();
        }
        stock->Refresh();
        m_bDealing = false;
    }
    RecordTime(true);
}

bool Strategy::HasMovesLeft() {
    if (GetStock() && GetStock()->GetCount() > 0) return true;
    for (int p = 0; p <= kStrategyFlip; ++p) {
        SolCard* card = GetHand(p)->GetTopCard();
        if (!card) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + 4; ++f) {
            SolCard* top = GetHand(f)->GetTopCard();
            if (!top) {
                // Each foundation starts with an ace, so an empty one means a broken table. It is
                // reported and passed over, since the test below reads its top card.
                Assert("false", kSource, __LINE__);
                continue;
            }
            // A five of hearts fits on a four of hearts. Ranks do not wrap here: a king, 13, would
            // need rank 14, so a full foundation never matches.
            if (card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() + 1) return true;
        }
    }
    return false;
}

void Strategy::ApplyOptions() {
    const uint8_t six = m_bSixColumns;
    Solitaire_Game::ApplyOptions();
    // A game under way goes on after a change of column count; only one that is over or untouched
    // is dealt again.
    if (IsOverOrUntouched() && m_bSixColumns != six) StartNewDeal();
}

// ---- The record

void Strategy::WriteSaveRecord(uint8_t* bytes) {
    StrategyRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Strategy::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Strategy::RestoreSaveRecord(const uint8_t* bytes) {
    StrategyRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
