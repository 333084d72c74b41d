/*
 * Opens a hand as a chain of states, each doing one step, then naming the next state and its
 * delay. The seats are settled first, then the deck and the pot; antes, where the variation has
 * them, alternate between states 4 and 5 until the pot ends the round. State 6 repeats itself, one
 * card a pass. Progress lives in the game's flow record, because every step is a separate call.
 */
#include "Card/poker/dealdrawscript.h"

#include "Card/poker/pokergame.h"

void DealDrawScript::ChangeState(int state) {
    PokerScript::ChangeState(state);
    PokerGame& game = *pGame;
    PokerFlowState& f = game.flow;
    switch (state) {
        case 0: {
            game.ClearTable(true);
            f.bNoMoreBetting = 0;
            f.nPlayersInHand = 0;
            f.nPlayersStillIn = 0;
            for (int seat = 0; seat < 8; ++seat) {
                PokerPlayer& p = *game.GetPlayer(seat);
                p.bBettingFlag = 0;
                if (game.IsOccupied(seat) && p.CanAffordChip() &&
                    p.GetPlayerStatus() != PokerPlayer::NOTPLAYING) {
                    f.ai.shRoundPrepared[seat] = 0;
                    p.SetPlayerStatus(PokerPlayer::ACTIVE);
                    // Pot indices run without gaps over the playing seats, so the count is used
                    // before it is raised: if seats 0, 3 and 5 play, they get 0, 1 and 2. State 5
                    // turns an index back into a seat.
                    p.SetPotPlayerIndex(f.nPlayersInHand);
                    p.ChooseTournamentMood();
                    p.CountHandDealt();
                    ++f.nPlayersInHand;
                    ++f.nPlayersStillIn;
                } else {
                    p.SetPlayerStatus(PokerPlayer::NOTPLAYING);
                    // An index of -1 makes PokerFoldSeatPot pass over this seat.
                    p.SetPotPlayerIndex(-1);
                }
            }
            // With fewer than two players the script goes straight to its end, before the dealer
            // button moves or the tournament round advances.
            if (f.nPlayersInHand < 2) {
                SetNextState(8);
                SetTimer(0);
                break;
            }
            if (game.IsCasinoTournamentInProgress()) {
                game.NextTournamentRound();
                game.FormatTournamentTitle();
            }
            game.UpdateHandCountText();
            game.AdvanceDealer();
            game.SetCurrentPlayer(game.GetDealer());
            game.AdvanceToPlayingSeat();
            SetNextState(1);
            SetTimer(0);
            break;
        }
        case 1:
            game.PrepareDeck();
            SetNextState(2);
            SetTimer(90);
            break;
        case 2:
            f.nDealRound = 0;
            f.nDealtThisRound = 0;
            game.thePot.Initialize(int16_t(f.nPlayersInHand));
            game.UpdatePotDisplay(0);
            // Only variation class 1 collects antes here; the others go directly to dealing.
            SetNextState(game.GetVariationClass() == 1 ? 3 : 6);
            SetTimer(0);
            break;
        case 3:
            f.nAnteMultiplier = 1;
            if (f.nPlayersInHand < 2) {
                SetNextState(6);
            } else {
                // The round starts with the current seat's pot index, not its seat number, as the
                // pot knows players only by index.
                game.thePot.StartAnteRound(game.GetAnte() * f.nAnteMultiplier,
                                           int16_t(game.Current().GetPotPlayerIndex()));
                SetNextState(4);
            }
            SetTimer(0);
            break;
        case 4:
            f.nNextPlayer = AnteAction(game);
            game.PlayChipSound();
            SetNextState(5);
            SetTimer(15);
            break;
        case 5:
            if (f.nNextPlayer == PokerPot::ENDOFROUND || f.nNextPlayer == PokerPot::NOMOREBETTING) {
                // When no more betting is possible the refund is paid and the flag is set, but the
                // cards are still dealt.
                if (f.nNextPlayer == PokerPot::NOMOREBETTING) {
                    game.PayRefund();
                    f.bNoMoreBetting = 1;
                }
                // The antes have moved the current player round the table, so the deal finds its
                // first seat from the dealer again.
                game.SetCurrentPlayer(game.GetDealer());
                game.AdvanceToPlayingSeat();
                f.nLastDealtSeat = game.GetCurrentPlayer();
                SetNextState(6);
            } else {
                game.SetCurrentPlayer(game.GetSeatOfPotPlayer(f.nNextPlayer));
                SetNextState(4);
            }
            SetTimer(0);
            break;
        case 6:
            game.ArrangeHand(f.nLastDealtSeat, true);
            if (game.Current().GetPlayerStatus() != PokerPlayer::NOTPLAYING) {
                game.DealCards(&game.Current(), 1, false, nullptr);
                f.nLastDealtSeat = game.GetCurrentPlayer();
                game.AdvanceToPlayingSeat();
                // A round ends when every player in the hand has had a card. With 4 players the
                // count goes 1 to 4 and returns to 0 while the round number rises, so 20 cards
                // bring it to 5 and end the deal.
                if (++f.nDealtThisRound == f.nPlayersInHand) {
                    f.nDealtThisRound = 0;
                    ++f.nDealRound;
                }
            }
            if (f.nDealRound >= 5) {
                SetNextState(8);
                SetTimer(0);
            } else {
                SetNextState(6);
                SetTimer(game.Room().AreSoundsOn() ? 8 : 0);
            }
            break;
        case 8:
            game.ArrangeHand(-1, true);
            Finish();
            break;
        default:
            break;
    }
}
