/*
 * Sets a seat up, gives a computer player its starting money, sizes its limit bets and picks its
 * tournament mood. SetSeatNumber should come before Initialize, which lays the seat out at the
 * stored coordinates. Stakes, chip value and standings are asked of the table hooks at each call,
 * and chance comes from pfnRandomInt, so a fixed generator makes the choices here repeatable.
 */
#include "Card/poker/pokerplayer.h"

#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/random.h"

PokerPlayer::PokerPlayer(PokerTableHooks* table)
    : pfnRandomInt(RandomInt), pTable(table ? table : &PokerTableHooks::NoTable()) {}

PokerPlayer::~PokerPlayer() {
    delete hand;
    delete handSecondRow;
    delete seatModel;
}

void PokerPlayer::SetSeatNumber(int seat) {
    nSeatNumber = seat;
    nSeatX = Table().GetSeatX(seat);
    nSeatY = Table().GetSeatY(seat);
}

void PokerPlayer::Initialize(bool listsOnly) {
    delete hand;
    delete handSecondRow;
    hand = new kivList();
    handSecondRow = new kivList();
    if (listsOnly) return;
    delete seatModel;
    seatModel = new PokerSeatModel();
    for (int16_t family = FAMILY_HOLDEM; family <= FAMILY_11; ++family)
        for (int16_t seat = 0; seat < MAX_POKER_PLAYERS; ++seat)
            ClearSeatModel(PokerStrategyFamily(family), seat);
    nHandsDealt = 0;
    Table().ReplaceCharacter(*this);
    LayOut(nSeatX, nSeatY);
}

void PokerPlayer::LayOut(int x, int y) {
    Table().LayOutPlayer(*this, x, y);
    PickStrategy();
}

bool PokerPlayer::CanAffordChip() const {
    return lBankroll >= Table().GetChipValue();
}

void PokerPlayer::SetPlayerType(int type) {
    nPlayerType = type;
    if (type != 1) return;
    // A high stake of 2000 with a limit multiplier of 2 gives 1000, and so a bankroll of 25000.
    const int b = Table().GetHighStake() / Table().GetLimitMultiplier();
    if (b >= 20000)
        lBankroll = 500000;
    else if (b >= 4000)
        lBankroll = 100000;
    else if (b >= 1000)
        lBankroll = 25000;
    else if (b >= 200)
        lBankroll = 5000;
    else if (b >= 50)
        lBankroll = 1000;
    else
        lBankroll = 200;
}

void PokerPlayer::UpdatePlayingStatus() {
    nPlayerStatus = nPlayerType != 0 && CanAffordChip() ? ACTIVE : NOTPLAYING;
}

void PokerPlayer::SetLimitBetOrRaiseAggressiveness(int16_t shLimitBetOrRaiseAggressiveness) {
    ashParameters[0] = shLimitBetOrRaiseAggressiveness;
}

int PokerPlayer::ChooseLimitBetOrRaise(int lMin, int lMax) {
    KIV_ASSERT(lMin > 0L);
    KIV_ASSERT(lMax > 0L);
    // One allowed size (the maximum before the draw at the top stakes): no draw.
    if (lMin == lMax) return lMax;
    KIV_ASSERT(lMin < lMax);
    if (lMin > lMax || lMin <= 0) return lMax;
    // Four tenths of the maximum: for 5 to 50 this is 20, so k becomes 4 and k2 becomes 6.
    const int lMedian = lMax * 4 / 10;
    KIV_ASSERT(lMin < lMedian);
    const int16_t a = ashParameters[0];
    KIV_ASSERT(a > 0);
    KIV_ASSERT(a <= 4);
    if (a == 4 || a < 1 || a > 4) return lMax;
    const int16_t k = int16_t(lMedian / lMin);
    const int16_t k2 = int16_t((lMax - lMedian) / lMin);
    // An aggressiveness of 2 reads entries 2, 5, 8 and 11 as percentages. What they leave of 100
    // falls through to lMax.
    const int16_t* chances = &ashParameters[a];  // minimum; each further band 3 entries on
    int r = pfnRandomInt(100);
    int chips = lMax;
    if (r < chances[0]) {
        chips = lMin;
    } else if ((r -= chances[0]) < chances[3]) {
        chips = lMin * (pfnRandomInt(k) + 1);
    } else if ((r -= chances[3]) < chances[6]) {
        const int first = pfnRandomInt(k);
        // Two draws added favour the middle: with a minimum of 5 and k of 4 the result runs from
        // 10 to 40, most often 25.
        chips = lMin * (first + pfnRandomInt(k) + 2);
    } else if ((r -= chances[6]) < chances[9]) {
        chips = lMedian + lMin * (pfnRandomInt(k2) + 1);
    }
    return chips < lMin ? lMin : chips > lMax ? lMax : chips;
}

int PokerPlayer::GetDesiredLimitBetOrRaiseChips() const {
    KIV_ASSERT(lDesiredLimitBetOrRaiseChips > 0L);
    return lDesiredLimitBetOrRaiseChips;
}

void PokerPlayer::PickStrategy() {
    const int16_t id = int16_t(pfnRandomInt(10) + 1);
    SetBettingChances(id);
    SetHoldemStrategy(id);
    SetFamily2Strategy(id);
    SetFamily3Strategy(id);
    SetFamily4Strategy(id);
    SetFamily5Strategy(id);
    SetDrawStrategy(id);
    SetLowballStrategy(id);
    SetFamily8Strategy(id);
    SetFamily9Strategy(id);
    SetFamily10Strategy(id);
    SetFamily11Strategy(id);
}

void PokerPlayer::ChooseTournamentMood() {
    if (!Table().IsCasinoTournamentInProgress()) {
        shPlayMood = 0;
        return;
    }
    int nPosition = 1, lBehind = 0;
    Table().GetTournamentStanding(nSeatNumber, nPosition, lBehind);
    const int d = lBehind / Table().GetHighStake();
    int16_t left = int16_t(Table().GetTournamentRounds() - Table().GetTournamentRoundsPlayed());
    if (left < 1) left = 1;
    // Rounds still to come soften the pressure: 4 left divide by 3, the last one by 1.
    const int divisor = left / 2 + 1;
    if (nPosition == 1) {
        // For the leader only a negative lBehind can change the mood. With -600, a high stake of
        // 50 and 4 rounds left, x is 4, and the two draws, 0 to 8 together, must add up to less.
        const int x = -d / divisor;
        const int first = pfnRandomInt(5);
        shPlayMood = x > first + pfnRandomInt(5) ? 1 : 0;
        return;
    }
    const int x = d / divisor;
    int first = pfnRandomInt(7);
    // The draws reach 10 at most, so an x of 11 or more always passes, and then gives mood 3 two
    // times in three.
    if (x > first + pfnRandomInt(5)) {
        shPlayMood = pfnRandomInt(3) != 0 ? 3 : 2;
        return;
    }
    first = pfnRandomInt(3);
    if (x > first + pfnRandomInt(3)) {
        shPlayMood = pfnRandomInt(3) != 0 ? 2 : 0;
        return;
    }
    shPlayMood = 0;
}
