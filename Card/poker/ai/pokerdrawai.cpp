/*
 * Chooses the bets and discards of computer seats in draw and lowball poker, with one set of
 * functions that an Actor switches between the two games. On a seat's first turn in a betting
 * round, Decide picks the hand to play, estimates its chance of winning and sets a plan number; on
 * later turns it refreshes the estimate and carries out or replaces the plan. Plans, factors and
 * bluff flags must outlive a call, so they sit in game.flow.ai by seat. The discard choosers work
 * on the same memory, which is how a bluff picked at the draw reaches the betting after it.
 */
#include "Card/poker/ai/pokerdrawai.h"

#include "Card/poker/pokergame.h"

namespace pokerdrawai {

constexpr int FOLD = 0;
constexpr int CHECK = 1;
constexpr int BET = 2;
constexpr int CALL = 3;
constexpr int RAISE = 4;

// The acting seat with its parameters, memory and random draws; `low` picks the lowball twin.
struct Actor {
    PokerGame& game;
    int seat;
    PokerPlayer& player;
    DrawAIMemory& m;
    bool low;

    // Bound to the seat that is current at this moment, so an Actor must not be kept once the turn
    // moves on.
    Actor(PokerGame& g, bool lowball)
        : game(g), seat(g.GetCurrentPlayer()), player(g.Current()), m(g.flow.ai), low(lowball) {}

    int R(int n) const { return player.pfnRandomInt(n); }
    int16_t WinTable(int index) const {
        return low ? player.GetHandWinChanceLowball(int16_t(index))
                   : player.GetHandWinChanceDraw(int16_t(index));
    }
    double LooseThreshold() const {
        return low ? player.GetLooseThresholdLowball() : player.GetLooseThresholdDraw();
    }
    double OldBet() const { return low ? player.GetOldBetWeightLowball() : player.GetOldBetWeightDraw(); }
    double OldCall() const { return low ? player.GetOldCallWeightLowball() : player.GetOldCallWeightDraw(); }
    double CurBet() const {
        return low ? player.GetCurrentBetWeightLowball() : player.GetCurrentBetWeightDraw();
    }
    double CurCall() const {
        return low ? player.GetCurrentCallWeightLowball() : player.GetCurrentCallWeightDraw();
    }
    int16_t CheckDiscount() const {
        return low ? player.GetCheckDiscountLowball() : player.GetCheckDiscountDraw();
    }
    int16_t CallDown() const {
        return low ? player.GetCallDownChanceLowball() : player.GetCallDownChanceDraw();
    }
    int16_t Margin(int mag) const {
        return low ? player.GetRaiseMarginLowball(int16_t(mag)) : player.GetRaiseMarginDraw(int16_t(mag));
    }
    int16_t Spread() const { return low ? player.GetMarginSpreadLowball() : player.GetMarginSpreadDraw(); }
    int16_t RiskUnit() const { return low ? player.GetCallRiskUnitLowball() : player.GetCallRiskUnitDraw(); }
    int16_t ActChance(int mag) const {
        return low ? player.GetActChanceLowball(int16_t(mag)) : player.GetActChanceDraw(int16_t(mag));
    }
    int16_t PressOn() const { return low ? player.GetPressOnChanceLowball() : player.GetPressOnChanceDraw(); }
    int16_t PlanReset() const {
        return low ? player.GetPlanResetChanceLowball() : player.GetPlanResetChanceDraw();
    }
    int16_t CheckBoost() const { return low ? player.GetCheckBoostLowball() : player.GetCheckBoostDraw(); }
    int16_t BetFear() const { return low ? player.GetBetFearLowball() : player.GetBetFearDraw(); }
    int16_t BluffFactor() const { return low ? player.GetBluffFactorLowball() : player.GetBluffFactorDraw(); }
    double UncontestedRate(int s, int count) const {
        return low ? player.GetUncontestedWinRateLowball(int16_t(s), int16_t(count))
                   : player.GetUncontestedWinRateDraw(int16_t(s), int16_t(count));
    }
    bool IsOpponent(int s) const {
        return s != seat && game.GetPlayer(s)->GetPlayerStatus() == PokerPlayer::ACTIVE;
    }
    // The pot numbers its players by an index of its own, so a seat must pass through here before
    // any question to thePot.
    int16_t Pot(int s) const { return int16_t(game.GetPlayer(s)->GetPotPlayerIndex()); }
    void SetAggressiveness(int a) { player.SetLimitBetOrRaiseAggressiveness(int16_t(a)); }
};

// Sums of several small rolls gather near the middle, so the factors tend to lie close to 1. A
// lowball hand factor runs from 0.80 to 1.20, a draw one from 0.60 to 1.40, and the factors for
// opponents from 0.25 to 1.75.
void RollHandFactors(Actor& a) {
    if (a.low)
        a.m.dblHandFactor[a.seat] = (a.R(11) + a.R(11) + a.R(11) + a.R(11) + 80) / 100.0;
    else
        a.m.dblHandFactor[a.seat] = (a.R(21) + a.R(21) + a.R(21) + a.R(21) + 60) / 100.0;
    for (int s = 0; s < 8; ++s) a.m.dblOpponentFactor[a.seat][s] = (a.R(51) + a.R(51) + a.R(51) + 25) / 100.0;
}

// Starts from certainty and multiplies in one factor per active opponent, then applies the seat's
// hand factor, which can lift the result above 1. The played hand index and bDrawing must be set
// first, as AssessHand does.
double EstimateWinChance(Actor& a, bool beforeDraw, int playerCount, bool asOld) {
    const PokerPot& pot = a.game.thePot;
    double c = 1;
    const double t = a.LooseThreshold();
    const double p = a.WinTable(a.m.shPlayedHandIndex[a.seat]) / 1000.0;
    const bool opened = a.player.bBettingFlag != 0;
    for (int s = 0; s < 8; ++s) {
        if (!a.IsOpponent(s)) continue;
        const PokerPlayer& opp = *a.game.GetPlayer(s);
        const int16_t i = a.Pot(s);
        // An opponent above this bar has the betting and draws ignored, and the plain chance p is
        // used. With t at 1 and four players the bar is a weighted rate of 0.25.
        if (a.UncontestedRate(s, playerCount) * a.m.dblOpponentFactor[a.seat][s] > t / playerCount) {
            c *= p;
        } else {
            int curBets, curCalls, oldBets = 0, oldCalls = 0, checks = 0;
            if (a.low) {
                curBets = beforeDraw ? pot.GetTotalBetsOrRaises(i) : pot.GetBetsOrRaisesThisRound(i);
                curCalls = beforeDraw ? pot.GetTotalCalls(i) : pot.GetCallsThisRound(i);
                if (!beforeDraw) {
                    oldBets = pot.GetTotalBetsOrRaises(i) - curBets;
                    oldCalls = pot.GetTotalCalls(i) - curCalls;
                }
                if (curBets == 0 && curCalls == 0)
                    checks = beforeDraw ? pot.GetTotalChecks(i) : pot.GetChecksThisRound(i);
            } else if (beforeDraw) {
                curBets = pot.GetTotalBetsOrRaises(i);
                curCalls = pot.GetTotalCalls(i);
            } else {
                // In draw poker actions after the draw count double, and double again below if the
                // acting seat's bBettingFlag is set. One bet before the draw and one after it give
                // oldBets 1 and curBets 2, or 4 with the flag.
                curBets = 2 * pot.GetBetsOrRaisesThisRound(i);
                curCalls = 2 * pot.GetCallsThisRound(i);
                oldBets = pot.GetTotalBetsOrRaises(i) - pot.GetBetsOrRaisesThisRound(i);
                oldCalls = pot.GetTotalCalls(i) - pot.GetCallsThisRound(i);
            }
            if (!a.low) {
                if (opened) {
                    curBets *= 2;
                    curCalls *= 2;
                }
                if (beforeDraw && curCalls == 0 && curBets == 0) checks = pot.GetTotalChecks(i);
            }
            if (asOld) {
                oldBets += curBets;
                oldCalls += curCalls;
                curBets = 0;
                curCalls = 0;
            }
            KIV_ASSERT(oldBets >= 0);
            KIV_ASSERT(oldCalls >= 0);
            double d = 0;
            // Before the draw no drawing weight counts, in lowball too: the count is last deal's.
            if (!beforeDraw) {
                const int drawn = opp.nDiscardCount;
                if (a.low) {
                    d = drawn == 0   ? a.player.GetStoodPatWeightLowball()
                        : drawn == 1 ? a.player.GetDrewOneWeightLowball()
                        : drawn >= 2 ? a.player.GetDrewTwoOrMoreWeightLowball()
                                     : 0;
                } else {
                    d = drawn == 0   ? a.player.GetStoodPatWeightDraw()
                        : drawn == 1 ? a.player.GetDrewOneWeightDraw()
                        : drawn == 2 ? a.player.GetDrewTwoWeightDraw()
                        : drawn == 3 ? a.player.GetDrewThreeWeightDraw()
                                     : 0;
                }
            }
            const double checkTerm = a.low ? a.CheckDiscount() / 35.0 : a.CheckDiscount() / 100.0;
            // A threat of 1 leaves the plain chance p. With p at 0.6, a threat of 1.5 gives 1 -
            // 0.4 * 1.5 = 0.4, and checks that bring it down to 0.5 give 0.8.
            double threat = 1 + a.OldBet() * oldBets + a.OldCall() * oldCalls + a.CurBet() * curBets +
                            a.CurCall() * curCalls - checkTerm * checks + d;
            if (!a.low && opp.bBettingFlag) threat += a.player.GetDrewThreeWeightDraw();
            c *= 1 - (1 - p) * threat;
        }
        // A heavy threat can make the factor negative, and two such opponents would multiply back
        // to a positive chance.
        if (c < 0) c = 0;
        if (!a.low && !beforeDraw && opp.bBettingFlag && a.m.shPlayedHandIndex[a.seat] < 15) c = 0;
    }
    // A drawing hand goes by its table chance alone; what the opponents did is dropped.
    if (a.m.bDrawing[a.seat]) c = p;
    return c * a.m.dblHandFactor[a.seat];
}

// Picks between the hand as it is and a draw to a better one, and leaves the choice in
// shPlayedHandIndex and bDrawing. After the draw only the made hand remains.
void AssessHand(Actor& a, bool beforeDraw, int playerCount) {
    const PokerHand hand = a.player.GetHand();
    // Cleared first because EstimateWinChance returns the plain table chance while it is set, and
    // the made hand is to be judged against the betting.
    a.m.bDrawing[a.seat] = false;
    if (!a.low) {
        a.m.shPlayedHandIndex[a.seat] = uint16_t(hand.GetDrawHandIndex());
        if (!beforeDraw) return;
        const int d = hand.GetDrawingHandIndex();
        if (d < 0) return;
        const double e = EstimateWinChance(a, true, playerCount, false);
        if (a.WinTable(d) / 1000.0 > e) {
            a.m.shPlayedHandIndex[a.seat] = uint16_t(d);
            a.m.bDrawing[a.seat] = true;
        }
        return;
    }
    a.m.shPlayedHandIndex[a.seat] = uint16_t(hand.GetLowballHandIndex());
    if (!beforeDraw) return;
    const int draws[3] = {hand.GetLowballOneCardDrawIndex(), hand.GetLowballTwoCardDrawIndex(),
                          hand.GetLowballThreeCardDrawIndex()};
    int best = -1;
    for (int d : draws)
        if (d >= 0 && (best < 0 || a.WinTable(d) > a.WinTable(best))) best = d;
    if (best < 0) return;
    const double e = EstimateWinChance(a, true, playerCount, true);
    // A made hand below 0.2 is given up for the best draw even if the draw has the smaller chance.
    if (a.WinTable(best) / 1000.0 > e || e < 0.2) {
        a.m.shPlayedHandIndex[a.seat] = uint16_t(best);
        a.m.bDrawing[a.seat] = true;
    }
}

bool AllOthersHaveChecked(const Actor& a) {
    for (int s = 0; s < 8; ++s)
        if (a.IsOpponent(s) && a.game.thePot.GetChecksThisRound(a.Pot(s)) != 1) return false;
    return true;
}

// Compares the win chance with a fair share of the pot and sets the plan by the first test that
// holds. Plans 5, 4 and 3 rest on the real chance, and 10, 9 and 8 are the bluffing plans of the
// same sizes. On false the plan is left as it was.
bool PlanRaise(Actor& a, int playersIn) {
    const PokerPot& pot = a.game.thePot;
    int k = 0;
    for (int s = 0; s < 8; ++s) {
        if (!a.IsOpponent(s)) continue;
        if (pot.GetBetsOrRaisesThisRound(a.Pot(s)) > 0) {
            k = 0;
            break;
        }
        k += pot.GetChecksThisRound(a.Pot(s));
    }
    const int g = a.R(a.CheckBoost() + 1);
    const double w = a.m.dblWinChance[a.seat];
    const int boost = a.m.shBias[a.seat] + k * g;
    // The first 10 points of boost do nothing: 14 turns a chance of 0.30 into 0.34.
    const double wBoosted = boost <= 10 ? w : w + (boost - 10) / 100.0;
    const int spread = a.Spread();
    // Two rolls blur the fair share around 1 / playersIn. With a spread of 21 and four players it
    // falls between 0.20 and 0.30.
    const double first = a.R(spread) / 100.0 + 1;
    const double fair = (first - a.R(spread) / 100.0) / playersIn;
    const double m3 = a.Margin(3) / 100.0, m2 = a.Margin(2) / 100.0, m1 = a.Margin(1) / 100.0;
    int16_t& plan = a.m.shPlan[a.seat];
    if (fair + m3 < w)
        plan = 5;
    else if (!a.low && a.m.bStandPatBluff[a.seat])
        plan = 10;
    else if (fair + m2 < w)
        plan = 4;
    else if (!a.low && a.m.bOneCardBluff[a.seat])
        plan = 9;
    else if (fair + m1 < w)
        plan = 3;
    else if (fair + m3 < wBoosted)
        plan = 10;
    else if (fair + m2 < wBoosted)
        plan = 9;
    else if (fair + m1 < wBoosted)
        plan = 8;
    else
        return false;
    return true;
}

int ActChance(Actor& a, bool beforeDraw, int mag, int playersIn) {
    const int base = a.ActChance(mag);
    const PokerPot& pot = a.game.thePot;
    if (!beforeDraw && pot.IsCheckOrBetPossible()) return base + (100 - base) / 2;
    if (a.low) return base;
    // Each own bet this round and each player past the second makes another raise less likely.
    // After the draw a base of 60 falls to 40, 30, 20 and then 15; before it the cuts start one
    // step later.
    const int g = pot.GetBetsOrRaisesThisRound(a.Pot(a.seat)) + playersIn - 2;
    if (!beforeDraw) {
        if (g == 1) return base * 2 / 3;
        if (g == 2) return base / 2;
        if (g == 3) return base / 3;
        if (g > 3) return base / 4;
        return base;
    }
    if (g == 2) return base * 2 / 3;
    if (g == 3) return base / 2;
    if (g > 3) return base / 3;
    return base;
}

// A free check is taken if there is one. Facing a bet, the bluffing plans fold and the others
// call, and the chance of going back to plan 1 makes the next turn work out the odds again.
int PassiveEnd(Actor& a) {
    const bool canCheck = a.game.thePot.IsCheckOrBetPossible();
    const int plan = a.m.shPlan[a.seat];
    if (canCheck || (plan != 8 && plan != 9 && plan != 10)) {
        if (a.R(100) < a.PlanReset()) a.m.shPlan[a.seat] = 1;
        return canCheck ? CHECK : CALL;
    }
    return FOLD;
}

int CarryOutPlan(Actor& a, bool beforeDraw, int playersIn) {
    const PokerPot& pot = a.game.thePot;
    int16_t& plan = a.m.shPlan[a.seat];
    int mag = 0;
    if (plan == 5 || plan == 10)
        mag = 3;
    else if (plan == 4 || plan == 9)
        mag = 2;
    else if (plan == 3 || plan == 8)
        mag = 1;
    if (mag && a.R(100) < ActChance(a, beforeDraw, mag, playersIn)) {
        a.SetAggressiveness(mag);
        const bool canCheck = pot.IsCheckOrBetPossible();
        const bool canRaise = pot.IsRaisePossible();
        const bool bluff = plan >= 8;
        if (!canCheck && !canRaise && bluff) return FOLD;
        // The next turn may play one size softer: 3 leads to plan 4, 2 to plan 3, and 1 to plan 2,
        // which calls.
        const int lower = mag == 3 ? 4 : mag == 2 ? 3 : 2;
        if (a.R(100) < a.PressOn())
            plan = int16_t(lower);
        else if (a.R(100) < a.PlanReset())
            plan = 1;
        if (canCheck) return BET;
        if (canRaise && a.R(3) != 0) return RAISE;
        if ((mag == 2 && plan == 9) || (mag == 1 && plan == 8)) return FOLD;
        return CALL;
    }
    return PassiveEnd(a);
}

int Decide(PokerGame& game, bool low, bool beforeDraw, int playersDealt, int playersIn, int anteMultiplier) {
    if (!KIV_ASSERT(game.GetCurrentPlayer() >= 0) ||
        !KIV_ASSERT(game.GetCurrentPlayer() < PokerPlayer::MAX_POKER_PLAYERS))
        return CHECK;
    Actor a(game, low);
    const PokerPot& pot = game.thePot;
    const int r = beforeDraw ? 1 : 2;
    int16_t& plan = a.m.shPlan[a.seat];
    // True on the seat's first turn in a round, with 1 before the draw and 2 after. The mark has
    // to be cleared between deals, or a hand that ended before the draw would leave its 1 behind
    // for the next.
    if (a.m.shRoundPrepared[a.seat] != r) {
        if (beforeDraw) RollHandFactors(a);
        AssessHand(a, beforeDraw, playersIn);
        // Bets by opponents over the whole hand push the bias down. Before the draw, bluff rolls
        // of 9 and 4, a fear roll of 2 and b at 2 give 9 - 4 - 2 * 2 = 1.
        int b = 0;
        for (int s = 0; s < 8; ++s)
            if (a.IsOpponent(s)) b += pot.GetTotalBetsOrRaises(a.Pot(s));
        if (beforeDraw)
            a.m.shBias[a.seat] =
                int16_t(a.R(a.BluffFactor()) - a.R(a.BluffFactor()) - a.R(a.BetFear() + 1) * b);
        else
            a.m.shBias[a.seat] = int16_t(a.m.shBias[a.seat] - a.R(a.BetFear() + 1) * b);
        a.m.shRoundPrepared[a.seat] = int16_t(r);
        a.m.shPlayersInAtPlan[a.seat] = int16_t(playersIn);
        a.m.dblWinChance[a.seat] = EstimateWinChance(a, beforeDraw, playersDealt, false);
        plan = 1;
        const int index = a.m.shPlayedHandIndex[a.seat];
        // The top hand indexes skip the odds below. Index 28 gets plan 6, and 25 gets plan 7 four
        // times in five and otherwise stays at plan 1.
        if (!low) {
            if (index == 28)
                plan = 6;
            else if (index == 27 || index == 26)
                plan = 7;
            else if (index == 25 && a.R(5) < 4)
                plan = 7;
            else if (index == 24 && a.R(5) < 3)
                plan = 7;
        } else {
            if (index == 41)
                plan = 6;
            else if (index == 40 || index == 39)
                plan = 7;
            else if (index == 38 && a.R(10) < 8)
                plan = 7;
            else if (index == 37 && a.R(10) < 7)
                plan = 7;
            else if (index == 36 && a.R(10) < 5)
                plan = 7;
        }
    } else if (playersIn == a.m.shPlayersInAtPlan[a.seat] || plan == 6 || plan == 7 || plan == 2) {
        a.m.dblWinChance[a.seat] = EstimateWinChance(a, beforeDraw, playersDealt, false);
    } else {
        a.m.shPlayersInAtPlan[a.seat] = int16_t(playersIn);
        AssessHand(a, beforeDraw, playersIn);
        a.m.dblWinChance[a.seat] = EstimateWinChance(a, beforeDraw, playersDealt, false);
        plan = 1;
    }
    const int index = a.m.shPlayedHandIndex[a.seat];
    if (!low && beforeDraw && anteMultiplier > 1 && pot.IsCheckOrBetPossible() && index >= 14 &&
        index <= 28) {
        // The tries grow with the ante multiplier and the empty seats: a multiplier of 3 with six
        // dealt gives three tries, and a chance of 20 then opens about 49 times in 100.
        for (int i = 1; i < anteMultiplier + (8 - playersDealt) / 2; ++i) {
            if (a.R(100) < a.player.GetBigPotOpenChanceDraw()) {
                a.SetAggressiveness(a.R(3) + 1);
                return BET;
            }
        }
    }
    if (plan == 6 || plan == 7) {
        a.SetAggressiveness(3);
        if (pot.IsCheckOrBetPossible()) {
            if (AllOthersHaveChecked(a)) return BET;
            return a.R(plan == 6 ? 8 : 5) != 0 ? BET : CHECK;
        }
        if (plan == 6) return pot.IsRaisePossible() ? RAISE : CALL;
        if (!pot.IsRaisePossible()) return CALL;
        // Both rolls must succeed, so at 50 the plan drops to 5 one time in four; from there it
        // goes by CarryOutPlan.
        if (a.R(100) < a.PressOn() && a.R(100) < a.PressOn()) plan = 5;
        return RAISE;
    }
    if (plan == 1) {
        if (pot.IsCallPossible()) {
            const double k = pot.GetChipsToCall();
            const double total = pot.GetTotalPot();
            // The win chance against the price of calling: 0.25 with 10 to call in a pot of 50
            // gives 0.25 / 0.2 = 1.25, and above 1 the call pays.
            const double v = a.m.dblWinChance[a.seat] / (k / total);
            int cap = a.RiskUnit() * (a.R(playersIn - 1) + 1);
            if (beforeDraw && game.GetVariationClass() != 1) cap = 0;
            int u = a.R(cap) + a.R(cap) - a.R(cap);
            if (beforeDraw) {
                u -= a.R(a.CheckDiscount());
                if (game.GetVariationClass() == 0 && k <= game.GetMidStake()) u -= a.R(a.CheckDiscount());
                if (game.GetVariationClass() == 0) u -= a.R(a.CheckDiscount() / 2);
            }
            // The noise u shifts the odds asked for: 4 demands more than 1.2, and -10 only more
            // than 0.5. The floor keeps the demand at 0.05 or more, so a hand with no chance still
            // folds.
            if (u < -19) u = -19;
            if (!(u / 20.0 + 1 < v)) return FOLD;
            if (!PlanRaise(a, playersIn)) {
                // Plan 2 keeps calling on later turns without asking the odds again, until
                // PassiveEnd or a new round resets it.
                if (a.R(100) < a.CallDown()) plan = 2;
                return CALL;
            }
        } else if (!PlanRaise(a, playersIn)) {
            return CHECK;
        }
    }
    return CarryOutPlan(a, beforeDraw, playersIn);
}

}  // namespace pokerdrawai

int ChooseDrawAction(PokerGame& game, bool beforeDraw, int playersDealt, int playersIn, int anteMultiplier) {
    return pokerdrawai::Decide(game, false, beforeDraw, playersDealt, playersIn, anteMultiplier);
}

int ChooseLowballAction(PokerGame& game, bool beforeDraw, int playersDealt, int playersIn) {
    return pokerdrawai::Decide(game, true, beforeDraw, playersDealt, playersIn, 1);
}

double EstimateDrawHighWinChance(PokerGame& game, bool beforeDraw, int playerCount) {
    pokerdrawai::Actor a(game, false);
    return pokerdrawai::EstimateWinChance(a, beforeDraw, playerCount, false);
}

int16_t ChooseDrawHighDiscardStyle(PokerGame& game) {
    pokerdrawai::Actor a(game, false);
    // Cleared before the early returns, so a bluff from an earlier deal cannot reach PlanRaise.
    a.m.bStandPatBluff[a.seat] = false;
    a.m.bOneCardBluff[a.seat] = false;
    if (a.m.bDrawing[a.seat] || a.player.GetPlayerStatus() == PokerPlayer::ALLIN) return -1;
    const PokerHandCategory category =
        a.player.GetHand().Evaluate(true, true, true, true, false, false, false).GetCategory();
    const int b = a.BluffFactor();
    const int loose = a.player.GetLooseDrawChanceDraw();
    if (category == FourOfAKind) return a.R(2) == 0 ? 0 : -1;
    if (category == ThreeOfAKind) return a.R(20) < loose ? 2 : -1;
    if (category == TwoPair) {
        // Both rolls must succeed: with b at 60 that is 0.1 * 0.3, or 3 times in 100. The flag
        // lets PlanRaise follow up the bluff after the draw.
        if (a.R(600) < b && a.R(200) < b) {
            a.m.bStandPatBluff[a.seat] = true;
            return 0;
        }
        return -1;
    }
    if (category == OnePair || category == NoPair) {
        if (a.R(80) < loose) return 2;
        if (a.R(1200) < b && a.R(400) < b) {
            a.m.bOneCardBluff[a.seat] = true;
            return 1;
        }
        if (a.R(1200) < b && a.R(400) < b) {
            a.m.bStandPatBluff[a.seat] = true;
            return 0;
        }
    }
    return -1;
}

void ChooseDrawDiscardsForSeat(PokerGame& game, uint8_t flags[5], int playersIn) {
    pokerdrawai::Actor a(game, false);
    // A seat not prepared for the first round has no factors for this deal yet, and the assessment
    // multiplies by them.
    if (a.m.shRoundPrepared[a.seat] != 1) pokerdrawai::RollHandFactors(a);
    pokerdrawai::AssessHand(a, true, playersIn);
    const int16_t style = ChooseDrawHighDiscardStyle(game);
    bool discard[5] = {};
    a.player.GetHand().ChooseDrawDiscards(int16_t(a.m.shPlayedHandIndex[a.seat]), discard, style);
    for (int i = 0; i < 5; ++i) flags[i] = discard[i] ? 1 : 0;
}

void ChooseLowballDiscardsForSeat(PokerGame& game, uint8_t flags[5], int playersIn) {
    pokerdrawai::Actor a(game, true);
    if (a.m.shRoundPrepared[a.seat] != 1) pokerdrawai::RollHandFactors(a);
    pokerdrawai::AssessHand(a, true, playersIn);
    bool discard[5] = {};
    a.player.GetHand().ChooseLowballDiscards(int16_t(a.m.shPlayedHandIndex[a.seat]), discard);
    for (int i = 0; i < 5; ++i) flags[i] = discard[i] ? 1 : 0;
}
