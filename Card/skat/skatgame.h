// The Skat turn flow: one step per cue of the room script, from the deal through the auction,
// the skat, the contract, the play and the scoring to the game's end. It reaches the room
// through SkatHooks and the computer seats through SkatPlayer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/skat/skathooks.h"
#include "Card/skat/skatplayer.h"
#include "Card/skat/skatstate.h"
#include "kivlib/kivlib.h"

// A computer discard is asked this often before the flow puts away two cards itself.
constexpr int SKAT_DISCARD_ATTEMPTS = 4;

// Not an engine object, like SkatState: no virtual member.
class SkatGame {
public:
    SkatGame(SkatState& state, SkatHooks& hooks, SkatPlayer& player);

    // Reads the debugging switches.
    void Init();
    void StartGame();
    // One step for the current stage.
    void Advance();
    // The end of an animation: what it changes in the state is done here.
    void FinishAnimation(int animation);

    // The answers of a seat, computer or human.
    void ProcessBid();
    void ProcessRamschGrandBid();
    void FinishSchieberamschExchange();
    void DeclareContract();
    void AfterCardPlayed();
    void EndTrick();
    void NextHand();
    void SetDeclarerAfterAuction(int seat);
    bool Concede(bool schenken);
    void SayKontra();
    void PassTurn(bool advance);
    void SayEvent(int situation, int seat);
    // The debugging deal of the settings keys, after the cards are dealt.
    void ApplyPresetDeal();
    // Reward triggers: kind 0 after a hand, 1 after the game.
    void AwardRewards(int kind);

    // The saved-game block: the twelve records.
    bool SaveState(uint8_t* block, size_t size) const { return m_state.WriteSavedGame(block, size); }
    bool RestoreState(const uint8_t* block, size_t size);

    // The character line for a bid; 0 when the table has none (110 and 240).
    static int GetBidLine(int bid);

    bool IsScorePending() const { return m_bScorePending; }
    bool IsRamschEffectPending() const { return m_bRamschEffectPending; }
    // Not while the Ramsch effect is due: a saved game does not hold it, and a restored one
    // would start the stage without it.
    bool IsSaveOffered() const { return !m_bRamschEffectPending; }
    // An animation of the table runs: the human's cards and buttons wait.
    bool IsAnimating() const { return m_bAnimating; }
    void SetAnimating(bool on) { m_bAnimating = on; }
    // The steps the flow keeps for its next cue are dropped (a new, restored or replayed game).
    void ClearPendingSteps() {
        m_bScorePending = m_bRamschEffectPending = m_bRevealOpenHand = m_bKontraWithCard = false;
    }
    // Computer discards the state refused, and computer cards it refused, since the start.
    int GetDiscardRetries() const { return m_nDiscardRetries; }
    int GetRefusedCards() const { return m_nRefusedCards; }
    bool IsGameOverHandled() const { return m_bGameOverHandled; }
    void SetForceRamsch(bool on) { m_bForceRamsch = on; }
    // A computer seat said Kontra or Re with the card it is playing: the play-card animation
    // speaks it first. Reading clears it.
    bool TakeKontraWithCard() {
        const bool said = m_bKontraWithCard;
        m_bKontraWithCard = false;
        return said;
    }

private:
    void DealCards();
    void StepAuction();
    void StepRamschGrandBid();
    void StepExchangeSkat();
    void StepChooseContract();
    void StepPlaying();
    void StepScoring();
    void PutAwayLowestCards(int seat);
    int CardPlaySkill(int seat) const;
    int Pace() const { return m_hooks.GetPaceSetting(0); }
    void SayTrickReaction();
    void SayHandOver();
    void AwardHandRewards(int seat);

    SkatState& m_state;
    SkatHooks& m_hooks;
    SkatPlayer& m_player;
    bool m_bAnimating = false;
    bool m_bGameOverHandled = false;
    bool m_bForceRamsch = false;
    bool m_bForceRamschTie = false;
    bool m_bForceRamschGrandBid = false;
    bool m_bRevealOpenHand = false;
    bool m_bScorePending = false;
    bool m_bRamschEffectPending = false;
    bool m_bKontraWithCard = false;
    int m_nDiscardRetries = 0;
    int m_nRefusedCards = 0;
};
