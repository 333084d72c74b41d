// A line code from a side's bids written out: "1C1D1N" or "1C-1D-1NT" gives 0x124. Each bid is
// one digit, or D digits and a jump digit, counted from the same side's previous bid.
#pragma once

#include <climits>
#include <cstdint>
#include <string_view>

// INT_MAX for a line longer than eight digits; -1 for text that is not a list of bids.
constexpr int32_t LineCodeOf(std::string_view calls) {
    uint32_t code = 0;
    bool overflow = false;
    int lastLevel = 0, lastDenomination = 5;  // notrump before the first bid
    auto append = [&](uint32_t digit) {
        if (code >= 0x10000000u) overflow = true;
        code = (code << 4) + digit;
    };
    size_t i = 0;
    while (i < calls.size()) {
        if (calls[i] == '-') {
            i++;
            continue;
        }
        if (i + 1 >= calls.size() || calls[i] < '1' || calls[i] > '7') return -1;
        const int level = calls[i] - '0';
        const char letter = calls[i + 1];
        const int d = letter == 'C'   ? 1
                      : letter == 'D' ? 2
                      : letter == 'H' ? 3
                      : letter == 'S' ? 4
                      : letter == 'N' ? 5
                                      : 0;
        if (d == 0) return -1;
        i += 2;
        if (d == 5 && i < calls.size() && calls[i] == 'T') i++;
        int jump = 0;
        if (level != lastLevel) jump = d > lastDenomination ? level - lastLevel : level - lastLevel - 1;
        if (jump <= 0) {
            append(static_cast<uint32_t>(d));
        } else {
            for (int k = 1; k < jump; k++) append(0xD);
            append(static_cast<uint32_t>(d + 5));
        }
        lastLevel = level;
        lastDenomination = d;
    }
    return overflow ? INT_MAX : static_cast<int32_t>(code);
}
