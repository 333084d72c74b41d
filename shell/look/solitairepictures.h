// The pictures of the solitaire table in one place: the room and the art tool that draws them
// both read these numbers.
#pragma once

constexpr int SOL_NEW_GAME_BUTTON_VIEW = 1021;
constexpr int SOL_ARCADE_NEW_GAME_BUTTON_VIEW = 1022;
constexpr int SOL_UNDO_BUTTON_VIEW = 1023;
constexpr int SOL_ARCADE_DIGITS_VIEW = 1012;  // cels 0..9, the minus in cel 11
constexpr int kSolMinusCel = 11;
constexpr int SOL_ROUND_VIEW = 1013;  // cel = round - 1; cel 3 the third of three
// The result panel; the next picture when it carries a title.
constexpr int SOL_RESULT_PANEL_VIEW = 3101002;
constexpr int SOL_ARCADE_TABLE_PICTURE = 3101080;
constexpr int SOL_NEW_GAME_DIALOG_PICTURE = 3100264;
