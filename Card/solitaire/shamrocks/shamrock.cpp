/*
 * Deals the eighteen fans, looks for remaining moves and saves the game, on top of a base class
 * that handles the foundations' shared starting rank. That rank is state outside the piles: it is
 * cleared with a new layout, and saved, checked and restored beside the card slots.
 */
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

// The record's card places in restore order: fans, then foundations.
std::array<SolSlotRun, 22> SlotRuns(ShamrockRecord& record) {
    std::array<SolSlotRun, 22> runs{};
    for (int f = 0; f < kFans; ++f) runs[f] = {f, record.anFans[f]};
    for (int f = 0; f < kFoundations; ++f) runs[kFans + f] = {kFirstFoundation + f, record.anFoundations[f]};
    return runs;
}

}  // namespace

Shamrock::Shamrock(SolitaireHost& host) : SolBasedFoundationGame(host, kType, kFans, kFirstFoundation) {}

SolHand* Shamrock::NewPile() {
    return new ShamrockHand(*this);
}

void Shamrock::ReadOptions() {
    m_bOnlyAces = GetOption(0) ? 1 : 0;
}

void Shamrock::CreatePiles() {
    SolBasedFoundationGame::CreatePiles();
    // Rank 0 lies below the ace, so a new layout carries no starting rank over from the game
    // before.
    SetBaseRank(0);
    SetFoundationEmptyRule();
}

// Fan 17 is the last to get its third card: 17 * 3 + 1 = 52.
bool Shamrock::IsDealDone(SolHand*) {
    return GetHand(kLastFan)->Size() == kFanCards;
}

int Shamrock::NextDealPile(int index) {
    const int next = (index + 1) % kFans;
    // Fan 13 takes its one card in the first round and is stepped over after that: first 12 leads
    // to 13, later 12 leads to 14.
    return next == kSingleFan && GetHand(kSingleFan)->Size() > 0 ? next + 1 : next;
}

// Foundation moves are tried first, then each fan's top card against every other fan. Only tops
// matter, as only they can move.
bool Shamrock::HasMovesLeft() {
    if (HasFoundationMove()) return true;
    for (int i = 0; i < kFans; ++i) {
        const SolCard* card = GetHand(i)->GetTopCard();
        if (!card) continue;
        for (int j = 0; j < kFans; ++j) {
            const SolHand* onto = GetHand(j);
            // Empty fans are never refilled and full ones take nothing, so just fans of one or two
            // cards can receive.
            if (j != i && onto->Size() > 0 && onto->Size() < kFanCards &&
                AreAdjacent(card, onto->GetTopCard()))
                return true;
        }
    }
    return false;
}

void Shamrock::ApplyOptions() {
    Solitaire_Game::ApplyOptions();
    // The option changes only what an empty foundation takes, so no new deal is needed; a game
    // under way keeps its rule.
    if (IsOverOrUntouched()) SetFoundationEmptyRule();
}

// ---- The record

void Shamrock::WriteSaveRecord(uint8_t* bytes) {
    ShamrockRecord record;
    // The slot mapping covers only cards, so the starting rank is put in the record before it is
    // written out.
    record.nBaseRank = static_cast<int8_t>(GetBaseRank());
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Shamrock::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns,
                             [](const ShamrockRecord& record) { return IsBaseRankSound(record.nBaseRank); });
}

void Shamrock::RestoreSaveRecord(const uint8_t* bytes) {
    ShamrockRecord record;
    // A rejected record returns before the starting rank is touched.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    SetBaseRank(record.nBaseRank);
    FinishRestore();
}
