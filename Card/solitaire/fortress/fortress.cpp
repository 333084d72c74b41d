/*
 * Plays a game of ten rows, piles 0 to 9, and four foundations, piles 10 to 13. The layout gives
 * the rows a default rule for empty piles, which is replaced from the options once the piles
 * exist. The same rule decides whether an empty row counts as a move. Saving, checking and
 * restoring share one list of slot runs, with the base rank handled beside it.
 */
#include "Card/solitaire/fortress/fortress.h"

#include <array>

#include "Card/solitaire/fortress/fortresshand.h"
#include "Card/solitaire/solcard.h"
#include "kivlib/kivbutton.h"

namespace {

constexpr int kType = 16;
constexpr int kRows = 10;
constexpr int kFirstFoundation = 10;
constexpr int kFoundations = 4;
constexpr int kLongRowCards = 6;
constexpr int kEmptyTakesKing = 2;
constexpr int kEmptyTakesAny = 4;

// The record's card slots in restore order: rows, then foundations.
std::array<SolSlotRun, 14> SlotRuns(FortressRecord& record) {
    std::array<SolSlotRun, 14> runs{};
    for (int r = 0; r < kRows; ++r) runs[r] = {r, record.anRows[r]};
    // Foundation 0 is run 10 and pile 10, foundation 3 is run 13 and pile 13.
    for (int f = 0; f < kFoundations; ++f) runs[kRows + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

Fortress::Fortress(SolitaireHost& host) : SolBasedFoundationGame(host, kType, kRows, kFirstFoundation) {}

SolHand* Fortress::NewPile() {
    return new FortressHand(*this);
}

void Fortress::ReadOptions() {
    m_bOnlyAces = GetOption(0) ? 1 : 0;
    m_bOnlyKings = GetOption(1) ? 1 : 0;
}

void Fortress::AfterDeal() {
    if (kivButton* newGame = GetNewGameButton()) newGame->SetPosition(358, 547);
    if (kivButton* undo = GetUndoButton()) undo->SetPosition(358, 517);
}

// The base class must make the piles first, because setting the rules dereferences each row.
void Fortress::CreatePiles() {
    SolBasedFoundationGame::CreatePiles();
    SetBaseRank(0);
    SetEmptyRules();
}

void Fortress::SetEmptyRules() {
    for (int r = 0; r < kRows; ++r)
        GetHand(r)->m_nEmptyRule = m_bOnlyKings ? kEmptyTakesKing : kEmptyTakesAny;
    SetFoundationEmptyRule();
}

bool Fortress::IsDealDone(SolHand*) {
    return GetHand(5)->Size() == kLongRowCards;
}

// Going round from row 0, fifty cards leave every row five deep. The 51st makes row 0 six, so the
// deal jumps to row 5, whose sixth card is the 52nd and ends it.
int Fortress::NextDealPile(int index) {
    if (index == 0 && GetHand(0)->Size() == kLongRowCards) return 5;
    return (index + 1) % kRows;
}

bool Fortress::HasMovesLeft() {
    if (HasFoundationMove()) return true;
    for (int i = 0; i < kRows; ++i) {
        // A full row takes nothing.
        if (GetHand(i)->Size() >= GetHand(i)->m_nMaxCards) continue;
        const SolCard* card = GetHand(i)->GetTopCard();
        for (int j = 0; j < kRows; ++j) {
            const SolCard* other = GetHand(j)->GetTopCard();
            if (j == i || !other) continue;
            // The conditional covers the whole test: a row with cards needs an adjacent rank,
            // while an empty one takes anything, or just a king (13) under the option.
            if (card ? AreAdjacent(card, other) : !m_bOnlyKings || other->GetRank() == 13) return true;
        }
    }
    return false;
}

void Fortress::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // A game in progress keeps the empty-row rule its piles already have.
    if (IsOverOrUntouched()) SetEmptyRules();
}

// ---- The record

void Fortress::WriteSaveRecord(uint8_t* bytes) {
    FortressRecord record;
    record.nBaseRank = static_cast<int8_t>(GetBaseRank());
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Fortress::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns,
                             [](const FortressRecord& record) { return IsBaseRankSound(record.nBaseRank); });
}

void Fortress::RestoreSaveRecord(const uint8_t* bytes) {
    FortressRecord record;
    // A failed restore returns before the base rank is set or the restore is finished.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    SetBaseRank(record.nBaseRank);
    FinishRestore();
}
