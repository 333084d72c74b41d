// Amounts of money as the screens show them.
#pragma once

// "$1,234,567"; buffer holds at least 16 characters.
char* FormatMoney(int amount, char* buffer);
double RoundHalfAwayFromZero(double value);
