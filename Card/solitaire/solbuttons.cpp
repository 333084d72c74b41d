/*
 * Click handlers that pass each press on to the game, which holds the rules; only the stock reset
 * runs a longer sequence of its own.
 */
#include "Card/solitaire/solbuttons.h"

#include "Card/solitaire/solgame.h"
#include "Card/solitaire/solstock.h"

void SolUndoButton::Click() {
    m_game.PressUndo();
}

void SolNewGameButton::Click() {
    if (m_game.IsArcadeGame())
        m_game.EndArcadeRound(false);
    else
        m_game.ShowGameOver(true, true);
}

StockResetButton::StockResetButton(Solitaire_Game& game) : m_game(game) {
    SetAcceptsDoubleClicks(false);
}

void StockResetButton::Click() {
    SolStock* stock = m_game.GetStock();
    if (!stock) return;
    if (m_game.GetType() == 36) m_game.RecycleWaste();
    stock->RecycleWaste();
    m_game.Redeal();
    m_game.CheckGameOver();
    m_game.m_bStockTurned = true;
    // Position and count are read after the recycling and redeal, so the help gets the stock as
    // they left it.
    m_game.GetHost().ShowStockHelp(stock->GetX(), stock->GetY(), stock->GetCount());
    m_game.ShowRedealText();
}

void ReDealButton::Click() {
    // A press during a deal skips the reshuffle but still refreshes the text and the playable
    // cards.
    if (!m_game.m_bDealing) m_game.ReshuffleRemaining();
    m_game.ShowRedealText();
    m_game.ShowPlayableCards();
}
