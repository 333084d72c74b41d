/*
 * Runs Eliminator on thirteen piles: columns 0 to 3, the reserve at 4 and foundations 5 to 12.
 * ReadOptions stores the two options and ApplyRules turns them into pile rules, so ApplyRules has
 * to run after the piles exist. IsWon and Undo share m_nScore, where a value above 52 means that
 * the bonus has been added. Saving and restoring go through SlotRuns, which ties the piles to the
 * record's slots.
 */
#include "Card/solitaire/eliminator/eliminator.h"

#include <array>

#include "Card/solitaire/eliminator/eliminatorhand.h"
#include "Card/solitaire/solbuilders.h"
#include "Card/solitaire/solcard.h"

namespace {

constexpr int kType = 13;
constexpr int kColumns = 4;
constexpr int kReserve = 4;
constexpr int kFirstFoundation = 5;
constexpr int kFoundations = 8;
constexpr int kBonus = 10;

// The record's card slots in restore order: columns, foundations, reserve.
std::array<SolSlotRun, 13> SlotRuns(EliminatorRecord& record) {
    std::array<SolSlotRun, 13> runs{};
    for (int c = 0; c < kColumns; ++c) runs[c] = {c, record.anColumns[c]};
    for (int f = 0; f < kFoundations; ++f)
        runs[kColumns + f] = {kFirstFoundation + f, record.anFoundations[f]};
    runs[12] = {kReserve, record.anReserve};
    return runs;
}

}  // namespace

Eliminator::Eliminator(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Eliminator::NewPile() {
    return new EliminatorHand(*this);
}

void Eliminator::ReadOptions() {
    m_bAlternateFoundations = GetOption(0) ? 1 : 0;
    m_bOneCardReserve = GetOption(1) ? 1 : 0;
}

void Eliminator::ApplyRules() {
    // Build rule 9 asks for the other colour, which HasMovesLeft tests by the same number; 3 takes
    // either colour.
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        GetHand(f)->m_nBuildRule = m_bAlternateFoundations ? 9 : 3;
    SolHand* reserve = GetHand(kReserve);
    reserve->m_nEmptyRule = m_bOneCardReserve ? 4 : 0;
    ShowOutline(reserve, m_bOneCardReserve != 0);
}

void Eliminator::CreatePiles() {
    SolVariant::CreatePiles();
    ApplyRules();
}

bool Eliminator::IsDealDone(SolHand*) {
    // Cards are dealt across the columns in turn, so the last column reaches 13 only when all 52
    // are out.
    return GetHand(kColumns - 1)->Size() == 13;
}

bool Eliminator::HasMovesLeft() {
    if (m_bOneCardReserve && GetHand(kReserve)->Size() == 0) return true;
    // The range includes the reserve, since a card parked there can still go to a foundation.
    for (int p = 0; p <= kReserve; ++p) {
        SolCard* card = GetHand(p)->GetTopCard();
        if (!card) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
            SolHand* foundation = GetHand(f);
            SolCard* top = foundation->GetTopCard();
            if (!top) return true;
            const bool step = foundation->IsStepUp(top, card) || foundation->IsStepDown(top, card);
            if (step && (foundation->m_nBuildRule != 9 || SolHand::IsOtherColour(top, card))) return true;
        }
    }
    return false;
}

void Eliminator::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // In a game under way the piles keep the rules they have.
    if (IsOverOrUntouched()) ApplyRules();
}

bool Eliminator::IsWon() {
    // A score of 53 or more already holds the bonus, so repeated calls add it once. With the 52
    // cards on five of the eight foundations, three stay empty and the score becomes 52 + 30 = 82.
    if (m_nScore >= 53) return true;
    if (m_nScore < 52) return false;
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->Size() == 0) m_nScore += kBonus;
    return true;
}

void Eliminator::Undo() {
    // Taking a card back out of a win gives its bonus back first.
    if (m_nScore > 52) m_nScore = 52;
    SolVariant::Undo();
}

// ---- The record

void Eliminator::WriteSaveRecord(uint8_t* bytes) {
    EliminatorRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Eliminator::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Eliminator::RestoreSaveRecord(const uint8_t* bytes) {
    EliminatorRecord record;
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    FinishRestore();
}
