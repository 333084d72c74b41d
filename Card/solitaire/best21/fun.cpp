#include "Card/solitaire/best21/fun.h"

#include "Card/solitaire/best21/funhand.h"
#include "Card/solitaire/solstock.h"
#include "shell/look/solitairepictures.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kColumnReadoutY = 201;

// The record's card slots in restore order: columns, flip pile, discard pile.
std::array<SolSlotRun, 7> SlotRuns(FunRecord& record) {
    std::array<SolSlotRun, 7> runs{};
    for (int c = 0; c < kFunColumns; ++c) runs[c] = {c, record.anColumns[c]};
    runs[5] = {kFunFlip, record.anFlip};
    runs[6] = {kFunDiscard, record.anDiscard};
    return runs;
}

}  // namespace

SolHand* Fun::NewPile() {
    return new FunHand(*this);
}

void Fun::CreateExtras() {
    ShowBackground(SOL_ARCADE_FIRST_TABLE_VIEW + 1);
    for (int c = 0; c < kFunColumns; ++c) {
        const int x = GetHand(c) ? GetHand(c)->m_nBaseX : 0;
        m_aColumnReadouts[c].Create(x + 35, x + 21, kColumnReadoutY);
    }
    ShowReadouts();
}

SolHand* Fun::GetWastePile() {
    return GetHand(kFunFlip);
}

void Fun::StartPlay() {
    SolStock* stock = GetStock();
    if (stock) stock->DrawCards();
    SolHand* flip = GetHand(kFunFlip);
    if (SolCard* card = flip->GetTopCard()) {
        card->SetPosition(flip->GetNextX(), flip->GetNextY());
        card->ShowFace();
    }
    m_bDealing = false;
    if (stock) stock->Refresh();
    SolArcadeGame::StartPlay();
}

int Fun::FindFoundationFor(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    SolHand* discard = GetHand(kFunDiscard);
    return source && source->GetKind() == SOL_FLIP && discard->Size() < discard->m_nMaxCards ? kFunDiscard
                                                                                             : -1;
}

int Fun::FindTableauFor(SolCard* card) {
    return FindFoundationFor(card);
}

bool Fun::HasMovesLeft() {
    for (int c = 0; c < kFunColumns; ++c)
        if (GetHand(c)->Size() > 0 && GetBlackjackCount(c) == 0) {
            PlaySound(sounds::kBust);
            return false;
        }
    if (SolStock* stock = GetStock(); stock && stock->GetCount() > 0) return true;
    return GetHand(kFunFlip)->Size() > 0;
}

void Fun::CheckGameOver() {
    m_host.EnableSaveMenu(true);
    for (int c = 0; c < kFunColumns; ++c)
        if (GetHand(c)->Size() > 0) StartClockOnce();
    ShowReadouts();
    ShowScoreDigits(GetRoundScore() + m_nTotalScore);
    if (!IsRoundOver() && !HasMovesLeft()) EndArcadeRound(false);
}

void Fun::ShowReadouts() {
    for (int c = 0; c < kFunColumns; ++c) m_aColumnReadouts[c].Show(GetHand(c) ? GetBlackjackCount(c) : 0);
}

int Fun::GetRoundScore() {
    if (!m_bGameOver && IsOverOrUntouched()) return 0;
    int score = 0;
    for (int c = 0; c < kFunColumns; ++c) {
        if (GetHand(c)->Size() == 0) continue;
        const int count = GetBlackjackCount(c);
        score += 100 * count + (count == 21 ? 10000 : 0);
    }
    return score;
}

// ---- The record

void Fun::WriteSaveRecord(uint8_t* bytes) {
    FunRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 7> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    record.nSecondsLeft = m_nSecondsLeft;
    record.nRound = m_nRound;
    record.nTotalScore = m_nTotalScore;
    WriteFunRecord(record, std::span<uint8_t, kFunRecordSize>(bytes, kFunRecordSize));
}

void Fun::RestoreSaveRecord(const uint8_t* bytes) {
    FunRecord record = ReadFunRecord(std::span<const uint8_t, kFunRecordSize>(bytes, kFunRecordSize));
    const std::array<SolSlotRun, 7> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon) || !IsRoundSound(record.nRound)) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    RestoreArcadeRound(record.nSecondsLeft, record.nRound, record.nTotalScore, false);
    ShowReadouts();
    FinishRestore();
}
