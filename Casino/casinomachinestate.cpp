/*
 * Keeps the credit count and the bet of a casino machine and converts both to money at one
 * denomination shared by all machines. Bets use up credits first and charge the player for what is
 * missing, while buying, cashing out and overflow past the ceiling settle in money. These payments
 * all end in the virtual TransferMoney, which does nothing here, so a derived machine decides
 * where the money goes. A denomination has to be chosen before amounts mean anything, because
 * until then a credit converts to zero.
 */
#include "Casino/casinomachinestate.h"

#include "kivlib/platform/kivassert.h"

namespace casinomachine_detail {

// The worth of one credit, held twice: in cents, and in whole dollars, which stay 0 for credits
// below a dollar.
struct Denomination {
    int cents;
    int dollars;
};

constexpr Denomination kDenominations[] = {
    {5, 0},     {10, 0},    {25, 0},      {100, 1},     {500, 5},     {1000, 10},
    {2500, 25}, {5000, 50}, {10000, 100}, {25000, 250}, {50000, 500}, {100000, 1000},
};
constexpr int kDenominationCount = sizeof(kDenominations) / sizeof(kDenominations[0]);
// From this index on a credit is worth whole dollars.
constexpr int kFirstDollarIndex = 3;

// An index outside the table, including the initial -1, asserts and gives null. The two getters
// below turn that null into a worth of 0.
const Denomination* FindDenomination(int index) {
    if (index < 0 || index >= kDenominationCount) {
        KIV_ASSERT(false);
        return nullptr;
    }
    return &kDenominations[index];
}

}  // namespace casinomachine_detail

int CasinoMachineState::nDenominationIndex = -1;

// Zero credits can't pass the ceiling, so SetCredits makes no virtual TransferMoney call while the
// object is still being built.
CasinoMachineState::CasinoMachineState() {
    SetCredits(0);
    nCreditsBet = 0;
    SetCreditsPerBet(1);
}

int CasinoMachineState::GetCreditCents() {
    const auto* denomination = casinomachine_detail::FindDenomination(nDenominationIndex);
    return denomination ? denomination->cents : 0;
}

int CasinoMachineState::GetCreditDollars() {
    const auto* denomination = casinomachine_detail::FindDenomination(nDenominationIndex);
    return denomination ? denomination->dollars : 0;
}

// From one dollar up the whole-dollar worth is used: 3 credits at index 4 are 3 * 5 * 100 = 1500
// cents, or $15.00. Below that the cents are multiplied as 64-bit integers: 25 credits at index 1
// are 250 cents, or $2.50.
MoneyValue CasinoMachineState::CreditsToMoney(int credits) const {
    if (nDenominationIndex >= casinomachine_detail::kFirstDollarIndex) {
        MoneyValue money;
        money.SetFromCents(static_cast<double>(credits) * GetCreditDollars() * 100);
        return money;
    }
    const long long cents = static_cast<long long>(credits) * GetCreditCents();
    MoneyValue money;
    money.SetFromCents(static_cast<double>(cents));
    return money;
}

int CasinoMachineState::MoneyToCredits(int dollars, int cents) const {
    const int perCredit = GetCreditCents();
    // Without a denomination the worth is 0, and the division below must not run. With one, $1.30
    // at 25 cents gives 130 / 25 = 5 credits and the last 5 cents drop out.
    if (perCredit == 0) return 0;
    return static_cast<int>((static_cast<long long>(dollars) * 100 + cents) / perCredit);
}

MoneyValue CasinoMachineState::GetTotalMoney() const {
    const MoneyValue bet = CreditsToMoney(nCreditsBet);
    return CreditsToMoney(nCredits).Plus(bet.nDollars, bet.nCents);
}

void CasinoMachineState::SetCredits(int credits) {
    if (credits > MAX_MACHINE_CREDITS) {
        // The excess is turned into money and paid before the count is capped: 1000004 credits at
        // 25 cents pay out 5 credits, or $1.25, and leave 999999.
        const MoneyValue excess = CreditsToMoney(credits - MAX_MACHINE_CREDITS);
        TransferMoney(excess.nDollars, excess.nCents);
        nCredits = MAX_MACHINE_CREDITS;
    } else {
        nCredits = credits;
    }
}

// Buys only what fits under the ceiling. With 999990 credits, buying 20 would reach 1000010, which
// is 11 too many, so 9 are bought and paid for. On a full machine the purchase shrinks to 0 and
// nothing is charged.
MoneyValue CasinoMachineState::BuyCredits(int credits) {
    int total = nCredits + credits;
    MoneyValue money = CreditsToMoney(credits);
    if (total >= MAX_MACHINE_CREDITS) {
        credits -= total - MAX_MACHINE_CREDITS;
        total = MAX_MACHINE_CREDITS;
        money = CreditsToMoney(credits);
    }
    if (credits != 0) {
        Charge(money);
        // The total is already capped here, so SetCredits doesn't pay out any excess.
        SetCredits(total);
    }
    return money;
}

void CasinoMachineState::BetOneCredit() {
    KIV_ASSERT(GetCreditsBet() < GetMaxCreditsCanBetForThisMachine());
    nCreditsBet += 1;
    if (nCredits > 0) {
        SetCredits(nCredits - 1);
    } else {
        MoneyValue money = CreditsToMoney(1);
        money.MultiplyBy(nCreditsPerBet);
        Charge(money);
    }
}

// One unit costs nCreditsPerBet credits but raises the bet count by 1. With 3 credits on the
// machine and 5 per bet, the 3 are used up and the player is charged for the other 2.
bool CasinoMachineState::BetOneUnit() {
    KIV_ASSERT(GetCreditsBet() < GetMaxCreditsCanBetForThisMachine());
    if (nCredits >= nCreditsPerBet) {
        SetCredits(nCredits - nCreditsPerBet);
    } else {
        const int taken = nCredits;
        if (taken != 0) SetCredits(0);
        Charge(CreditsToMoney(nCreditsPerBet - taken));
    }
    nCreditsBet += 1;
    return true;
}

void CasinoMachineState::BetMaxUnits() {
    while (nCreditsBet < GetMaxCreditsCanBetForThisMachine()) BetOneUnit();
}

// Fills the bet at one credit per step. With a maximum of 5, a bet of 1 and 2 credits left, 4 are
// needed: the 2 credits raise the bet to 3 and the last 2 are charged. If the balance can't cover
// them, the bet stays at 3 and the credits already moved stay bet.
void CasinoMachineState::BetMaxCredits() {
    const int most = GetMaxCreditsCanBetForThisMachine();
    int needed = most - nCreditsBet;
    if (nCredits >= needed) {
        SetCredits(nCredits - needed);
        nCreditsBet = most;
        return;
    }
    if (nCredits != 0) {
        needed -= nCredits;
        nCreditsBet += nCredits;
        SetCredits(0);
    }
    const MoneyValue money = CreditsToMoney(needed);
    if (CanPayFromBalance(needed)) {
        nCreditsBet = most;
        Charge(money);
    }
}

void CasinoMachineState::CashOut() {
    // Converted before SetCredits clears the count. Credits already bet are not part of the
    // payout.
    const MoneyValue money = CreditsToMoney(nCredits);
    TransferMoney(money.nDollars, money.nCents);
    SetCredits(0);
}

void CasinoMachineState::TransferMoney(int, int) {}

bool CasinoMachineState::CanPayFromBalance(int) {
    return true;
}

MoneyValue CasinoMachineState::GetAccountMoney() {
    return MakeMoney(0, 0);
}
