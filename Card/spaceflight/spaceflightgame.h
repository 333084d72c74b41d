// The SpaceFlight turn flow, run one step at a time by the room script: the deal, each turn's
// draw, choice and play with the refusals put as questions, the Fire! call, the end of a hand
// and of the game with its standings, statistics and reward triggers.
#pragma once

#include "Card/spaceflight/spaceflightroomhooks.h"
#include "Card/spaceflight/spaceflightstate.h"
#include "kivlib/kivlib.h"

class SpaceFlightAI;

// The room's own menu and its command, which plays the selected card as a second click does.
constexpr int SPACE_FLIGHT_MENU_BUTTON = 3131001;
constexpr int SPACE_FLIGHT_MENU_PLAYCARD = 3131002;

class SpaceFlightGame : public kivObject {
public:
    SpaceFlightGame(SpaceFlightState* state, SpaceFlightAI* ai, SpaceFlightRoomHooks* hooks)
        : m_state(*state), m_ai(*ai), m_hooks(*hooks) {}

    void Init() { m_state.SetGameEndHandled(false); }
    // Hands the game's topics to the card tutorial panel.
    void InitTutorialPanel();
    // A new game with the players seated now; the first hand is dealt.
    void NewGame();
    // One step of the flow.
    void Advance();
    // A click on a hand card of the current player while choosing: the first selects it, a
    // second on the same card plays it.
    void SelectCard(int slot);
    // The menu's Play Card: a human's selected card is played. False when there is none.
    bool PlaySelectedCard();
    void CheckRewardTriggers(int trigger);
    // The deal and the draws without animation, as the scripts end them: the next phase is set,
    // the room script is not cued.
    void DealAtOnce();
    void DrawAtOnce(int count);
    bool IsGameEndHandled() const { return m_state.IsGameEndHandled(); }
    // Cards discarded since this object dealt the hand; they have left the game.
    int GetDiscardCount() const { return m_nDiscarded; }

private:
    void AdvanceHandOver();
    void AdvanceChoose();
    void PlayCard();
    void PlayDistanceCard(int team, CardCode card);
    void PlayHazardCard(int team, CardCode card);
    void CheckFire(int team, CardCode hazard);
    // The card leaves the game and the turn passes.
    void Discard(CardCode card);
    void EndTurn();
    void BackToChoosing();
    void GoOn();
    // A question to a human seat (Yes for a computer); an OK-only message when !yesNo.
    bool Ask(bool human, const char* textKey, const char* captionKey, bool yesNo);
    // Counts the finished game in the signed-in player's block.
    void UpdateStatistics();

    SpaceFlightState& m_state;
    SpaceFlightAI& m_ai;
    SpaceFlightRoomHooks& m_hooks;
    int m_nDiscarded = 0;
};
