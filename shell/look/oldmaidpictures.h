// The Old Maid table's picture numbers, shared by the game and the tool that draws them.
#pragma once

// Pictures. A card picture's cel (backs, troll, highlight) or view (animal faces) follows the
// card's orientation: quarter turns clockwise, 0 upright.
constexpr int OLDMAID_TABLE_VIEW = 3108000;
// The sparkle that carries a laid-down card away; at least 14 cels, so that the 64-tick fade of
// the card ends before its last cel at the fastest cycle speed.
constexpr int OLDMAID_PAIR_EFFECT_VIEW = 3108004;
constexpr int OLDMAID_PAIR_EFFECT_MIN_CELS = 14;
// Its anchor lies this far left of and above the card it carries away.
constexpr int OLDMAID_PAIR_EFFECT_LEFT = 40;
constexpr int OLDMAID_PAIR_EFFECT_ABOVE = 37;
// The tutorial switch: cel 0 on, 1 off, 2 pressed, 3 the blink of the hint.
constexpr int OLDMAID_SWITCH_VIEW = 3108005;
constexpr int OLDMAID_SWITCH_CEL_ON = 0;
constexpr int OLDMAID_SWITCH_CEL_OFF = 1;
constexpr int OLDMAID_SWITCH_CEL_BLINK = 3;
constexpr int OLDMAID_BACK_VIEW = 3108030;
constexpr int OLDMAID_TROLL_VIEW = 3108031;
// Faces: this plus the orientation; the cel is the rank - 1.
constexpr int OLDMAID_FACE_VIEW = 3108032;
// The troll change: a cloud in cels 0 to 5, the troll figure in cels 6 to 8; the second picture
// faces the other way, for a character on the right of the table.
constexpr int OLDMAID_TROLL_CHANGE_VIEW = 3108036;
constexpr int OLDMAID_TROLL_CHANGE_RIGHT_VIEW = 3108037;
constexpr int OLDMAID_TROLL_CHANGE_CLOUD_CELS = 6;
constexpr int OLDMAID_TROLL_CHANGE_FIGURE_CEL = 6;
constexpr int OLDMAID_TROLL_CHANGE_LAST_CEL = 8;
constexpr int OLDMAID_HIGHLIGHT_VIEW = 3108038;
constexpr int OLDMAID_ORIENTATIONS = 4;
// An upright card; a turned one swaps the two.
constexpr int OLDMAID_CARD_WIDTH = 71;
constexpr int OLDMAID_CARD_HEIGHT = 96;
