// Who comments on what happens in a hand, and with which trigger.
#include "Card/poker/pokerdrawplayscript.h"
#include "Card/poker/pokergame.h"

namespace pokerreactions {

// (R(2n) + R(2n) + 5) x the maximum after the draw.
int BigPotThreshold(const PokerGame& game) {
    // RandomInt(k) yields 0 to k - 1, so with four players in the hand the factor runs from 5 to
    // 19. Two rolls are added, which makes the middle values likelier than the extremes.
    const int n = game.flow.nPlayersInHand;
    return (RandomInt(2 * n) + RandomInt(2 * n) + 5) * game.GetMaximumAfterDraw();
}

// (R(n/4) + R(n/4) + 3) x the mid stake.
int SmallPotThreshold(const PokerGame& game) {
    const int n = game.flow.nPlayersInHand;
    // The division is whole-number: four to seven players give RandomInt(1), which is 0, so the
    // threshold is exactly three mid stakes, 750 at a mid stake of 250. Eight players give a
    // factor of 3 to 5.
    return (RandomInt(n / 4) + RandomInt(n / 4) + 3) * game.GetMidStake();
}

// The k-th (from 1) computer seat, of status ACTIVE when activeOnly; -1 when none.
int NthComputerSeat(const PokerGame& game, int k, bool activeOnly) {
    for (int s = 0; s < 8; ++s) {
        const PokerPlayer& p = *game.GetPlayer(s);
        // The countdown stands last in the condition, so short-circuiting lowers k only for seats
        // that pass the type and status tests.
        if (p.GetPlayerType() == 1 && (!activeOnly || p.GetPlayerStatus() == PokerPlayer::ACTIVE) && --k == 0)
            return s;
    }
    return -1;
}

}  // namespace pokerreactions

bool PokerDrawPlayScript::IsStrong(const PokerPlayer& player) const {
    return player.GetHand().Evaluate(true, true, true, true, false, false, false).GetCategory() >= Straight;
}

void PokerDrawPlayScript::ReactToAction(int seat) {
    PokerGame& game = *pGame;
    PokerCharacter& c = game.GetCharacter(seat);
    switch (game.flow.nLineCode) {
        case 1:
            // The threshold is rolled afresh at each fold, so the same pot can draw either line.
            if (game.thePot.GetTotalPot() > pokerreactions::BigPotThreshold(game))
                c.OnFoldBigPot(this);
            else
                c.OnFold(this);
            break;
        case 2:
            c.OnCheck(this);
            break;
        case 3:
            c.OnCall(this);
            break;
        case 4:
            c.OnBet(this);
            break;
        case 6:
            c.OnRaise(this);
            break;
        default:
            c.OnNoLine(this);
            break;
    }
}

void PokerDrawPlayScript::ReactToOwnDraw(int seat) {
    PokerGame& game = *pGame;
    const int discards = game.GetPlayer(seat)->nDiscardCount;
    // The low game, a draw of two or three cards and the dealer's own draw pass without a remark;
    // the timer keeps the flow moving instead.
    if (game.GetHighlowType() == PokerGame::LOW || discards == 2 || discards == 3 ||
        seat == game.GetDealer()) {
        SetTimer(0);
        return;
    }
    PokerCharacter& c = game.GetCharacter(seat);
    // Two and three discards have already returned, so the last branch is left with a draw of no
    // cards.
    if (discards == 1)
        c.OnDrawOne(this);
    else if (discards >= 4)
        c.OnDrawMany(this);
    else
        c.OnStandPat(this);
}

void PokerDrawPlayScript::ReactToHumanDraw() {
    PokerGame& game = *pGame;
    const int j = game.CountComputerSeats(true);
    // Leaving here keeps the roll below from being asked for a number out of zero seats.
    if (j == 0) {
        SetTimer(0);
        return;
    }
    // RandomInt counts from 0 and NthComputerSeat from 1, hence the + 1 below: with three active
    // computer seats, a roll of 2 picks the third.
    const int shTheWhiner = RandomInt(j);
    const int whiner = pokerreactions::NthComputerSeat(game, shTheWhiner + 1, true);
    KIV_ASSERT(whiner >= 0);
    // The human who drew must still be the table's current seat when this runs, because the
    // discard count is read through it.
    const int human = game.GetCurrentPlayer();
    const int discards = game.GetPlayer(human)->nDiscardCount;
    if (whiner < 0 || human == game.GetDealer() || discards == 2 || discards == 3) {
        SetTimer(0);
        return;
    }
    PokerCharacter& c = game.GetCharacter(whiner);
    if (discards == 0)
        c.OnHumanStandsPat(this);
    else if (discards == 1)
        c.OnHumanDrawsOne(this);
    else
        c.OnHumanDrawsMany(this);
}

void PokerDrawPlayScript::ChooseShowdownLine(int winnerSeat, int chips, bool firstTie, bool tie) {
    PokerGame& game = *pGame;
    PokerFlowState& f = game.flow;
    const bool computer = game.GetPlayer(winnerSeat)->GetPlayerType() == 1;
    if (tie) {
        if (!computer) {
            // A human who comes first in a tie wipes the earlier code, so nothing is said unless a
            // later tied computer seat claims the line.
            if (firstTie) f.nLineCode = 0;
            return;
        }
        // The first tied computer seat takes the line for certain and each later one replaces it
        // half the time. Three tied computer seats thus end with odds of 1/4, 1/4 and 1/2.
        if (firstTie || RandomInt(2) == 0) {
            f.nLineCode = 13;
            f.nSpeakerSeat = winnerSeat;
        }
        bTieSpeakerChosen = true;
        return;
    }
    f.nSpeakerSeat = winnerSeat;
    // The chips won count only when this flag is set; otherwise the plain code 8 is used. The big
    // threshold is tested first, so it wins if the two random thresholds overlap.
    if (f.bShowdownAfterLastRound) {
        if (chips > pokerreactions::BigPotThreshold(game))
            f.nLineCode = 11;
        else if (chips < pokerreactions::SmallPotThreshold(game))
            f.nLineCode = 10;
        else
            f.nLineCode = 8;
    } else {
        f.nLineCode = 8;
    }
}

void PokerDrawPlayScript::ChooseUncontestedLine(int winnerSeat) {
    PokerGame& game = *pGame;
    PokerFlowState& f = game.flow;
    const int t = game.thePot.GetTotalPot();
    // Code 12 is left for pots between the thresholds. It also changes who answers a human winner
    // in SayEndOfHandLine, where it draws from all computer seats instead of the active ones
    // first.
    if (t > pokerreactions::BigPotThreshold(game))
        f.nLineCode = 11;
    else if (t < pokerreactions::SmallPotThreshold(game))
        f.nLineCode = 10;
    else
        f.nLineCode = 12;
    f.nSpeakerSeat = winnerSeat;
}

void PokerDrawPlayScript::SayEndOfHandLine() {
    PokerGame& game = *pGame;
    PokerFlowState& f = game.flow;
    const int code = f.nLineCode;
    // The range tests come before IsOccupied so that it is asked only about seats 0 to 7.
    if (code == 0 || f.nSpeakerSeat < 0 || f.nSpeakerSeat > 7 || !game.IsOccupied(f.nSpeakerSeat)) {
        SetTimer(1);
        return;
    }
    const PokerPlayer& speaker = *game.GetPlayer(f.nSpeakerSeat);
    // The coin is flipped only for a hand that is strong, so a weak hand uses up no random number.
    auto strongAndLucky = [&](const PokerPlayer& p) { return IsStrong(p) && RandomInt(2) == 0; };
    if (speaker.GetPlayerType() == 1) {
        PokerCharacter& c = game.GetCharacter(f.nSpeakerSeat);
        // A tournament leader keeps quiet about its win one time in two.
        if (game.IsCasinoTournamentInProgress() && code >= 8 && code <= 13 && code != 9) {
            // These starting values do not count as a lead, since a lead needs behind to be below
            // zero.
            int position = 1, behind = 0;
            game.GetTournamentStanding(f.nSpeakerSeat, position, behind);
            if (position == 1 && behind < 0 && RandomInt(2) == 0) {
                c.OnNoLine(this);
                return;
            }
        }
        switch (code) {
            case 8:
                if (strongAndLucky(speaker))
                    c.OnWinStrongHand(this);
                else
                    c.OnWinShowdown(this);
                break;
            case 10:
                if (strongAndLucky(speaker))
                    c.OnWinStrongHand(this);
                else
                    c.OnWinSmallPot(this);
                break;
            case 11:
                if (strongAndLucky(speaker))
                    c.OnWinStrongHand(this);
                else
                    c.OnWinBigPot(this);
                break;
            case 12:
                c.OnWinUncontested(this);
                break;
            case 13:
                c.OnSplitPot(this);
                break;
            default:
                SetTimer(1);
                break;
        }
        return;
    }
    const int active = game.CountComputerSeats(true);
    const int f1 = active ? pokerreactions::NthComputerSeat(game, RandomInt(active) + 1, true) : -1;
    const int all = game.CountComputerSeats(false);
    const int e = all ? pokerreactions::NthComputerSeat(game, RandomInt(all) + 1, false) : -1;
    if (e < 0) {
        SetTimer(1);
        return;
    }
    // After an uncontested win the computer seats may all have folded, so code 12 takes any of
    // them. Otherwise an active seat is preferred, with e as the fallback when f1 is -1.
    const int commenter = code == 12 ? e : f1 >= 0 ? f1 : e;
    PokerCharacter& c = game.GetCharacter(commenter);
    // The commenter is never negative here, so its equality with f1 also guarantees that f1 is a
    // real seat before its hand is looked at.
    if (code != 12 && commenter == f1 && (code == 8 || code == 10 || code == 11) &&
        strongAndLucky(*game.GetPlayer(f1))) {
        c.OnLoseStrongHand(this);
        return;
    }
    switch (code) {
        case 8:
            // A strong human hand gets its line every time; the coin flip applies only to the
            // computer seats' own hands.
            if (IsStrong(speaker))
                c.OnHumanWinsStrongHand(this);
            else
                c.OnHumanWins(this);
            break;
        case 11:
            if (IsStrong(speaker))
                c.OnHumanWinsStrongHand(this);
            else
                c.OnHumanWinsBigPot(this);
            break;
        case 10:
            c.OnHumanWinsSmallPot(this);
            break;
        case 12:
            c.OnHumanWinsUncontested(this);
            break;
        default:
            SetTimer(1);
            break;
    }
}
