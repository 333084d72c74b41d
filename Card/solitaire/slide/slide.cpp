/*
 * Plays a grid of four rows of six, into which the one turned-up card goes by a drop, a double
 * click or a row button that slides the row along. On each path the card joins the grid first and
 * then leaves the turn-up pile, whose RemoveCard draws the next stock card; CheckMatches then
 * lifts three of a rank standing together in a column to the match piles. m_bGroupMove is held for
 * the whole move, and the deck's move counter steps once the cards have settled. The score is read
 * from the match piles, and the game ends when stock and turn-up pile are empty.
 */
#include "Card/solitaire/slide/slide.h"

#include "Card/solitaire/slide/sliderecord.h"
#include "Card/solitaire/solcard.h"
#include "Card/solitaire/sollayout.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kType = 30;
constexpr int kCells = 24;
constexpr int kRowLength = 6;
constexpr int kTurnUp = 24;
constexpr int kSlidOff = 25;
constexpr int kFirstMatch = 26;
constexpr int kMatchPiles = 5;
// Four cards of a rank give at most one set of three, so thirteen ranks give at most thirteen
// sets.
constexpr int kMaxSets = 13;
constexpr int kWinningScore = 300;

constexpr int kColumnXs[6] = {38, 117, 197, 277, 357, 437};
constexpr int kRowYs[4] = {6, 118, 230, 341};
constexpr int kMatchYs[5] = {11, 31, 51, 71, 91};

// The record's card slots in restore order: cells, match piles, slid-off pile, turned card.
std::array<SolSlotRun, 31> SlotRuns(SlideRecord& record) {
    std::array<SolSlotRun, 31> runs{};
    for (int c = 0; c < kCells; ++c) runs[c] = {c, record.anCells[c]};
    for (int m = 0; m < kMatchPiles; ++m) runs[kCells + m] = {kFirstMatch + m, record.anMatches[m]};
    runs[29] = {kSlidOff, record.anSlidOff};
    runs[30] = {kTurnUp, record.anTurnUp};
    return runs;
}

}  // namespace

// ---- The row buttons

SlideButton::SlideButton(Slide& game, int direction, int row)
    : m_game(game), m_nDirection(direction), m_nRow(row) {
    SetAcceptsDoubleClicks(false);
}

void SlideButton::Click() {
    // A click is ignored while another move is still running, or when there is no card to push in.
    if (m_game.m_bGroupMove || m_game.GetHand(kTurnUp)->Size() == 0) return;
    m_game.ShiftCards(m_nDirection, m_nRow);
}

// ---- The game

Slide::Slide(SolitaireHost& host) : SolVariant(host, kType) {}

// The game owns the buttons CreateExtras made; an entry is null if its button was never made.
Slide::~Slide() {
    for (SlideButton*& button : m_apSlideButtons) {
        if (button) button->Hide();
        delete button;
        button = nullptr;
    }
}

SolHand* Slide::NewPile() {
    return new SlideHand(*this);
}

void Slide::ReadOptions() {
    m_bAllSlides = GetOption(0) ? 1 : 0;
    m_nDrawCount = 1;
    // The 24 cells take the rest of the 52 cards.
    m_nStockCount = 28;
}

void Slide::CreateExtras() {
    // Buttons 0 to 3 stand left of their rows and push right; 4 to 7 stand right and push left.
    // Button 6 is row 2 from the right, beside cell 2 * 6 + 5 = 17, at x 437 + 75 = 512. Buttons
    // already made are kept.
    for (int i = 0; i < 8; ++i) {
        if (m_apSlideButtons[i]) continue;
        const int direction = i < 4 ? 0 : 1;
        const int row = i % 4;
        const SolHand* cell = GetHand(row * kRowLength + (direction == 0 ? 0 : kRowLength - 1));
        const int x = direction == 0 ? cell->m_nBaseX - 25 : cell->m_nBaseX + 75;
        auto* button = new SlideButton(*this, direction, row);
        button->InitView(kSlideButtonView, x, cell->m_nBaseY - 2, 1, -1);
        button->SetStateCels(direction, direction, direction, direction);
        button->Show();
        m_apSlideButtons[i] = button;
    }
}

void Slide::AfterDeal() {
    if (kivButton* button = GetNewGameButton()) button->SetPosition(700, 547);
    if (kivButton* button = GetUndoButton()) button->SetPosition(700, 517);
}

// The cells are dealt in number order, so a card in cell 23 means the grid is full.
bool Slide::IsDealDone(SolHand*) {
    return GetHand(kCells - 1)->Size() > 0;
}

int Slide::NextDealPile(int index) {
    return index + 1 < kCells ? index + 1 : 0;
}

void Slide::StartPlay() {
    // While this is set, CheckMatches lifts sets that the deal itself made without stepping the
    // move counter.
    m_bDealing = true;
    SolHand* turnUp = GetHand(kTurnUp);
    if (SolStock* stock = GetStock()) stock->DrawCards();
    if (SolCard* card = turnUp->GetTopCard()) {
        card->SetPosition(turnUp->GetNextX(), turnUp->GetNextY());
        card->ShowFace();
        card->Show();
    }
    CheckMatches();
    m_bDealing = false;
    if (SolStock* stock = GetStock()) stock->Refresh();
    RecordTime(true);
}

// Moves only the top card and does nothing for an empty pile, so callers can run over gaps. The
// new pile takes the card before the old one lets it go.
void Slide::MoveCard(int from, int to) {
    SolHand* source = GetHand(from);
    SolCard* card = source->GetTopCard();
    if (!card) return;
    GetHand(to)->AddCard(card);
    source->RemoveCard(card);
}

// Decides where a card pushed out of its row ends up: on the slid-off pile for good, or, if it has
// a partner and the option does not send all cards off, back through the stock.
void Slide::PushOff(SolCard* card, bool partner) {
    SolHand* turnUp = GetHand(kTurnUp);
    SolStock* stock = GetStock();
    if (m_bAllSlides || !partner || !stock) {
        GetHand(kSlidOff)->AddCard(card);
        card->ShowFace();
        card->Show();
        return;
    }
    // Back under the stock, to be turned after every other stock card; with the stock and the
    // turn-up pile empty it is turned at once: one recorded move from the row to the turn-up
    // pile, so one undo puts it back.
    if (turnUp->Size() == 0 && stock->GetCount() == 0) {
        turnUp->AddCard(card);
        card->ShowFace();
        card->Show();
        return;
    }
    // Recorded first, while the card still has the cell as its owner; the next lines wipe that.
    card->PushMove();
    card->SetOwner(-1);
    card->SetPile(nullptr);
    card->SetPlaced(false);
    Solitaire_Deck& deck = *GetDeck();
    deck.Delete(card);
    deck.AddToFront(card);
    deck.SetDealIndex(deck.Size() - 1);
    // The count grows with the card put back, so that it will be drawn too.
    stock->SetCount(stock->GetCount() + 1);
    stock->Refresh();
}

void Slide::ShiftCards(int direction, int row) {
    SolHand* turnUp = GetHand(kTurnUp);
    SolCard* turned = turnUp->GetTopCard();
    if (!turned || row < 0 || row > 3) return;
    m_bGroupMove = true;
    // For row 1 pushed right, entry is 6, exit is 11 and step is 1; pushed left, entry is 11, exit
    // is 6 and step is -1.
    const int step = direction == 0 ? 1 : -1;
    const int entry = row * kRowLength + (direction == 0 ? 0 : kRowLength - 1);
    const int exit = row * kRowLength + (direction == 0 ? kRowLength - 1 : 0);
    // Finds the gap nearest the entry. The far cell is left out, as a gap there is handled with
    // the full row below.
    int gap = -1;
    for (int k = 0; k < kRowLength - 1 && gap < 0; ++k)
        if (GetHand(entry + step * k)->Size() == 0) gap = entry + step * k;
    SolCard* pushed = nullptr;
    bool partner = false;
    if (gap >= 0) {
        // Starts next to the gap and works back, so each card moves into a cell just emptied. With
        // entry 6 and a gap at 8, 7 goes to 8 and 6 to 7, while cells 9 to 11 stay put.
        for (int cell = gap - step; cell != entry - step; cell -= step) MoveCard(cell, cell + step);
    } else {
        // A full row pushes its far card off (the card keeps the cell as its owner until it
        // lands); a row whose only gap is the far cell moves into it.
        pushed = GetHand(exit)->GetTopCard();
        if (pushed) {
            // A partner is a card of the same rank among the other five in the row or the turned
            // card coming in.
            partner = pushed->GetRank() == turned->GetRank();
            for (int k = 0; k < kRowLength - 1; ++k)
                if (const SolCard* card = GetHand(entry + step * k)->GetTopCard())
                    partner = partner || card->GetRank() == pushed->GetRank();
            // The far cell must be empty before the row moves up into it.
            GetHand(exit)->RemoveCard(pushed);
            pushed->Hide();
        }
        for (int cell = exit - step; cell != entry - step; cell -= step) MoveCard(cell, cell + step);
    }
    GetHand(entry)->AddCard(turned);
    // This draws the next stock card. PushOff has to come after it, because it tests whether the
    // stock and turn-up pile are empty once that draw is done.
    turnUp->RemoveCard(turned);
    if (pushed) PushOff(pushed, partner);
    m_host.EnableUndoItem(true);
    EnableUndoButton(true);
    // Stepped before CheckMatches, so the sets it lifts fall under the next count, which it then
    // closes itself.
    GetDeck()->m_nMoveCounter++;
    CheckMatches();
    m_bGroupMove = false;
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

void Slide::OnCardUndo(SolCard* card) {
    // ShiftCards hides a pushed card, and one put back under the stock stays hidden, so it must be
    // shown again.
    card->Show();
}

bool Slide::CheckMatches() {
    // Callers may already be inside a group move, so the flag is put back as found, not cleared.
    const bool group = m_bGroupMove;
    m_bGroupMove = true;
    bool made = false;
    for (int column = 0; column < kRowLength; ++column)
        for (int top = column; top <= column + kRowLength; top += kRowLength) {
            SolCard* cards[3] = {};
            for (int i = 0; i < 3; ++i) cards[i] = GetHand(top + kRowLength * i)->GetTopCard();
            if (!cards[0] || !cards[1] || !cards[2] || cards[1]->GetRank() != cards[0]->GetRank() ||
                cards[2]->GetRank() != cards[0]->GetRank())
                continue;
            SolHand* match = nullptr;
            for (int m = kFirstMatch; m < kFirstMatch + kMatchPiles && !match; ++m)
                if (GetHand(m)->Size() < 9) match = GetHand(m);
            if (!match) continue;
            for (int i = 0; i < 3; ++i) MoveCard(top + kRowLength * i, match->GetId());
            made = true;
        }
    m_bGroupMove = group;
    if (made && !m_bDealing) GetDeck()->m_nMoveCounter++;
    return made;
}

void Slide::DropCard(SolCard* card) {
    card->SetDragged(false);
    if (m_bMoveUnderWay) {
        m_bGroupMove = true;
        // Read before the drop, since a successful one gives the card a new pile.
        SolHand* source = card->GetPile();
        if (FindDropTarget(card)) {
            // Taking the card off the turn-up pile draws the next one, before the counter steps,
            // so both belong to the same move.
            if (source) source->RemoveCard(card);
            GetDeck()->m_nMoveCounter++;
            CheckMatches();
        } else {
            // No pile took the card, so it goes back to the place and depth it had before the
            // drag.
            card->SetPosition(card->GetDragX(), card->GetDragY());
            card->SetPriority(card->GetDragPriority());
            if (source) source->Relay(-1);
        }
        m_bGroupMove = false;
        m_bMoveUnderWay = false;
    }
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 5);
}

// The double click's move: one undo takes back the card and the card turned after it, as a
// drop does.
void Slide::FinishMove() {
    if (m_pPendingCard && m_pPendingPile) {
        m_bGroupMove = true;
        SolCard* card = m_pPendingCard;
        SolHand* source = card->GetPile();
        m_pPendingPile->AddCard(card);
        if (source) source->RemoveCard(card);
        GetDeck()->m_nMoveCounter++;
        CheckMatches();
        m_bGroupMove = false;
    }
    // Cleared even when nothing was pending, so no stale card or pile is left for the next double
    // click.
    m_bMoveUnderWay = false;
    m_pPendingCard = nullptr;
    m_pPendingPile = nullptr;
    m_host.SetRoomScriptState(SOL_STATE_PLAY, 0);
}

bool Slide::HasMovesLeft() {
    const SolStock* stock = GetStock();
    // Any card still to be placed counts as a move; the grid is not looked at.
    return (stock && stock->GetCount() > 0) || GetHand(kTurnUp)->Size() > 0;
}

int Slide::GetScore() {
    int sets = 0, score = 0;
    for (int m = kFirstMatch; m < kFirstMatch + kMatchPiles; ++m) {
        SolHand* match = GetHand(m);
        // Each set shares one rank, so its first card stands for all three. The nth set counts n
        // times its rank: fives first and kings second give 1 * 5 + 2 * 13 = 31.
        for (int c = 0; c < match->Size(); c += 3) {
            sets = std::min(sets + 1, kMaxSets);
            score += sets * match->GetCard(c)->GetRank();
        }
    }
    return score;
}

bool Slide::IsWon() {
    // Also refreshes the stored score, so a call has an effect even when the answer is no.
    m_nScore = GetScore();
    return !HasMovesLeft() && m_nScore >= kWinningScore;
}

// ---- The record

int Slide::GetSaveRecordSize() {
    return kSlideRecordSize;
}

void Slide::WriteSaveRecord(uint8_t* bytes) {
    SlideRecord record;
    WriteSlotRecord(bytes, record, SlotRuns);
}

bool Slide::IsSaveRecordSound(const uint8_t* bytes) {
    return IsSlotRecordSound(bytes, SlotRuns);
}

void Slide::RestoreSaveRecord(const uint8_t* bytes) {
    SlideRecord record;
    // A rejected record returns before the options are read again.
    if (!RestoreSlotRecord(bytes, record, SlotRuns)) return;
    RereadOptions();
    FinishRestore();
}

// ---- The pile

namespace {

// Row 2 covers cells 12 to 17 at y 230. The x table is read from the row's first cell, so all four
// rows share it.
constexpr SolPileLayout GridRow(int row) {
    return {.nFirst = row * kRowLength,
            .nLast = row * kRowLength + kRowLength - 1,
            .nKind = SOL_TABLEAU,
            .nHomeY = kRowYs[row],
            .pHomeXs = kColumnXs,
            .nDirection = 0,
            .bSpread = false,
            .nMaxCards = 1,
            .nBuildRule = 10,
            .nEmptyRule = 4,
            .nLock = 2,
            .nFaceUp = 1,
            .bOutline = true};
}

constexpr std::array<SolPileLayout, 7> kLayout = {{
    GridRow(0),
    GridRow(1),
    GridRow(2),
    GridRow(3),
    {.nFirst = kTurnUp,
     .nLast = kTurnUp,
     .nKind = SOL_FLIP,
     .nHomeX = 615,
     .nHomeY = 213,
     .nDirection = 0,
     .bSpread = false,
     .nMaxCards = 1,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .bOutline = true},
    {.nFirst = kSlidOff,
     .nLast = kSlidOff,
     .nKind = SOL_WASTE,
     .nHomeX = 10,
     .nHomeY = 460,
     .nDirection = 1,
     .nMaxCards = 52,
     .nBuildRule = 10,
     .nEmptyRule = 4,
     .nLock = 2},
    {.nFirst = kFirstMatch,
     .nLast = kFirstMatch + kMatchPiles - 1,
     .nKind = SOL_FOUNDATION,
     .nHomeX = 555,
     .pHomeYs = kMatchYs,
     .nDirection = 1,
     .nMaxCards = 9,
     .nLock = 2},
}};

constexpr int kFanStepDown = 17;
constexpr int kFanStepRight = 20;

}  // namespace

void SlideHand::Layout(int index) {
    ApplyPileLayout(*this, index, kLayout);
}

// Only an empty grid cell takes a card by hand, and only from the turn-up pile, so cards in the
// grid cannot be dragged elsewhere. Slides and matches call AddCard without asking here.
bool SlideHand::CanAccept(SolCard* card) {
    const SolHand* source = card ? card->GetPile() : nullptr;
    return GetKind() == SOL_TABLEAU && Size() == 0 && source && source->GetKind() == SOL_FLIP;
}

void SlideHand::RemoveCard(SolCard* card) {
    // The base removal comes first so that the turn-up pile, which holds one card, is empty when
    // the next is drawn. During an undo nothing is drawn, or an extra card would leave the stock.
    SolHand::RemoveCard(card);
    if (m_game.m_bUndoing || GetKind() != SOL_FLIP) return;
    if (SolStock* stock = m_game.GetStock()) stock->DrawCards();
}

// A pile running right, such as a match pile, gains 20 in x for each card; RetreatFan takes back
// the same amount.
void SlideHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

void SlideHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}

int SlideHand::GetTopPriority() {
    // Match piles stand only 20 apart in y and overlap, so each must lie wholly above the one
    // before. Ten per pile number is enough for nine cards: pile 26 adds 260 and pile 27 adds 270.
    return SolHand::GetTopPriority() + (GetKind() == SOL_FOUNDATION ? 10 * GetId() : 0);
}
