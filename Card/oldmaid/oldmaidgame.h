// The Old Maid turn flow: one step function that looks at the rules state and starts an
// animation script, waits for the human, or has the room call it again after a pause. It also
// owns the moves the animation scripts apply when their cards arrive (so headless play makes the
// same changes), the statistics, the tutorial hints, the reward triggers and the debugging deal.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "Card/oldmaid/oldmaidgamedata.h"
#include "Card/oldmaid/oldmaidroomhooks.h"
#include "Card/oldmaid/oldmaidstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/logicaldeck.h"

class OldMaidAI;

// Events of the reward triggers.
enum OldMaidRewardEvent {
    OLDMAID_REWARDS_DEALT = 0,      // a pair-matching turn starts with ten cards or more
    OLDMAID_REWARDS_PAIRSDONE = 1,  // a pair-matching turn ends
    OLDMAID_REWARDS_LASTPICK = 2,   // a pick with three cards left in the game
    OLDMAID_REWARDS_GAMEOVER = 3,
};

class OldMaidGame : public kivObject {
public:
    OldMaidGame(OldMaidState* state, OldMaidAI* ai, OldMaidRoomHooks* hooks);
    ~OldMaidGame() override = default;

    // Clears the flags and hands the Old Maid topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // One step of the flow.
    void Advance();
    // Tutorial hints, once per room frame while no turn has just ended.
    void ShowPairHint();
    void UpdateStatistics();
    // The 152-byte snapshot block; false when the buffer is short.
    bool SaveState(uint8_t* buffer, size_t size) const;
    // Copies a saved block over the live one; false, and the game left as it was, for a short
    // or damaged block.
    bool RestoreState(const uint8_t* buffer, size_t size);
    void CheckRewardTriggers(int event, int seat, int fromSeat, int slot);
    // Stops what runs on the table and clears the flags the scripts and the game-over steps set.
    void ResetTable();

    // The moves the animation scripts apply when their cards arrive.
    // Builds and shuffles the 41 cards for a deal.
    static void BuildDeck(LogicalDeck& deck);
    // The next dealt card arrives at a seat.
    void ApplyDealtCard(int seat, CardCode card);
    // After the last card: the debugging deal, the end of the deal, the troll's first holder.
    void FinishDeal();
    // The current seat takes the card in `cardSlot` of its previous seat's hand.
    void ApplyPick(int cardSlot);
    // The current seat lays down the pair in its slots first < second.
    void ApplyPairRemoval(int first, int second);

    // Debugging deal from the settings keys "OldMaidSouthHand" to "OldMaidEastHand" and
    // "OldMaidDealer"; accepted only when the hands hold the 41 cards once each.
    void LoadPresetDeal();
    // A hand's card text into its slots, a slot without a card left empty; false for an empty text.
    static bool LoadPresetHand(const std::string& text, CardCode hand[OLDMAID_HAND_SLOTS]);
    // The n-th token (from 0) of a space-separated card text; rank and suit 0 past the end.
    static void GetCardToken(const char* text, int n, int* rank, int* suit);
    // Direction 1 reads "Cat1" into rank and suit; direction 0 writes them into text, which
    // holds textSize characters. False, asserted, for an unknown name or a bad argument.
    static bool ConvertCardText(int* rank, int* suit, char* text, size_t textSize, int direction);
    static std::string FormatCardText(CardCode card);

    // Flags of the flow and the scripts.
    bool IsBusy() const { return m_bBusy != 0; }
    void SetBusy(bool busy) { m_bBusy = busy ? 1 : 0; }
    bool IsStatisticsRecorded() const { return m_bStatisticsRecorded != 0; }
    bool IsStandingsShown() const { return m_bStandingsShown != 0; }
    bool IsTurnEnded() const { return m_bTurnEnded != 0; }
    void ClearTurnEnded() { m_bTurnEnded = 0; }
    int GetHintCounter() const { return m_nHintCounter; }
    // The signed-in player's tutorial mode; on without a signed-in player.
    bool IsTutorialMode() const;
    // Stores the mode in the signed-in player's block; nothing without one.
    void SetTutorialMode(bool on);

private:
    OldMaidGameData ReadGameData() const;
    void Cue(int paceKind) { m_hooks.CueRoomScript(m_hooks.GetPaceSetting(paceKind)); }
    bool HoldsPair() const { return m_state.FindPair(nullptr, nullptr); }
    void AdvanceGameOver();
    void AdvanceHuman(int seat, int giver);
    void AdvanceComputer();
    void ShowPairHighlights(int seat);
    // One step of the light running through the giver's cards; false when the hand is empty.
    bool StepPickLight(int giver);

    OldMaidState& m_state;
    OldMaidAI& m_ai;
    OldMaidRoomHooks& m_hooks;
    int8_t m_bStatisticsRecorded = 0;
    int8_t m_bStandingsShown = 0;
    int8_t m_bBusy = 0;
    int32_t m_nHintCounter = 0;
    int8_t m_bTurnEnded = 0;
};
