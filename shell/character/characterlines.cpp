/*
 * Turns a character id, a situation id and a line index into the number of a recorded line, and
 * keeps one bit per line to tell which have been spoken. Situations live in one static table,
 * built on first use and kept in id order; the rest of the code finds rows by id, name or index
 * through it. Line counts and the lines themselves come from the application's resource manager,
 * while the used bits sit in one block per roster character, allocated by Initialize; before that
 * nothing is recorded as used. A separate path, RenumberLineFiles, copies recordings with
 * descriptive names to files named by the same numbers and writes the counts that GetLineCount
 * reads.
 */
#include "shell/character/characterlines.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "kivlib/platform/application.h"
#include "kivlib/platform/bytefields.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/kivassert.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/resource.h"
#include "shell/shell.h"

namespace {

constexpr const char* kLinesSource = "shell/characterlines";
// Must equal the number of rows Table() builds, because GetSituationAt and GetLineCountAt check an
// index only against this value and the used bits are sized from it. The lists give 1 + 12 + 88 +
// 60 + 12 + 34 + 187 + 7 + 403 + 44 = 848, in the order Table() adds them; a word added to a list
// needs this raised too.
constexpr int kSituationCount = 848;
// 16 bytes hold 128 bits. The highest line index accepted is 98, which falls in byte 98 / 8 = 12,
// so 13 bytes are in use and 3 are spare.
constexpr int kBytesPerSituation = 16;

// clang-format off
const CharacterIdEntry kCharacterIds[] = {
    {-1, "NOBODY"}, {0, "BRODY"}, {1, "ELOISE"}, {2, "ZIBBO"}, {3, "HOLLIS"}, {4, "JONAH"},
    {5, "MORTIMER"}, {6, "EDNA"}, {7, "OSWALD"}, {8, "WREN"}, {9, "ZENITH"}, {10, "TIBBS"},
    {11, "BARNACLE"}, {12, "DUNCAN"}, {13, "NAOMI"}, {14, "GRETA"}, {15, "MILO"}, {16, "BEAU"},
    {17, "PRIYA"}, {18, "VINCE"}, {19, "CLAIRE"}, {20, "FREDDIE"}, {21, "SERENA"}, {22, "HANK"},
    {23, "DANA"}, {24, "DESMOND"}, {25, "FIONA"}, {26, "RUPERT"}, {27, "LENNY"}, {28, "COLETTE"},
    {29, "TRUFFLE"}, {30, "BISCUIT"}, {31, "HAZEL"}, {32, "GENIE"},
    {33, "HUMAN_VOICE_MALE_1"}, {34, "HUMAN_VOICE_MALE_2"}, {35, "HUMAN_VOICE_MALE_3"},
    {36, "HUMAN_VOICE_MALE_4"}, {37, "HUMAN_VOICE_MALE_5"}, {38, "HUMAN_VOICE_FEMALE_1"},
    {39, "HUMAN_VOICE_FEMALE_2"}, {40, "HUMAN_VOICE_FEMALE_3"}, {41, "HUMAN_VOICE_FEMALE_4"},
    {42, "HUMAN_VOICE_FEMALE_5"}, {43, "SPACER"}, {44, "NUM_TOTAL_CIDS"},
};
// The name lookups read the first 44 rows, NOBODY to HUMAN_VOICE_FEMALE_5: every voice.
constexpr int kSearchedCharacterIds = 44;

// The characters that situations are named after.
const char* const kNamesW[] = {"CLAIRE", "FREDDIE", "SERENA", "HANK", "DANA", "DESMOND", "FIONA", "RUPERT",
                               "LENNY", "COLETTE", "NAOMI", "ELOISE", "GRETA", "MILO", "BEAU", "PRIYA",
                               "VINCE", "HOLLIS", "JONAH", "OSWALD", "ZENITH", "BARNACLE"};
// Position sets the id in several runs: NAOMI is 500, 600, 700, 800 and 900, ELOISE one more in
// each. Reordering these names would point recorded lines at other characters.
const char* const kNamesO[] = {"NAOMI", "ELOISE", "GRETA", "MILO", "BEAU", "PRIYA",
                               "VINCE", "HOLLIS", "JONAH", "OSWALD", "ZENITH", "BARNACLE"};
// The same twelve names as kNamesO in another order, used only for the ids from 5000: HOLLIS is
// 5002 here but seventh after NAOMI there. The two lists can't be merged without changing ids.
const char* const kNamesAddress[] = {"NAOMI", "ELOISE", "HOLLIS", "GRETA", "MILO", "JONAH",
                                     "OSWALD", "BEAU", "ZENITH", "BARNACLE", "PRIYA", "VINCE"};

// Ids 0 to 11, by position. The first twelve GENERIC_BAD_FOR_ names have these ids as well.
const char* const kCtc[] = {
    "GOOD_FOR_CHARACTER", "BAD_FOR_CHARACTER", "LUCKY_FOR_CHARACTER", "UNLUCKY_FOR_CHARACTER",
    "LUCKY_FOR_OPPONENT", "UNLUCKY_FOR_OPPONENT", "GOOD_FOR_OPPONENT", "BAD_FOR_OPPONENT",
    "GOOD_PLAY_PARTNER", "I_ADDRESS", "I_LOVE_YOU", "I_HATE_YOU"};

// Ids 400 to 416, by position; Table() enters the list twice under two prefixes.
const char* const kPokerT[] = {
    "I_ADVANCE", "I_AM_AHEAD", "I_AM_BEHIND", "I_AM_BANKRUPT", "I_DO_NOT_ADVANCE", "I_WILL_ADVANCE",
    "I_WIN_TOURNAMENT", "STAKES_GOING_UP", "WE_ARE_CLOSE", "YOU_ADVANCE", "YOU_ARE_AHEAD",
    "YOU_ARE_BANKRUPT", "YOU_ARE_BEHIND", "YOU_ARE_WATCHING", "YOU_DO_NOT_ADVANCE", "YOU_WILL_ADVANCE",
    "YOU_WIN_TOURNAMENT"};

// Ids 1000 to 1186, by position, so a word put anywhere but at the end shifts the ids after it and
// with them the numbers of their recorded lines. I_WIN, at index 20, is situation 1020.
const char* const kGeneric[] = {
    "BAD_FOR_YOU", "DAY_FRIDAY", "DAY_MONDAY", "DAY_SATURDAY", "DAY_SUNDAY", "DAY_THURSDAY", "DAY_TUESDAY",
    "DAY_WEDNESDAY", "GOOD_FOR_YOU", "HOUSE_WINNING_STREAK", "I_AM_AHEAD_IN_TOURNAMENT",
    "I_AM_BEHIND_IN_TOURNAMENT", "I_AM_LUCKY", "I_AM_OUT_OF_MONEY", "I_AM_UNLUCKY", "I_HAVE_LOW_BANKROLL",
    "I_LEAVE_TABLE", "I_LEAVE_TABLE_LOSER", "I_LEAVE_TABLE_WINNER", "I_SIT_AT_TABLE", "I_WIN",
    "I_WON_TOURNAMENT", "MY_FINALLY", "MY_LOSING_STREAK", "MY_WINNING_STREAK", "NEGATIVE_DESPAIR",
    "NEGATIVE_SAD", "POSITIVE_ELATION", "POSITIVE_HAPPY", "TIME_FRIDAY_NIGHT", "TIME_LATE", "TIME_LUNCH",
    "TIME_MORNING", "VERY_BAD_FOR_YOU", "VERY_GOOD_FOR_YOU", "YOU_ARE_AHEAD_IN_TOURNAMENT",
    "YOU_ARE_BEHIND_IN_TOURNAMENT", "YOU_ARE_LUCKY", "YOU_ARE_OUT_OF_MONEY", "YOU_ARE_UNLUCKY",
    "YOU_HAVE_LOW_BANKROLL", "YOU_MADE_A_STRANGE_PLAY", "YOU_WON_TOURNAMENT", "YOUR_FINALLY",
    "YOUR_WINNING_STREAK", "ACCEPT_DRAW", "BAD_RESULT_FOR_ME", "BAD_RESULT_FOR_OPPONENT_HUMAN", "BLUE",
    "BOTH_TEAMS_MADE_BID", "BOTH_TEAMS_SET", "CLUB", "CLUBS", "DECLINE_DRAW", "DIAMOND", "DIAMONDS",
    "DUMMY_RECORD", "ELEVEN", "FINALLY_FOR_ME", "FINALLY_FOR_YOU", "GOOD_PLAY_BY_ME",
    "GOOD_PLAY_BY_OPPONENT_HUMAN", "GOOD_PLAY_BY_PARTNER_HUMAN", "GOOD_RESULT_FOR_ME",
    "GOOD_RESULT_FOR_OPPONENT_HUMAN", "GREEN", "HEART", "HEARTS", "I_ADDRESS_HUMAN", "I_AM_AHEAD",
    "I_AM_BEHIND", "I_AM_IN_TROUBLE", "I_CANNOT_BELIEVE_YOU_DID_THAT_TO_ME", "I_CAPTURE_YOUR_PIECE",
    "I_GOT_CLICKED", "I_GOT_DOUBLE_SKUNKED", "I_GOT_SET", "I_GOT_SKUNKED", "I_GOT_WHAPPED",
    "I_INTRODUCE_MYSELF", "I_LOSE_HAND_SURPRISINGLY", "I_MADE_BID", "I_MAKE_MULTI_PIECE_BLOCK", "I_MUST_PASS",
    "I_PASS", "I_RESIGN", "I_START_GAME", "I_TRUMP_SURPRISINGLY", "I_WIN_HAND", "I_WIN_HAND_BIG",
    "I_WIN_HAND_SMALL", "I_WON_GAME", "I_WON_GAME_BARELY", "IT_IS_EARLY", "IT_IS_LATE", "IT_IS_LUNCHTIME",
    "LUCKY_FOR_ME", "LUCKY_FOR_OPPONENT_HUMAN", "MY_BAD_ROLL", "MY_DOUBLES_ROLL", "MY_DOUBLES_ROLL_UNUSABLE",
    "MY_EXTRA_TURN", "MY_FEW_POINTS_FOR_ROUND", "MY_GOOD_ROLL", "MY_MANY_POINTS_FOR_ROUND", "MY_RISKY_PLAY",
    "NO", "NO_BID_REDEAL", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "RED",
    "SO_CLOSE_FRUSTRATED", "SO_CLOSE_RELIEVED", "SPADE", "SPADES", "TAKE_THAT", "TEN", "THIRTEEN",
    "THIS_IS_A_CLOSE_GAME", "TIED_GAME", "TWELVE", "UNLUCKY_FOR_ME", "UNLUCKY_FOR_OPPONENT_HUMAN",
    "VERY_BAD_RESULT_FOR_ME", "VERY_GOOD_PLAY_BY_OPPONENT_HUMAN", "VERY_GOOD_PLAY_BY_PARTNER_HUMAN",
    "VERY_GOOD_RESULT_FOR_ME", "VERY_GOOD_RESULT_FOR_OPPONENT_HUMAN", "WE_OPPONENTS_MADE_BID",
    "WE_OPPONENTS_SET_YOU", "WE_OPPONENTS_SET_YOU_BIG", "WE_OPPONENTS_WIN_BARELY", "WE_OPPONENTS_WIN_BIG",
    "WE_OPPONENTS_WIN_GAME", "WE_PARTNERS_MADE_BID", "WE_PARTNERS_SET_THEM", "WE_PARTNERS_SET_THEM_BIG",
    "WE_PARTNERS_WIN_BARELY", "WE_PARTNERS_WIN_BIG", "WE_PARTNERS_WIN_GAME", "WHOA", "YELLOW", "YES",
    "YOU_ARE_AHEAD", "YOU_ARE_BEHIND", "YOU_ARE_IN_TROUBLE", "YOU_ARE_WAY_AHEAD", "YOU_CAPTURE_MY_PIECE",
    "YOU_GOT_DOUBLE_SKUNKED", "YOU_GOT_SET", "YOU_GOT_SKUNKED", "YOU_MADE_BID", "YOU_MAKE_MULTI_PIECE_BLOCK",
    "YOU_MUST_PASS", "YOU_RESIGN", "YOU_RUN_OUT_OF_TIME", "YOU_TRUMP_SURPRISINGLY", "YOU_WIN_HAND",
    "YOU_WIN_HAND_BIG", "YOU_WIN_HAND_SMALL", "YOU_WON_GAME", "YOU_WON_GAME_BARELY", "YOU_WON_GAME_HUGELY",
    "YOUR_BAD_ROLL", "YOUR_DOUBLES_ROLL", "YOUR_DOUBLES_ROLL_UNUSABLE", "YOUR_EXTRA_TURN",
    "YOUR_FEW_POINTS_FOR_ROUND", "YOUR_GOOD_ROLL", "YOUR_MANY_POINTS_FOR_ROUND", "YOUR_RISKY_PLAY",
    "YOUR_TURN_I_AM_WAITING", "RESPOND_TO_USER_MANY_HAPPY", "RESPOND_TO_USER_MANY_SAD",
    "RESPOND_TO_USER_LOVE_ME", "RESPOND_TO_USER_HATE_ME", "RESPOND_TO_USER_GOOD_FOR_ME",
    "RESPOND_TO_USER_BAD_FOR_ME", "USER_AI_I_LOVE_MYSELF_DUMMY", "USER_AI_I_HATE_MYSELF_DUMMY"};

// Second names for ids 1001 to 1007. The order has to stay that of the DAY_ words at indexes 1 to
// 7 of kGeneric, or a day would have different ids under its two names.
const char* const kDaysOfWeek[] = {"FRIDAY", "MONDAY", "SATURDAY", "SUNDAY", "THURSDAY", "TUESDAY", "WEDNESDAY"};

// A run of consecutive ids: prefix + each word, from the first id.
struct SituationRun {
    // Id of the first word; word i gets first + i. The run must end before the next one starts:
    // thirteen words from 2000 reach 2012, and the next run begins at 2013.
    int first;
    // Joined to the word as it stands, so it carries its own trailing underscore. A prefix may
    // have more than one run: BLACKJACK_ covers 2000 to 2012 and also 2095 to 2096.
    const char* prefix;
    std::vector<const char*> words;
};

// Situations that belong to a single game, plus GENERIC_CHOOSE_VOICE at 6000. A new word is best
// given a free id in a run of its own, since inserting it into a list renumbers the words behind
// it.
const std::vector<SituationRun>& GameRuns() {
    static const std::vector<SituationRun> runs = {
        {2000, "BLACKJACK_", {"HIT_ME", "I_BUST", "I_DOUBLE_DOWN", "I_GET_BLACKJACK", "I_SPLIT", "I_STAND",
                              "I_STAND_SEVENTEEN_TO_NINETEEN", "I_STAND_TWENTY_TO_TWENTYONE", "I_TAKE_INSURANCE",
                              "YOU_DOUBLE_DOWN_TO_TWENTYONE", "YOU_HIT_THREE_PLUS_TIMES", "YOU_HIT_TWELVE_TO_SIXTEEN",
                              "YOU_MAKE_GOOD_HIT"}},
        {2013, "CARRIBEAN_STUD_", {"I_CALL", "I_GOT_HUGE_JACKPOT", "I_SHOULD_HAVE_MADE_JACKPOT_WAGER",
                                   "I_WOULD_HAVE_GOT_HUGE_JACKPOT"}},
        {2017, "CRAPS_", {"I_AM_GOING_TO_ROLL", "MY_MANY_ROLLS_WITHOUT_CRAPS", "YOU_ARE_GOING_TO_ROLL",
                          "YOUR_MANY_ROLLS_WITHOUT_CRAPS"}},
        {2021, "LET_IT_RIDE_", {"I_SHOULD_HAVE_BET_THE_BONUS", "I_SHOULD_HAVE_KEPT_BET", "I_SHOULD_NOT_HAVE_KEPT_BET",
                                "LET_IT_RIDE", "MY_HAND_DOES_NOT_IMPROVE", "MY_HAND_IMPROVES", "TAKE_BACK_BET"}},
        {2028, "MINI_BACCARAT_", {"I_BET_BANKER", "I_BET_PLAYER", "I_BET_TIE", "I_WIN_NATURAL_EIGHT_OR_NINE",
                                  "SHOE_IS_CHOPPY", "SHOE_IS_STREAKY", "YOU_WIN_NATURAL_EIGHT_OR_NINE"}},
        {2035, "PAI_GOW_POKER_", {"I_HAVE_TWO_STRONG_HANDS", "I_HAVE_TWO_WEAK_HANDS", "I_LOST_WITH_TWO_GOOD_HANDS",
                                  "I_WIN_BONUS", "I_WIN_SHARED_BONUS", "I_WON_WITH_TWO_WEAK_HANDS",
                                  "YOU_LOST_WITH_TWO_GOOD_HANDS", "YOU_WIN_BONUS", "YOU_WIN_SHARED_BONUS",
                                  "YOU_WON_WITH_TWO_WEAK_HANDS"}},
        {2045, "POKER_", {"I_BET_IT_ALL", "I_CALL", "I_CALL_FINAL_ROUND", "I_CALL_TO_SEE_ANOTHER_CARD",
                          "I_CALL_TO_SEE_FLOP", "I_CHECK", "I_FOLD", "I_FOLD_LARGE_POT", "I_LOST_WITH_BAD_HAND",
                          "I_OPEN", "I_RAISE", "I_RAISE_GOOD_HAND_SHOWING", "I_RAISE_POOR_HAND_SHOWING",
                          "I_RAISE_WITH_GOOD_LOW_SHOW", "I_STAND_PAT", "I_TAKE_ONE", "I_WIN_HAND",
                          "I_WIN_HAND_WITHOUT_SHOWDOWN", "I_WIN_HIGH_AND_LOW", "I_WIN_HIGH_HAND", "I_WIN_LARGE_POT",
                          "I_WIN_LOW_HAND", "I_WIN_SMALL_POT", "MY_SHOWN_CARDS_IMPROVE", "WE_SPLIT_POT", "WE_TIED",
                          "YOU_STAND_PAT", "YOU_TAKE_ONE", "YOU_WIN_HAND", "YOU_WIN_HAND_WITHOUT_SHOWDOWN",
                          "YOU_WIN_HIGH_AND_LOW", "YOU_WIN_HIGH_HAND", "YOU_WIN_LARGE_POT", "YOU_WIN_LOW_HAND",
                          "YOU_WIN_SMALL_POT", "YOUR_SHOWN_CARDS_IMPROVE"}},
        {2081, "ROULETTE_", {"I_BET_BLACK", "I_BET_EVEN", "I_BET_ODD", "I_BET_RED", "I_BET_SOME_NUMBERS"}},
        {2086, "SHARED_POKER_", {"I_BEAT_THE_DEALER", "I_FOLD", "I_LOST_WITH_GOOD_HAND", "I_WIN_WITH_GREAT_HAND",
                                 "MY_BAD_HAND_DEALER_DID_NOT_QUALIFY", "MY_GOOD_HAND_DEALER_DID_NOT_QUALIFY",
                                 "YOU_WIN_WITH_GREAT_HAND"}},
        {2093, "THREE_CARD_POKER_", {"I_SHOULD_HAVE_MADE_PAIR_PLUS_WAGER", "I_WILL_PLAY"}},
        {2095, "BLACKJACK_", {"I_DO_NOT_TAKE_INSURANCE", "I_SURRENDER"}},
        {3000, "BACKGAMMON_", {"ACCEPT_DOUBLE", "DECLINE_DOUBLE", "I_AM_STUCK_ON_BAR", "I_BACKGAMMONED", "I_GAMMONED",
                               "OFFER_DOUBLE", "START_OF_RACE", "YOU_ARE_STUCK_ON_BAR", "YOU_BACKGAMMONED",
                               "YOU_GAMMONED"}},
        {3010, "BATTLING_SHIPS_", {"I_HIT_YOU", "I_NEED_FINAL_PT", "I_NEED_FINAL_SHIP", "I_SANK_YOUR_SHIP",
                                   "YOU_HIT_ALPHA", "YOU_HIT_BRAVO", "YOU_HIT_CHARLIE", "YOU_HIT_DELTA", "YOU_HIT_ME",
                                   "YOU_NEED_FINAL_PT", "YOU_NEED_FINAL_SHIP", "YOU_SANK_MY_BATTLESHIP",
                                   "YOU_SANK_MY_CARRIER", "YOU_SANK_MY_DESTROYER", "YOU_SANK_MY_PT",
                                   "YOU_SANK_MY_SUB"}},
        {3026, "BUMP_EM_", {"I_AM_BUMPED", "I_AM_OUT_OF_PIT_ROW", "I_AM_TURBOED", "I_BUMP_YOU", "I_HIT_OIL_SLICK",
                            "I_MADE_FINISH_LINE", "I_SWAP", "YOU_ARE_TURBOED"}},
        {3034, "CHECKERS_", {"KING_ME", "KING_YOU", "MY_MULTIPLE_JUMP", "YOU_MUST_JUMP", "YOUR_MULTIPLE_JUMP"}},
        {3039, "CHESS_", {"I_CASTLE", "I_CHECK_YOU", "I_MATE_YOU", "I_TOOK_QUEEN", "MY_PROMOTION", "YOU_CASTLE",
                          "YOU_CHECK_ME", "YOU_MATE_ME", "YOU_TOOK_QUEEN", "YOUR_PROMOTION"}},
        {3049, "CHINESE_CHECKERS_", {"MY_LONG_JUMP", "YOUR_LONG_JUMP"}},
        {3051, "DOMINOES_", {"I_DRAW_MANY", "YOU_DRAW_MANY", "YOU_MUST_PLAY_DOUBLET"}},
        {3054, "DOUBLECROSS_", {"I_DUMP_TILES", "I_GET_BONUS", "I_GET_DOUBLER", "I_GET_FILL_RACK", "I_GET_HIGH_BONUS",
                                "I_GET_NEGATIVE_BONUS", "I_MAKE_LONG_WORD", "I_PLAY_COLORED_BOMB",
                                "I_PLAY_DIRECTIONAL_BOMB", "I_PLAY_FOR_BONUS", "I_STABILIZE_AND_EXPLODE",
                                "YOU_DUMP_TILES", "YOU_GET_BONUS", "YOU_GET_DOUBLER", "YOU_GET_FILL_RACK",
                                "YOU_GET_HIGH_BONUS", "YOU_GET_NEGATIVE_BONUS", "YOU_MAKE_LONG_WORD",
                                "YOU_PLAY_COLORED_BOMB", "YOU_PLAY_DIRECTIONAL_BOMB", "YOU_PLAY_FOR_BONUS",
                                "YOU_STABILIZE_AND_EXPLODE", "YOUR_ILLEGAL_PLAY"}},
        {3077, "MANCALA_", {"MY_CAPTURE", "MY_CAPTURE_LARGE", "MY_MANY_MOVES", "YOUR_CAPTURE", "YOUR_CAPTURE_LARGE",
                            "YOUR_MANY_MOVES"}},
        {3083, "MASTER_MATCH_", {"BOTH_SOLVED", "I_SOLVED_FIRST", "I_SOLVED_LAST_GUESS", "I_SOLVED_QUICKLY",
                                 "MY_LAST_GUESS", "NOBODY_SOLVED", "YOU_DID_NOT_SOLVE", "YOU_SOLVED_FIRST",
                                 "YOU_SOLVED_LAST_GUESS", "YOU_SOLVED_QUICKLY", "YOUR_LAST_GUESS"}},
        {3094, "PACHISI_", {"I_GET_HOME", "MY_NO_FIVE", "MY_THREE_DOUBLES", "YOU_GET_HOME", "YOUR_NO_FIVE",
                            "YOUR_THREE_DOUBLES"}},
        {3100, "REVERSI_", {"I_FLIP_MANY", "I_LOSE_EDGE", "I_TOOK_CORNER", "YOU_FLIP_MANY", "YOU_LOSE_EDGE",
                            "YOU_TOOK_CORNER"}},
        {3106, "RUMMY_TILES_", {"I_SHUFFLED_MANY", "I_STILL_CANNOT_OPEN", "YOU_SHUFFLED_MANY", "YOU_STILL_CANNOT_OPEN"}},
        {3110, "WORD_YACHT_", {"I_CREATE_STRAIGHT", "I_GET_A_YACHT", "I_GET_LONG_WORD_BONUS", "I_MAKE_LONG_WORD",
                               "I_ROLL_MOSTLY_CONSONANTS", "I_ROLL_MOSTLY_VOWELS", "I_TAKE_A_ZERO",
                               "I_TAKE_HIGH_SCORE", "MY_ALL_CATEGORIES_GOOD", "YOU_CREATE_STRAIGHT", "YOU_GET_A_YACHT",
                               "YOU_GET_LONG_WORD_BONUS", "YOU_MAKE_LONG_WORD", "YOU_ROLL_MOSTLY_CONSONANTS",
                               "YOU_ROLL_MOSTLY_VOWELS", "YOU_TAKE_A_ZERO", "YOU_TAKE_HIGH_SCORE_2002",
                               "YOUR_ALL_CATEGORIES_GOOD"}},
        {3128, "WORDOX_", {"I_STEAL_MANY", "MY_CLEAR_BAD_FOR_ME", "MY_CLEAR_GOOD_FOR_ME", "YOU_STEAL_MANY",
                           "YOUR_CLEAR_BAD_FOR_YOU", "YOUR_CLEAR_GOOD_FOR_YOU"}},
        {3134, "YACHT_", {"MY_DUPLICATE_REROLL", "MY_ENDING_LONGSHOT", "MY_UNUSABLE_FIVE_STRAIGHT",
                          "MY_UNUSABLE_GOOD_ROLL", "MY_UNUSABLE_YACHT", "MY_USABLE_FIVE_STRAIGHT", "MY_USABLE_YACHT",
                          "YOUR_DUPLICATE_REROLL", "YOUR_ENDING_LONGSHOT", "YOUR_UNUSABLE_FIVE_STRAIGHT",
                          "YOUR_UNUSABLE_GOOD_ROLL", "YOUR_UNUSABLE_YACHT", "YOUR_USABLE_FIVE_STRAIGHT",
                          "YOUR_USABLE_YACHT"}},
        {3148, "POOL_", {"YOU_CALLED_WRONG_POCKET", "YOU_MADE_NICE_SHOT", "YOU_MISSED_SHOT", "YOU_SANK_MY_BALL",
                         "YOU_SCRATCHED"}},
        {4000, "BRIDGE_", {"BID_CLUBS_FOREIGN", "BID_DIAMONDS_FOREIGN", "BID_HEARTS_FOREIGN", "BID_SPADES_FOREIGN",
                           "DOUBLE", "NO_TRUMP", "REDOUBLE", "WE_OPPONENTS_MAKE_DOUBLED", "WE_OPPONENTS_MAKE_GRAND_SLAM",
                           "WE_OPPONENTS_MAKE_REDOUBLED", "WE_OPPONENTS_MAKE_SMALL_SLAM", "WE_OPPONENTS_WIN_RUBBER",
                           "WE_PARTNERS_MAKE_DOUBLED", "WE_PARTNERS_MAKE_GRAND_SLAM", "WE_PARTNERS_MAKE_REDOUBLED",
                           "WE_PARTNERS_MAKE_SMALL_SLAM", "WE_PARTNERS_WIN_RUBBER"}},
        {4017, "CANASTA_", {"I_AM_OUT", "I_MAKE_CANASTA", "I_TAKE_DISCARDS", "MAY_I_GO_OUT", "YOU_ARE_OUT",
                            "YOU_MAKE_CANASTA", "YOU_TAKE_DISCARDS"}},
        {4024, "CRAZY_EIGHTS_", {"I_DRAW_MANY", "I_PENALTY_DRAW", "I_PENALTY_DRAW_BIG", "I_PLAY_KING",
                                 "JACK_PLAYED_ON_ME", "JACK_PLAYED_ON_YOU", "MAU", "MAU_MAU", "QUEEN_PLAYED_ON_ME",
                                 "QUEEN_PLAYED_ON_YOU", "YOU_DRAW_MANY", "YOU_PENALTY_DRAW"}},
        {4036, "CRIBBAGE_", {"FIFTEEN_FOR_TWO", "FOUR_OF_A_KIND_FOR_TWELVE", "GO", "HEELS_FOR_TWO",
                             "LAST_CARD_FOR_ONE", "MUGGINS", "PAIR_FOR_TWO", "RUN_FOR_FIVE", "RUN_FOR_FOUR",
                             "RUN_FOR_SEVEN", "RUN_FOR_SIX", "RUN_FOR_THREE", "THIRTY_ONE_FOR_TWO",
                             "THREE_OF_A_KIND_FOR_SIX"}},
        {4050, "EUCHRE_", {"I_GO_ALONE", "I_PICK_IT_UP", "I_SAY_PICK_IT_UP", "PARTNER_PICKS_IT_UP"}},
        {4054, "GIN_", {"I_GET_GIN", "I_KNOCK", "I_TAKE_DISCARD", "I_UNDERCUT_YOU", "YOU_TAKE_DISCARD",
                        "YOU_UNDERCUT_ME"}},
        {4060, "GO_FISH_", {"I_ASK_FOR_TWOS", "I_ASK_FOR_THREES", "I_ASK_FOR_FOURS", "I_ASK_FOR_FIVES",
                            "I_ASK_FOR_SIXES", "I_ASK_FOR_SEVENS", "I_ASK_FOR_EIGHTS", "I_ASK_FOR_NINES",
                            "I_ASK_FOR_TENS", "I_ASK_FOR_JACKS", "I_ASK_FOR_QUEENS", "I_ASK_FOR_KINGS",
                            "I_ASK_FOR_ACES", "I_DREW_A_MATCH", "I_HAVE_ONE", "I_HAVE_TWO", "I_HAVE_THREE",
                            "I_SAY_GO_FISH", "I_SAY_SORRY"}},
        {4079, "HEARTS_", {"I_BREAK_HEARTS", "I_SHOOT_MOON", "MY_SHOT_BLOCKED", "YOU_BREAK_HEARTS",
                           "YOU_HAVE_TWO_OF_CLUBS", "YOU_SHOOT_MOON", "YOUR_SHOT_BLOCKED"}},
        {4086, "MINI_POKER_", {"I_CALL", "I_CHECK", "I_FOLD", "I_OPEN", "I_RAISE", "I_WIN_NO_SHOWDOWN",
                               "YOU_WIN_NO_SHOWDOWN"}},
        {4093, "OLD_MAID_", {"I_AM_OUT_OF_CARDS", "I_BECOME_TROLL", "I_HAVE_PAIR", "MY_NO_CHOICE",
                             "YOU_ARE_OUT_OF_CARDS", "YOU_BECOME_TROLL", "YOU_HAVE_PAIR", "YOUR_NO_CHOICE"}},
        {4101, "PINOCHLE_", {"I_BID", "I_RAISE", "MY_GREAT_MELD", "MY_POOR_MELD", "YOUR_GREAT_MELD", "YOUR_POOR_MELD"}},
        {4107, "PITCH_", {"I_BID_SMUDGE"}},
        {4108, "SKAT_", {"BID_RAISE_EIGHTEEN", "BID_RAISE_EIGHTY", "BID_RAISE_FIFTY", "BID_RAISE_FORTY",
                         "BID_RAISE_NINETY", "BID_RAISE_ONE_HUNDRED", "BID_RAISE_SEVENTEEN", "BID_RAISE_SEVENTY",
                         "BID_RAISE_SIXTEEN", "BID_RAISE_SIXTY", "BID_RAISE_THIRTY", "BID_RAISE_THREE_HUNDRED_SIXTY",
                         "BID_RAISE_THREE_HUNDRED_TWENTY_FOUR", "BID_RAISE_TWENTY", "BID_RAISE_TWO_HUNDRED",
                         "I_ACCEPT_BID", "I_ANNOUNCE_OPEN", "I_ANNOUNCE_SCHNEIDER", "I_ANNOUNCE_SCHWARZ",
                         "I_DECLARE_CONTRACT_GRAND", "I_DECLARE_CONTRACT_NULL", "I_DO_NOT_TAKE_SKAT", "I_SAY_KONTRA",
                         "I_SAY_RE"}},
        {4132, "SPADES_", {"I_BID_DOUBLE_NIL", "I_BID_NIL", "WE_EXCEED_BAG_LIMIT", "WE_LOST_NIL", "WE_MADE_DOUBLE_NIL",
                           "WE_MADE_NIL", "YOU_LOST_NIL", "YOU_MADE_DOUBLE_NIL", "YOU_MADE_NIL"}},
        {4141, "TAROT_", {"CHELEM", "GARDE", "GARDE_CONTRE", "GARDE_SANS", "MISERE", "POIGNEE", "PRISE"}},
        {4148, "WAR_", {"I_WIN_WAR", "MULTIPLE_WARS", "TIME_FOR_WAR", "YOU_WIN_WAR"}},
        {6000, "GENERIC_", {"CHOOSE_VOICE"}},
    };
    return runs;
}
// clang-format on

Situation MakeSituation(int id, const std::string& name) {
    // Value initialization clears whatever the next lines don't set. A name longer than m_szName
    // is cut to fit, and FindSituationByName would then no longer match its full spelling.
    Situation s{};
    s.m_nId = id;
    std::snprintf(s.m_szName, sizeof(s.m_szName), "%s", name.c_str());
    return s;
}

// The compiled-in table, built once from the lists above and sorted by id (stable, so the
// first-listed name of an aliased id stays its first row).
std::vector<Situation>& Table() {
    // The vector doesn't grow after this initializer, so pointers into it, as FindSituation and
    // GetSituationAt return them, stay valid. The rows are not const, however, and a caller that
    // changed an id through such a pointer would break the order the lookups rely on.
    static std::vector<Situation> table = [] {
        std::vector<Situation> t;
        t.reserve(kSituationCount);
        t.push_back(MakeSituation(NO_SITUATION, "NO_SITUATION"));
        // Added before the GENERIC_BAD_FOR_ names that share ids 0 to 11. After the stable sort
        // these rows come first, so GetSituationName(0) gives CTC_GOOD_FOR_CHARACTER and not
        // GENERIC_BAD_FOR_CLAIRE, while both names still find id 0.
        for (int i = 0; i < 12; ++i) t.push_back(MakeSituation(i, std::string("CTC_") + kCtc[i]));
        const struct {
            int first;
            const char* prefix;
        } perW[] = {{0, "GENERIC_BAD_FOR_"},
                    {100, "GENERIC_GOOD_FOR_"},
                    {200, "GENERIC_LUCKY_FOR_"},
                    {300, "GENERIC_UNLUCKY_FOR_"}};
        // 22 names to a run: GENERIC_GOOD_FOR_CLAIRE is 100 and GENERIC_GOOD_FOR_BARNACLE 121.
        for (const auto& run : perW)
            for (int i = 0; i < static_cast<int>(std::size(kNamesW)); ++i)
                t.push_back(MakeSituation(run.first + i, std::string(run.prefix) + kNamesW[i]));
        const struct {
            int first;
            const char* prefix;
        } perO[] = {{500, "GENERIC_UNLUCKY_FOR_OPPONENT_"},
                    {600, "GENERIC_LUCKY_FOR_OPPONENT_"},
                    {700, "GENERIC_BAD_RESULT_FOR_OPPONENT_"},
                    {800, "GENERIC_GOOD_RESULT_FOR_OPPONENT_"},
                    {900, "GENERIC_GOOD_PLAY_BY_PARTNER_"}};
        for (const auto& run : perO)
            for (int i = 0; i < static_cast<int>(std::size(kNamesO)); ++i)
                t.push_back(MakeSituation(run.first + i, std::string(run.prefix) + kNamesO[i]));
        for (int i = 0; i < static_cast<int>(std::size(kNamesAddress)); ++i)
            t.push_back(MakeSituation(5000 + i, std::string("GENERIC_I_ADDRESS_") + kNamesAddress[i]));
        // Both prefixes yield the same ids, so POKER_T_I_ADVANCE and POKER_TOURNAMENT_T_I_ADVANCE
        // are both 400 and share their recordings and used bits.
        for (const char* prefix : {"POKER_T_", "POKER_TOURNAMENT_T_"})
            for (int i = 0; i < static_cast<int>(std::size(kPokerT)); ++i)
                t.push_back(MakeSituation(400 + i, std::string(prefix) + kPokerT[i]));
        for (int i = 0; i < static_cast<int>(std::size(kGeneric)); ++i)
            t.push_back(MakeSituation(1000 + i, std::string("GENERIC_") + kGeneric[i]));
        // Starts at 1001 because index 0 of kGeneric is BAD_FOR_YOU. These rows are added after
        // the GENERIC_DAY_ ones and so stay behind them.
        for (int i = 0; i < static_cast<int>(std::size(kDaysOfWeek)); ++i)
            t.push_back(MakeSituation(1001 + i, std::string("GENERIC_DAY_OF_THE_WEEK_") + kDaysOfWeek[i]));
        for (const SituationRun& run : GameRuns())
            for (size_t i = 0; i < run.words.size(); ++i)
                t.push_back(
                    MakeSituation(run.first + static_cast<int>(i), std::string(run.prefix) + run.words[i]));
        // Only the first ten of kNamesW, CLAIRE to COLETTE, interleaved as good and bad: CLAIRE
        // has 6001 and 6002, COLETTE 6019 and 6020. The next block carries on at 6021, so an
        // eleventh name here would collide with it.
        for (int i = 0; i < 10; ++i) {
            t.push_back(MakeSituation(6001 + 2 * i, std::string("GENERIC_USER_SAYS_GOOD_FOR_") + kNamesW[i]));
            t.push_back(MakeSituation(6002 + 2 * i, std::string("GENERIC_USER_SAYS_BAD_FOR_") + kNamesW[i]));
        }
        // The same pairing for the twelve kNamesO: NAOMI has 6021 and 6022, BARNACLE 6043 and
        // 6044.
        for (int i = 0; i < static_cast<int>(std::size(kNamesO)); ++i) {
            t.push_back(MakeSituation(6021 + 2 * i, std::string("GENERIC_TO_") + kNamesO[i] + "_LOVE_YOU"));
            t.push_back(MakeSituation(6022 + 2 * i, std::string("GENERIC_TO_") + kNamesO[i] + "_HATE_YOU"));
        }
        // Id order is what GetNoSituation's binary search needs. A plain sort could put an alias
        // ahead of the first-listed name and change both the name reported for an id and its
        // index.
        std::stable_sort(t.begin(), t.end(),
                         [](const Situation& a, const Situation& b) { return a.m_nId - b.m_nId < 0; });
        return t;
    }();
    return table;
}

// Compares up to the first terminator; the strings match only if both end there, so a name doesn't
// match its own prefix. The casts keep toupper defined for characters above 127 where char is
// signed.
bool EqualsIgnoringCase(const char* a, const char* b) {
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
            return false;
    return *a == *b;
}

// Null before the application object exists or while it has no resource manager. GetLineCount then
// reports 0 lines and LineExists false.
ResourceManager* Resources() {
    return pApp ? pApp->m_poResourceManager : nullptr;
}

// The checks of a character id and situation that every table operation reports.
void CheckIds(int iCID, int iSituation) {
    if (iCID >= 1000) Assert("iCID < 1000", kLinesSource, __LINE__);
    if (iSituation > 9999) Assert("iSituation < 10000", kLinesSource, __LINE__);
}

}  // namespace

// The row count isn't stored with the array, so m_nCount must match the blocks m_ppTables holds
// whenever both are set.
CharacterLines::~CharacterLines() {
    if (!m_ppTables) return;
    for (int i = 0; i < m_nCount; ++i) delete[] m_ppTables[i];
    delete[] m_ppTables;
}

// Allocates one zeroed block of used bits for each character the shell lists. Calling it again
// drops the old blocks, so lines count as unused again. With no shell or no computer characters it
// returns false and leaves existing blocks as they were.
bool CharacterLines::Initialize() {
    Shell* shell = GetShell();
    if (!shell || shell->GetNumAICharacters() == 0) return false;
    // A negative count becomes 0, which gives an empty array in place of a huge allocation;
    // SituationBits then finds no valid slot.
    int count = std::max(0, shell->GetNumCharacters());
    if (m_ppTables) {
        for (int i = 0; i < m_nCount; ++i) delete[] m_ppTables[i];
        delete[] m_ppTables;
    }
    m_nCount = count;
    m_ppTables = new uint8_t*[static_cast<size_t>(count)];
    // The trailing parentheses zero the block, so no line starts out marked. The size is 848 x 16
    // = 13568 bytes per character.
    for (int i = 0; i < count; ++i) m_ppTables[i] = new uint8_t[static_cast<size_t>(GetTableSize())]();
    std::vector<Situation>& table = Table();
    // Table() is already in this order, so rows move only if an id was changed through a pointer
    // handed out earlier. The bits are addressed by row index, but as the blocks above are fresh
    // and zeroed, a move here can't give one situation the marks of another.
    std::stable_sort(table.begin(), table.end(),
                     [](const Situation& a, const Situation& b) { return a.m_nId - b.m_nId < 0; });
    return true;
}

// Forgets the used marks of all characters but keeps the blocks. Before Initialize there is
// nothing to clear, and the result is true just the same.
bool CharacterLines::ResetAll() {
    for (int i = 0; i < m_nCount && m_ppTables; ++i)
        std::memset(m_ppTables[i], 0, static_cast<size_t>(GetTableSize()));
    return true;
}

int CharacterLines::GetLineBase(int iCID, int iSituation) {
    CheckIds(iCID, iSituation);
    return iCID * 1000000 + iSituation * 100;
}

int CharacterLines::GetLineResource(int iCID, int iSituation, int iLine) {
    return GetLineBase(iCID, iSituation) + iLine;
}

bool CharacterLines::SplitLineResource(int number, int* character, int* situation, int* line) {
    if (character) *character = number / 1000000;
    if (situation) *situation = number / 100 % 10000;
    if (line) *line = number % 100;
    return true;
}

// Reads the count from the first four bytes of the record stored under the situation's base
// number, the form WriteCount produces. No manager, no record or fewer than four bytes means 0
// lines. The count alone doesn't prove that a given line is there; HasUnusedLine asks LineExists
// as well.
int CharacterLines::GetLineCount(int iCID, int iSituation) {
    int base = GetLineBase(iCID, iSituation);
    ResourceManager* resources = Resources();
    if (!resources) return 0;
    Resource* record = resources->GetResource(kResCLC, base, Resource::kModeMemory);
    if (!record) return 0;
    int32_t count = 0;
    if (record->GetData() && record->GetSize() >= 4) {
        ByteReader reader(record->GetData(), static_cast<size_t>(record->GetSize()));
        reader.Field(count);
    }
    // Released only after the count has been copied out, since the reader works directly on the
    // record's data.
    resources->ReleaseResource(record);
    // A damaged record must not make the line choice loop over indexes no line can have.
    return std::clamp<int32_t>(count, 0, kMaxLinesPerSituation);
}

// Takes a row index of the sorted table, not a situation id. Rows that are aliases of one id
// report the same count, so adding up the counts of all indexes would count those lines more than
// once.
int CharacterLines::GetLineCountAt(int iCID, int index) {
    if (index < 0 || index >= kSituationCount) {
        Assert("false", kLinesSource, __LINE__);
        return 0;
    }
    return GetLineCount(iCID, Table()[static_cast<size_t>(index)].m_nId);
}

// A line exists when its cue record can be loaded and isn't empty; the sound is not looked at. The
// record is fetched and released on each call.
bool CharacterLines::LineExists(int lineNumber) {
    ResourceManager* resources = Resources();
    if (!resources) return false;
    Resource* cues = resources->GetResource(kResCDS, lineNumber, Resource::kModeMemory);
    if (!cues) return false;
    bool exists = cues->GetSize() > 0;
    resources->ReleaseResource(cues);
    return exists;
}

// Finds the 16 bytes of one character and situation. The block is chosen by the character's slot
// in the shell's roster, not by its id. Null means there are no blocks yet or the character isn't
// in the roster, and callers must allow for it. An unknown situation id shares the row of
// NO_SITUATION, because GetSituationIndex falls back to it.
uint8_t* CharacterLines::SituationBits(int iCID, int iSituation) {
    CheckIds(iCID, iSituation);
    if (!m_ppTables) return nullptr;
    Shell* shell = GetShell();
    int slot = shell ? shell->FindCharacter(iCID) : -1;
    if (slot < 0 || slot >= m_nCount) return nullptr;
    return m_ppTables[slot] + GetSituationIndex(iSituation) * kBytesPerSituation;
}

bool CharacterLines::IsLineUsed(int iCID, int iSituation, int iLine) {
    uint8_t* bits = SituationBits(iCID, iSituation);
    // Tested before the bits are indexed: a negative index would read ahead of the situation's
    // bytes and one of 128 or more would read into the next row.
    if (iLine > 98 || iLine < 0) {
        Assert("iLine < 99", kLinesSource, __LINE__);
        return false;
    }
    return bits && (bits[iLine / 8] & (1u << (iLine % 8))) != 0;
}

// Sets the bit IsLineUsed tests. True comes back even when the index is out of range or the
// character has no bits, so the result doesn't show that a mark was made.
bool CharacterLines::MarkLineUsed(int iCID, int iSituation, int iLine) {
    uint8_t* bits = SituationBits(iCID, iSituation);
    if (iLine > 98 || iLine < 0) {
        Assert("iLine < 99", kLinesSource, __LINE__);
        return true;
    }
    if (bits) bits[iLine / 8] |= static_cast<uint8_t>(1u << (iLine % 8));
    return true;
}

// Makes the lines of one situation available again for one character, along with those of its
// aliases, which share the row. Without bits it does nothing.
bool CharacterLines::ResetSituation(int iCID, int iSituation) {
    if (uint8_t* bits = SituationBits(iCID, iSituation)) std::memset(bits, 0, kBytesPerSituation);
    return true;
}

// Looks for a line that is both unmarked and present, asking for the resource only when the bit is
// clear. False has two meanings: the lines present have all been used, or there are none. After
// ResetSituation a second false therefore means nothing can be said.
bool CharacterLines::HasUnusedLine(int iCID, int iSituation) {
    int count = GetLineCount(iCID, iSituation);
    for (int iLine = 0; iLine < count; ++iLine)
        if (!IsLineUsed(iCID, iSituation, iLine) && LineExists(GetLineResource(iCID, iSituation, iLine)))
            return true;
    return false;
}

int CharacterLines::GetSituationCount() {
    return kSituationCount;
}

// Bytes of used bits for one character. Initialize and ResetAll both size a block by this, so the
// two agree.
int CharacterLines::GetTableSize() {
    return kSituationCount * kBytesPerSituation;
}

// Scans from the start and returns the first row with the id, which for an aliased id is the
// first-listed name. An unknown id gives the NO_SITUATION row and not null, so callers can read
// the result without a check.
Situation* CharacterLines::FindSituation(int id) {
    for (Situation& s : Table())
        if (s.m_nId == id) return &s;
    return GetNoSituation();
}

// Unlike the search by id, this reaches alias rows too: GENERIC_DAY_OF_THE_WEEK_FRIDAY and
// GENERIC_DAY_FRIDAY return different rows that both hold 1001. A null or unknown name gives the
// NO_SITUATION row.
Situation* CharacterLines::FindSituationByName(const char* name) {
    if (name)
        for (Situation& s : Table())
            if (EqualsIgnoringCase(s.m_szName, name)) return &s;
    return GetNoSituation();
}

// For walking the whole table by index. Aliases appear as rows of their own, so the same id can
// turn up several times in succession.
Situation* CharacterLines::GetSituationAt(int index) {
    if (index < 0 || index >= kSituationCount) {
        Assert("false", kLinesSource, __LINE__);
        return GetNoSituation();
    }
    return &Table()[static_cast<size_t>(index)];
}

// Pointer difference from the start of the table, valid because FindSituation returns a row of
// that same vector. Aliases map to their first row, which is how their used bits come to be
// shared; the rows of the later names have bits that stay unused.
int CharacterLines::GetSituationIndex(int id) {
    return static_cast<int>(FindSituation(id) - Table().data());
}

// The binary search relies on the id order set up in Table(). If the row were missing, the first
// row would stand in, so the result is not null either way.
Situation* CharacterLines::GetNoSituation() {
    std::vector<Situation>& table = Table();
    auto at = std::lower_bound(table.begin(), table.end(), NO_SITUATION,
                               [](const Situation& s, int id) { return s.m_nId < id; });
    return at != table.end() && at->m_nId == NO_SITUATION ? &*at : table.data();
}

const char* CharacterLines::GetSituationName(int id) {
    return FindSituation(id)->m_szName;
}

int CharacterLines::GetNumCharacterIds() {
    return NUM_TOTAL_CIDS;
}

// Matches without regard to case over NOBODY and the ids 0 to 42. SPACER and NUM_TOTAL_CIDS lie
// past the searched rows and give NOBODY, the same as a null or unknown name.
int CharacterLines::FindCharacterId(const char* name) {
    if (!name) return NOBODY;
    for (int i = 0; i < kSearchedCharacterIds; ++i)
        if (EqualsIgnoringCase(kCharacterIds[i].m_szName, name)) return kCharacterIds[i].m_nId;
    return NOBODY;
}

// Null for an id outside -1 to 42, unlike GetSituationName, which falls back to a name. Callers
// have to check before printing it.
const char* CharacterLines::GetCharacterIdName(int id) {
    for (int i = 0; i < kSearchedCharacterIds; ++i)
        if (kCharacterIds[i].m_nId == id) return kCharacterIds[i].m_szName;
    return nullptr;
}

namespace {

// Replaces an existing target. The error_code overload reports a failed copy through the result
// instead of throwing.
bool CopyFile(const std::filesystem::path& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

// The file beside `path` with the other extension, in whatever case it was written.
std::filesystem::path SiblingWithExtension(const std::filesystem::path& path, const char* extension) {
    std::error_code ec;
    std::filesystem::path wanted = path;
    wanted.replace_extension(extension);
    // An exact match avoids the directory scan, which matters only where file names are
    // case-sensitive.
    if (std::filesystem::exists(wanted, ec)) return wanted;
    for (std::filesystem::directory_iterator it(path.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::filesystem::path& p = it->path();
        if (EqualsIgnoringCase(p.stem().string().c_str(), path.stem().string().c_str()) &&
            EqualsIgnoringCase(p.extension().string().c_str(), extension))
            return p;
    }
    // Nothing matched, so this path does not exist; the caller has to test for that.
    return wanted;
}

bool WriteCount(const std::string& path, int32_t count) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    uint8_t bytes[4];
    ByteWriter writer(bytes, sizeof(bytes));
    writer.Field(count);
    bool ok = std::fwrite(bytes, 1, sizeof(bytes), file) == sizeof(bytes);
    // fclose comes first in the condition so that the file is closed even after a short write. Its
    // result counts too, since buffered bytes may fail to reach the disk only at that point.
    return std::fclose(file) == 0 && ok;
}

// The five '+'-separated tokens of a recorded line's name (the last one ends at the '.'),
// blanks and '-' made '_'.
std::vector<std::string> NameTokens(const std::string& stem) {
    // Starts with one empty token, so a name without a '+' gives a single token. "WREN+X+GENERIC+I
    // WIN+A" becomes WREN, X, GENERIC, I_WIN and A.
    std::vector<std::string> tokens(1);
    for (char c : stem) {
        if (c == '+')
            tokens.emplace_back();
        else
            tokens.back() += (c == ' ' || c == '-') ? '_' : c;
    }
    return tokens;
}

}  // namespace

// Token 0 of a file name is the character; tokens 2 and 3 joined by '_' name the situation. Files
// of one pair are numbered upward from its base, and the count goes into a .clc file under the
// base number. With WREN as character 8 and GENERIC_I_WIN as 1020, two files become 8102000 and
// 8102001, and 8102000.clc holds 2. destinationPrefix is put straight before the number, so a
// folder needs its trailing separator. On failure it returns false and files already written stay.
bool CharacterLines::RenumberLineFiles(const char* sourceFolder, const char* destinationPrefix, bool asWaz,
                                       bool convert) {
    namespace fs = std::filesystem;
    (void)convert;  // the conversion step does nothing
    DebugLog("numbering: %s\n", sourceFolder);
    // Sorted by the upper-cased full path; the real path is the one copied.
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code ec;
    // Takes at most 5000 cue files and doesn't descend into subfolders. If the folder can't be
    // opened the list stays empty, and the function returns true without writing anything.
    for (fs::directory_iterator it(sourceFolder, ec), end; !ec && it != end && files.size() < 5000;
         it.increment(ec)) {
        if (it->is_directory(ec) || !EqualsIgnoringCase(it->path().extension().string().c_str(), ".CDS"))
            continue;
        std::string key = it->path().string();
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        files.emplace_back(key, it->path());
    }
    // Directory order is unspecified, so sorting makes the numbering repeatable. It also brings
    // the files of one character and situation together, which the grouping below depends on.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return std::strcmp(a.first.c_str(), b.first.c_str()) < 0; });

    // The run of files being numbered: its base number, or -1 when none is open, and the lines
    // given out so far. Only one group is open at a time.
    int groupBase = -1, groupCount = 0;
    std::vector<std::string> groupTokens;
    // Writes the count of the open group and closes it; with no group open it succeeds without
    // doing anything, so it can be called at each possible boundary. By then all the group's files
    // have been copied, so a count is not written for a group that broke off midway.
    auto endGroup = [&]() {
        if (groupBase < 0) return true;
        std::string clc = std::string(destinationPrefix) + std::to_string(groupBase) + ".clc";
        if (!WriteCount(clc, groupCount)) {
            Assert("false", kLinesSource, __LINE__);
            return false;
        }
        if (groupTokens.size() >= 4)
            DebugLog("%s\t%s\t%s\t%d\n", groupTokens[1].c_str(), groupTokens[2].c_str(),
                     groupTokens[3].c_str(), groupCount);
        groupBase = -1;
        groupCount = 0;
        return true;
    };

    for (size_t i = 0; i < files.size(); ++i) {
        DebugLog("numbering: %d of %d, %s\n", static_cast<int>(i + 1), static_cast<int>(files.size()),
                 sourceFolder);
        const fs::path& cds = files[i].second;
        std::string stem = cds.stem().string();
        std::transform(stem.begin(), stem.end(), stem.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        int number;
        // A name that starts with a digit already carries its number and keeps it. Such a file
        // ends the open group and adds to no count, so its .clc file has to come from elsewhere.
        if (!stem.empty() && std::isdigit(static_cast<unsigned char>(stem[0]))) {
            if (!endGroup()) return false;
            number = std::atoi(stem.c_str());
        } else {
            // Fewer than five tokens, an unknown character or an unknown situation stops the whole
            // run below, instead of skipping the file.
            std::vector<std::string> tokens = NameTokens(stem);
            int character = tokens.size() >= 5 ? FindCharacterId(tokens[0].c_str()) : NOBODY;
            Situation* situation = tokens.size() >= 5
                                       ? FindSituationByName((tokens[2] + "_" + tokens[3]).c_str())
                                       : GetNoSituation();
            if (character == NOBODY || situation->m_nId == NO_SITUATION) {
                Assert("false", kLinesSource, __LINE__);
                return false;
            }
            int base = GetLineBase(character, situation->m_nId);
            if (base != groupBase) {
                if (!endGroup()) return false;
                groupBase = base;
                groupTokens = tokens;
            }
            // Holds the group to the limit GetLineCount clamps to, so no line is numbered that a
            // reader of the count would not reach.
            if (groupCount >= kMaxLinesPerSituation) {
                Assert("false", kLinesSource, __LINE__);
                return false;
            }
            // The count before the increment is the line index, so the first file gets the base
            // number itself and the final count is one more than the last index.
            number = base + groupCount++;
        }
        std::string prefix = std::string(destinationPrefix) + std::to_string(number);
        // Either sound may be missing, in which case the path returned doesn't exist; the tests
        // below choose between them, with .wav preferred when both are there.
        fs::path wav = SiblingWithExtension(cds, ".WAV");
        fs::path waz = SiblingWithExtension(cds, ".WAZ");
        bool ok = CopyFile(cds, prefix + ".cds");
        // asWaz changes only the extension of the copy; the bytes are those of the .wav file. A
        // .waz source keeps its extension whatever asWaz says, and a cue file with no sound beside
        // it fails the run.
        if (ok && fs::exists(wav, ec))
            ok = CopyFile(wav, prefix + (asWaz ? ".waz" : ".wav"));
        else if (ok && fs::exists(waz, ec))
            ok = CopyFile(waz, prefix + ".waz");
        else
            ok = false;
        if (!ok) {
            Assert("false", kLinesSource, __LINE__);
            return false;
        }
    }
    // The last group has no following file to close it, so its count is written here.
    return endGroup();
}
