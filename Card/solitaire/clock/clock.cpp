/*
 * Runs a game of Clock on top of the shared solitaire code: it steers the deal round the dial,
 * takes finished cards out of play and saves or restores the table. CheckGameOver first clears the
 * finished cards, each raising m_nScore, and then lets the base class judge the game. The score
 * therefore doubles as the count of cards out of play, and 48 of them win. Pile indexes carry
 * meaning throughout, since hour pile h collects rank h + 1.
 */
#include "Card/solitaire/clock/clock.h"

#include <array>

#include "Card/solitaire/clock/clockhand.h"
#include "Card/solitaire/clocksearchstate.h"
#include "Card/solitaire/solstock.h"
#include "kivlib/kivbutton.h"
#include "kivlib/kivview.h"

namespace {

// The dial's top-left corner: it lies centred behind the hour piles.
constexpr int kClockFaceX = 132;
constexpr int kClockFaceY = 10;

// The record's card slots in restore order: hour piles, kings, current card.
std::array<SolSlotRun, 14> SlotRuns(ClockRecord& record) {
    std::array<SolSlotRun, 14> runs{};
    for (int h = 0; h < kClockHours; ++h) runs[h] = {h, record.anHours[h]};
    runs[12] = {kClockKings, record.anKings};
    runs[13] = {kClockCurrent, record.anCurrent};
    return runs;
}

}  // namespace

Clock::~Clock() {
    if (m_pClockFace) m_pClockFace->Hide();
    delete m_pClockFace;
    m_pClockFace = nullptr;
}

SolHand* Clock::NewPile() {
    return new ClockHand(*this);
}

void Clock::ReadOptions() {
    m_nDrawCount = 1;
    // Twelve piles of four take 48 cards and the current card one more, which leaves these three.
    m_nStockCount = 3;
    m_bWinnableOnly = GetOption(0) ? 1 : 0;
    if (GetUndoButton()) GetUndoButton()->Hide();
}

void Clock::CreateExtras() {
    if (!m_pClockFace) {
        m_pClockFace = new kivView;
        m_pClockFace->InitView(kClockFacePicture, kClockFaceX, kClockFaceY, 1, -1);
    }
    m_pClockFace->Show();
}

void Clock::AfterDeal() {
    if (GetNewGameButton()) GetNewGameButton()->SetPosition(700, 547);
}

// The kings' pile has the waste kind, so both kinds are tried and a king finds its place too. The
// answer is -1 when no pile accepts the card.
int Clock::FindTableauFor(SolCard* card) {
    for (int i = 0; i < GetPileCount(); ++i) {
        SolHand* pile = GetHand(i);
        if (pile && (pile->GetKind() == SOL_TABLEAU || pile->GetKind() == SOL_WASTE) && pile->CanAccept(card))
            return i;
    }
    return -1;
}

SolHand* Clock::GetWastePile() {
    return GetHand(kClockCurrent);
}

bool Clock::IsDealDone(SolHand* pile) {
    return pile->GetId() == kClockCurrent;
}

int Clock::NextDealPile(int index) {
    if (index != kClockHours - 1) return index + 1;
    // The deal circles piles 0 to 11 until the last one holds four cards, then jumps over the
    // kings' pile to the current card, where IsDealDone ends it.
    return GetHand(index)->Size() > 3 ? kClockCurrent : 0;
}

void Clock::StartPlay() {
    RecordTime(true);
    if (GetStock()) GetStock()->Refresh();
}

int Clock::TakeOutFinishedCards() {
    int taken = 0;
    for (bool found = true; found;) {
        found = false;
        // Each removal restarts the scan at pile 0, and the outer loop ends only after a full pass
        // finds nothing. A run of own-rank cards on one pile thus leaves in a single call.
        for (int h = 0; h < kClockHours && !found; ++h) {
            SolHand* pile = GetHand(h);
            SolCard* top = pile->GetTopCard();
            if (!top || !top->IsFaceUp() || top->GetRank() != h + 1) continue;
            top->PushMove();
            pile->SolHand::RemoveCard(top);
            top->Hide();
            top->SetPile(nullptr);
            m_nScore++;
            ++taken;
            found = true;
        }
    }
    return taken;
}

void Clock::CheckGameOver() {
    TakeOutFinishedCards();
    Solitaire_Game::CheckGameOver();
}

bool Clock::HasMovesLeft() {
    SolHand* kings = GetHand(kClockKings);
    return kings && kings->Size() < 4;
}

void Clock::ApplyOptions() {
    // The old setting is kept for comparison after the base call. A change deals anew only when no
    // game in progress would be thrown away.
    const uint8_t winnable = m_bWinnableOnly;
    Solitaire_Game::ApplyOptions();
    if (IsOverOrUntouched() && winnable != m_bWinnableOnly) StartNewDeal();
}

SolitaireSearchState* Clock::NewSearchState() {
    return new ClockSearchState(this);
}

void Clock::ApplySearchDeal(SolitaireSearchState* state) {
    auto* model = dynamic_cast<ClockSearchState*>(state);
    if (!model) return;
    GetDeck()->Shuffle();
    CopySearchDealToDeck(model->state.deal, *GetDeck());
}

// ---- The record

void Clock::WriteSaveRecord(uint8_t* bytes) {
    ClockRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Clock::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Clock::RestoreSaveRecord(const uint8_t* bytes) {
    if (!TakesRecord(bytes)) return;
    ClockRecord record = ReadSolRecord<ClockRecord>(bytes);
    const std::array<SolSlotRun, 14> runs = SlotRuns(record);
    // The cards out of play lie in no pile and stay hidden where they left it.
    Solitaire_Game::RestoreSaveRecord(bytes);
    ReadCardRecord(record.anCommon);
    // Marks the refill as dealing, because ClockHand::AddCard would otherwise answer each restored
    // king by drawing from the stock.
    m_bDealing = true;
    for (const SolSlotRun& run : runs)
        for (int8_t slot : run.slots)
            if (slot != -1) GetHand(run.nPile)->AddCard(GetDeck()->GetCard(slot));
    m_bDealing = false;
    for (int i = 0; i < kClockPiles; ++i) {
        // Set after the cards are back, so the saved positions stand whatever adding the cards did
        // to them.
        GetHand(i)->SetNextX(record.anNextX[i]);
        GetHand(i)->SetNextY(record.anNextY[i]);
    }
    FinishRestore();
}
