// The dialogs' sizes and fonts, as plain numbers: the program lays its dialogs out by them and
// the menu-art tool draws the frames and controls to them.
#pragma once

#include <cstdint>

namespace dialoglook {

// Fonts: the title, headings and button captions, and the rows of lists.
constexpr int32_t kTitleFont = 73;
constexpr int32_t kHeadingFont = 72;
constexpr int32_t kButtonFont = 72;
constexpr int32_t kButtonPressedFont = 75;
constexpr int32_t kButtonDisabledFont = 74;
constexpr int32_t kRowFont = 31;
constexpr int32_t kRowSelectedFont = 69;
constexpr int32_t kRowDisabledFont = 66;
constexpr int32_t kHelpFont = 35;

// The thin rules and group-box frames.
constexpr uint8_t kRuleRed = 35, kRuleGreen = 60, kRuleBlue = 71;

constexpr char kKeyEnter = 13;
constexpr char kKeyEscape = 27;

// The wooden band at a frame's top, the inset of what lies in it, and the dialogs' margin.
constexpr int32_t kTitleBandHeight = 26;
constexpr int32_t kTitleInset = 3;
constexpr int32_t kMargin = 10;

// Every push button has one height, so buttons side by side line up top and bottom; the
// confirming button is a little wider than the others, and a row steps by kButtonStep.
constexpr int32_t kButtonHeight = 30;
constexpr int32_t kOkButtonWidth = 84;
constexpr int32_t kButtonWidth = 80;
constexpr int32_t kButtonStep = 90;

// A slider's ruler: the thumb rides its groove and the ticks lie below the groove, from these
// rows of the ruler; a caption above the slider stays clear of them.
constexpr int32_t kSliderTicksTop = 36;
constexpr int32_t kSliderTicksBottom = 42;

}  // namespace dialoglook
