/*
 * Does the arithmetic, comparison and text formatting of dollar-and-cent amounts. Sums and
 * products turn both fields into one number of cents, work on that and split it again in
 * SetFromCents, which is where sign, rounding and limits are settled. Some comparisons read the
 * fields as stored and others normalize a copy first, so amounts filled in by hand should be
 * normalized before they are compared.
 */
#include "Casino/moneyvalue.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace moneyvalue_detail {

// In cents, this is 2,000,000,000 dollars, which stays below the 32-bit limit of 2,147,483,647.
constexpr double kMostCents = 2e11;

// The multiplication is done in double, so large dollar counts can't overflow an int. Fields that
// are not normalized work too: 1 dollar and 250 cents give 350.
double CentsOf(const MoneyValue& money) {
    return static_cast<double>(money.nDollars) * 100 + money.nCents;
}

}  // namespace moneyvalue_detail

// Works on the size of the amount and puts the sign back on both parts at the end. -1234.7 becomes
// 12 dollars and 34 cents, stored as -12 and -34.
void MoneyValue::SetFromCents(double cents) {
    const bool negative = cents < 0;
    if (negative) cents = -cents;
    if (cents > moneyvalue_detail::kMostCents) cents = moneyvalue_detail::kMostCents;
    const double dollars = std::trunc(cents / 100);
    nDollars = static_cast<int>(dollars);
    nCents = static_cast<int>(std::trunc(cents - dollars * 100)) % 100;
    if (negative) {
        nDollars = -nDollars;
        nCents = -nCents;
    }
}

void MoneyValue::AddCents(double cents) {
    SetFromCents(moneyvalue_detail::CentsOf(*this) + cents);
}

// Adding nothing still rebuilds both fields from the total, so 1 dollar and 250 cents become 3
// dollars and 50 cents, and 2 dollars and -50 cents become 1 dollar and 50 cents.
void MoneyValue::Normalize() {
    AddCents(0);
}

// Half of $1.01 is 50.5 cents and becomes 51, while half of -$1.01 becomes -50 cents.
void MoneyValue::MultiplyBy(double factor) {
    SetFromCents(std::ceil(moneyvalue_detail::CentsOf(*this) * factor));
}

MoneyValue MakeMoney(int dollars, int cents) {
    MoneyValue money;
    money.SetFromCents(static_cast<double>(dollars) * 100 + cents);
    return money;
}

// The copy is normalized and clamped before the addition, and the sum is clamped again after it.
// The amount itself stays unchanged.
MoneyValue MoneyValue::Plus(int dollars, int cents) const {
    MoneyValue sum = MakeMoney(nDollars, nCents);
    sum.AddCents(static_cast<double>(dollars) * 100 + cents);
    return sum;
}

MoneyValue MoneyValue::Minus(int dollars, int cents) const {
    MoneyValue difference = MakeMoney(nDollars, nCents);
    difference.AddCents(-static_cast<double>(dollars) * 100 - cents);
    return difference;
}

// Dollars decide first and cents only break a tie, so 0 dollars and 150 cents count as less than 1
// dollar and 0 cents.
bool MoneyValue::IsLess(int dollars, int cents) const {
    return nDollars < dollars || (nDollars == dollars && nCents < cents);
}

bool MoneyValue::IsGreater(int dollars, int cents) const {
    return nDollars > dollars || (nDollars == dollars && nCents > cents);
}

bool MoneyValue::Equals(int dollars, int cents) const {
    return nDollars == dollars && nCents == cents;
}

bool MoneyValue::NotEquals(int dollars, int cents) const {
    return !Equals(dollars, cents);
}

// Only the stored amount is normalized. The arguments are compared as given, so they should
// already be in normal form.
bool MoneyValue::IsGreaterOrEqual(int dollars, int cents) const {
    const MoneyValue copy = MakeMoney(nDollars, nCents);
    return copy.IsGreater(dollars, cents) || copy.Equals(dollars, cents);
}

bool MoneyValue::IsLessOrEqual(int dollars, int cents) const {
    const MoneyValue copy = MakeMoney(nDollars, nCents);
    return copy.IsLess(dollars, cents) || copy.Equals(dollars, cents);
}

char* FormatMoneyText(int dollars, int cents, char* text, bool withCents, bool withDollarSign,
                      bool withMinus) {
    // The cents are tested too, since an amount such as 0 dollars and -50 cents carries its sign
    // only there. It comes out as "-$0.50".
    if (withMinus && (dollars < 0 || cents < 0)) {
        std::strcpy(text, withDollarSign ? "-$" : "-");
    } else if (withDollarSign) {
        std::strcpy(text, "$");
    }
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in 32
    // bits.
    const long long d = std::llabs(static_cast<long long>(dollars));
    const long long c = std::llabs(static_cast<long long>(cents));
    const size_t used = std::strlen(text);
    if (used >= static_cast<size_t>(MONEY_TEXT_SIZE)) return text;
    char* end = text + used;
    const size_t room = MONEY_TEXT_SIZE - used;
    int written;
    if (d >= 1000000000) {
        written = std::snprintf(end, room, "%lld,%.3lld,%.3lld,%.3lld", d / 1000000000,
                                d % 1000000000 / 1000000, d % 1000000 / 1000, d % 1000);
    } else if (d >= 1000000) {
        written = std::snprintf(end, room, "%lld,%.3lld,%.3lld", d / 1000000, d % 1000000 / 1000, d % 1000);
    } else if (d < 1000) {
        written = std::snprintf(end, room, "%lld", d);
    } else {
        written = std::snprintf(end, room, "%lld,%.3lld", d / 1000, d % 1000);
    }
    // snprintf returns the length it wanted to write, which can exceed the room. The cents are
    // added only when the digits fitted, so end + written stays inside the buffer.
    if (withCents && written > 0 && static_cast<size_t>(written) < room) {
        std::snprintf(end + written, room - written, ".%.2lld", c);
    }
    return text;
}
