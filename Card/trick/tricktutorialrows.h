// A lesson table written as text and read at compile time into the rows the shell's tutorial
// walks ({lesson, step, action, argument, 0}, then a row of zeros). "2:" begins lesson 2, a
// number begins a step, and each action of the step follows: "say K" speaks the game's line K,
// "line N" speaks line N itself, "delay T" waits T ticks, then "prepare", "wait" and "act".
// Semicolons only part steps for the reader.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/tutorial.h"

// The game's line K is base + stride * K.
struct TrickTutorialLines {
    int32_t base = 0;
    int32_t stride = 1;
};

template <int Rows>
struct TrickTutorialRows {
    int32_t rows[Rows + 1][TUTORIAL_COLUMNS] = {};
    // False when the text was not understood or did not make Rows rows.
    bool valid = false;
};

namespace trick_tutorial_rows {

constexpr bool IsGap(char c) {
    return c == ' ' || c == ';' || c == '\n';
}

// The next word of the text from `at`; empty at its end.
constexpr std::string_view NextWord(std::string_view text, size_t& at) {
    while (at < text.size() && IsGap(text[at])) at++;
    const size_t start = at;
    while (at < text.size() && !IsGap(text[at])) at++;
    return text.substr(start, at - start);
}

// The number the word writes; -1 when it is none.
constexpr int32_t NumberOf(std::string_view word) {
    if (word.empty()) return -1;
    int32_t value = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace trick_tutorial_rows

template <int Rows>
constexpr TrickTutorialRows<Rows> ReadTrickTutorialRows(std::string_view text, TrickTutorialLines lines) {
    using namespace trick_tutorial_rows;
    TrickTutorialRows<Rows> out;
    int n = 0;
    int32_t lesson = 0;
    int32_t step = 0;
    size_t at = 0;
    for (std::string_view word = NextWord(text, at); !word.empty(); word = NextWord(text, at)) {
        if (word.back() == ':') {
            lesson = NumberOf(word.substr(0, word.size() - 1));
            if (lesson < 0) return out;
            continue;
        }
        if (const int32_t number = NumberOf(word); number >= 0) {
            step = number;
            continue;
        }
        int32_t action = 0;
        int32_t argument = 0;
        if (word == "say" || word == "line" || word == "delay") {
            argument = NumberOf(NextWord(text, at));
            if (argument < 0) return out;
            action = word == "delay" ? TUTORIAL_ACTION_DELAY : TUTORIAL_ACTION_SPEAK;
            if (word == "say") argument = lines.base + lines.stride * argument;
        } else if (word == "prepare") {
            action = TUTORIAL_ACTION_PREPARE;
        } else if (word == "wait") {
            action = TUTORIAL_ACTION_WAIT;
        } else if (word == "act") {
            action = TUTORIAL_ACTION_ACT;
        } else {
            return out;
        }
        if (n == Rows || lesson == 0 || step == 0) return out;
        int32_t* row = out.rows[n++];
        row[TUTORIAL_ITEM] = lesson;
        row[TUTORIAL_PARAM] = step;
        row[TUTORIAL_ACTION] = action;
        row[TUTORIAL_ARG] = argument;
    }
    out.valid = n == Rows;
    return out;
}
