/*
 * Ties the Pinochle game, its computer player and its display to one room. Each hook passes a
 * decision to the table's computer player and gives a neutral answer when there is none. The table
 * runs the game's pending state and then refreshes the display, so what is drawn follows the rules
 * object. The computer player shares the game's random generator, so the game has to exist first.
 */
#include "Card/pinochle/pinochletable.h"

int PinochleComputerHooks::ChooseBid(PinochleGame& game, int player) {
    PinochleAI* ai = GetComputerPlayer();
    return ai ? ai->ChooseBid(game, player) : 0;
}

int PinochleComputerHooks::ChooseTrump(PinochleGame& game, int player) {
    PinochleAI* ai = GetComputerPlayer();
    if (!ai) return SPADES;
    // The bid estimate is run for its side effect: the suit is read from the player's trumpChoice
    // afterwards.
    ai->EstimateBid(game, player);
    return game.GetPlayer(player)->trumpChoice;
}

void PinochleComputerHooks::CountMeld(PinochleGame& game, int player) {
    if (PinochleAI* ai = GetComputerPlayer()) ai->CountMeld(game, player);
}

int PinochleComputerHooks::FindNextMeld(PinochleGame& game, int player) {
    PinochleAI* ai = GetComputerPlayer();
    return ai ? ai->FindNextMeld(game, player) : 0;
}

PinochleCard* PinochleComputerHooks::ChooseCard(PinochleGame& game, int player) {
    PinochleAI* ai = GetComputerPlayer();
    return ai ? ai->ChooseCard(game, player) : nullptr;
}

PinochleTable::PinochleTable(PinochleHooks& hooks, kivPlane* plane) : m_hooks(hooks) {
    m_pGame = std::make_unique<PinochleGame>(&hooks);
    m_pAI = std::make_unique<PinochleAI>(&m_pGame->GetRandom());
    m_pGame->Setup();
    m_pDisplay = std::make_unique<PinochleDisplay>(*m_pGame, plane);
    m_pDisplay->Init();
}

PinochleTable::~PinochleTable() {
    // Display and computer player both refer to the game, so it is released last.
    m_pDisplay.reset();
    m_pAI.reset();
    m_pGame.reset();
}

void PinochleTable::Advance() {
    m_pGame->Step();
    m_pDisplay->Refresh();
}

void PinochleTable::NewGame() {
    m_pGame->NewGame();
    m_pDisplay->Refresh();
}

bool PinochleTable::IsGameOver() const {
    return !m_pGame->humanHasActed || m_pGame->IsGameOver();
}

void PinochleTable::Refresh() {
    m_pDisplay->Refresh();
}

void PinochleTable::OnButtonClicked(int32_t id) {
    m_pDisplay->OnButtonClicked(id);
}
