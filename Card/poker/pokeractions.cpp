// The round flow's player actions: each moves the seat's money into the pot, shows its caption,
// tells the pot and returns the pot's answer; a dry run only sets the line code.
#include "Card/poker/ai/pokerdrawai.h"
#include "Card/poker/pokergame.h"

namespace pokeractions {

constexpr int kDryRun = -99;

// The seat's bankroll in chips, for the action about to run.
int SeatChips(PokerGame& game) {
    // The division drops any part of a chip: a bankroll of 130 with chips of 25 gives 5. The
    // result is also kept in the flow record, where GoAllIn picks it up.
    game.flow.lSeatChips = game.Current().GetBankroll() / game.GetChipValue();
    return game.flow.lSeatChips;
}

int FixedStake(const PokerGame& game) {
    return game.flow.bAfterDraw ? game.GetHighStake() : game.GetMidStake();
}

// The amount comes in chips and leaves the bankroll in dollars. A negative caption shows none, as
// for antes.
void Pay(PokerGame& game, int chips, int caption, int captionAmount) {
    PokerPlayer& p = game.Current();
    const int dollars = chips * game.GetChipValue();
    p.SubtractFromBankroll(dollars);
    game.Room().ShowBankroll(game.GetCurrentPlayer());
    if (caption >= 0) game.Room().ShowAction(game.GetCurrentPlayer(), caption, captionAmount);
    game.UpdatePotDisplay(dollars);
}

// Stakes the chip count that SeatChips last stored, so SeatChips must have run for this same seat
// first.
void GoAllIn(PokerGame& game) {
    PokerPlayer& p = game.Current();
    const int dollars = game.flow.lSeatChips * game.GetChipValue();
    p.SubtractFromBankroll(dollars);
    game.Room().ShowBankroll(game.GetCurrentPlayer());
    game.Room().ShowAction(game.GetCurrentPlayer(), 9, 0);
    p.SetPlayerStatus(PokerPlayer::ALLIN);
    game.UpdatePotDisplay(dollars);
}

// The pot's answer to a payment, the pot text then showing what the pot holds with it.
int Told(PokerGame& game, int answer) {
    // The pot call is an argument, so it has finished before this text is refreshed.
    game.UpdatePotText();
    return answer;
}

}  // namespace pokeractions

// Computer seats get an action code from 0 to 4. A type 2 player gives no action of its own: 5
// stands for the game's human player, 6 for any other.
int MakePlayDecision(PokerGame& game) {
    PokerPlayer& player = game.Current();
    PokerFlowState& f = game.flow;
    if (player.GetPlayerType() == 1) {
        KIV_ASSERT(player.GetPlayerStatus() == PokerPlayer::ACTIVE);
        KIV_ASSERT(game.GetGameNumber() == PokerGame::DRAW_5_CARD);
        int action = game.GetHighlowType() == PokerGame::LOW
                         ? ChooseLowballAction(game, !f.bAfterDraw, f.nPlayersInHand, f.nPlayersStillIn)
                         : ChooseDrawAction(game, !f.bAfterDraw, f.nPlayersInHand, f.nPlayersStillIn,
                                            f.nAnteMultiplier);
        // In jackpots a bet before the draw needs at least a pair of jacks; with a pair of tens it
        // becomes a check.
        if (game.IsJackpots() && action == 2 && !f.bAfterDraw &&
            player.GetHand().Evaluate(true, true, true, true, false, false, false) <
                PokerHandValue(OnePair, JackValue))
            action = 1;
        // This follows the jackpots test, so a bet turned into a check gets no amount. The choice
        // is stored on the player, as the return value holds only the action.
        if (game.GetVariationClass() == 1 && (action == 2 || action == 4)) {
            const int max = f.bAfterDraw ? game.GetMaximumAfterDraw() : game.GetMaximumBeforeDraw();
            player.SetDesiredLimitBetOrRaiseChips(player.ChooseLimitBetOrRaise(game.GetMinimumBet(), max));
        }
        return action;
    }
    if (player.GetPlayerType() == 2) {
        if (!game.IsHumanPlayer(&player)) return 6;
        KIV_ASSERT(player.GetPlayerStatus() == PokerPlayer::ACTIVE);
        return 5;
    }
    KIV_ASSERT(0);
    return 0;
}

int AnteAction(PokerGame& game) {
    using namespace pokeractions;
    const int ante = game.GetAnte() * game.flow.nAnteMultiplier;
    // The comparison is strict: a seat with 5 chips facing an ante of 5 goes all in instead of
    // paying normally.
    if (ante < SeatChips(game)) {
        Pay(game, ante, -1, 0);
        return Told(game, game.thePot.Ante());
    }
    const int chips = game.flow.lSeatChips;
    GoAllIn(game);
    return Told(game, game.thePot.PartialAnte(chips));
}

int BlindOpenAction(PokerGame& game, int c) {
    using namespace pokeractions;
    if (c < SeatChips(game)) {
        Pay(game, c, 6, c * game.GetChipValue());
        return Told(game, game.thePot.BlindOpen(c, true));
    }
    const int chips = game.flow.lSeatChips;
    GoAllIn(game);
    return Told(game, game.thePot.AllInBet(chips));
}

int BlindRaiseAction(PokerGame& game) {
    using namespace pokeractions;
    const int toCall = game.thePot.GetChipsToCall();
    // The raise is what lifts the call to the middle stake: with a stake of 10 and 5 to call, r is
    // 5 and the seat pays 10.
    const int r = game.GetMidStake() - toCall;
    const int seat = SeatChips(game);
    if (toCall < seat && r + toCall < seat) {
        Pay(game, r + toCall, 7, r * game.GetChipValue());
        return Told(game, game.thePot.BlindRaise(r, true));
    }
    GoAllIn(game);
    // In that example a seat with 8 chips goes all in as a raise of 3, while one with 4 cannot
    // cover the call and goes all in as a call.
    if (toCall < seat) return Told(game, game.thePot.AllInRaise(seat - toCall));
    return Told(game, game.thePot.AllInCall(seat));
}

int BetAction(PokerGame& game, bool dryRun, int b) {
    using namespace pokeractions;
    // The line code is set before the dry run leaves, since it is the dry run's whole result. An
    // amount of 0 or less means the fixed stake.
    game.flow.nLineCode = 4;
    if (dryRun) return kDryRun;
    if (b <= 0) b = FixedStake(game);
    if (b < SeatChips(game)) {
        const int caption = game.GetVariationClass() == 0 && !game.flow.bAfterDraw ? 2 : 1;
        Pay(game, b, caption, b * game.GetChipValue());
        if (!game.flow.bAfterDraw && game.IsJackpots()) game.Current().bBettingFlag = 1;
        return Told(game, game.thePot.Bet(b));
    }
    const int chips = game.flow.lSeatChips;
    GoAllIn(game);
    return Told(game, game.thePot.AllInBet(chips));
}

int CallAction(PokerGame& game, bool dryRun) {
    using namespace pokeractions;
    game.flow.nLineCode = 3;
    if (dryRun) return kDryRun;
    const int toCall = game.thePot.GetChipsToCall();
    if (toCall < SeatChips(game)) {
        Pay(game, toCall, 3, 0);
        return Told(game, game.thePot.Call());
    }
    const int chips = game.flow.lSeatChips;
    GoAllIn(game);
    return Told(game, game.thePot.AllInCall(chips));
}

int RaiseAction(PokerGame& game, bool dryRun, int b) {
    using namespace pokeractions;
    const bool given = b > 0;
    if (b <= 0) b = FixedStake(game);
    const int toCall = game.thePot.GetChipsToCall();
    const int seat = SeatChips(game);
    // With nothing left beyond the call a raise is impossible, so it becomes a call and reports
    // line code 3.
    if (toCall >= seat) return CallAction(game, dryRun);
    if (b + toCall < seat) {
        game.flow.nLineCode = 6;
        if (dryRun) return kDryRun;
        Pay(game, b + toCall, 2, b * game.GetChipValue());
        return Told(game, game.thePot.Raise(b));
    }
    // A chosen amount that the seat cannot cover must still leave a minimum bet after the call.
    // With 12 chips, 10 to call and a minimum of 5, only 2 remain, so the seat just calls; under
    // the fixed stake it would go all in as a raise of 2.
    if (given && seat - toCall < game.GetMinimumBet()) return CallAction(game, dryRun);
    game.flow.nLineCode = 6;
    if (dryRun) return kDryRun;
    GoAllIn(game);
    return Told(game, game.thePot.AllInRaise(seat - toCall));
}

int FixedBetAmount(PokerGame& game) {
    using namespace pokeractions;
    // Counts what remains after calling. With 25 chips, 20 to call and a stake of 10, that is 5
    // chips; with 15 chips it is -5, which ends as 0.
    const int s = SeatChips(game) - game.thePot.GetChipsToCall();
    const int stake = FixedStake(game);
    const int dollars = (stake < s ? stake : s) * game.GetChipValue();
    return dollars < 0 ? 0 : dollars;
}

// Call this once per fold, as each call for a seat with a pot index lowers the count of players
// still in.
void PokerFoldSeatPot(PokerGame& game, int seat) {
    const int index = game.GetPlayer(seat)->GetPotPlayerIndex();
    if (index == -1) return;
    game.thePot.SetFolded(int16_t(index));
    --game.flow.nPlayersStillIn;
}
