/*
 * Keeps one flip card turned up beside the blackjack columns: StartPlay draws the first, and
 * taking it off the flip pile draws the next. Both target searches answer with the discard pile or
 * nothing, so neither proposes a column. The column readouts take their x from the columns.
 */
#include "Card/solitaire/sol21game.h"

#include "Card/solitaire/solcard.h"
#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"

namespace {

constexpr int kColumnReadoutY = 201;

}  // namespace

void Sol21Hand::RemoveCard(SolCard* card) {
    SolHand::RemoveCard(card);
    // Drawing during an undo would turn a further card while the move is being taken back.
    if (m_game.m_bUndoing || GetKind() != SOL_FLIP || !m_game.HasMovesLeft()) return;
    if (SolStock* stock = m_game.GetStock(); stock && stock->GetCount() > 0) stock->DrawCards();
}

Sol21Game::Sol21Game(SolitaireHost& host, int type, int columns)
    : SolArcadeGame(host, type), m_nColumns(columns) {}

SolHand* Sol21Game::GetWastePile() {
    return GetHand(GetFlipIndex());
}

void Sol21Game::StartPlay() {
    SolStock* stock = GetStock();
    if (stock) stock->DrawCards();
    SolHand* flip = GetHand(GetFlipIndex());
    if (SolCard* card = flip->GetTopCard()) {
        card->SetPosition(flip->GetNextX(), flip->GetNextY());
        card->ShowFace();
    }
    m_bDealing = false;
    if (stock) stock->Refresh();
    SolArcadeGame::StartPlay();
}

int Sol21Game::FindFoundationFor(SolCard* card) {
    SolHand* source = card ? card->GetPile() : nullptr;
    SolHand* discard = GetHand(GetDiscardIndex());
    // A null card, a card from another pile or a full discard pile gives -1.
    return source && source->GetKind() == SOL_FLIP && discard->Size() < discard->m_nMaxCards
               ? GetDiscardIndex()
               : -1;
}

int Sol21Game::FindTableauFor(SolCard* card) {
    return FindFoundationFor(card);
}

void Sol21Game::CreateColumnReadouts() {
    for (int c = 0; c < m_nColumns; ++c) {
        // A column at x 300 gets its units at 335 and its tens at 321.
        const int x = GetHand(c) ? GetHand(c)->m_nBaseX : 0;
        m_aColumnReadouts[c].Create(x + 35, x + 21, kColumnReadoutY);
    }
}

void Sol21Game::ShowColumnReadouts() {
    for (int c = 0; c < m_nColumns; ++c) m_aColumnReadouts[c].Show(GetHand(c) ? GetBlackjackCount(c) : 0);
}
