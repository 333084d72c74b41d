// A line of a game's trace put together in place, for the computer players that log a position
// at every decision, with no formatted print per piece. A card's text is worked out once per
// card and kept. What passes the line's end is cut off.
#pragma once

#include <charconv>
#include <cstddef>

#include "kivlib/platform/debuglog.h"
#include "shell/card/cardcode.h"

class CardLogLine {
public:
    CardLogLine& Add(const char* text) {
        while (*text && m_nAt + 1 < sizeof m_szText) m_szText[m_nAt++] = *text++;
        m_szText[m_nAt] = '\0';
        return *this;
    }
    CardLogLine& Add(char c) {
        const char text[2] = {c, '\0'};
        return Add(text);
    }
    CardLogLine& Add(int value) {
        char digits[16];
        *std::to_chars(digits, digits + sizeof digits - 1, value).ptr = '\0';
        return Add(digits);
    }
    // The card's text as GetCardText writes it; nothing for no card.
    CardLogLine& AddCard(CardCode card) {
        if (card == EMPTY_CARD) return *this;
        const int rank = GetRank(card);
        const int suit = GetSuit(card);
        if (rank >= kRanks || suit >= kSuits) {
            char text[CARD_TEXT_SIZE];
            GetCardText(text, rank, suit, false);
            return Add(text);
        }
        static char s_aTexts[kSuits][kRanks][CARD_TEXT_SIZE] = {};
        char* text = s_aTexts[suit][rank];
        if (text[0] == '\0') GetCardText(text, rank, suit, false);
        return Add(text);
    }
    const char* GetText() const { return m_szText; }
    void Write() const { DebugLogString(m_szText); }

private:
    static constexpr int kRanks = 16;
    static constexpr int kSuits = 8;
    char m_szText[768] = {};
    size_t m_nAt = 0;
};
