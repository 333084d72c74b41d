#include "shell/money.h"

#include <cmath>
#include <cstdio>

char* FormatMoney(int amount, char* buffer) {
    if (amount < 1000)
        std::snprintf(buffer, 16, "$%d", amount);
    else if (amount < 1000000)
        std::snprintf(buffer, 16, "$%d,%.3d", amount / 1000, amount % 1000);
    else if (amount < 1000000000)
        std::snprintf(buffer, 16, "$%d,%.3d,%.3d", amount / 1000000, amount / 1000 % 1000, amount % 1000);
    else
        std::snprintf(buffer, 16, "$%d,%.3d,%.3d,%.3d", amount / 1000000000, amount / 1000000 % 1000,
                      amount / 1000 % 1000, amount % 1000);
    return buffer;
}

double RoundHalfAwayFromZero(double value) {
    return std::round(value);
}
