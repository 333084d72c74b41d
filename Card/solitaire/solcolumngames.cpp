/*
 * Supplies the column games with their fan steps, run scoring, move search and clearing of
 * finished columns. In SolSpiderGame the win test does the clearing: IsWon first takes finished
 * columns off, then looks for cards left. Each cleared card is a marked move of its own, and
 * SolSuitClearing::Undo follows those marks back to the move that completed the column. The
 * stock's target column comes from a counter that GetWastePile advances while the stock is busy.
 */
#include "Card/solitaire/solcolumngames.h"

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kFanStepDown = 17;
constexpr int kFanStepRight = 20;
constexpr int kSuitCards = 13;

// Whether the deck's newest move took a card off the table with a finished column.
bool NewestMoveClears(Solitaire_Game& game) {
    Solitaire_Deck& deck = *game.GetDeck();
    // The counter holds the number of the next move, so the newest one is one less. Cards whose
    // last move is older do not match.
    const int last = deck.m_nMoveCounter - 1;
    for (int i = 0; i < deck.Size(); ++i) {
        const SolMoveEntry& move = deck.GetCard(i)->GetNewestMove();
        if (move.nMove == last && move.bSuitRemoval) return true;
    }
    return false;
}

}  // namespace

void SolColumnHand::AddCard(SolCard* card) {
    // Read before the base class adds the card, while it still has no pile. Dealing and undo also
    // add cards without a pile, and these must not start the end-of-move test.
    const bool fromStock = card && !card->GetPile() && !m_game.m_bDealing && !m_game.m_bUndoing;
    SolHand::AddCard(card);
    if (fromStock) m_game.GetHost().SetRoomScriptState(SOL_STATE_PLAY, 0);
}

void SolColumnHand::AdvanceFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() + kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() + kFanStepRight);
}

// Must take back exactly what AdvanceFan adds, or the next card lands out of step.
void SolColumnHand::RetreatFan() {
    if (GetDirection() == 0) SetNextY(GetNextY() - kFanStepDown);
    if (GetDirection() == 1) SetNextX(GetNextX() - kFanStepRight);
}

bool HasGroupMove(std::span<SolHand* const> columns, int limit, const SolGroupFit& fits) {
    for (SolHand* onto : columns) {
        SolCard* top = onto->GetTopCard();
        // An empty column is no target here; HasSpiderMove accepts one before it searches.
        if (!top) continue;
        for (SolHand* from : columns) {
            if (from == onto) continue;
            // Moving k + 1 cards onto n makes k + 1 + n, so the test allows at most `limit`. With
            // limit 12 and n = 10, k may be 0 or 1.
            for (int k = 0; k < from->Size() && k + onto->Size() < limit; ++k) {
                SolCard* card = from->GetCard(from->Size() - 1 - k);
                // Cards below a face-down one cannot belong to a face-up group, so the search of
                // this column ends.
                if (!card->IsFaceUp()) break;
                if (fits(*from, card, k, top)) return true;
            }
        }
    }
    return false;
}

int CountRunPoints(const SolHand& column, bool inSuit) {
    if (column.Size() < 2) return 0;
    int first = 0;
    while (first < column.Size() && !column.GetCard(first)->IsFaceUp()) ++first;
    int points = 0;
    bool inRun = false;
    for (int i = first + 1; i < column.Size(); ++i) {
        const SolCard* below = column.GetCard(i - 1);
        const SolCard* card = column.GetCard(i);
        const bool goesOn = card->IsFaceUp() && card->GetRank() + 1 == below->GetRank() &&
                            (!inSuit || card->GetSuit() == below->GetSuit());
        // Face-up ranks 9 8 7 5 4 add 2, 1, 0 and 2, which makes 5: three for the first run and
        // two for the second.
        if (goesOn) points += inRun ? 1 : 2;
        inRun = goesOn;
    }
    return points;
}

bool IsFinishedColumn(const SolHand& column) {
    if (column.Size() != kSuitCards) return false;
    for (int j = 0; j < kSuitCards; ++j) {
        const SolCard* card = column.GetCard(j);
        // Index 0 must be rank 13 and index 12 rank 1.
        if (!card->IsFaceUp() || card->GetRank() != kSuitCards - j) return false;
    }
    return true;
}

SolHand* NextStockColumn(Solitaire_Game& game, int& counter, int columns) {
    SolHand* column = game.GetHand(counter);
    // Advanced after the column is fetched, so the caller gets the current one and the next card
    // the following one.
    if (game.GetStock() && game.GetStock()->IsBusy()) counter = (counter + 1) % columns;
    return column;
}

bool HasSpiderMove(Solitaire_Game& game, std::span<SolHand* const> columns, int limit) {
    if (game.GetStock() && game.GetStock()->GetCount() > 0) return true;
    for (SolHand* column : columns)
        if (column->Size() == 0) return true;
    return HasGroupMove(columns, limit, [](SolHand& from, SolCard* w, int k, SolCard* v) {
        // A top card moves alone; a longer group also needs the column's consent.
        return w->GetRank() + 1 == v->GetRank() && (k == 0 || from.CanMoveRunFrom(w));
    });
}

int GetSpiderScore(Solitaire_Game& game, std::span<SolHand* const> columns) {
    // The call is also true for a finished game, which must keep its score; the second test leaves
    // only the untouched deal.
    if (game.IsOverOrUntouched() && !game.m_bGameOver) return 0;
    int score = game.m_nScore;
    for (SolHand* column : columns) score += CountRunPoints(*column, false);
    return score;
}

int SolSuitClearing::ClearFinished(Solitaire_Game& game, std::span<SolHand* const> columns) {
    int cleared = 0;
    for (SolHand* column : columns) {
        if (!IsFinishedColumn(*column)) continue;
        while (SolCard* card = column->GetTopCard()) {
            game.m_bSuitRemoval = true;
            // Recorded while the card is still on its column and before it is hidden.
            card->PushMove();
            column->RemoveCard(card);
            card->SetPile(nullptr);
            card->Hide();
        }
        game.m_nScore += kSuitCards;
        ++cleared;
    }
    return cleared;
}

void SolSuitClearing::Undo(Solitaire_Game& game) {
    m_nPending = 0;
    while (game.GetDeck()->m_nMoveCounter > 0 && NewestMoveClears(game)) {
        ++m_nPending;
        // The qualified call bypasses the virtual Undo, which would lead back into this method.
        game.Solitaire_Game::Undo();
    }
    // The move itself, or the one that completed the cleared columns.
    game.Solitaire_Game::Undo();
    // One point for each card brought back: a single column gives 13, two cleared together 26,
    // matching what ClearFinished added.
    game.m_nScore -= m_nPending;
    m_nPending = 0;
}

SolHand* SolSpiderGame::GetWastePile() {
    return NextStockColumn(*this, m_nNextStockColumn, m_nColumns);
}

int SolSpiderGame::NextDealPile(int index) {
    return (index + 1) % m_nColumns;
}

void SolSpiderGame::StartPlay() {
    if (GetStock()) GetStock()->Refresh();
    RecordTime(true);
}

void SolSpiderGame::Undo() {
    m_clearing.Undo(*this);
}

bool SolSpiderGame::IsWon() {
    m_clearing.ClearFinished(*this, Columns());
    for (SolHand* column : Columns())
        if (column->Size() > 0) return false;
    return true;
}

int SolSpiderGame::GetScore() {
    return GetSpiderScore(*this, Columns());
}

bool SolSpiderGame::HasMovesLeft() {
    return HasSpiderMove(*this, Columns(), m_nSlotLimit);
}
