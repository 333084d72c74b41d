// An amount of money in whole dollars and cents, computed in cents through a double.
#pragma once

// Room for the longest money text: sign, dollar sign, four digit groups, cents and the NUL.
constexpr int MONEY_TEXT_SIZE = 32;

struct MoneyValue {
    int nDollars = 0;
    // -99..99 once normalized, with the sign of nDollars.
    int nCents = 0;

    // Fractions of a cent are dropped towards zero; the amount is clamped to two thousand
    // million dollars either way, so the dollars stay inside 32 bits.
    void SetFromCents(double cents);
    void AddCents(double cents);
    void Normalize();
    // The product is rounded up, towards positive infinity.
    void MultiplyBy(double factor);

    MoneyValue Plus(int dollars, int cents) const;
    MoneyValue Minus(int dollars, int cents) const;

    // On the stored fields, normalized or not.
    bool IsLess(int dollars, int cents) const;
    bool IsGreater(int dollars, int cents) const;
    bool Equals(int dollars, int cents) const;
    bool NotEquals(int dollars, int cents) const;
    // On a normalized copy.
    bool IsGreaterOrEqual(int dollars, int cents) const;
    bool IsLessOrEqual(int dollars, int cents) const;
};

MoneyValue MakeMoney(int dollars, int cents);

// Writes "$1,234.05" and its kin into text (MONEY_TEXT_SIZE characters) and returns it. Without
// a sign or dollar sign the digits are appended to what text holds, so pass an empty text.
char* FormatMoneyText(int dollars, int cents, char* text, bool withCents, bool withDollarSign,
                      bool withMinus);
