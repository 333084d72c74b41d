// The Cribbage turn flow: Advance looks at the state's stage and does that stage's one step,
// which cues the room script again, starts an animation or dialog that cues it when done, or
// waits for the human. The stage in the state's record is all its memory, so a restored game
// resumes there. What the animations and dialogs change in the state is here too, in one place.
#pragma once

#include "Card/cribbage/cribbageai.h"
#include "Card/cribbage/cribbagehooks.h"
#include "Card/cribbage/cribbagestate.h"
#include "kivlib/kivlib.h"

// CribbageGame::AwardRewards kinds.
enum CribbageRewardKind { CRIBBAGE_REWARD_PLAY = 0, CRIBBAGE_REWARD_COUNT = 1, CRIBBAGE_REWARD_GAME = 2 };

class CribbageGame : public kivObject {
public:
    CribbageGame(CribbageState* state, CribbageAI* ai, CribbageHooks* hooks);
    ~CribbageGame() override = default;

    // Hands the Cribbage topics to the card tutorial panel.
    void SetTutorialPanel();
    // A new match, then the first step unless the tutorial runs.
    void Start();
    // One step, by stage.
    void Advance();

    // The seat's cards at the two indices go to the crib through the crib animation.
    void DiscardToCrib(int seat, const CardCode* cards, int index1, int index2);
    // The crib tray's OK: the two cards of the crib selection go. False when the seat is not
    // choosing or the tray does not hold two cards.
    bool SendCribSelection(int seat);
    // A human's card for the pegging; false, and nothing done, when the play is refused.
    bool PlayCard(int seat, CardCode card);
    // The current seat says go (the Go button or the computer's turn).
    void Go();
    // The speaker's character remarks on the event and the room script goes on when the line
    // ends; false when nobody speaks, and the room script is cued at once.
    bool SayRemark(int event, int speaker);
    void AwardRewards(int kind, int seat, int points, bool isCrib);

    // The animations' and dialogs' changes.
    // The deal: twelve cards from a shuffled pack, one at a time starting with the non-dealer;
    // the rest, starter first, stay in the pack.
    void FinishDeal();
    void FinishCrib(int seat, CardCode card1, CardCode card2);
    void FinishPlayCard(int seat, CardCode card);
    void FinishMovePeg(bool switchPlayer, bool otherPlayer);
    // The hand score dialog's OK, or the count pegged at once in quick-count mode.
    void FinishHandScore();
    // The muggins dialog's OK with the human's entry (0 to 99) for a count worth truePoints.
    void EnterMuggins(int entered, int truePoints, bool isCrib);
    // The quick muggins dialog's OK: the seat's entry for its hand or, when the seat deals, the
    // crib.
    void EnterQuickCount(int seat, bool isCrib, int entered);
    // The quick counts dialog's OK.
    void FinishQuickCounts();

private:
    int GetPace() const { return m_hooks.GetPaceSetting(2); }
    void Discard();
    void PromptDiscard();
    void Play();
    void CountHand(bool dealerHand);
    void CountCribStage();
    void OpenMuggins(bool crib);
    void QuickHandEntries();
    void QuickCribEntry();
    // The next human seat whose hand has no quick-count entry yet, non-dealer first; -1 none.
    int NextQuickHandSeat() const;
    void EndHand();
    void EndGame();
    void EndMatch();
    void RecordMatchStatistics();

    CribbageState& m_state;
    CribbageAI& m_ai;
    CribbageHooks& m_hooks;
};
