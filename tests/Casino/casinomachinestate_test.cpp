/*
 * These tests drive a machine whose account transfers are recorded and check how credits, bets and
 * money turn into one another. The denomination index is static, shared by all machines, so each
 * test picks it before it uses amounts and the fixture puts the old one back. A negative transfer
 * takes money from the player's account to the machine, and a positive one pays it back.
 */
#include "Casino/casinomachinestate.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace casinomachinestate_tests {

// A machine whose account records every transfer.
class RecordingMachine : public CasinoMachineState {
public:
    int GetMaxCreditsCanBetForThisMachine() override { return maxBet; }
    void TransferMoney(int dollars, int cents) override { transfers.emplace_back(dollars, cents); }
    // The amount is ignored, so one flag decides whether a bet may draw on the account.
    bool CanPayFromBalance(int) override { return canPay; }

    int maxBet = 5;
    bool canPay = true;
    std::vector<std::pair<int, int>> transfers;
};

using Transfers = std::vector<std::pair<int, int>>;

class CasinoMachineStateTest : public ::testing::Test {
protected:
    // Without saving and restoring, the static index set by one test would leak into the next.
    void SetUp() override { savedIndex = CasinoMachineState::GetDenominationIndex(); }
    void TearDown() override { CasinoMachineState::SetDenominationIndex(savedIndex); }

    int savedIndex = -1;
};

TEST_F(CasinoMachineStateTest, DenominationsConvertCreditsAndMoney) {
    RecordingMachine machine;
    CasinoMachineState::SetDenominationIndex(2);
    // Index 2 is 25 cents a credit: 7 credits make 1.75, and 1.80 buys 7 with the odd 5 cents
    // dropped.
    EXPECT_TRUE(machine.CreditsToMoney(7).Equals(1, 75));
    EXPECT_EQ(machine.MoneyToCredits(1, 80), 7);

    CasinoMachineState::SetDenominationIndex(4);
    EXPECT_TRUE(machine.CreditsToMoney(3).Equals(15, 0));
    machine.SetCredits(3);
    // Two of the three credits move into the bet, so after the refill 3 held plus 2 bet at $5 make
    // the total 25.
    machine.BetOneCredit();
    machine.BetOneCredit();
    machine.SetCredits(3);
    EXPECT_TRUE(machine.GetTotalMoney().Equals(25, 0));

    CasinoMachineState::SetDenominationIndex(11);
    EXPECT_TRUE(machine.CreditsToMoney(999999).Equals(999999000, 0));
}

TEST_F(CasinoMachineStateTest, NoDenominationMakesCreditsWorthNothing) {
    RecordingMachine machine;
    // These are the values just outside the range 0 to 11.
    for (int index : {-1, 12}) {
        CasinoMachineState::SetDenominationIndex(index);
        EXPECT_EQ(CasinoMachineState::GetCreditCents(), 0);
        EXPECT_TRUE(machine.CreditsToMoney(10).Equals(0, 0));
        EXPECT_EQ(machine.MoneyToCredits(5, 0), 0) << "no division by zero";
    }
}

TEST_F(CasinoMachineStateTest, CreditsStopAtTheCeilingAndTheExcessIsPaidOut) {
    CasinoMachineState::SetDenominationIndex(3);
    RecordingMachine machine;
    machine.SetCredits(999995);
    // Only 4 credits fit below 999999, so only 4 dollars are charged. A full machine then charges
    // nothing.
    EXPECT_TRUE(machine.BuyCredits(10).Equals(4, 0));
    EXPECT_EQ(machine.GetCredits(), 999999);
    EXPECT_EQ(machine.transfers, (Transfers{{-4, 0}}));

    machine.transfers.clear();
    EXPECT_TRUE(machine.BuyCredits(10).Equals(0, 0));
    EXPECT_TRUE(machine.transfers.empty());

    machine.SetCredits(1000005);
    EXPECT_EQ(machine.GetCredits(), 999999);
    EXPECT_EQ(machine.transfers, (Transfers{{6, 0}}));
}

TEST_F(CasinoMachineStateTest, BetsTakeCreditsFirstThenMoney) {
    CasinoMachineState::SetDenominationIndex(3);
    RecordingMachine max;
    max.SetCredits(2);
    max.BetMaxCredits();
    EXPECT_EQ(max.GetCreditsBet(), 5);
    EXPECT_EQ(max.GetCredits(), 0);
    EXPECT_EQ(max.transfers, (Transfers{{-3, 0}}));

    RecordingMachine broke;
    broke.canPay = false;
    broke.SetCredits(2);
    broke.BetMaxCredits();
    EXPECT_EQ(broke.GetCreditsBet(), 2) << "the credits moved in stay bet";
    EXPECT_TRUE(broke.transfers.empty());

    RecordingMachine units;
    // A unit is 3 credits. The first bet leaves 1 credit, the second uses it and takes 2 dollars
    // from the account, and the bet then reads 2 because it counts units.
    units.SetCreditsPerBet(3);
    units.SetCredits(4);
    units.BetOneUnit();
    units.BetOneUnit();
    EXPECT_EQ(units.GetCredits(), 0);
    EXPECT_EQ(units.GetCreditsBet(), 2);
    EXPECT_EQ(units.transfers, (Transfers{{-2, 0}}));
    units.BetMaxUnits();
    EXPECT_EQ(units.GetCreditsBet(), 5);

    CasinoMachineState::SetDenominationIndex(0);
    RecordingMachine nickel;
    nickel.BetOneCredit();
    EXPECT_EQ(nickel.transfers, (Transfers{{0, -5}}));
}

TEST_F(CasinoMachineStateTest, CashOutPaysTheCredits) {
    CasinoMachineState::SetDenominationIndex(3);
    RecordingMachine machine;
    machine.SetCredits(40);
    machine.CashOut();
    EXPECT_EQ(machine.GetCredits(), 0);
    EXPECT_EQ(machine.transfers, (Transfers{{40, 0}}));
}

}  // namespace casinomachinestate_tests
