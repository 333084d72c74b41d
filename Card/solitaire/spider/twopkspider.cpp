/*
 * Runs the two-pack game on ten columns, with the 104 cards split between table and stock.
 * ReadOptions sets the stock, the pile layout sets the columns, and IsDealDone watches for the
 * shape they leave. Saving, checking and restoring share SlotRuns, so all three agree on which
 * slots belong to which pile.
 */
#include "Card/solitaire/spider/twopkspider.h"

#include <array>

#include "Card/solitaire/spider/twopkspiderhand.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 42;
constexpr int kColumns = 10;

std::array<SolSlotRun, kColumns> SlotRuns(TwoPkSpiderRecord& record) {
    std::array<SolSlotRun, kColumns> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    return runs;
}

}  // namespace

TwoPkSpider::TwoPkSpider(SolitaireHost& host)
    : SolSpiderGame(host, kType, kColumns, kTwoPkSpiderColumnSlots) {}

SolHand* TwoPkSpider::NewPile() {
    return new TwoPkSpiderHand(*this);
}

void TwoPkSpider::ReadOptions() {
    m_nDrawCount = kColumns;
    // The layout deals 4 * 6 + 6 * 5 = 54 cards; the 50 left make five full deals of ten.
    m_nStockCount = 50;
}

void TwoPkSpider::AfterDeal() {
    // Undo stands above New Game, a button's height and a gap apart, both above the rewards bar.
    if (kivButton* undo = GetUndoButton()) undo->SetPosition(700, 501);
    if (kivButton* button = GetNewGameButton()) button->SetPosition(700, 531);
}

bool TwoPkSpider::IsDealDone(SolHand*) {
    // Columns 0 to 3 take six cards and 4 to 9 take five, so the two piles at that border are
    // tested.
    return GetHand(3)->Size() == 6 && GetHand(4)->Size() == 5;
}

// ---- The record

void TwoPkSpider::WriteSaveRecord(uint8_t* bytes) {
    TwoPkSpiderRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool TwoPkSpider::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void TwoPkSpider::RestoreSaveRecord(const uint8_t* bytes) {
    TwoPkSpiderRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
