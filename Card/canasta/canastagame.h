// The Canasta turn flow: one step function that looks at the position and starts exactly one
// thing (a character line, the deal, a red three's replacement, the up-card, the pick-up of a
// taken pile, the scoring, the standings, the next hand, a thinking pause, a computer seat's
// decision or the go-out question) and returns until the room calls it again. All its memory is
// in the position, so a restored game resumes where it stood.
#pragma once

#include "Card/canasta/canastaai.h"
#include "Card/canasta/canastahooks.h"
#include "Card/canasta/canastastate.h"
#include "kivlib/kivlib.h"

class CanastaGame : public kivObject {
public:
    CanastaGame(CanastaState* state, CanastaAI* ai, CanastaHooks* hooks);

    // Hands the Canasta topics to the card tutorial panel.
    void Init();
    void NewGame();
    // One step.
    void Advance();

    // Moves with an animation.
    void PlayCard(int seat, CardCode card, int row);
    void DrawCard(int seat);
    void PlayDiscardTopCard(int seat);
    void PlayDiscardTopCardAndLegalize(int seat, const CanastaMeldPlan& plan);
    void PlaySequence(int seat, const CanastaMeldPlan& plan, CardCode discard);
    void PickUpDiscardPile(int seat);
    void DealUpCard(CardCode card);
    // Moves made at once.
    void MeldCard(int seat, CardCode card, int row);
    void DiscardCard(int seat, CardCode card);
    void AskPartnerToGoOut(int seat, bool asked);
    void AnswerGoOutQuestion(int answeringSeat, bool answer);
    void EndHandOnEmptyStock();

    // What the animations apply when they end. The deal: eleven cards to each seat one at a time
    // from the seat after the dealer, 64 to the stock, the debugging deal, every hand sorted.
    void FinishDeal();
    void FinishMove(const CanastaMove& move, CanastaPlayObserver* observer = nullptr);

    void UpdateStatistics();
    void AwardReward(int trigger) { m_state.AwardReward(trigger); }
    // The debugging deal from the settings file: "CanastaSouthHand" ... "CanastaEastHand" (11
    // cards each) and "CanastaDrawPile" (64), used only when together they name the whole pack
    // once; "CanastaDealer"; the deal is logged.
    void ApplyDebugDeal();

private:
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    void Cue() { m_hooks.CueRoomScript(0); }
    // The thinking pause of a computer seat: true when it has run out.
    bool PauseDone();
    void StartMove(int kind, int seat, CardCode card, int row, const CanastaMeldPlan* plan);
    void Trace(const char* format, int seat, CardCode card);
    bool EndOfHand();
    void ComputerDraws(int seat);
    void AnswerFor(int asker);

    CanastaState& m_state;
    CanastaAI& m_ai;
    CanastaHooks& m_hooks;
    CanastaMove m_move;  // the move being started; kept here so no move is built on the stack twice
};
