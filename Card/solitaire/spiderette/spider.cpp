/*
 * Plays the one-pack game on seven columns whose depth follows option 0. ReadOptions stores the
 * flag, and the stock size, the face-down quota and the end of the deal all derive from it, so
 * they must change together. ApplyOptions deals anew when the flag changes in a game that is over
 * or untouched.
 */
#include "Card/solitaire/spiderette/spider.h"

#include <array>

#include "Card/solitaire/spiderette/spiderhand.h"

namespace {

constexpr int kType = 31;
constexpr int kColumns = 7;

std::array<SolSlotRun, kColumns> SlotRuns(SpiderRecord& record) {
    std::array<SolSlotRun, kColumns> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    return runs;
}

}  // namespace

Spider::Spider(SolitaireHost& host) : SolSpiderGame(host, kType, kColumns, kSpiderColumnSlots) {}

SolHand* Spider::NewPile() {
    return new SpiderHand(*this);
}

void Spider::ReadOptions() {
    m_bThreeFaceDown = GetOption(0) ? 1 : 0;
    // Seven columns of 3 + 1 cards take 28 of the 52 and leave 24; columns of 2 + 1 take 21 and
    // leave 31.
    m_nStockCount = m_bThreeFaceDown ? 24 : 31;
    m_nDrawCount = kColumns;
}

void Spider::CreatePiles() {
    // The base call comes first: the quotas are set on the piles it makes.
    SolSpiderGame::CreatePiles();
    for (int c = 0; c < kColumns; ++c) GetHand(c)->m_nFaceDownQuota = m_bThreeFaceDown ? 3 : 2;
}

bool Spider::IsDealDone(SolHand*) {
    return GetHand(kColumns - 1)->Size() == (m_bThreeFaceDown ? 4 : 3);
}

void Spider::ApplyOptions() {
    const uint8_t threeDown = m_bThreeFaceDown;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && m_bThreeFaceDown != threeDown) StartNewDeal();
}

// ---- The record

void Spider::WriteSaveRecord(uint8_t* bytes) {
    SpiderRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Spider::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Spider::RestoreSaveRecord(const uint8_t* bytes) {
    SpiderRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
