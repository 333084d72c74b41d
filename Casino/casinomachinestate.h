// The money state of one casino machine: credits on it, credits bet on the play, and what a
// credit is worth at the casino's denomination. Money moves only through TransferMoney.
#pragma once

#include "Casino/moneyvalue.h"
#include "kivlib/kivlib.h"

constexpr int MAX_MACHINE_CREDITS = 999999;

class CasinoMachineState : public kivObject {
public:
    CasinoMachineState();
    ~CasinoMachineState() override = default;

    // The most credits one play may bet on this machine.
    virtual int GetMaxCreditsCanBetForThisMachine() = 0;

    // What one credit is worth, shared by every machine: 0..11, or -1 until the casino chooses.
    static void SetDenominationIndex(int index) { nDenominationIndex = index; }
    static int GetDenominationIndex() { return nDenominationIndex; }
    static int GetCreditCents();
    static int GetCreditDollars();

    MoneyValue CreditsToMoney(int credits) const;
    // Odd cents are lost; 0 before a denomination is chosen.
    int MoneyToCredits(int dollars, int cents) const;
    MoneyValue GetTotalMoney() const;

    int GetCredits() const { return nCredits; }
    int GetCreditsBet() const { return nCreditsBet; }
    void SetCreditsPerBet(int credits) { nCreditsPerBet = credits; }

    // Above the ceiling the excess is paid out at once.
    void SetCredits(int credits);
    // Returns what the player paid: zero when the machine was full.
    MoneyValue BuyCredits(int credits);
    void BetOneCredit();
    bool BetOneUnit();
    void BetMaxUnits();
    void BetMaxCredits();
    void CashOut();

    // The player's account: positive amounts are paid to it, negative ones taken from it.
    // A machine alone has no account: nothing moves, every payment is allowed, the balance is 0.
    virtual void TransferMoney(int dollars, int cents);
    virtual bool CanPayFromBalance(int credits);
    virtual MoneyValue GetAccountMoney();
    int GetAccountDollars() { return GetAccountMoney().nDollars; }
    int GetAccountCents() { return GetAccountMoney().nCents; }

private:
    // The player pays money: both parts carry the sign.
    void Charge(const MoneyValue& money) { TransferMoney(-money.nDollars, -money.nCents); }

    int nCredits = 0;
    int nCreditsBet = 0;
    int nCreditsPerBet = 1;
    static int nDenominationIndex;
};
