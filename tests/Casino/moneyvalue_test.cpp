/*
 * These tests pin the arithmetic, comparison and text form of an amount held as dollars and cents.
 * A negative amount carries its sign in both fields, so -250 cents is -2 and -50. Some comparisons
 * read the fields as stored and others a normalized copy, which matters once cents reach 100.
 */
#include "Casino/moneyvalue.h"

#include <gtest/gtest.h>

#include <string>

namespace moneyvalue_tests {

struct CentsCase {
    double cents;
    int dollars;
    int centsPart;
};

TEST(MoneyValue, SetFromCentsDropsFractionsAndClampsBothWays) {
    // The last two cases exceed the limit of two billion dollars either way, and the clamped
    // amount has no cents.
    const CentsCase cases[] = {
        {1234.99, 12, 34}, {-250, -2, -50}, {0.4, 0, 0}, {5e11, 2000000000, 0}, {-5e11, -2000000000, 0},
    };
    for (const CentsCase& c : cases) {
        MoneyValue money;
        money.SetFromCents(c.cents);
        EXPECT_EQ(money.nDollars, c.dollars) << c.cents;
        EXPECT_EQ(money.nCents, c.centsPart) << c.cents;
    }
}

TEST(MoneyValue, MultiplyRoundsUpAndMakeMoneyNormalizes) {
    MoneyValue up = MakeMoney(0, 25);
    up.MultiplyBy(1.5);
    EXPECT_TRUE(up.Equals(0, 38));
    // 37.5 cents becomes 38 but -37.5 becomes -37: a half goes toward the larger value, not away
    // from zero.
    MoneyValue down = MakeMoney(0, -25);
    down.MultiplyBy(1.5);
    EXPECT_TRUE(down.Equals(0, -37));

    EXPECT_TRUE(MakeMoney(1, 150).Equals(2, 50));
    EXPECT_TRUE(MakeMoney(3, -50).Equals(2, 50));
    const MoneyValue base = MakeMoney(2, 50);
    EXPECT_TRUE(base.Plus(0, 75).Equals(3, 25));
    // With no whole dollars left, only the cents field can show the sign.
    EXPECT_TRUE(base.Minus(3, 0).Equals(0, -50));
    EXPECT_TRUE(base.Equals(2, 50)) << "Plus and Minus leave the value alone";
}

TEST(MoneyValue, ComparisonsReadStoredOrNormalizedFields) {
    const MoneyValue under{4, 99};
    EXPECT_TRUE(under.IsLess(5, 0));
    EXPECT_FALSE(MakeMoney(5, 0).IsLess(5, 0));
    EXPECT_TRUE(MakeMoney(5, 0).IsLessOrEqual(5, 0));
    // The same amount is both less than 5.00 (stored 4 against 5) and at least 5.00 (4 dollars and
    // 100 cents carried over).
    const MoneyValue unnormalized{4, 100};
    EXPECT_TRUE(unnormalized.IsLess(5, 0)) << "stored fields";
    EXPECT_TRUE(unnormalized.IsGreaterOrEqual(5, 0)) << "normalized copy";
    EXPECT_TRUE(unnormalized.NotEquals(5, 0));
}

struct FormatCase {
    int dollars, cents;
    bool withCents, withDollarSign, withMinus;
    const char* text;
};

TEST(MoneyValue, FormatMoneyTextGroupsThousands) {
    const FormatCase cases[] = {
        {1000000, 5, true, true, true, "$1,000,000.05"},
        {-999, -5, true, true, true, "-$999.05"},
        {-999, -5, true, false, true, "-999.05"},
        {999, 0, false, false, false, "999"},
        {1000000000, 0, false, false, false, "1,000,000,000"},
        {-2000000000, -99, true, true, true, "-$2,000,000,000.99"},
        {12345, 0, false, true, false, "$12,345"},
    };
    for (const FormatCase& c : cases) {
        // The longest case, at the negative limit, has 18 characters, so the buffer needs at least
        // 19 with the terminator.
        char text[MONEY_TEXT_SIZE] = "";
        EXPECT_EQ(std::string(
                      FormatMoneyText(c.dollars, c.cents, text, c.withCents, c.withDollarSign, c.withMinus)),
                  c.text);
    }
}

}  // namespace moneyvalue_tests
