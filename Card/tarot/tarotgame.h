// The Tarot turn flow: one step function that looks at the rules state, does the one thing that
// is due (a remark, the deal, a petit sec redeal, the scoring, the standings, the sweep, a bid,
// the taker, the chien and the discard, a declaration, a claim, a play) and starts one wait
// before the room calls it again. Its memory between steps is the step flags of the state's live
// block, so a restored game resumes there. What the dialogs, panels and animations change in
// the state is done here too, in the Answer, Confirm and Finish operations.
#pragma once

#include "Card/tarot/tarothooks.h"
#include "Card/tarot/tarotplayer.h"
#include "Card/tarot/tarotstate.h"
#include "kivlib/kivlib.h"

// Ticks a passed-out deal stays on show, and a claim before the hand ends.
constexpr int TAROT_PASSED_OUT_TICKS = 180;
constexpr int TAROT_CLAIM_TICKS = 300;
// Played when a card moves between a hand and the chien or a shown poignee.
constexpr int TAROT_TRANSFER_SOUND = 4002;

class TarotGame : public kivObject, private TarotRewardListener {
public:
    TarotGame(TarotState* state, TarotPlayer* player, TarotHooks* hooks);
    ~TarotGame() override;

    void Init() {}
    void NewGame();
    // One step.
    void Advance();

    void MakeBid(int seat, int bid);
    // The seat's card goes to the table through the play animation.
    void PlayCard(int seat, CardCode card);
    void TransferChienCard(CardCode card, bool sound);
    void FinishChien();
    void TransferPoigneeCard(CardCode card);
    void FinishPoignee();
    int EndTrick();
    void UpdateHandStatistics();
    void UpdateStatistics();
    // A debugging deal from the settings file over the dealt cards: "TarotSouthHand" ...
    // "TarotEastHand", "TarotChien", "TarotDealer" and "TarotLeader". A named card another hand
    // or the chien holds is exchanged for the slot's card, so the deck stays whole.
    void LoadPresetHand(const char* key, int seat);
    void LoadPresetDeal();
    void CheckRewardTriggers(int event);

    // A human's answers.
    // The bid dialog's OK: the bid, and a chelem announced with it.
    void AnswerBid(int seat, int bid, bool chelem);
    // The declarations dialog's OK: misere, and a poignee to show (0 none).
    void AnswerDeclarations(int seat, int poignee, bool misere);
    // The poignee panel's Cancel: the cards go back and the seat is asked again.
    void CancelPoignee();
    // The OK of the chien on show, of the discard (with the chelem box), of the discarded
    // trumps on show, and of a computer seat's poignee on show.
    void ConfirmChienShown();
    void ConfirmDiscard(bool chelem);
    void ConfirmTrumpsShown();
    void ConfirmPoignee() { FinishPoignee(); }
    // The standings' OK: the next hand or game, or the end of a replay.
    void CloseStandings();
    // The review's replay of the finished hand from a trick (with trick 1 and rebid, from the
    // auction).
    void StartReplay(int trick, bool rebid);

    // What the animations change in the state. The deal: 18 cards to each seat and six to the
    // chien from the deck in dealing order, then the preset deal and the hands sorted. A play:
    // the card goes from the hand to the table. The chien: its six cards into the taker's hand.
    void FinishDeal();
    void FinishPlayCard(int seat, CardCode card);
    void FinishChienIn();

private:
    void OnRewardEvent(int event) override { CheckRewardTriggers(event); }
    TarotStateBlock& Live() { return m_state.Live(); }
    int GetPace() { return m_hooks.GetPaceSetting(2); }
    // True on the step that takes a computer seat's pause: the room runs the next after it.
    bool TakePause();
    bool Remark();
    bool PetitSec();
    void HandOver();
    void SweepTrick();
    bool PassedOut();
    bool ChienExchange();
    void Declarations(int seat);
    void Play();
    bool OfferClaim(int seat);
    void CountPoigneeDeclared(int seat);
    void FinishSweep();
    void LoadPresetCards(const char* key, CardCode* slots, int count);

    TarotState& m_state;
    TarotPlayer& m_player;
    TarotHooks& m_hooks;
};
