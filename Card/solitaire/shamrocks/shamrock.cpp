#include "Card/solitaire/shamrocks/shamrock.h"

#include <array>

#include "Card/solitaire/shamrocks/shamrockhand.h"
#include "Card/solitaire/solcard.h"

namespace {

constexpr int kType = 29;
constexpr int kFans = 18;
constexpr int kSingleFan = 13;
constexpr int kLastFan = 17;
constexpr int kFanCards = 3;
constexpr int kFirstFoundation = 18;
constexpr int kFoundations = 4;
constexpr int kEmptyTakesAce = 1;
constexpr int kEmptyTakesBase = 3;

// The record's card places in restore order: fans, then foundations.
std::array<SolSlotRun, 22> SlotRuns(ShamrockRecord& record) {
    std::array<SolSlotRun, 22> runs{};
    for (int f = 0; f < kFans; ++f) runs[f] = {f, record.anFans[f]};
    for (int f = 0; f < kFoundations; ++f) runs[kFans + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

// One rank apart either way, the king next to the ace.
bool AreAdjacent(const SolCard* a, const SolCard* b) {
    const int step = (a->GetRank() - b->GetRank() + 13) % 13;
    return step == 1 || step == 12;
}

}  // namespace

Shamrock::Shamrock(SolitaireHost& host) : SolVariant(host, kType) {}

SolHand* Shamrock::NewPile() {
    return new ShamrockHand(*this);
}

void Shamrock::ReadOptions() {
    m_bOnlyAces = GetOption(0) ? 1 : 0;
}

void Shamrock::CreatePiles() {
    SolVariant::CreatePiles();
    SetBaseRank(0);
    SetEmptyRule();
}

void Shamrock::SetEmptyRule() {
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        GetHand(f)->m_nEmptyRule = m_bOnlyAces ? kEmptyTakesAce : kEmptyTakesBase;
}

void Shamrock::SetBaseRank(int rank) {
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) GetHand(f)->m_nBaseRank = rank;
}

int Shamrock::GetBaseRank() {
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->m_nBaseRank > 0) return GetHand(f)->m_nBaseRank;
    return 0;
}

bool Shamrock::IsDealDone(SolHand*) {
    return GetHand(kLastFan)->Size() == kFanCards;
}

int Shamrock::NextDealPile(int index) {
    const int next = (index + 1) % kFans;
    return next == kSingleFan && GetHand(kSingleFan)->Size() > 0 ? next + 1 : next;
}

void Shamrock::StartPlay() {
    RecordTime(true);
}

bool Shamrock::HasMovesLeft() {
    for (int i = 0; i < kFans; ++i) {
        const SolCard* card = GetHand(i)->GetTopCard();
        if (!card) continue;
        for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f) {
            SolHand* foundation = GetHand(f);
            if (const SolCard* top = foundation->GetTopCard()) {
                if (card->GetSuit() == top->GetSuit() && card->GetRank() == top->GetRank() % 13 + 1)
                    return true;
            } else if (m_bOnlyAces
                           ? card->GetRank() == 1
                           : foundation->m_nBaseRank == 0 || card->GetRank() == foundation->m_nBaseRank) {
                return true;
            }
        }
    }
    for (int i = 0; i < kFans; ++i) {
        const SolCard* card = GetHand(i)->GetTopCard();
        if (!card) continue;
        for (int j = 0; j < kFans; ++j) {
            const SolHand* onto = GetHand(j);
            if (j != i && onto->Size() > 0 && onto->Size() < kFanCards &&
                AreAdjacent(card, onto->GetTopCard()))
                return true;
        }
    }
    return false;
}

void Shamrock::Undo() {
    Solitaire_Game::Undo();
    for (int f = kFirstFoundation; f < kFirstFoundation + kFoundations; ++f)
        if (GetHand(f)->Size() > 0) return;
    SetBaseRank(0);
}

void Shamrock::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched()) SetEmptyRule();
}

// ---- The record

void Shamrock::WriteSaveRecord(uint8_t* bytes) {
    ShamrockRecord record;
    WriteCardRecord(record.anCommon);
    const std::array<SolSlotRun, 22> runs = SlotRuns(record);
    FillSlots(runs);
    FillNextPositions(record.anNextX, record.anNextY);
    record.nBaseRank = static_cast<int8_t>(GetBaseRank());
    WriteShamrockRecord(record, std::span<uint8_t, kShamrockRecordSize>(bytes, kShamrockRecordSize));
}

void Shamrock::RestoreSaveRecord(const uint8_t* bytes) {
    ShamrockRecord record =
        ReadShamrockRecord(std::span<const uint8_t, kShamrockRecordSize>(bytes, kShamrockRecordSize));
    const std::array<SolSlotRun, 22> runs = SlotRuns(record);
    if (!AreSlotsSound(runs, record.anCommon) || record.nBaseRank < 0 || record.nBaseRank > 13) {
        RefuseRecord();
        return;
    }
    RestoreTable(record.anCommon, runs, record.anNextX, record.anNextY);
    SetBaseRank(record.nBaseRank);
    FinishRestore();
}
