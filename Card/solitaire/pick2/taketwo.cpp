/*
 * Runs the matching game: a press or drop ends in ClickCard, which lets the pairing object pick or
 * match cards, counts the match, unlinks and removes both cards, refills an empty flip pile and
 * then refreshes score and end state. Whether a layout card is free depends only on its two cover
 * pointers, so they must be linked after the deal and cleared on each removal. The two counters
 * feed the round score and travel with the save record.
 */
#include "Card/solitaire/pick2/taketwo.h"

#include "Card/solitaire/pick2/taketwohand.h"
#include "Card/solitaire/solcoverlinks.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kType = 48;
constexpr int kBackgroundView = SOL_ARCADE_FIRST_TABLE_VIEW + 3;
constexpr int kReadOutY = 132;

// Ranks wrap around, so 13 and 1 are neighbours just as 1 and 2 are; equal ranks are not.
bool AreNeighbours(int a, int b) {
    return a == b + 1 || b == a + 1 || (a == 13 && b == 1) || (a == 1 && b == 13);
}

// Must accept exactly what MatchCards counts: a match taken by the pairing but refused there would
// leave both cards on the table.
bool Match(const SolCard* a, const SolCard* b) {
    return a->GetRank() == b->GetRank() || AreNeighbours(a->GetRank(), b->GetRank());
}

const SolPairRules kMatchRules = {&Match, nullptr};

// The runs refer to arrays inside the given record, so they are valid only as long as it lives.
std::array<SolSlotRun, 2> SlotRuns(TakeTwoRecord& record) {
    return {{{kTakeTwoFlip, record.anFlip}, {kTakeTwoLayout, record.anLayout}}};
}

}  // namespace

TakeTwo::TakeTwo(SolitaireHost& host) : SolCoverArcadeGame(host, kType), m_pairing(*this, kMatchRules) {}

TakeTwo::~TakeTwo() {
    m_pairing.DeleteMarker();
}

SolHand* TakeTwo::NewPile() {
    return new TakeTwoHand(*this);
}

void TakeTwo::ResetRoundCounters() {
    m_nPairs = 0;
    m_nSequences = 0;
}

void TakeTwo::CreateExtras() {
    m_pairing.CreateMarker();
    ShowBackground(kBackgroundView);
    m_sequencesReadout.Create(432, 418, kReadOutY);
    m_pairsReadout.Create(545, 531, kReadOutY);
    m_sequencesReadout.Show(0);
    m_pairsReadout.Show(0);
    if (kivButton* button = GetNewGameButton()) button->SetEnabled(false);
}

SolHand* TakeTwo::GetWastePile() {
    return GetHand(kTakeTwoFlip);
}

bool TakeTwo::IsDealDone(SolHand* pile) {
    return pile->GetId() == kTakeTwoFlip && pile->Size() > 0;
}

int TakeTwo::NextDealPile(int index) {
    // The layout fills to 33 first, then one card goes to the flip pile and ends the deal: 34
    // dealt, 18 left for the stock.
    return GetHand(kTakeTwoLayout)->Size() == kTakeTwoSlots ? kTakeTwoFlip : kTakeTwoLayout;
}

void TakeTwo::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    // Links wait for the full layout because a slot's covers lie in later slots, which are still
    // empty during the deal.
    LinkDealtCovers(*GetHand(kTakeTwoLayout), GetTakeTwoCovers);
    SolArcadeGame::StartPlay();
}

void TakeTwo::PickUpCard(SolCard* card, int x, int y) {
    SolPairing::Press(card);
}

void TakeTwo::DropCard(SolCard* card) {
    card->SetDragged(false);
    ClickCard(card);
}

bool TakeTwo::MatchCards(const SolCard* first, const SolCard* second) {
    if (first->GetRank() == second->GetRank()) {
        m_nPairs++;
        PlaySound(sounds::kPair);
        return true;
    }
    if (AreNeighbours(first->GetRank(), second->GetRank())) {
        m_nSequences++;
        PlaySound(sounds::kSequence);
        return true;
    }
    return false;
}

void TakeTwo::ClickCard(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    SolHand* layout = GetHand(kTakeTwoLayout);
    // A covered layout card is ignored before the clock starts, so a useless click costs no time.
    if (!pile || (pile == layout && !IsFree(card))) return;
    StartClockOnce();
    // Kept from before Click, since the pairing may change the selection and the count needs both
    // cards.
    SolCard* selected = m_pSelectedCard;
    const std::vector<SolCard*> removed = m_pairing.Click(card);
    if (removed.size() == 2 && MatchCards(selected, card)) {
        // Must run before the removal below, which clears each card's pile and would make the
        // layout test fail. Only the live links are cut.
        for (int i = 0; i < layout->Size(); ++i) {
            SolCard* other = layout->GetCard(i);
            for (SolCard* gone : removed) {
                if (gone->GetPile() != layout) continue;
                if (other->m_pLeftCover == gone) other->m_pLeftCover = nullptr;
                if (other->m_pRightCover == gone) other->m_pRightCover = nullptr;
            }
        }
        for (SolCard* gone : removed) {
            gone->GetPile()->RemoveCard(gone);
            gone->SetPile(nullptr);
            gone->SetOwner(-1);
            gone->Hide();
        }
    }
    SolStock* stock = GetStock();
    // Tested on every accepted click, not just after a match, so the flip pile is refilled
    // whenever it is empty and the stock still has cards.
    if (GetHand(kTakeTwoFlip)->Size() == 0 && stock && stock->GetCount() > 0) {
        stock->DrawCards();
        stock->Refresh();
    }
    CheckGameOver();
}

void TakeTwo::CheckGameOver() {
    ShowArcadeScore();
    m_pairsReadout.Show(m_nPairs);
    m_sequencesReadout.Show(m_nSequences);
    // The round-over test keeps the sound and the end of the round from being triggered twice for
    // one cleared layout.
    if (GetHand(kTakeTwoLayout)->Size() == 0 && !IsRoundOver()) {
        PlaySound(sounds::kLayoutCleared);
        EndArcadeRound(false);
    }
    ShowPlayableCards();
}

int TakeTwo::GetRoundScore() {
    SolHand* layout = GetHand(kTakeTwoLayout);
    // Ten pairs and twelve sequences give 30,000 + 6,000, and 46,000 with the layout empty.
    return 3000 * m_nPairs + 500 * m_nSequences + (layout && layout->Size() == 0 ? 10000 : 0);
}

bool TakeTwo::CanDragCard(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    SolHand* layout = GetHand(kTakeTwoLayout);
    if (!pile || !layout || (pile == layout && !IsFree(card))) return false;
    for (int i = 0; i < layout->Size(); ++i) {
        SolCard* other = layout->GetCard(i);
        if (other != card && IsFree(other) && Match(card, other)) return true;
    }
    // The flip card is compared last and never with itself; when it is the card asked about, only
    // the free layout cards can match it.
    SolCard* flip = GetHand(kTakeTwoFlip)->GetTopCard();
    return flip && flip != card && Match(card, flip);
}

// ---- The record

void TakeTwo::WriteSaveRecord(uint8_t* bytes) {
    TakeTwoRecord record;
    record.nPairs = m_nPairs;
    record.nSequences = m_nSequences;
    WriteCoverRecord(bytes, record, SlotRuns);
}

bool TakeTwo::IsSaveRecordSound(const uint8_t* bytes) {
    return IsCoverRecordSound(bytes, SlotRuns, [](const TakeTwoRecord& record) {
        return IsCountSound(record.nPairs) && IsCountSound(record.nSequences);
    });
}

void TakeTwo::RestoreSaveRecord(const uint8_t* bytes) {
    TakeTwoRecord record;
    // A failed restore returns here, leaving both counters as they were.
    if (!RestoreCoverRecord(bytes, record, SlotRuns)) return;
    // Each layout card at its slot's priority.
    SolHand* layout = GetHand(kTakeTwoLayout);
    // Priority follows the slot, from 6 for slot 0 to 38 for slot 32, so lower rows lie over the
    // rows they cover. A card at no slot keeps its priority.
    for (int i = 0; i < layout->Size(); ++i)
        if (const int slot = FindTakeTwoSlot(layout->GetCard(i)->GetX(), layout->GetCard(i)->GetY());
            slot >= 0)
            layout->GetCard(i)->SetPriority(slot + 6);
    m_nPairs = record.nPairs;
    m_nSequences = record.nSequences;
    FinishCoverRestore(record);
}
