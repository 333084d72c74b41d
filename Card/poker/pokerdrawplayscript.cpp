/*
 * Runs a hand of five-card draw as a numbered state machine. Each call of ChangeState does one
 * state's work, names the next, and then sets a timer or leaves it to a dialog, a move, a reaction
 * or a dealt card to move the flow on. Betting (states 4 to 12) comes before and after the draw
 * (15 to 26); then follows the showdown (35 to 37), unless one player is left (38), and the hand
 * finishes at 44. game.flow carries choices and counts between states, while thePot keeps the
 * betting.
 */
#include "Card/poker/pokerdrawplayscript.h"

#include "Card/poker/ai/pokerdrawai.h"
#include "Card/poker/pokercardactor.h"
#include "Card/poker/pokergame.h"

namespace pokerflow {

// The reward check after the draw and the high showdown both use this, so a hand is judged by the
// same switches in both places.
PokerHandValue EvaluateHigh(const PokerPlayer& p) {
    return p.GetHand().Evaluate(true, true, true, true, false, false, false);
}

PokerHandValue EvaluateLow(const PokerPlayer& p) {
    return p.GetHand().Evaluate(false, false, true, false, false, false, false);
}

// All-in players count as in the hand: they can bet no more but still draw cards. Betting turns
// ask for ACTIVE instead.
bool InHand(const PokerPlayer& p) {
    return p.GetPlayerStatus() != PokerPlayer::NOTPLAYING && p.GetPlayerStatus() != PokerPlayer::FOLDED;
}

}  // namespace pokerflow

// Follows the game's current player, so a reference taken from it goes stale for this purpose as
// soon as the current seat moves.
PokerPlayer& PokerDrawPlayScript::Seat() const {
    return pGame->Current();
}

// Opens the play dialog with this script as its partner; the answer is read in state 6.
void PokerDrawPlayScript::OpenHumanTurn() {
    PokerGame& game = *pGame;
    PokerPlayer& p = Seat();
    const int chipValue = game.GetChipValue();
    const int toCall = game.thePot.GetChipsToCall();
    int capacity;
    int label = 0;
    // Variation class 0 bets a fixed amount, passed as the capacity, with label 1 before the draw
    // and 0 after it. In other classes the capacity is 0 when a call would take the whole
    // bankroll, otherwise -1. With a bankroll of 500 and chips of 5, a call of 100 chips gives 0
    // and one of 99 gives -1.
    if (game.GetVariationClass() == 0) {
        capacity = FixedBetAmount(game);
        label = game.flow.bAfterDraw ? 0 : 1;
    } else {
        capacity = !game.thePot.IsCheckOrBetPossible() && toCall >= p.GetBankroll() / chipValue ? 0 : -1;
    }
    game.Room().PrepareDialog(PokerRoomHooks::MAKEPLAY_DIALOG);
    game.Room().OpenMakePlay(this, p.GetBankroll(), toCall, game.thePot.IsRaisePossible(),
                             game.thePot.IsCheckOrBetPossible(), capacity, label);
}

// Limits are kept in chips but the dialog works in money, hence the products with the chip value.
// For a raise the cost of the call comes off the bankroll first: 200 with 10 chips to call at 5
// each leaves 150 to raise with.
void PokerDrawPlayScript::OpenBetDialog() {
    PokerGame& game = *pGame;
    const int chipValue = game.GetChipValue();
    const int minimum = game.GetMinimumBet() * chipValue;
    const int maximum =
        (game.flow.bAfterDraw ? game.GetMaximumAfterDraw() : game.GetMaximumBeforeDraw()) * chipValue;
    game.Room().PrepareDialog(PokerRoomHooks::BET_DIALOG);
    if (game.thePot.IsCallPossible()) {
        KIV_ASSERT(game.thePot.IsRaisePossible());
        game.Room().OpenBet(this, true, Seat().GetBankroll() - game.thePot.GetChipsToCall() * chipValue,
                            minimum, maximum, 0);
    } else {
        game.Room().OpenBet(this, false, Seat().GetBankroll(), minimum, maximum, 0);
    }
}

// Sends the chosen action and chip count as move 1. The action is not carried out here; state 8
// takes it from the seat's last action, and state 11 applies it.
void PokerDrawPlayScript::SendHumanMove() {
    pGame->SendBetMove(1, pGame->flow.lBetChips, char(pGame->flow.nAction));
}

// Turns the winner's chips into money, so 40 chips at a value of 5 add 200. The bankroll is shown
// after the payment so that the new amount appears.
void PokerDrawPlayScript::PayWinner(int potPlayer) {
    PokerGame& game = *pGame;
    const int seat = game.GetSeatOfPotPlayer(potPlayer);
    game.GetPlayer(seat)->AddToBankroll(game.thePot.GetShowdownChips(int16_t(potPlayer)) *
                                        game.GetChipValue());
    game.Room().ShowBankroll(seat);
    game.Room().ShowWinnerMarker(seat);
}

// Handles a single state per call. A state that sets no timer depends on the dialog, move,
// reaction or deal it started to bring the flow to the next state, so a new branch needs one or
// the other.
void PokerDrawPlayScript::ChangeState(int state) {
    using namespace pokerflow;
    PokerScript::ChangeState(state);
    PokerGame& game = *pGame;
    PokerFlowState& f = game.flow;
    PokerRoomHooks& room = game.Room();
    const bool classOne = game.GetVariationClass() == 1;
    const bool low = game.GetHighlowType() == PokerGame::LOW;
    // Once seat 0 has folded or is not playing, the pace drops to 0, and the waits before a
    // computer seat's bet and draw in states 4 and 18 vanish.
    const int pace = game.GetPlayer(0)->GetPlayerStatus() == PokerPlayer::FOLDED ||
                             game.GetPlayer(0)->GetPlayerStatus() == PokerPlayer::NOTPLAYING
                         ? 0
                         : room.GetPace();
    switch (state) {
        case 0:
            KIV_ASSERT(game.GetGameNumber() == PokerGame::DRAW_5_CARD);
            // One player alone cannot play a hand, so the flow goes straight to the finish.
            if (f.nPlayersInHand < 2) {
                SetNextState(44);
                SetTimer(0);
                break;
            }
            f.bAfterDraw = 0;
            // Each occupied seat is told of each active player, itself included when active, in
            // the form that suits the low or the high game.
            for (int a = 0; a < 8; ++a) {
                if (!game.IsOccupied(a)) continue;
                for (int b = 0; b < 8; ++b) {
                    if (game.GetPlayer(b)->GetPlayerStatus() != PokerPlayer::ACTIVE) continue;
                    if (low)
                        game.GetPlayer(a)->NoteHandDealtLowball(int16_t(b), int16_t(f.nPlayersInHand));
                    else
                        game.GetPlayer(a)->NoteHandDealtDraw(int16_t(b), int16_t(f.nPlayersInHand));
                }
            }
            SetNextState(1);
            SetTimer(4);
            break;
        case 1:
            for (int s = 0; s < 8; ++s) {
                PokerPlayer& p = *game.GetPlayer(s);
                if (!game.IsOccupied(s) || p.GetPlayerStatus() == PokerPlayer::NOTPLAYING) continue;
                p.SortCards();
                if (game.IsHumanPlayer(&p) || game.bShowAllHands) room.ShowCards(s, true);
            }
            // Class 1 has no blinds and opens its first betting round in state 3; other classes
            // post blinds in state 2.
            SetNextState(classOne ? 3 : 2);
            SetTimer(4);
            break;
        case 2: {
            game.SetCurrentPlayer(game.GetDealer());
            game.AdvanceToPlayingSeat();
            game.thePot.StartBettingRound(int16_t(Seat().GetPotPlayerIndex()),
                                          int16_t(3 + (f.nPlayersInHand > 2 ? 1 : 0)));
            // Three or more players post a small blind and then a blind raise from the next seat.
            // With two, a single opening of the middle stake replaces both. The current player
            // must be moved between the two blinds, because the raise is made for the current
            // seat.
            if (f.nPlayersInHand >= 3) {
                f.nNextPlayer = BlindOpenAction(game, game.GetSmallBlind());
                game.PlayChipSound();
                KIV_ASSERT(f.nNextPlayer >= 0);
                if (f.nNextPlayer >= 0) game.SetCurrentPlayer(game.GetSeatOfPotPlayer(f.nNextPlayer));
                f.nNextPlayer = BlindRaiseAction(game);
            } else {
                f.nNextPlayer = BlindOpenAction(game, game.GetMidStake());
            }
            game.PlayChipSound();
            // Values from 0 up name the pot player to act. The blinds can already end the betting,
            // in which case state 13 deals with the refund.
            if (f.nNextPlayer >= 0) {
                game.SetCurrentPlayer(game.GetSeatOfPotPlayer(f.nNextPlayer));
                SetNextState(4);
            } else if (f.nNextPlayer == PokerPot::NOMOREBETTING) {
                SetNextState(13);
            } else {
                KIV_ASSERT(0);
                SetNextState(13);
            }
            SetTimer(0);
            break;
        }
        case 3:
            // After an all-in before the draw there is nothing left to bet, so the second round is
            // skipped and state 14 leads on to the showdown.
            if (f.bNoMoreBetting) {
                SetNextState(14);
                SetTimer(30);
                break;
            }
            // Betting opens with the first ACTIVE player after the dealer. The loop is bounded at
            // eight steps, so it ends even when no seat is active.
            game.SetCurrentPlayer(game.GetDealer());
            for (int i = 0; i < 8; ++i) {
                game.AdvanceCurrentPlayer();
                if (Seat().GetPlayerStatus() == PokerPlayer::ACTIVE) break;
            }
            game.thePot.StartBettingRound(int16_t(Seat().GetPotPlayerIndex()), 3);
            SetNextState(4);
            SetTimer(0);
            break;
        case 4:
            room.SetActiveSeat(game.GetCurrentPlayer());
            SetNextState(5);
            if (game.IsHumanPlayer(&Seat())) {
                SetTimer(0);
            } else {
                room.ShowAction(game.GetCurrentPlayer(), 99, 0);
                SetTimer(pace);
            }
            break;
        case 5:
            // Coming back from a cancelled bet dialog, the decision is not made again: action 5
            // reopens the play dialog for the same turn.
            if (f.bReshowMakePlay) {
                f.bReshowMakePlay = 0;
                f.nAction = 5;
            } else {
                f.nAction = MakePlayDecision(game);
            }
            if (f.nAction == 5) {
                SetNextState(6);
                OpenHumanTurn();
            } else if (f.nAction == 6) {
                // Action 6 sets no timer: the flow waits until the seat's move has arrived, then
                // state 8 reads it.
                SetNextState(8);
            } else {
                if (classOne && (f.nAction == 2 || f.nAction == 4))
                    f.lBetChips = Seat().GetDesiredLimitBetOrRaiseChips();
                // A class 1 bet needs at least the minimum. With 3 chips left and a minimum of 5,
                // the bet becomes a check.
                if (classOne && f.nAction == 2 &&
                    Seat().GetBankroll() / game.GetChipValue() < game.GetMinimumBet())
                    f.nAction = 1;
                SetNextState(10);
                SetTimer(0);
            }
            break;
        // Dialog result 1 means check or call, 2 bet or raise, 3 fold; which of each pair applies
        // depends on whether a check is still possible. The actions are coded 0 fold, 1 check, 2
        // bet, 3 call and 4 raise.
        case 6: {
            const int result = room.anDialogResult[PokerRoomHooks::MAKEPLAY_DIALOG];
            SetNextState(8);
            if (result == 1) {
                f.nAction = game.thePot.IsCheckOrBetPossible() ? 1 : 3;
            } else if (result == 3) {
                f.nAction = 0;
            } else if (result == 2) {
                f.nAction = game.thePot.IsCheckOrBetPossible() ? 2 : 4;
                // Class 1 must ask for an amount first, so the move is sent from state 7 rather
                // than here.
                if (classOne) {
                    SetNextState(7);
                    OpenBetDialog();
                    break;
                }
            } else {
                KIV_ASSERT(0);
            }
            f.lBetChips = 0;
            SendHumanMove();
            break;
        }
        // The dialog gives money, and the move needs chips, so the amount is divided by the chip
        // value. Cancelling sends nothing and returns to the play dialog through state 5.
        case 7: {
            const int result = room.anDialogResult[PokerRoomHooks::BET_DIALOG];
            if (result == PokerRoomHooks::RESULT_OK) {
                if (classOne) f.lBetChips = room.GetBetAmount() / game.GetChipValue();
                SetNextState(8);
                SendHumanMove();
            } else if (result == PokerRoomHooks::RESULT_CANCEL) {
                f.bReshowMakePlay = 1;
                SetNextState(5);
                SetTimer(0);
            } else {
                KIV_ASSERT(false);
                SetNextState(8);
            }
            break;
        }
        // Takes the action from the seat, whether it came from the dialog or from a move sent for
        // another seat. It goes on to 11 and skips 10, where computer players get their line.
        case 8:
            f.nAction = Seat().cLastAction;
            if (classOne && (f.nAction == 2 || f.nAction == 4)) f.lBetChips = Seat().lLastActionAmount;
            room.HideAction(game.GetCurrentPlayer());
            SetNextState(11);
            SetTimer(0);
            break;
        // Prepares what a computer player says before the action is applied. The results of the
        // calls with true are dropped here; nNextPlayer comes from the calls with false in state
        // 11.
        case 10:
            switch (f.nAction) {
                case 0:
                    f.nLineCode = 1;
                    break;
                case 1:
                    f.nLineCode = 2;
                    break;
                case 2:
                    BetAction(game, true, f.lBetChips);
                    break;
                case 3:
                    CallAction(game, true);
                    break;
                case 4:
                    RaiseAction(game, true, f.lBetChips);
                    break;
                default:
                    KIV_ASSERT(0);
                    break;
            }
            SetNextState(11);
            // A reaction takes the place of the timer, so the action is applied only after it has
            // moved the flow on.
            if (Seat().GetPlayerType() == 1 && f.nLineCode != 0)
                ReactToAction(game.GetCurrentPlayer());
            else
                SetTimer(0);
            break;
        case 11: {
            const int bet = classOne ? f.lBetChips : 0;
            switch (f.nAction) {
                case 1:
                    f.nNextPlayer = game.thePot.Check();
                    room.ShowAction(game.GetCurrentPlayer(), 5, 0);
                    break;
                case 2:
                    f.nNextPlayer = BetAction(game, false, bet);
                    game.PlayChipSound();
                    break;
                case 3:
                    f.nNextPlayer = CallAction(game, false);
                    game.PlayChipSound();
                    break;
                case 4:
                    f.nNextPlayer = RaiseAction(game, false, bet);
                    game.PlayChipSound();
                    break;
                // The status is changed before the pot is told, and nPlayersStillIn falls by one.
                // nPlayersInHand stays as it was, so later notes still use the count from the
                // start of the hand.
                case 0: {
                    PokerPlayer& p = Seat();
                    p.SetPlayerStatus(PokerPlayer::FOLDED);
                    room.HideCards(game.GetCurrentPlayer());
                    room.ShowAction(game.GetCurrentPlayer(), 4, 0);
                    for (int i = 4; i >= 0; --i)
                        if (auto* card = static_cast<PokerCard*>(p.hand->At(i))) game.AddToDiscardPile(card);
                    --f.nPlayersStillIn;
                    f.nNextPlayer = game.thePot.Fold();
                    break;
                }
                default:
                    KIV_ASSERT(0);
                    break;
            }
            SetNextState(12);
            SetTimer(20);
            break;
        }
        // The pot's special codes are tested first; whatever is left is a pot player index and
        // must be turned into a seat before use.
        case 12:
            if (f.nNextPlayer == PokerPot::ENDOFROUND) {
                SetNextState(14);
            } else if (f.nNextPlayer == PokerPot::ONEPLAYERLEFT) {
                SetNextState(38);
            } else if (f.nNextPlayer == PokerPot::NOMOREBETTING) {
                SetNextState(13);
            } else {
                game.SetCurrentPlayer(game.GetSeatOfPotPlayer(f.nNextPlayer));
                SetNextState(4);
            }
            SetTimer(0);
            break;
        // The flag set here outlives the draw and makes state 3 skip the second betting round.
        case 13:
            game.PayRefund();
            f.bNoMoreBetting = 1;
            SetNextState(14);
            SetTimer(4);
            break;
        case 14:
            // Both betting rounds end here, and bAfterDraw tells them apart: the first leads to
            // the draw, the second to the showdown.
            if (f.bAfterDraw) {
                f.bShowdownAfterLastRound = 1;
                SetNextState(35);
            } else {
                SetNextState(15);
            }
            SetTimer(60);
            break;
        case 15: {
            for (int s = 0; s < 8; ++s) {
                room.HideAction(s);
                // -1 marks a seat that has not drawn yet, as distinct from 0 for one that keeps
                // all its cards.
                game.GetPlayer(s)->nDiscardCount = -1;
            }
            // From here on the betting uses the limits after the draw, and state 14 will lead to
            // the showdown.
            f.bAfterDraw = 1;
            game.SetCurrentPlayer(game.GetDealer());
            bool found = false;
            for (int i = 0; i < 8 && !found; ++i) {
                game.AdvanceCurrentPlayer();
                found = game.IsOccupied(game.GetCurrentPlayer()) && InHand(Seat());
            }
            if (!found) KIV_ASSERT(game.GetCurrentPlayer() != game.GetDealer());
            SetNextState(17);
            SetTimer(0);
            break;
        }
        case 16:
            SetNextState(22);
            SetTimer(0);
            break;
        // Chooses how the current seat draws: a dialog for the human, a wait for a type 2 player,
        // a computed choice for the others. Seats out of the hand are passed over, and the
        // dealer's seat ends the round.
        case 17: {
            PokerPlayer& p = Seat();
            room.SetActiveSeat(game.GetCurrentPlayer());
            f.nCardsDrawn = 0;
            const bool in = game.IsOccupied(game.GetCurrentPlayer()) && InHand(p);
            if (in && game.IsHumanPlayer(&p)) {
                // The cleared flags serve as the preselection, so the dialog opens with all cards
                // held instead of a computer seat's last choice.
                for (uint8_t& flag : f.abAIDiscard) flag = 0;
                SetNextState(21);
                room.PrepareDialog(PokerRoomHooks::DISCARD_DIALOG);
                room.OpenDiscard(this, p, 3, f.abAIDiscard);
            } else if (in && p.GetPlayerType() == 2) {
                room.ShowAction(game.GetCurrentPlayer(), 99, 0);
                SetNextState(16);
            } else if (in) {
                SetNextState(18);
                SetTimer(0);
            } else {
                if (game.GetCurrentPlayer() == game.GetDealer()) {
                    SetNextState(26);
                } else {
                    game.AdvanceCurrentPlayer();
                    SetNextState(17);
                }
                SetTimer(0);
            }
            break;
        }
        // The count must match the flags, because state 22 deals as many cards as nDiscardCount
        // says while state 20 removes the flagged ones.
        case 18: {
            PokerPlayer& p = Seat();
            p.nDiscardCount = 0;
            if (low)
                ChooseLowballDiscardsForSeat(game, f.abAIDiscard, f.nPlayersStillIn);
            else
                ChooseDrawDiscardsForSeat(game, f.abAIDiscard, f.nPlayersStillIn);
            for (uint8_t flag : f.abAIDiscard)
                if (flag) ++p.nDiscardCount;
            SetNextState(19);
            SetTimer(pace);
            break;
        }
        case 19:
            SetNextState(20);
            ReactToOwnDraw(game.GetCurrentPlayer());
            break;
        case 20: {
            PokerPlayer& p = Seat();
            // Runs from the last card down, since deleting one would shift the indexes of those
            // after it. These flags index the hand directly, unlike the dialog's marks, where flag
            // i means card 4 - i.
            for (int i = 4; i >= 0; --i) {
                if (!f.abAIDiscard[i]) continue;
                auto* card = static_cast<PokerCard*>(p.hand->At(i));
                if (!card) continue;
                if (card->actor) card->actor->Hide();
                game.AddToDiscardPile(card);
                p.hand->Delete(card);
            }
            room.ShowCards(game.GetCurrentPlayer(), false);
            SetNextState(22);
            SetTimer(4);
            break;
        }
        // The human's marks go out as move 2, and no timer is set; state 16 follows when the flow
        // is cued and leads on to the dealing.
        case 21:
            room.anDialogResult[PokerRoomHooks::DISCARD_DIALOG] = 0;
            SetNextState(16);
            game.SendMove(2, room.abDiscardMarks);
            break;
        case 22: {
            PokerPlayer& p = Seat();
            game.ArrangeHand(game.GetCurrentPlayer(), false);
            SetNextState(23);
            room.ShowAction(game.GetCurrentPlayer(), 100 + (p.nDiscardCount > 0 ? p.nDiscardCount : 0), 0);
            // Replacement cards are dealt one per pass. With three discards the counter reaches 1
            // and 2 and the state repeats; at 3 the last card is dealt with this script as the one
            // to notify, and state 23 follows. A count of 0 or -1 deals nothing.
            if (p.nDiscardCount > 0) {
                if (++f.nCardsDrawn < p.nDiscardCount) {
                    game.DealCards(&p, 1, false, nullptr);
                    SetNextState(22);
                    SetTimer(room.AreSoundsOn() ? 8 : 0);
                } else {
                    game.DealCards(&p, 1, false, this);
                }
            } else {
                SetTimer(4);
            }
            break;
        }
        case 23: {
            PokerPlayer& p = Seat();
            const int seat = game.GetCurrentPlayer();
            game.ArrangeHand(seat, false);
            p.SortCards();
            const bool human = game.IsHumanPlayer(&p);
            const int status = p.GetPlayerStatus();
            if ((human && (status == PokerPlayer::ACTIVE || status == PokerPlayer::ALLIN)) ||
                game.bShowAllHands) {
                PokerRewardEvent event;
                event.kind = 0;
                event.seat = seat;
                event.value = EvaluateHigh(p);
                // Only the human's hand earns a reward.
                if (seat == PokerPlayer::HUMAN_POSITION) game.CheckReward(event);
            }
            room.ShowCards(seat, human || game.bShowAllHands);
            // Only an active type 2 player in a high game gets a reaction to the draw; the rest go
            // directly to state 25.
            SetNextState(p.GetPlayerType() == 2 && status == PokerPlayer::ACTIVE && !low ? 24 : 25);
            SetTimer(0);
            break;
        }
        case 24:
            SetNextState(25);
            ReactToHumanDraw();
            break;
        case 25:
            // The dealer draws last, so reaching that seat ends the draw; otherwise the next seat
            // starts again at 17.
            if (game.GetCurrentPlayer() == game.GetDealer()) {
                SetNextState(26);
            } else {
                SetNextState(17);
                game.AdvanceCurrentPlayer();
            }
            SetTimer(4);
            break;
        case 26:
            SetNextState(3);
            SetTimer(30);
            break;
        case 35:
            room.SetActiveSeat(-1);
            for (int s = 0; s < 8; ++s) room.HideAction(s);
            // State 37 comes back here after each payment, so the showdown repeats until
            // StartShowdown reports nothing more to settle.
            SetNextState(game.thePot.StartShowdown() ? 36 : 39);
            SetTimer(0);
            break;
        // Shows one player per pass and repeats itself until the pot returns ENDOFROUND. Each
        // value has to reach the pot through ShowHand before state 37 asks for the winner.
        case 36: {
            const int p = game.thePot.GetShowdownPlayer();
            if (p == PokerPot::ENDOFROUND) {
                SetNextState(37);
                SetTimer(10);
                break;
            }
            const int seat = game.GetSeatOfPotPlayer(p);
            PokerPlayer& player = *game.GetPlayer(seat);
            KIV_ASSERT(player.GetPlayerStatus() != PokerPlayer::FOLDED);
            KIV_ASSERT(player.GetPlayerStatus() != PokerPlayer::NOTPLAYING);
            player.SortCards();
            room.ShowCards(seat, true);
            if (low) {
                const PokerHandValue value = EvaluateLow(player);
                room.ShowHandValue(seat, value, true);
                game.thePot.ShowHand(int16_t(p), value);
            } else {
                const PokerHandValue value = EvaluateHigh(player);
                room.ShowHandValue(seat, value, false);
                game.thePot.ShowHand(int16_t(p), value);
                for (int a = 0; a < 8; ++a)
                    if (game.IsOccupied(a))
                        game.GetPlayer(a)->NoteShowdownDraw(int16_t(seat), int16_t(f.nPlayersInHand));
            }
            SetNextState(36);
            SetTimer(30);
            break;
        }
        case 37: {
            f.shWinner = game.thePot.ResolveShowdown(!low);
            if (f.shWinner == PokerPot::SEVERALWINNERS) {
                // Tied winners are fetched one at a time until -1, and each is paid its own share.
                // The speaker flag is reset first, so that a choice made for an earlier pot does
                // not count for this one.
                f.nLineCode = 0;
                bTieSpeakerChosen = false;
                for (int w = game.thePot.GetNextTiedWinner(); w != -1; w = game.thePot.GetNextTiedWinner()) {
                    PayWinner(w);
                    ChooseShowdownLine(game.GetSeatOfPotPlayer(w), 0, !bTieSpeakerChosen, true);
                }
            } else if (KIV_ASSERT(f.shWinner >= 0)) {
                const int chips = game.thePot.GetShowdownChips(f.shWinner);
                PayWinner(f.shWinner);
                ChooseShowdownLine(game.GetSeatOfPotPlayer(f.shWinner), chips, false, false);
            }
            f.bShowdownAfterLastRound = 0;
            SetNextState(35);
            SetTimer(30);
            break;
        }
        // Everyone else has folded, so the whole pot is paid without comparing hands, and the
        // cards are not turned up here.
        case 38: {
            const int winner = game.thePot.GetLastPlayerLeft();
            const int seat = game.GetSeatOfPotPlayer(winner);
            room.ShowWinnerMarker(seat);
            for (int a = 0; a < 8; ++a) {
                if (!game.IsOccupied(a)) continue;
                if (low)
                    game.GetPlayer(a)->NoteUncontestedWinLowball(int16_t(seat), int16_t(f.nPlayersInHand));
                else
                    game.GetPlayer(a)->NoteUncontestedWinDraw(int16_t(seat), int16_t(f.nPlayersInHand));
            }
            game.GetPlayer(seat)->AddToBankroll(game.thePot.GetTotalPot() * game.GetChipValue());
            room.ShowBankroll(seat);
            ChooseUncontestedLine(seat);
            SetNextState(39);
            SetTimer(45);
            break;
        }
        case 39: {
            short rank = 0;
            int winnings = 0;
            // A finished tournament goes by way of the prize in state 43; any other hand says its
            // closing line and passes through 41 and 42.
            if (game.IsCasinoTournamentInProgress() && game.CheckTournamentOver(&rank, &winnings) >= 0) {
                SetNextState(40);
                SetTimer(0);
                break;
            }
            SetNextState(41);
            SayEndOfHandLine();
            break;
        }
        case 40: {
            // The tournament's closing reaction says nothing and cues the flow; without one the
            // flow goes on at once.
            SetNextState(43);
            const int winner = game.GetTournamentWinnerIndex();
            PokerCharacter* reaction = nullptr;
            if (game.IsHumanPlayer(game.GetPlayer(winner))) {
                int c = winner;
                // Seats are drawn at random until a computer player turns up. The count is tested
                // first, because without such a seat the loop would not end; c then stays the
                // winner and nobody reacts.
                if (game.CountComputerSeats(false) > 0)
                    while (game.GetPlayer(c)->GetPlayerType() != 1) c = RandomInt(8);
                if (c != winner && RandomInt(2) != 0) reaction = &game.GetCharacter(c);
            } else if (RandomInt(3) == 0) {
                reaction = &game.GetCharacter(winner);
            }
            if (reaction)
                reaction->OnNoLine(this);
            else
                SetTimer(0);
            break;
        }
        case 43:
            // The tournament closes with its prize before the hand ends.
            game.AwardTournamentPrize();
            SetNextState(44);
            SetTimer(0);
            break;
        case 41:
            room.SetActiveSeat(-1);
            SetNextState(42);
            SetTimer(60);
            break;
        case 42:
            SetNextState(44);
            SetTimer(0);
            break;
        // Each path through the hand ends here, including the one with too few players, so the
        // active seat is cleared again before the script finishes.
        case 44:
            room.SetActiveSeat(-1);
            Finish();
            break;
        default:
            KIV_ASSERT(false);
            break;
    }
}
