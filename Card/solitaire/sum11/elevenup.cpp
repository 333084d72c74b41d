/*
 * Gathers clicked cards into a selection and takes it off the table when the ranks make exactly
 * 11. The deal fills the 22 layout slots and then the flip pile, after which StartPlay links
 * covering cards so that IsFree can tell which are open. ClickCard does the main work: it changes
 * m_selected, removes a finished eleven, frees the cards beneath and draws a new flip card if that
 * pile ran empty. GetRoundScore works from the counters built up on the way. These go into the
 * save record; the selection does not.
 */
#include "Card/solitaire/sum11/elevenup.h"

#include <algorithm>
#include <utility>

#include "Card/solitaire/solcoverlinks.h"
#include "Card/solitaire/solitairepictures.h"
#include "Card/solitaire/solstock.h"
#include "Card/solitaire/sum11/elevenuphand.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"
#include "shell/look/soundnumbers.h"

namespace {

constexpr int kType = 49;
constexpr int kBackgroundView = SOL_ARCADE_FIRST_TABLE_VIEW + 4;
constexpr int kElevensUnitsX = 545;
constexpr int kElevensTensX = 531;
constexpr int kReadOutY = 132;
// Must agree with the y values in the slot table, 185 to 335 in steps of 30, since ClickCard works
// out a card's row from them.
constexpr int kTopRowY = 185;
constexpr int kRowStep = 30;
constexpr int kRowPoints[6] = {600, 500, 400, 300, 200, 100};
constexpr int kMostPartners = 4;

std::array<SolSlotRun, 2> SlotRuns(ElevenUpRecord& record) {
    return {{{kElevenFlip, record.anFlip}, {kElevenLayout, record.anLayout}}};
}

// Whether the partners from `from` on, at most `depth` more, bring `sum` to 11, alone or with
// the flip card's rank (0 for none).
bool FindEleven(const int* ranks, int count, int from, int sum, int depth, int flipRank) {
    if (depth == 0) return false;
    // Going on from i + 1 keeps a card from being used twice. With ranks {3, 4} and a sum of 4,
    // the first step gives 7 and the next 7 + 4 = 11; a flip rank of 4 would already complete the
    // 7.
    for (int i = from; i < count; ++i) {
        const int total = sum + ranks[i];
        if (total > 11) continue;
        if (total == 11 || (flipRank > 0 && total + flipRank == 11)) return true;
        if (FindEleven(ranks, count, i + 1, total, depth - 1, flipRank)) return true;
    }
    return false;
}

}  // namespace

ElevenUp::ElevenUp(SolitaireHost& host) : SolCoverArcadeGame(host, kType) {}

ElevenUp::~ElevenUp() = default;

SolHand* ElevenUp::NewPile() {
    return new ElevenUpHand(*this);
}

void ElevenUp::ReadOptions() {
    ClearSelection();
    SolArcadeGame::ReadOptions();
}

void ElevenUp::ResetRoundCounters() {
    m_nElevens = 0;
    m_nStockTurns = 0;
    m_anRowClears.fill(0);
}

void ElevenUp::CreateExtras() {
    ShowBackground(kBackgroundView);
    m_elevensReadout.Create(kElevensUnitsX, kElevensTensX, kReadOutY);
    m_elevensReadout.Show(0);
    if (kivButton* button = GetNewGameButton()) button->SetEnabled(false);
}

SolHand* ElevenUp::GetWastePile() {
    return GetHand(kElevenFlip);
}

bool ElevenUp::IsDealDone(SolHand* pile) {
    return pile->GetId() == kElevenFlip && pile->Size() > 0;
}

int ElevenUp::NextDealPile(int index) {
    // The layout takes its 22 cards first; the next card goes to the flip pile, which IsDealDone
    // takes as the end of the deal.
    return GetHand(kElevenLayout)->Size() == kElevenSlots ? kElevenFlip : kElevenLayout;
}

void ElevenUp::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    LinkDealtCovers(*GetHand(kElevenLayout), GetElevenCovers);
    SolArcadeGame::StartPlay();
}

bool ElevenUp::IsFree(const SolCard* card) const {
    return !card->m_pLeftCover && !card->m_pRightCover;
}

void ElevenUp::PickUpCard(SolCard* card, int x, int y) {
    card->SetDragged(true);
}

void ElevenUp::DropCard(SolCard* card) {
    // Letting go counts as a click wherever the card was dragged to, so ClickCard alone decides
    // what happens to it.
    card->SetDragged(false);
    ClickCard(card);
}

void ElevenUp::ClearSelection() {
    for (SolCard* card : m_selected) card->HideMarker();
    m_selected.clear();
}

int ElevenUp::GetSelectionSum() const {
    int sum = 0;
    for (const SolCard* card : m_selected) sum += card->GetRank();
    return sum;
}

void ElevenUp::ClickCard(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    if (!pile || (pile->GetId() == kElevenLayout && !IsFree(card))) return;
    StartClockOnce();
    const auto selected = std::find(m_selected.begin(), m_selected.end(), card);
    // A card that would take the sum past 11 leaves the selection as it is: with 7 selected, a 5
    // does nothing and a 4 completes the eleven. Queens and kings, at 12 and 13, can't be selected
    // at all.
    if (selected == m_selected.end() && GetSelectionSum() + card->GetRank() <= 11) {
        m_selected.insert(m_selected.begin(), card);
        card->ShowMarker();
    } else if (selected != m_selected.end()) {
        m_selected.erase(selected);
        card->HideMarker();
    }
    if (!m_selected.empty() && GetSelectionSum() == 11) {
        SolHand* layout = GetHand(kElevenLayout);
        // Rows are counted while the cards still have their pile. A card at y 245 gives (245 -
        // 185) / 30 = 2, the third row, worth 400 points; a flip card counts for no row.
        for (SolCard* gone : m_selected) {
            if (gone->GetPile() != layout) continue;
            const int row = (gone->GetY() - kTopRowY) / kRowStep;
            if (row >= 0 && row < 6) m_anRowClears[row]++;
        }
        // The cards that stay drop their links to the departing ones, which is what makes them
        // free. Their dealt links are left alone.
        for (int i = 0; i < layout->Size(); ++i) {
            SolCard* other = layout->GetCard(i);
            for (SolCard* gone : m_selected) {
                if (other->m_pLeftCover == gone) other->m_pLeftCover = nullptr;
                if (other->m_pRightCover == gone) other->m_pRightCover = nullptr;
            }
        }
        // The selection is emptied before the cards go, so that nothing called from here on finds
        // a removed card in it. The clear() gives the moved-from vector a known state.
        const std::vector<SolCard*> removed = std::move(m_selected);
        m_selected.clear();
        for (SolCard* gone : removed) {
            gone->GetPile()->RemoveCard(gone);
            gone->SetPile(nullptr);
            gone->SetOwner(-1);
            gone->Hide();
            gone->HideMarker();
        }
        SolStock* stock = GetStock();
        // An eleven that used up the flip pile gets a new flip card at once, as long as the stock
        // lasts.
        if (GetHand(kElevenFlip)->Size() == 0 && stock && stock->GetCount() > 0) {
            stock->DrawCards();
            stock->Refresh();
        }
        PlaySound(sounds::kEleven);
        m_nElevens++;
        if (layout->Size() == 0) {
            PlaySound(sounds::kLayoutCleared);
            EndArcadeRound(false);
        }
    }
    CheckGameOver();
}

void ElevenUp::CheckGameOver() {
    ShowPlayableCards();
    ShowArcadeScore();
    m_elevensReadout.Show(m_nElevens);
}

int ElevenUp::GetRoundScore() {
    // The result can be negative: one stock turn and no eleven gives -200. Three elevens, two
    // turns and one card each from the top and bottom rows give 4,500 - 400 + 600 + 100 = 4,800
    // while the layout still holds cards.
    int score = 1500 * m_nElevens - 200 * m_nStockTurns;
    for (int row = 0; row < 6; ++row) score += kRowPoints[row] * m_anRowClears[row];
    if (SolHand* layout = GetHand(kElevenLayout); layout && layout->Size() == 0) score += 10000;
    return score;
}

bool ElevenUp::CanDragCard(SolCard* card) {
    SolHand* pile = card ? card->GetPile() : nullptr;
    SolHand* layout = GetHand(kElevenLayout);
    if (!pile || !layout || (pile == layout && !IsFree(card))) return false;
    SolCard* flip = GetHand(kElevenFlip)->GetTopCard();
    if (flip == card) flip = nullptr;
    if (flip && card->GetRank() + flip->GetRank() == 11) return true;
    std::array<int, kElevenSlots> ranks{};
    int count = 0;
    for (int i = 0; i < layout->Size(); ++i) {
        SolCard* other = layout->GetCard(i);
        if (other != card && IsFree(other)) ranks[count++] = other->GetRank();
    }
    // The flip card may join up to four free partners: a 2 passes with a free 6 and a 3 on the
    // flip pile, since 2 + 6 + 3 = 11.
    return FindEleven(ranks.data(), count, 0, card->GetRank(), kMostPartners, flip ? flip->GetRank() : 0);
}

// ---- The record

void ElevenUp::WriteSaveRecord(uint8_t* bytes) {
    ElevenUpRecord record;
    record.nElevens = m_nElevens;
    record.nStockTurns = m_nStockTurns;
    record.anRowClears = m_anRowClears;
    WriteCoverRecord(bytes, record, SlotRuns);
}

bool ElevenUp::IsSaveRecordSound(const uint8_t* bytes) {
    // A full layout sends the turned card back under the stock, so the stock turns for as long
    // as the clock runs: its count is bounded only where 200 a turn stays far inside the score.
    constexpr int32_t kMostStockTurns = 1 << 20;
    // At the limit of 1,048,576 turns the cost is 209,715,200 points, about a tenth of what an
    // int32 holds.
    return IsCoverRecordSound(bytes, SlotRuns, [](const ElevenUpRecord& record) {
        bool sound =
            IsCountSound(record.nElevens) && record.nStockTurns >= 0 && record.nStockTurns <= kMostStockTurns;
        for (int32_t count : record.anRowClears) sound = sound && IsCountSound(count);
        return sound;
    });
}

void ElevenUp::RestoreSaveRecord(const uint8_t* bytes) {
    ElevenUpRecord record;
    if (!RestoreCoverRecord(bytes, record, SlotRuns)) return;
    // Each layout card at its slot's priority.
    SolHand* layout = GetHand(kElevenLayout);
    for (int i = 0; i < layout->Size(); ++i)
        if (const int slot = FindElevenSlot(layout->GetCard(i)->GetX(), layout->GetCard(i)->GetY());
            slot >= 0)
            layout->GetCard(i)->SetPriority(slot + 6);
    m_nElevens = record.nElevens;
    m_nStockTurns = record.nStockTurns;
    m_anRowClears = record.anRowClears;
    FinishCoverRestore(record);
}
