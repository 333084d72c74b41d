// The pictures of the solitaire table in one place: the room and the art tool that draws them
// both read these numbers.
#pragma once

// The game's picture on the main menu's wheel.
constexpr int SOL_WHEEL_PICTURE = 3100918;
constexpr int SOL_NEW_GAME_BUTTON_VIEW = 1021;
constexpr int SOL_ARCADE_NEW_GAME_BUTTON_VIEW = 1022;
constexpr int SOL_UNDO_BUTTON_VIEW = 1023;
constexpr int SOL_ARCADE_DIGITS_VIEW = 1012;  // cels 0..9, the minus in cel 11
constexpr int kSolMinusCel = 11;
constexpr int SOL_ROUND_VIEW = 1013;  // cel = round - 1; cel 3 the third of three
// The result panel; the next picture when it carries a title.
constexpr int SOL_RESULT_PANEL_VIEW = 3101002;
constexpr int SOL_ARCADE_TABLE_PICTURE = 3101080;
// Each arcade game's own table over it, types 45..49 in order, and the three-towers game's
// badges (cel 0..2: first, second, third tower cleared).
constexpr int SOL_ARCADE_FIRST_TABLE_VIEW = 3101081;
constexpr int SOL_TOWER_BADGE_VIEW = 1011;
constexpr int SOL_NEW_GAME_DIALOG_PICTURE = 3100264;
// The search viewer's mark under a stack's place.
constexpr int SOL_SEARCH_MARKER_VIEW = 27759;
// The chooser: its table, the game buttons of positions 0..50 (0 the main-menu button, each
// picture placing its button), the favourite box and the panel's first miniature (one per type
// from 3101500, as the catalogue names them).
constexpr int SOL_CHOOSER_TABLE_PICTURE = 3101200;
constexpr int SOL_CHOOSER_FIRST_BUTTON = 3101301;
constexpr int SOL_FAVORITE_BOX_VIEW = 3101552;
constexpr int SOL_FIRST_PANEL_PICTURE = 3101500;
// The panel's miniature of each type, in type order.
constexpr int kSolPanelPictures[50] = {
    3101501, 3101503, 3101504, 3101506, 3101507, 3101508, 3101509, 3101510, 3101511, 3101512,
    3101514, 3101515, 3101516, 3101517, 3101518, 3101519, 3101520, 3101522, 3101523, 3101524,
    3101525, 3101526, 3101527, 3101529, 3101530, 3101531, 3101532, 3101534, 3101535, 3101536,
    3101537, 3101539, 3101540, 3101543, 3101544, 3101500, 3101502, 3101505, 3101513, 3101521,
    3101528, 3101533, 3101538, 3101541, 3101542, 3101545, 3101548, 3101546, 3101547, 3101549};
