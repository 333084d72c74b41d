/*
 * Turns whole amounts of money into text with comma groups. Both public formatters go through
 * FormatGrouped and differ in the lead character, the tail and who gives the buffer size.
 */
#include "shell/money.h"

#include <cmath>
#include <cstdio>

namespace {

// The amount with a comma between groups of three digits from 1000 up, after the lead character.
void FormatGrouped(char* buffer, size_t size, char lead, int amount, const char* tail) {
    // Negative amounts end here too, so they get no commas. Further up, %.3d keeps the zeros
    // inside a number: 1000005 gives 1, 0 and 5, printed as 1,000,005.
    if (amount < 1000)
        std::snprintf(buffer, size, "%c%d%s", lead, amount, tail);
    else if (amount < 1000000)
        std::snprintf(buffer, size, "%c%d,%.3d%s", lead, amount / 1000, amount % 1000, tail);
    else if (amount < 1000000000)
        std::snprintf(buffer, size, "%c%d,%.3d,%.3d%s", lead, amount / 1000000, amount / 1000 % 1000,
                      amount % 1000, tail);
    else
        std::snprintf(buffer, size, "%c%d,%.3d,%.3d,%.3d%s", lead, amount / 1000000000,
                      amount / 1000000 % 1000, amount / 1000 % 1000, amount % 1000, tail);
}

}  // namespace

char* FormatMoney(int amount, char* buffer) {
    // The longest result, $2,147,483,647, takes 15 characters with its terminator.
    FormatGrouped(buffer, 16, '$', amount, "");
    return buffer;
}

char* FormatCurrency(char* buffer, size_t size, int amount, bool withDollar) {
    if (!buffer || size == 0) return buffer;
    FormatGrouped(buffer, size, withDollar ? '$' : ' ', amount, ".00");
    return buffer;
}

double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}
