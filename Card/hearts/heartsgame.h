// The Hearts turn flow: one step function that looks at the rules state and starts an
// animation, waits for the human, or has the room call it again after a pause. Its progress
// through multi-step transitions lives in the step flags of the live block, so a restored game
// resumes where it was.
#pragma once

#include <cstdint>
#include <string>

#include "Card/hearts/heartsroomhooks.h"
#include "Card/hearts/heartsstate.h"
#include "kivlib/kivlib.h"
#include "shell/card/cardset.h"

class HeartsAI;

enum HeartsRewardStage {
    HEARTS_REWARDS_PLAY = 0,
    HEARTS_REWARDS_HAND = 1,
    HEARTS_REWARDS_GAMEOVER = 2,
};

// Remark events of the computer characters.
enum HeartsRemarkEvent { HEARTS_REMARK_PLAY = 1, HEARTS_REMARK_TRICK = 2, HEARTS_REMARK_HAND = 3 };

class HeartsGame : public kivObject {
public:
    HeartsGame(HeartsState* state, HeartsAI* ai, HeartsRoomHooks* hooks);
    ~HeartsGame() override = default;

    // Hands the Hearts topics to the card tutorial panel.
    void InitTutorialPanel();
    void NewGame();
    // One step. False when the position allows no step: that is logged and shown, and the hand
    // is dealt again.
    bool Advance();
    // Gives up a hand the flow cannot go on with: a message, then a fresh deal.
    void AbandonHand();
    void StartDeal();
    void StartPass();
    void PlayPassTurn(int seat);
    bool PlayTurn(int seat);
    bool EndTrick();
    void EndHand();
    void RecordTrick();
    // Puts a card on the table for the play-card animation, and tests the reward for leading
    // a heart from a hand of only hearts before hearts are broken. An illegal card is refused.
    bool PlayCard(int seat, CardCode card);
    void UpdateStatistics(int kind);
    void CheckRewardTriggers(int stage);
    // Debugging: the cards on the table go back to their owners' hands.
    void TakeBackTrick();
    // Debugging, once the cards are dealt: the seats' cards from the settings keys
    // "HeartsSouthHand" to "HeartsEastHand" (card texts), the dealer from "HeartsDealer".
    void LoadPresetDeal();
    void LoadPresetHand(const char* key, int seat);
    // Asks for a remark and has it spoken, the room script waiting for its end; otherwise cues
    // the room script after `delay`.
    void Remark(int event, int delay);

private:
    // One step; false for an impossible position.
    bool Step();
    // The flow's own fields of the live block; the hands and the table go through the state.
    HeartsStateBlock& Live() { return m_state.FlowBlock(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    void Claim(int seat);
    // The claim offered to the seat; true when it claims the remaining tricks.
    bool OfferClaim(int seat);
    // The computer seat's card chosen and put on the table; false when it has none.
    bool PlayComputerCard(int seat);
    bool OnlyQueenOfSpadesPlayed(int seat) const;
    bool AnyTrickWonWithPoints(int seat, int minPoints) const;
    bool OtherSeatShotTheMoon(int seat) const;
    // `placed`: cards of the pack that earlier hands of the deal have taken.
    void LoadPresetCards(const std::string& text, int seat, CardSet& placed);

    HeartsState& m_state;
    HeartsAI& m_ai;
    HeartsRoomHooks& m_hooks;
};
