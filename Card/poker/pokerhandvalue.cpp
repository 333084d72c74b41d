/*
 * Unpacks and compares hand values. Each accessor masks or shifts one nibble out of the two stored
 * fields, and the comparisons use the fields whole. All of them assert a non-zero first byte, so a
 * default-constructed value has to be replaced before it is read or compared.
 */
#include "Card/poker/pokerhandvalue.h"

#include "kivlib/platform/kivassert.h"

PokerHandCategory PokerHandValue::GetCategory() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    // Drops the strength: 0xCE becomes 0xC0, so a royal flush reads as a straight flush here.
    return PokerHandCategory(static_cast<uint8_t>(ucCategoryAndStrength & 0xF0u));
}

PokerHandCategory PokerHandValue::GetDisplayCategory() const {
    return IsRoyalFlush() ? RoyalFlush : GetCategory();
}

bool PokerHandValue::IsRoyalFlush() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    // Compares the whole byte, category 0xC0 plus strength 14.
    return ucCategoryAndStrength == RoyalFlush.ucCategory;
}

PokerCardValue PokerHandValue::GetStrength() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    return PokerCardValue(static_cast<uint8_t>(ucCategoryAndStrength & 0x0Fu));
}

PokerCardValue PokerHandValue::GetKicker1() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    return PokerCardValue(static_cast<uint8_t>(usKickers >> 12 & 0x0Fu));
}

PokerCardValue PokerHandValue::GetKicker2() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    return PokerCardValue(static_cast<uint8_t>(usKickers >> 8 & 0x0Fu));
}

PokerCardValue PokerHandValue::GetKicker3() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    return PokerCardValue(static_cast<uint8_t>(usKickers >> 4 & 0x0Fu));
}

PokerCardValue PokerHandValue::GetKicker4() const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    return PokerCardValue(static_cast<uint8_t>(usKickers & 0x0Fu));
}

bool PokerHandValue::operator==(const PokerHandValue& phRHS) const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    KIV_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    return ucCategoryAndStrength == phRHS.ucCategoryAndStrength && usKickers == phRHS.usKickers;
}

bool PokerHandValue::operator>(const PokerHandValue& phRHS) const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    KIV_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    // Kickers count only between equal first bytes.
    if (ucCategoryAndStrength != phRHS.ucCategoryAndStrength)
        return ucCategoryAndStrength > phRHS.ucCategoryAndStrength;
    return usKickers > phRHS.usKickers;
}

bool PokerHandValue::operator>=(const PokerHandValue& phRHS) const {
    KIV_ASSERT(ucCategoryAndStrength != 0u);
    KIV_ASSERT(phRHS.ucCategoryAndStrength != 0u);
    // Agrees with operator>, because the key puts the first byte above the 16 kicker bits: 0x2A
    // with kickers 0xD940 gives 0x2AD940.
    return GetOrderKey() >= phRHS.GetOrderKey();
}
