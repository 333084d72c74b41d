// The poker table's picture numbers, shared by the game and the tool that draws them.
#pragma once

#include "shell/look/picturenumbers.h"

// The game's picture on the main menu's wheel.
constexpr int POKER_WHEEL_PICTURE = 3100922;
// Dialog backgrounds: a plain frame other games share, ante (a plain frame other games share),
// discard.
constexpr int POKER_CHECK_DIALOG = 3100262;
constexpr int POKER_ANTE_DIALOG = 3100267;
constexpr int POKER_DISCARD_DIALOG = 3100270;
// The game-over frames and the standings frame with its OK button.
constexpr int POKER_GAMEOVER_MANY = pictures::kFaceDialogFrame;
constexpr int POKER_GAMEOVER_TWO = pictures::kSmallDialogFrame;
constexpr int POKER_STANDINGS_DIALOG = 25200;
constexpr int POKER_STANDINGS_BUTTON = 25009;
// The bet dialog's eight chip buttons, 3110000 + i, each placed by its own offset.
constexpr int POKER_CHIP_BUTTON = 3110000;
constexpr int POKER_CHIP_BUTTONS = 8;
// The pot panel on the table and the chip stacks of the pot, smallest first (31026..31033).
constexpr int POKER_POT_PANEL = 25208;
constexpr int POKER_POT_STACK = 31026;
constexpr int POKER_POT_STACKS = 8;
// Caption panels of the seats on the table's left and right halves.
constexpr int POKER_CAPTION_LEFT = 25206;
constexpr int POKER_CAPTION_RIGHT = 25207;
// Markers: the winner, the split pot (a share and a half), the split of the widow.
constexpr int POKER_WINNER_MARKER = 27692;
constexpr int POKER_SPLIT_MARKER = 31019;
constexpr int POKER_SPLIT_HALF_MARKER = 31020;
constexpr int POKER_WIDOW_SPLIT_MARKER = 31015;
// Tags that point at cards: three cels of a small arrow, and the hole-card tag.
constexpr int POKER_CARD_TAG = 31017;
constexpr int POKER_HOLE_TAG = 27693;
// The frame around the suggested button, and the mark over a card to discard.
constexpr int POKER_HINT_FRAME = 3307;
constexpr int POKER_DISCARD_MARK = 31010;
// The variation dialogs' backgrounds: declare, simple declare, the trash pass, the trash discard
// and its ordering step, dealer's choice, the baseball match, and the tournament's own.
constexpr int POKER_DECLARE_DIALOG = 30105;
constexpr int POKER_SIMPLE_DECLARE_DIALOG = 30106;
constexpr int POKER_TRASH_PASS_DIALOG = 30107;
constexpr int POKER_TRASH_DISCARD_DIALOG = 30108;
constexpr int POKER_TRASH_ORDER_DIALOG = 30109;
constexpr int POKER_DEALERS_CHOICE_DIALOG = 30110;
constexpr int POKER_BASEBALL_DIALOG = 30111;
constexpr int POKER_TOURNAMENT_DIALOG = 30112;
// The Betting box, both layouts, and the chip box: narrow enough to fit between the middle rows'
// cards at four seats and more, short enough to stand under the pot panel.
constexpr int POKER_MAKEPLAY_DIALOG = 30113;
constexpr int POKER_MAKEPLAY_WIDTH = 266;
constexpr int POKER_MAKEPLAY_HEIGHT = 122;
constexpr int POKER_CHIP_DIALOG = 30114;
constexpr int POKER_CHIP_DIALOG_WIDTH = 270;
constexpr int POKER_CHIP_DIALOG_HEIGHT = 130;
// A choice of a group: cels 0 and 1 plain, 2 and 3 chosen.
constexpr int POKER_CHOICE_BUTTON = 32003;
constexpr int POKER_RIGHT_ARROW = 8315;
constexpr int POKER_LEFT_ARROW = 8316;
// The two ways of splitting the cards in a high-low declare.
constexpr int POKER_FIRST_SPLIT = 3815;
constexpr int POKER_SECOND_SPLIT = 3817;
constexpr int POKER_MATCH_BUTTON = 3331;
constexpr int POKER_FOLD_BUTTON = 31005;
// A card of the seven in the trash dialogs.
constexpr int POKER_TRASH_CARD = 2105;
constexpr int POKER_CLEAR_BUTTON = 3813;
constexpr int POKER_NEXT_BUTTON = 31007;
constexpr int POKER_BACK_BUTTON = 31008;
constexpr int POKER_DONE_BUTTON = 31009;
// The mark over one of the seven cards passed or discarded.
constexpr int POKER_TRASH_MARK = 31011;
// The order in which a kept card is shown: 3901 + place 0..4.
constexpr int POKER_ORDER_MARK = 3901;
// The frame around a suggested choice.
constexpr int POKER_CHOICE_FRAME = 3308;
