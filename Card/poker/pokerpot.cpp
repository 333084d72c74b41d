/*
 * Keeps the chip account of one pot: antes, betting rounds, folds, all-ins, bonus chips and the
 * refund of chips no opponent can match. After Initialize, a caller starts an ante or betting
 * round, and each action then applies to shCurrentPlayer, adds its chips through PutIn and returns
 * either the next seat to act or a result code. The codes from NextBettingPlayer must be negative,
 * because callers tell them from seats by sign. Chips in the pot add up over all rounds, while the
 * acted flags restart with each round. Betting normally ends when the turn reaches a seat that has
 * acted and matches lCurrentBet. Once at most one active seat can still bet, ComputeRefund settles
 * the unmatched excess.
 */
#include "Card/poker/pokerpot.h"

#include "kivlib/platform/kivassert.h"

void PokerPot::Initialize(int16_t shNumberOfPlayers) {
    KIV_ASSERT(shNumberOfPlayers >= 2);
    // The per-seat arrays hold MAX_POT_PLAYERS entries, so a larger count is cut to that size; a
    // negative one becomes 0 below.
    if (!KIV_ASSERT(shNumberOfPlayers <= MAX_POT_PLAYERS)) shNumberOfPlayers = MAX_POT_PLAYERS;
    if (shTotalPlayers > 0) FreeArrays();
    bInitialized = true;
    shTotalPlayers = shNumberOfPlayers < 0 ? int16_t(0) : shNumberOfPlayers;
    bBettingRoundInProgress = bAnteRoundInProgress = false;
    bShowdownInProgress = bHighLowShowdownInProgress = bHaveShowdownResult = false;
    lTotalPot = lTotalBonusChips = lCurrentShowdownLevel = lCurrentShowdownBonusLevel = 0;
    lCurrentBet = lAnteChips = lRefundChips = 0;
    shRefundPlayer = shShowdownPlayer = -1;
    shCurrentPlayer = 0;
    shRaisesLeft = 0;
    // Clears every slot, not just the seats in use, so nothing remains from an earlier pot with
    // more players.
    for (int16_t i = 0; i < MAX_POT_PLAYERS; ++i) {
        pbFolded[i] = pbAllIn[i] = pbActedThisRound[i] = pbInShowdownYet[i] = false;
        pbTieNotificationYet[i] = true;
        pbHighWinner[i] = pbLowWinner[i] = false;
        pshLastBetOrRaiseIndex[i] = i;
        pshBetsOrRaisesThisRound[i] = pshCallsThisRound[i] = pshChecksThisRound[i] = 0;
        pshTotalBetsOrRaises[i] = pshTotalCalls[i] = pshTotalChecks[i] = 0;
        plChipsInPot[i] = plBonusChipInterest[i] = 0;
        plShowdownChips[i] = plHighShowdownChips[i] = plLowShowdownChips[i] = 0;
        pphvHigh[i] = PokerHandValue();
        pphvLow[i] = PokerHandValue();
        pdeclShowdown[i] = DECLARE_NONE;
    }
    // Seats start with their own index as last bet number, and real bets are numbered from the
    // player count up. With 6 seats the start values are 0 to 5 and the first bet gets 6, so any
    // bet ranks above every start value.
    shNextBetOrRaiseIndex = shTotalPlayers;
}

void PokerPot::FreeArrays() {
    // Releases no memory; a count of 0 simply makes every loop over the seats empty.
    shTotalPlayers = 0;
}

// Clears only the action totals that run across rounds. Chips, folds and all-in flags stay as they
// are.
void PokerPot::ResetTotals() {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(!bBettingRoundInProgress);
    KIV_ASSERT(!bAnteRoundInProgress);
    KIV_ASSERT(!bShowdownInProgress);
    for (int16_t i = 0; i < shTotalPlayers; ++i)
        pshTotalBetsOrRaises[i] = pshTotalCalls[i] = pshTotalChecks[i] = 0;
}

void PokerPot::AddBonusChips(int32_t lBonusChips) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(lBonusChips > 0L);
    KIV_ASSERT(!bBettingRoundInProgress);
    KIV_ASSERT(!bAnteRoundInProgress);
    KIV_ASSERT(!bShowdownInProgress);
    KIV_ASSERT(ActivePlayersLeft() >= 2);
    lTotalPot += lBonusChips;
    lTotalBonusChips += lBonusChips;
    // The pot grows once, but each active seat is credited with the full amount. A bonus of 10
    // with three active seats adds 10 to the pot and 10 to each interest, so the interests must
    // not be summed.
    for (int16_t i = 0; i < shTotalPlayers; ++i)
        if (IsActive(i)) plBonusChipInterest[i] += lBonusChips;
}

int16_t PokerPot::SetAllIn(int16_t shAllInPlayer) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(shAllInPlayer >= 0);
    KIV_ASSERT(shAllInPlayer < shTotalPlayers);
    KIV_ASSERT(!bBettingRoundInProgress);
    KIV_ASSERT(!bAnteRoundInProgress);
    KIV_ASSERT(!bShowdownInProgress);
    KIV_ASSERT(ActivePlayersLeft() >= 2);
    if (!ValidPlayer(shAllInPlayer)) return ENDOFROUND;
    KIV_ASSERT(!pbAllIn[shAllInPlayer]);
    KIV_ASSERT(!pbFolded[shAllInPlayer]);
    pbAllIn[shAllInPlayer] = true;
    // With a single active seat left there is nobody to bet against, so the unmatched chips are
    // settled at once. Otherwise ENDOFROUND is returned although no round was running.
    if (ActivePlayersLeft() == 1) {
        ComputeRefund();
        return NOMOREBETTING;
    }
    return ENDOFROUND;
}

void PokerPot::SetFolded(int16_t shPlayer) {
    if (ValidPlayer(shPlayer)) pbFolded[shPlayer] = true;
}

// Ante round

void PokerPot::StartAnteRound(int32_t lAnte, int16_t shInitialPlayer) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(ActivePlayersLeft() >= 2);
    KIV_ASSERT(!bBettingRoundInProgress);
    KIV_ASSERT(!bAnteRoundInProgress);
    KIV_ASSERT(!bShowdownInProgress);
    KIV_ASSERT(shInitialPlayer >= 0);
    KIV_ASSERT(shInitialPlayer < shTotalPlayers);
    if (!ValidPlayer(shInitialPlayer)) shInitialPlayer = 0;
    KIV_ASSERT(!pbAllIn[shInitialPlayer] && !pbFolded[shInitialPlayer]);
    bAnteRoundInProgress = true;
    shCurrentPlayer = shInitialPlayer;
    for (bool& acted : pbActedThisRound) acted = false;
    lAnteChips = lAnte;
}

int16_t PokerPot::Ante() {
    KIV_ASSERT(bAnteRoundInProgress);
    KIV_ASSERT(!pbActedThisRound[shCurrentPlayer]);
    // An ante does not touch lCurrentBet; StartBettingRound later takes the level from the chips
    // already in the pot.
    PutIn(shCurrentPlayer, lAnteChips);
    pbActedThisRound[shCurrentPlayer] = true;
    return EndAnteIfDone();
}

int16_t PokerPot::PartialAnte(int32_t lPartialAnteChips) {
    KIV_ASSERT(bAnteRoundInProgress);
    KIV_ASSERT(!pbActedThisRound[shCurrentPlayer]);
    KIV_ASSERT(lPartialAnteChips >= 0);
    KIV_ASSERT(lPartialAnteChips <= lAnteChips);
    // Zero stands for a full ante that leaves the player all-in. With an ante of 50, passing 0
    // puts in 50 and passing 20 puts in 20.
    PutIn(shCurrentPlayer, lPartialAnteChips == 0 ? lAnteChips : lPartialAnteChips);
    pbActedThisRound[shCurrentPlayer] = true;
    pbAllIn[shCurrentPlayer] = true;
    return EndAnteIfDone();
}

int16_t PokerPot::NextAntePlayer() {
    // Guards the modulo below against a player count of zero.
    if (shTotalPlayers < 1) return shCurrentPlayer;
    // Searches clockwise from the seat after the current one and wraps: from seat 4 of 6 it tries
    // 5, 0, 1, 2, 3. If no other seat is active the current one is returned, and since it has
    // already paid, EndAnteIfDone sees the round as over.
    for (int16_t i = int16_t((shCurrentPlayer + 1) % shTotalPlayers); i != shCurrentPlayer;
         i = int16_t((i + 1) % shTotalPlayers)) {
        if (IsActive(i)) {
            shCurrentPlayer = i;
            return i;
        }
    }
    return shCurrentPlayer;
}

int16_t PokerPot::EndAnteIfDone() {
    const int16_t shNext = NextAntePlayer();
    // The turn moves in a circle, so reaching a seat that has already paid means no active seat
    // still owes an ante.
    if (!pbActedThisRound[shNext]) return shNext;
    bAnteRoundInProgress = false;
    if (ActivePlayersLeft() > 1) return ENDOFROUND;
    ComputeRefund();
    return NOMOREBETTING;
}

// Betting round

void PokerPot::StartBettingRound(int16_t shInitialPlayer, int16_t shRaises) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(ActivePlayersLeft() >= 2);
    KIV_ASSERT(!bBettingRoundInProgress);
    KIV_ASSERT(!bAnteRoundInProgress);
    KIV_ASSERT(!bShowdownInProgress);
    KIV_ASSERT(shInitialPlayer >= 0);
    KIV_ASSERT(shInitialPlayer < shTotalPlayers);
    if (!ValidPlayer(shInitialPlayer)) shInitialPlayer = 0;
    KIV_ASSERT(!pbAllIn[shInitialPlayer] && !pbFolded[shInitialPlayer]);
    // The limit is tested with != 0, so a negative count works as no limit on raises.
    shRaisesLeft = shRaises;
    bBettingRoundInProgress = true;
    shCurrentPlayer = shInitialPlayer;
    // Commitments are totals for the whole pot, so the round opens at what the first player
    // already has in. If everyone has 50 in, the level starts at 50, nobody owes anything, and a
    // bet of 20 moves it to 70.
    lCurrentBet = plChipsInPot[shInitialPlayer];
    for (int16_t i = 0; i < MAX_POT_PLAYERS; ++i) {
        pbActedThisRound[i] = false;
        pshBetsOrRaisesThisRound[i] = pshCallsThisRound[i] = pshChecksThisRound[i] = 0;
    }
}

bool PokerPot::IsCheckOrBetPossible() const {
    KIV_ASSERT(bInitialized);
    // Testing the round flag first lets this be asked between rounds: it answers false without
    // reaching the assertion in GetChipsToCall.
    return bBettingRoundInProgress && GetChipsToCall() == 0;
}

bool PokerPot::IsCallPossible() const {
    KIV_ASSERT(bInitialized);
    return bBettingRoundInProgress && GetChipsToCall() > 0;
}

bool PokerPot::IsRaisePossible() const {
    KIV_ASSERT(bInitialized);
    if (!bBettingRoundInProgress) return false;
    const int16_t shActive = ActivePlayersLeft();
    // The raise limit counts only with three or more active players; two players may go on raising
    // with none left. A lone active player can call but has nobody to raise.
    return IsCallPossible() && (shRaisesLeft != 0 || shActive < 3) && shActive != 1;
}

int32_t PokerPot::GetChipsToCall() const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    return lCurrentBet - plChipsInPot[shCurrentPlayer];
}

void PokerPot::PutIn(int16_t shPlayer, int32_t lChips) {
    // The pot and the seat's commitment must grow together, because ComputeRefund later subtracts
    // the same amounts from both. The player's own stack is not handled here.
    lTotalPot += lChips;
    plChipsInPot[shPlayer] += lChips;
}

void PokerPot::CheckBettingAction() const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    // Checking, betting and raising need an opponent who can still act. Call, AllInCall and Fold
    // skip this check because a lone active player may still have to answer an all-in bet.
    KIV_ASSERT(ActivePlayersLeft() >= 2);
}

int16_t PokerPot::Check() {
    CheckBettingAction();
    KIV_ASSERT(IsCheckOrBetPossible());
    pbActedThisRound[shCurrentPlayer] = true;
    ++pshChecksThisRound[shCurrentPlayer];
    ++pshTotalChecks[shCurrentPlayer];
    const int16_t shReturn = NextBettingPlayer();
    KIV_ASSERT(shReturn >= 0);
    // Both conditions are needed. A blind player allowed to act again matches the bet but has his
    // acted flag cleared, so he still gets his turn.
    if (shReturn >= 0 && pbActedThisRound[shReturn] && plChipsInPot[shReturn] == lCurrentBet)
        return EndBettingRound(ENDOFROUND);
    return shReturn;
}

// Puts the bet in and numbers it; the caller marks the bettor.
int16_t PokerPot::BetChips(int32_t lBetChips) {
    CheckBettingAction();
    KIV_ASSERT(IsCheckOrBetPossible());
    KIV_ASSERT(lBetChips > 0);
    const int16_t shBettor = shCurrentPlayer;
    pshLastBetOrRaiseIndex[shBettor] = shNextBetOrRaiseIndex++;
    ++pshBetsOrRaisesThisRound[shBettor];
    ++pshTotalBetsOrRaises[shBettor];
    PutIn(shBettor, lBetChips);
    // Nothing was owed before the bet, so the raised level equals the bettor's own new total.
    lCurrentBet += lBetChips;
    return shBettor;
}

int16_t PokerPot::Bet(int32_t lBetChips) {
    // No test for the end of the round is needed after a bet, since the next active seat now has
    // chips to call.
    pbActedThisRound[BetChips(lBetChips)] = true;
    const int16_t shReturn = NextBettingPlayer();
    KIV_ASSERT(shReturn >= 0);
    return shReturn;
}

int16_t PokerPot::AllInBet(int32_t lBetChips) {
    // The all-in flag replaces the acted flag here: the turn no longer comes to this seat, so
    // whether it has acted is not asked.
    pbAllIn[BetChips(lBetChips)] = true;
    const int16_t shReturn = NextBettingPlayer();
    KIV_ASSERT(shReturn >= 0);
    return shReturn;
}

void PokerPot::TakeBackBetOrRaiseCounts(int16_t shPlayer) {
    --pshBetsOrRaisesThisRound[shPlayer];
    --pshTotalBetsOrRaises[shPlayer];
}

int16_t PokerPot::BlindOpen(int32_t lBetChips, bool bMayActAgain) {
    // Must be saved first, because Bet moves shCurrentPlayer on to the next seat.
    const int16_t shOpener = shCurrentPlayer;
    const int16_t shReturn = Bet(lBetChips);
    // A blind is forced, so it is taken out of the counts of chosen bets. Its number in
    // pshLastBetOrRaiseIndex stays.
    TakeBackBetOrRaiseCounts(shOpener);
    if (bMayActAgain) pbActedThisRound[shOpener] = false;
    return shReturn;
}

int16_t PokerPot::Call() {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    KIV_ASSERT(IsCallPossible());
    PutIn(shCurrentPlayer, GetChipsToCall());
    pbActedThisRound[shCurrentPlayer] = true;
    ++pshCallsThisRound[shCurrentPlayer];
    ++pshTotalCalls[shCurrentPlayer];
    const int16_t n = NextBettingPlayer();
    // Negative means no other seat is active; NextBettingPlayer has then already closed the round
    // and, unless one player is left, computed the refund.
    if (n < 0) return n;
    if (!pbActedThisRound[n] || plChipsInPot[n] != lCurrentBet) return n;
    if (ActivePlayersLeft() == 1) {
        bBettingRoundInProgress = false;
        ComputeRefund();
        KIV_ASSERT(GetRefundChips() == 0L);
        return NOMOREBETTING;
    }
    return EndBettingRound(ENDOFROUND);
}

int16_t PokerPot::AllInCall(int32_t lCallChips) {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    KIV_ASSERT(IsCallPossible());
    // Zero means an all-in for exactly the amount owed. A shorter call leaves lCurrentBet alone,
    // so later players still owe the full bet.
    PutIn(shCurrentPlayer, lCallChips == 0 ? GetChipsToCall() : lCallChips);
    pbAllIn[shCurrentPlayer] = true;
    ++pshCallsThisRound[shCurrentPlayer];
    ++pshTotalCalls[shCurrentPlayer];
    const int16_t n = NextBettingPlayer();
    if (n < 0) return n;
    // This must come before the count of active players: a last active player who still owes chips
    // has to call or fold first.
    if (plChipsInPot[n] != lCurrentBet) return n;
    // If A bets 100 and B calls all-in for 60, the turn returns to A, who owes nothing and has no
    // one to bet against. Betting ends and ComputeRefund gives A back 40.
    if (ActivePlayersLeft() <= 1) {
        bBettingRoundInProgress = false;
        ComputeRefund();
        return NOMOREBETTING;
    }
    return pbActedThisRound[n] ? EndBettingRound(ENDOFROUND) : n;
}

// Puts the raise in and numbers it; the caller marks the raiser.
int16_t PokerPot::RaiseChips(int32_t lRaiseChips) {
    CheckBettingAction();
    KIV_ASSERT(lRaiseChips > 0);
    KIV_ASSERT(IsRaisePossible());
    const int16_t shRaiser = shCurrentPlayer;
    pshLastBetOrRaiseIndex[shRaiser] = shNextBetOrRaiseIndex++;
    ++pshBetsOrRaisesThisRound[shRaiser];
    ++pshTotalBetsOrRaises[shRaiser];
    --shRaisesLeft;
    // The raise comes on top of the call: owing 20 and raising 30 puts in 50. The new level is
    // then read from the raiser's total, so it has to follow PutIn.
    PutIn(shRaiser, lRaiseChips + GetChipsToCall());
    lCurrentBet = plChipsInPot[shRaiser];
    pbActedThisRound[shRaiser] = true;
    return shRaiser;
}

int16_t PokerPot::Raise(int32_t lRaiseChips) {
    RaiseChips(lRaiseChips);
    const int16_t shReturn = NextBettingPlayer();
    KIV_ASSERT(shReturn >= 0);
    return shReturn;
}

int16_t PokerPot::AllInRaise(int32_t lRaiseChips) {
    const int16_t shRaiser = RaiseChips(lRaiseChips);
    const int16_t shReturn = NextBettingPlayer();
    KIV_ASSERT(shReturn >= 0);
    // Marking the raiser after the turn has moved is fine, because NextBettingPlayer never returns
    // the seat it started from.
    pbAllIn[shRaiser] = true;
    return shReturn;
}

int16_t PokerPot::BlindRaise(int32_t lRaiseChips, bool bMayActAgain) {
    const int16_t shRaiser = shCurrentPlayer;
    const int16_t shReturn = Raise(lRaiseChips);
    // Takes the forced raise out of the player's counts, but the raise it used from shRaisesLeft
    // is not given back.
    TakeBackBetOrRaiseCounts(shRaiser);
    if (bMayActAgain) pbActedThisRound[shRaiser] = false;
    return shReturn;
}

int16_t PokerPot::Fold() {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    pbFolded[shCurrentPlayer] = true;
    const int16_t n = NextBettingPlayer();
    if (n < 0) return n;
    // The last player takes the pot whole, so this exit computes no refund.
    if (TotalPlayersLeft() == 1) return EndBettingRound(ONEPLAYERLEFT);
    if (ActivePlayersLeft() <= 1) {
        // If A is all-in for 100, B folds and C has only 40 in, C still has to decide. Only when C
        // already matches the bet is betting over.
        if (!pbFolded[n] && plChipsInPot[n] != lCurrentBet) return n;
        bBettingRoundInProgress = false;
        ComputeRefund();
        return NOMOREBETTING;
    }
    if (pbActedThisRound[n] && plChipsInPot[n] == lCurrentBet) return EndBettingRound(ENDOFROUND);
    return n;
}

int16_t PokerPot::EndBettingRound(int16_t shResult) {
    bBettingRoundInProgress = false;
    return shResult;
}

int16_t PokerPot::NextBettingPlayer() {
    // Also keeps the modulo below from dividing by zero.
    if (shTotalPlayers < 1) return EndBettingRound(ENDOFROUND);
    for (int16_t i = int16_t((shCurrentPlayer + 1) % shTotalPlayers); i != shCurrentPlayer;
         i = int16_t((i + 1) % shTotalPlayers)) {
        if (IsActive(i)) {
            shCurrentPlayer = i;
            return i;
        }
    }
    // Reached when no seat other than the current one is active. If just one player has not
    // folded, he wins without a refund; otherwise the rest are all-in and the excess is settled
    // now.
    bBettingRoundInProgress = false;
    if (TotalPlayersLeft() == 1) return ONEPLAYERLEFT;
    ComputeRefund();
    return NOMOREBETTING;
}

// Refund

void PokerPot::ComputeRefund() {
    // While two players could still bet, an unmatched amount might yet be matched, so a refund
    // would be premature.
    KIV_ASSERT(ActivePlayersLeft() <= 1);
    lRefundChips = 0;
    shRefundPlayer = -1;
    // Greatest commitment, then greatest bonus interest, then lowest index; nobody with no chips.
    int32_t lTop = 0, lTopBonus = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (pbFolded[i]) continue;
        if (plChipsInPot[i] > lTop || (plChipsInPot[i] == lTop && plBonusChipInterest[i] > lTopBonus)) {
            lTop = plChipsInPot[i];
            lTopBonus = plBonusChipInterest[i];
            shRefundPlayer = i;
        }
    }
    if (!KIV_ASSERT(shRefundPlayer >= 0)) return;
    // The highest commitment among the other unfolded seats is the most the refund player can be
    // matched for. It stays 0 if there is no such seat.
    int32_t lSecond = 0, lSecondBonus = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (pbFolded[i] || i == shRefundPlayer) continue;
        if (plChipsInPot[i] > lSecond ||
            (plChipsInPot[i] == lSecond && plBonusChipInterest[i] > lSecondBonus)) {
            lSecond = plChipsInPot[i];
            lSecondBonus = plBonusChipInterest[i];
        }
    }
    lRefundChips = lTop - lSecond;
    plChipsInPot[shRefundPlayer] -= lRefundChips;
    lTotalPot -= lRefundChips;
    // The top seat is picked by chips first, so its bonus interest may be the smaller one. A
    // negative difference is ignored rather than taken from the refund.
    const int32_t lBonusRefund = lTopBonus - lSecondBonus;
    if (lBonusRefund > 0) {
        lTotalPot -= lBonusRefund;
        lTotalBonusChips -= lBonusRefund;
        plBonusChipInterest[shRefundPlayer] -= lBonusRefund;
        lRefundChips += lBonusRefund;
    }
    // Folded chips above the refund player's commitment: nobody else can win them.
    const int32_t lCap = plChipsInPot[shRefundPlayer];
    for (int16_t i = 0; i < shTotalPlayers; ++i) {
        if (pbFolded[i] && plChipsInPot[i] > lCap) {
            const int32_t lExcess = plChipsInPot[i] - lCap;
            plChipsInPot[i] = lCap;
            lTotalPot -= lExcess;
            lRefundChips += lExcess;
        }
    }
}

int32_t PokerPot::GetRefundChips() const {
    KIV_ASSERT(bInitialized);
    // The amount means something only after betting has closed with at least two unfolded players.
    // It is only recorded here; the caller has to credit it to GetRefundPlayer.
    KIV_ASSERT(ActivePlayersLeft() <= 1);
    KIV_ASSERT(TotalPlayersLeft() > 1);
    return lRefundChips;
}

int16_t PokerPot::GetRefundPlayer() const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(ActivePlayersLeft() <= 1);
    KIV_ASSERT(TotalPlayersLeft() > 1);
    return shRefundPlayer;
}

int16_t PokerPot::GetLastPlayerLeft() const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(TotalPlayersLeft() == 1);
    KIV_ASSERT(!bBettingRoundInProgress);
    KIV_ASSERT(!bAnteRoundInProgress);
    for (int16_t i = 0; i < shTotalPlayers; ++i)
        if (!pbFolded[i]) return i;
    // Reached only if every seat has folded; the caller then gets -1, which is no seat.
    KIV_ASSERT(0);
    return -1;
}

// Reading

int16_t PokerPot::GetBetsOrRaisesThisRound(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    // Per-round counts are cleared by StartBettingRound, not at the end of a round, so between
    // rounds they would still describe the previous one.
    KIV_ASSERT(bBettingRoundInProgress);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    return ValidPlayer(shPlayer) ? pshBetsOrRaisesThisRound[shPlayer] : int16_t(0);
}

int16_t PokerPot::GetCallsThisRound(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    return ValidPlayer(shPlayer) ? pshCallsThisRound[shPlayer] : int16_t(0);
}

int16_t PokerPot::GetChecksThisRound(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(bBettingRoundInProgress);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    return ValidPlayer(shPlayer) ? pshChecksThisRound[shPlayer] : int16_t(0);
}

int16_t PokerPot::GetTotalBetsOrRaises(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    // Runs across rounds until ResetTotals or Initialize, so it may be read between rounds. Blinds
    // are not included.
    return ValidPlayer(shPlayer) ? pshTotalBetsOrRaises[shPlayer] : int16_t(0);
}

int16_t PokerPot::GetTotalCalls(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    return ValidPlayer(shPlayer) ? pshTotalCalls[shPlayer] : int16_t(0);
}

int16_t PokerPot::GetTotalChecks(int16_t shPlayer) const {
    KIV_ASSERT(bInitialized);
    KIV_ASSERT(shPlayer >= 0);
    KIV_ASSERT(shPlayer < shTotalPlayers);
    return ValidPlayer(shPlayer) ? pshTotalChecks[shPlayer] : int16_t(0);
}

int16_t PokerPot::ActivePlayersLeft() const {
    KIV_ASSERT(bInitialized);
    int16_t n = 0;
    for (int16_t i = 0; i < shTotalPlayers; ++i) n += IsActive(i) ? 1 : 0;
    return n;
}

int16_t PokerPot::TotalPlayersLeft() const {
    KIV_ASSERT(bInitialized);
    int16_t n = 0;
    // All-in players count here as long as they have not folded, so this can be larger than
    // ActivePlayersLeft. That gap separates a showdown without more betting from a pot won by
    // folds.
    for (int16_t i = 0; i < shTotalPlayers; ++i) n += pbFolded[i] ? 0 : 1;
    return n;
}

bool PokerPot::HasActedThisRound(int16_t shPlayer) const {
    // Answers false before Initialize or for an invalid seat, where the counting methods assert.
    return bInitialized && ValidPlayer(shPlayer) && pbActedThisRound[shPlayer];
}

bool PokerPot::IsFolded(int16_t shPlayer) const {
    return bInitialized && ValidPlayer(shPlayer) && pbFolded[shPlayer];
}

bool PokerPot::IsAllIn(int16_t shPlayer) const {
    return bInitialized && ValidPlayer(shPlayer) && pbAllIn[shPlayer];
}

void PokerPot::SetCurrentBet(int32_t lChips) {
    // Ignored between rounds, since StartBettingRound would overwrite the level anyway.
    if (bInitialized && bBettingRoundInProgress) lCurrentBet = lChips;
}

int32_t PokerPot::GetChipsInPot(int16_t shPlayer) const {
    KIV_ASSERT(shPlayer < shTotalPlayers);
    return bInitialized && ValidPlayer(shPlayer) ? plChipsInPot[shPlayer] : 0;
}

void PokerPot::SetChipsInPot(int16_t shPlayer, int32_t lChips) {
    KIV_ASSERT(shPlayer < shTotalPlayers);
    // Leaves lTotalPot unchanged, so a caller that sets commitments directly must bring the total
    // into line with SetTotalPot.
    if (bInitialized && ValidPlayer(shPlayer)) plChipsInPot[shPlayer] = lChips;
}

void PokerPot::SetTotalPot(int32_t lChips) {
    if (bInitialized) lTotalPot = lChips;
}

int32_t PokerPot::GetBonusChipInterest(int16_t shPlayer) const {
    return bInitialized && ValidPlayer(shPlayer) ? plBonusChipInterest[shPlayer] : 0;
}
