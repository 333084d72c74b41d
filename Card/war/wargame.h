// The War turn flow, run one step at a time by the room script: the computer seat's pause and
// play, the game-over stages (remark and reward, win celebration, message and new deal), the
// statistics of each human seat, the reward triggers and the debugging deal.
#pragma once

#include "Card/war/warroomhooks.h"
#include "Card/war/warstate.h"
#include "kivlib/kivlib.h"

class CardSet;
class WarAI;

// Events of the reward triggers.
enum WarRewardEvent { WAR_REWARDS_BATTLE = 0, WAR_REWARDS_GAMEOVER = 1 };

// The menu command that plays a card.
constexpr int WAR_MENU_BUTTON = 3109001;
constexpr int WAR_MENU_PLAYCARD = 3109002;

class WarGame : public kivObject {
public:
    WarGame(WarState* state, WarAI* ai, WarRoomHooks* hooks) : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

    // Hands the War topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // Stops the table, then deals a new game.
    void RestartGame();
    // One step of the flow.
    void Advance();
    // A human seat's play, from a click, the space bar or the menu command: the rules play the
    // card and the animation shows it.
    void PlayHumanCard();
    // Counts a finished game in each human seat's profile.
    void UpdateStatistics();
    void CheckRewardTriggers(int event, int battleWinner);
    // Settings keys "WarSouthHand" and "WarNorthHand": up to 26 card texts each, swapped into
    // the top of that hand so the deck stays whole. The hands are then logged.
    void LoadPresetDeal();

private:
    void AdvanceGameOver();
    void ReadPresetHand(int seat, const char* key, CardSet* named);

    WarState& m_state;
    WarAI& m_ai;
    WarRoomHooks& m_hooks;
};
