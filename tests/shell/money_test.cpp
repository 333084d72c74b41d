// Seat directions, amounts of money and their rounding.
#include "shell/money.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/direction.h"

namespace money_tests {

// Checks the texts for seats and money, and a rounding helper. Seats 0 to 3 run from SOUTH to
// EAST, and the numbers just outside give Error. Both formats group positive amounts by threes and
// put a minus after the dollar sign, but FormatMoney leaves -5000 ungrouped and only
// FormatCurrency adds cents.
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

    const Money currency[] = {{5, "$5.00"},
                              {1234, "$1,234.00"},
                              {12345678, "$12,345,678.00"},
                              {1000000, "$1,000,000.00"},
                              {1234567890, "$1,234,567,890.00"},
                              {-7, "$-7.00"}};
    for (const Money& m : currency) {
        EXPECT_STREQ(FormatCurrency(buffer, sizeof buffer, m.amount, true), m.text);
        // Without the sign a space takes its place, so the text keeps its length: m.text + 1 skips
        // the dollar sign.
        EXPECT_STREQ(FormatCurrency(buffer, sizeof buffer, m.amount, false),
                     (std::string(" ") + (m.text + 1)).c_str());
    }
    // Room for five characters and the terminator, so $1,234.00 ends after the 3.
    char small[6];
    EXPECT_STREQ(FormatCurrency(small, sizeof small, 1234, true), "$1,23");  // cut, never overrun

    EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3.0);
    EXPECT_EQ(RoundHalfAwayFromZero(2.4), 2.0);
}

}  // namespace money_tests
