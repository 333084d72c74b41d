// Seat directions, amounts of money and their rounding.
#include "shell/money.h"

#include <gtest/gtest.h>

#include "shell/direction.h"

namespace {

TEST(ShellText, DirectionsMoneyAndRounding) {
    char buffer[32];
    const char* directions[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    for (int seat = 0; seat < 4; ++seat) EXPECT_STREQ(GetDirectionName(buffer, seat), directions[seat]);
    EXPECT_STREQ(GetDirectionName(buffer, 4), "Error");
    EXPECT_STREQ(GetDirectionName(buffer, -1), "Error");

    struct Money {
        int amount;
        const char* text;
    };
    const Money money[] = {{999, "$999"},           {1000, "$1,000"},
                           {1234567, "$1,234,567"}, {1000000000, "$1,000,000,000"},
                           {-5000, "$-5000"},       {1005, "$1,005"}};
    for (const Money& m : money) EXPECT_STREQ(FormatMoney(m.amount, buffer), m.text);

    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(2.4), 2.0);
}

}  // namespace
