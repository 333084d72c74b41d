// Amounts of money as the screens show them.
#pragma once

#include <cstddef>

// "$1,234,567"; buffer holds at least 16 characters.
char* FormatMoney(int amount, char* buffer);
// The rewards screens' amounts: "$1,234.00", or a blank in place of "$" without the dollar sign.
// Amounts below 1000 (negative ones too) have no groups.
char* FormatCurrency(char* buffer, size_t size, int amount, bool withDollar);
double RoundHalfAwayFromZero(double value);
