/*
 * Answers questions about a solitaire type from constant tables indexed by type number, so a
 * type's number is simply its row in kRows. Single-deck types come first, then two-deck, then
 * arcade, and the range and class tests lower down rely on that order through fixed numbers.
 * Numeric columns are read straight from the row, while patterned string keys are put together on
 * first use and kept in static storage, so the returned pointers stay valid. Some lookups assert
 * on a number outside the table before giving a fallback; others just give the fallback.
 */
#include "Card/solitaire/solitairecatalogue.h"

#include <array>
#include <cstdio>
#include <cstring>

#include "Card/solitaire/solitairesettings.h"
#include "kivlib/platform/kivassert.h"

namespace {

constexpr const char* kCatalogueSource = "Card/solitaire/solitairecatalogue";
// Short names for the difficulty column; the values index kDifficultyKeys, so the two must keep
// the same order.
constexpr int E = 0, M = 1, H = 2;

// name, tutorial tag, menu key, group, difficulty, picture, piles, room, position, reward, options
constexpr SolitaireTypeRow kRows[kSolitaireTypes] = {
    {"ACESUP", "ACESUP", "SID_SOLITAIRE_MENU_ACESUP", 1, M, 3101501, 6, 14, 2, 300, 1},
    {"BAKERSDOZEN", "BAKERSDOZEN", "SID_SOLITAIRE_MENU_BAKERSDOZEN", 1, M, 3101503, 17, 15, 4, 200, 1},
    {"BARONESS", "BARONESS", "SID_SOLITAIRE_MENU_BARONESS", 1, M, 3101504, 8, 120, 5, 300, 1},
    {"BELEAGUREDCASTLE", "BELEAGUEREDCASTLE", "SID_SOLITAIRE_MENU_BELEAGUREDCASTLE", 1, M, 3101506, 12, 16, 7,
     200, 1},
    {"BETSYROSS", "BETSYROSS", "SID_SOLITAIRE_MENU_BETSYROSS", 1, M, 3101507, 5, 140, 8, 300, 0},
    {"BOWLING", "BOWLING", "SID_SOLITAIRE_MENU_BOWLING", 1, M, 3101508, 13, 17, 9, 200, 1},
    {"BRISTOL", "BRISTOL", "SID_SOLITAIRE_MENU_BRISTOL", 1, M, 3101509, 15, 18, 10, 200, 3},
    {"CALCULATION", "CALCULATION", "SID_SOLITAIRE_MENU_CALCULATION", 1, M, 3101510, 10, 19, 11, 300, 1},
    {"CANFIELD", "CANFIELD", "SID_SOLITAIRE_MENU_CANFIELD", 1, M, 3101511, 10, 20, 12, 200, 3},
    {"CLOCK", "CLOCK", "SID_SOLITAIRE_MENU_CLOCK", 1, H, 3101512, 14, 150, 13, 300, 1},
    {"CRIBBAGESQUARE", "CRIBBAGESQUARE", "SID_SOLITAIRE_MENU_CRIBBAGESQUARE", 1, M, 3101514, 18, 21, 15, 300,
     2},
    {"EAGLEWING", "EAGLEWING", "SID_SOLITAIRE_MENU_EAGLEWING", 1, M, 3101515, 14, 22, 16, 100, 2},
    {"EIGHTOFF", "EIGHTOFF", "SID_SOLITAIRE_MENU_EIGHTOFF", 1, M, 3101516, 20, 23, 17, 200, 3},
    {"ELIMINATOR", "ELIMINATOR", "SID_SOLITAIRE_MENU_ELIMINATOR", 1, M, 3101517, 13, 24, 18, 100, 2},
    {"EUCHRE", "EUCHRESOLITAIRE", "SID_SOLITAIRE_MENU_EUCHRE_SOL", 1, M, 3101518, 8, 170, 19, 200, 0},
    {"FLOWERGARDEN", "FLOWER_GARDEN", "SID_SOLITAIRE_MENU_FLOWERGARDEN", 1, M, 3101519, 11, 25, 20, 50, 1},
    {"FORTRESS", "FORTRESS", "SID_SOLITAIRE_MENU_FORTRESS", 1, M, 3101520, 14, 26, 21, 100, 2},
    {"FOURFREE", "FOUR_FREE", "SID_SOLITAIRE_MENU_FOURFREE", 1, M, 3101522, 16, 27, 23, 200, 1},
    {"FOURSEASONS", "FOUR_SEASONS", "SID_SOLITAIRE_MENU_FOURSEASONS", 1, M, 3101523, 10, 190, 24, 100, 1},
    {"GAPS", "GAPS", "SID_SOLITAIRE_MENU_GAPS", 1, H, 3101524, 4, 28, 25, 300, 2},
    {"GOLF", "GOLF", "SID_SOLITAIRE_MENU_GOLF", 1, M, 3101525, 8, 29, 26, 250, 3},
    {"KLONDIKE", "KLONDIKE", "SID_SOLITAIRE_MENU_KLONDIKE", 1, M, 3101526, 12, 30, 27, 100, 4},
    {"LABELLELUCIE", "LA_BELLE_LUCIE", "SID_SOLITAIRE_MENU_LABELLELUCIE", 1, M, 3101527, 20, 31, 28, 200, 1},
    {"NESTOR", "NESTOR", "SID_SOLITAIRE_MENU_NESTOR", 1, M, 3101529, 17, 32, 30, 200, 2},
    {"PENGUIN", "PENGUIN", "SID_SOLITAIRE_MENU_PENGUIN", 1, H, 3101530, 18, 33, 31, 300, 3},
    {"POKERSQUARE", "POKER_SQUARE", "SID_SOLITAIRE_MENU_POKERSQUARE", 1, H, 3101531, 27, 34, 32, 300, 1},
    {"PYRAMID", "PYRAMID", "SID_SOLITAIRE_MENU_PYRAMID", 1, M, 3101532, 11, 35, 33, 150, 5},
    {"SCORPION", "SCORPION", "SID_SOLITAIRE_MENU_SCORPION", 1, E, 3101534, 7, 36, 35, 150, 2},
    {"SEAHAVENTOWERS", "SEAHAVEN_TOWERS", "SID_SOLITAIRE_MENU_SEAHAVENTOWERS", 1, M, 3101535, 18, 37, 36, 150,
     1},
    {"SHAMROCKS", "SHAMROCKS", "SID_SOLITAIRE_MENU_SHAMROCKS", 1, M, 3101536, 22, 38, 37, 200, 1},
    {"SLIDE", "SLIDE", "SID_SOLITAIRE_MENU_SLIDE", 1, H, 3101537, 31, 39, 38, 300, 1},
    {"SPIDERETTE", "SPIDERETTE", "SID_SOLITAIRE_MENU_SPIDERETTE", 1, E, 3101539, 7, 40, 40, 150, 1},
    {"STRATEGY", "STRATEGY", "SID_SOLITAIRE_MENU_STRATEGY", 1, H, 3101540, 13, 41, 41, 300, 1},
    {"TRIPLETS", "TRIPLETS", "SID_SOLITAIRE_MENU_TRIPLETS", 1, M, 3101543, 19, 42, 44, 200, 1},
    {"YUKON", "YUKON", "SID_SOLITAIRE_MENU_YUKON", 1, M, 3101544, 11, 43, 45, 200, 1},
    {"ACESANDKINGS", "ACESANDKINGS", "SID_SOLITAIRE_MENU_ACESANDKINGS", 2, M, 3101500, 15, 100, 1, 250, 0},
    {"ALHAMBRA", "ALHAMBRA", "SID_SOLITAIRE_MENU_ALHAMBRA", 2, M, 3101502, 18, 110, 3, 250, 0},
    {"BATSFORD", "BATSFORD", "SID_SOLITAIRE_MENU_BATSFORD", 2, M, 3101505, 20, 130, 6, 250, 0},
    {"COLORADO", "COLORADO", "SID_SOLITAIRE_MENU_COLORADO", 2, M, 3101513, 29, 160, 14, 250, 0},
    {"FORTYTHIEVES", "FORTY_THIEVES", "SID_SOLITAIRE_MENU_FORTYTHEIVES", 2, M, 3101521, 19, 180, 22, 250, 0},
    {"MOUNTOLYMPUS", "MOUNT_OLYMPUS", "SID_SOLITAIRE_MENU_MOUNTOLYMPUS", 2, M, 3101528, 25, 200, 29, 250, 0},
    {"REDANDBLACK", "RED_AND_BLACK", "SID_SOLITAIRE_MENU_REDANDBLACK", 2, M, 3101533, 17, 210, 34, 250, 0},
    {"SPIDER", "SPIDER", "SID_SOLITAIRE_MENU_SPIDER", 2, M, 3101538, 10, 220, 39, 250, 0},
    {"SULTAN", "SULTAN", "SID_SOLITAIRE_MENU_SULTAN", 2, M, 3101541, 18, 230, 42, 250, 0},
    {"TERRACE", "TERRACE", "SID_SOLITAIRE_MENU_TERRACE", 2, M, 3101542, 19, 240, 43, 250, 0},
    {"3TOWERS", "3TOWERS", "SID_SOLITAIRE_MENU_3TOWERS", 3, E, 3101545, 2, 290, 46, 150, 0},
    {"BEST21", "BEST21", "SID_SOLITAIRE_MENU_BEST21", 3, E, 3101548, 7, 260, 47, 150, 0},
    {"FAST21", "FAST_21", "SID_SOLITAIRE_MENU_FAST21", 3, M, 3101546, 6, 270, 48, 200, 0},
    {"PICK2", "PICK_2", "SID_SOLITAIRE_MENU_PICK2", 3, M, 3101547, 2, 280, 49, 200, 0},
    {"SUM11", "SUM11", "SID_SOLITAIRE_MENU_SUM11", 3, E, 3101549, 2, 250, 50, 150, 0},
};

// Indexed by nDifficulty, so a fourth difficulty needs an entry here before a row may use it.
constexpr const char* kDifficultyKeys[] = {"SID_SOLITAIRE_DIFFICULT_EASY", "SID_SOLITAIRE_DIFFICULT_MEDIUM",
                                           "SID_SOLITAIRE_DIFFICULT_HARD"};

// Option labels of bits 0..4 by type (key suffixes after SID_SOLITAIRE_); empty: none.
constexpr const char* kOptionLabels[kSolitaireTypes][5] = {
    {"NOWASTEPILE"},
    {"TWOFACEDOWN"},
    {"WINNINGHAND"},
    {"INSUIT"},
    {},
    {"HOLDTWOCARDS"},
    {"KINGSFILL", "INSUIT", "WINNINGHAND"},
    {"FOURCOLUMNS"},
    {"THIRTEEN", "FULLBUILDS", "WINNINGHAND"},
    {"WINNINGHAND"},
    {"NOWASTEPILE", "SCORINGSUMMARY"},
    {"SEVENTEEN", "WINNINGHAND"},
    {"ONLYKINGS", "FOURTORESERVES", "WINNINGHAND"},
    {"ALTERNATINGCOLORS_FOUNDATIONS", "ONECARDRESERVE"},
    {},
    {"SIXTEEN"},
    {"ONLYACES", "ONLYKINGS2"},
    {"WINNINGHAND"},
    {"WINNINGHAND"},
    {"PLAYHIGHER", "TWOREDEALS"},
    {"SIXCOLUMNS2", "NOKINGS", "WINNINGHAND"},
    {"FLIPTHREE", "FLIPONE", "FLIPONEONE", "MONEYKLONDIKE", "WINNINGHAND"},
    {"ONLYTWOREDEALS"},
    {"FOURRESERVE", "WINNINGHAND"},
    {"FILLINGRESTRICTED", "FOURTHFIRST", "WINNINGHAND"},
    {"NOWASTEPILE"},
    {"COVEREDDOWN", "ALLTOWIN", "NORESERVE", "NOWASTEPILE", "WINNINGHAND"},
    {"THREEFACEDOWN", "ONLYKINGS2"},
    {"WINNINGHAND"},
    {"ONLYACES"},
    {"ALLSLIDES"},
    {"THREEFACEDOWN"},
    {"SIXCOLUMNS"},
    {"THREESUITS"},
    {"ALTERNATINGCOLORS"},
};

// The caller passes its own __LINE__, so a failed assertion points at the accessor that got the
// bad number. The false result lets that accessor go on to its fallback where Assert returns.
bool CheckType(int type, int line) {
    if (IsSolitaireType(type)) return true;
    Assert("false", kCatalogueSource, line);
    return false;
}

// The chooser's records, built once from the rows.
const std::array<SolitaireGameInfo, kSolitaireTypes>& GameInfos() {
    // A function-local static is built on the first call and never again, so the records and the
    // key texts in them can be handed out by pointer.
    static const std::array<SolitaireGameInfo, kSolitaireTypes> infos = [] {
        std::array<SolitaireGameInfo, kSolitaireTypes> made{};
        for (int type = 0; type < kSolitaireTypes; ++type) {
            const SolitaireTypeRow& row = kRows[type];
            SolitaireGameInfo& info = made[type];
            info.nType = type;
            // Row 21 gives SID_SOLITAIRE_KLONDIKE here and SID_SOLAKA_KLONDIKE further down.
            // snprintf cuts a text that outgrows its field, so a longer name must still fit
            // szNameKey with its prefix and terminator.
            std::snprintf(info.szNameKey, sizeof(info.szNameKey), "SID_SOLITAIRE_%s", row.pszName);
            info.nGroup = row.nGroup;
            std::snprintf(info.szDifficultyKey, sizeof(info.szDifficultyKey), "%s",
                          kDifficultyKeys[row.nDifficulty]);
            std::snprintf(info.szAlsoKnownAsKey, sizeof(info.szAlsoKnownAsKey), "SID_SOLAKA_%s", row.pszName);
            std::snprintf(info.szDescriptionKey, sizeof(info.szDescriptionKey), "SID_SOLITAIRE_%s_DESC",
                          row.pszName);
            info.nPicture = row.nPicture;
        }
        return made;
    }();
    return infos;
}

}  // namespace

const SolitaireTypeRow* GetSolitaireTypeRow(int type) {
    return IsSolitaireType(type) ? &kRows[type] : nullptr;
}

// Compares the stored nType instead of indexing, so a number outside the table matches no record
// and falls through to null with no range test.
const SolitaireGameInfo* GetSolitaireGameInfo(int type) {
    for (const SolitaireGameInfo& info : GameInfos())
        if (info.nType == type) return &info;
    return nullptr;
}

const char* GetSolitaireNameKey(int type) {
    return CheckType(type, __LINE__) ? GameInfos()[type].szNameKey : "";
}

int GetSolitaireRoomId(int type) {
    return CheckType(type, __LINE__) ? kRows[type].nRoomId : SOLITAIRE_ROOM_ID;
}

int GetSolitairePileCount(int type) {
    return CheckType(type, __LINE__) ? kRows[type].nPiles : 0;
}

int GetSolitaireRewardId(int type) {
    // Reward triggers run in type order: type 0 gives 196, type 21 gives 217 and type 49 gives
    // 245. Reordering kRows would tie them to other games, and the menu commands below likewise.
    return 196 + type;
}

int GetSolitaireMenuCommand(int type) {
    return 3101008 + type;
}

// Both ends are inclusive, and group counts from 0 here while nGroup in the rows counts from 1:
// group 1 is the two-deck block, whose rows carry nGroup 2.
void GetSolitaireTypeRange(int group, int& first, int& last) {
    switch (group) {
        case 1:
            first = 35, last = 44;
            return;
        case 2:
            first = 45, last = 49;
            return;
        default:
            // Group 0 is a proper request that shares this branch with unknown groups, so it is
            // kept out of the assertion.
            if (group != 0) Assert("false", kCatalogueSource, __LINE__);
            first = 0, last = 34;
            return;
    }
}

bool IsTwoDeckType(int type) {
    // The same bounds as group 1 in GetSolitaireTypeRange; adding or moving a row means changing
    // both.
    return type >= 35 && type <= 44;
}

bool IsArcadeType(int type) {
    return type >= kFirstArcadeType && type < kSolitaireTypes;
}

bool IsSingleDeckType(int type) {
    // Decided by exclusion, so a number outside the table, such as -1, also counts as single-deck;
    // a caller with an unchecked number needs IsSolitaireType first.
    return !IsTwoDeckType(type) && !IsArcadeType(type);
}

bool KeepsAverageScore(int type) {
    return type == 5 || type == 10 || type == 25 || type == 30;
}

// The types listed are exactly those with a WINNINGHAND label in kOptionLabels, though at
// differing bits: bit 0 for type 2, bit 2 for type 6, bit 4 for type 21. Giving another type that
// option means changing both places.
bool HasWinnableSearch(int type) {
    switch (type) {
        case 2:
        case 6:
        case 8:
        case 9:
        case 11:
        case 12:
        case 17:
        case 18:
        case 20:
        case 21:
        case 23:
        case 24:
        case 26:
        case 28:
            return true;
        default:
            return false;
    }
}

// Options fill bits 0 to count - 1 without gaps, which lets the options page loop over them. Type
// 21 is the exception: its count of 4 covers the draw bits, and its WINNINGHAND bit 4 is handled
// by the page's own Klondike branch.
int GetSolitaireOptionCount(int type) {
    return IsSolitaireType(type) ? kRows[type].nOptionCount : 0;
}

const char* GetSolitaireOptionLabelKey(int type, int bit) {
    if (!IsSolitaireType(type)) return nullptr;
    // These two options belong to no single type, so they are answered before the test that turns
    // down the two-deck and arcade types.
    if (bit == kSolOptionShowPlayable) return "SID_SOLITAIRE_SHOWPLAYABLE";
    if (bit == kSolOptionRolloverHelp) return "SID_SOLITAIRE_SHOWROLLOVERHELP";
    // The limit of 35 guards the keys buffer below, which has rows for the single-deck types only;
    // the null test comes last because it indexes with type and bit.
    if (bit < 0 || bit > 4 || type >= 35 || !kOptionLabels[type][bit]) return nullptr;
    static char keys[35][5][64];
    char* key = keys[type][bit];
    // Each key is written the first time it is asked for, and an empty first byte marks one still
    // to be written. The longest, SID_SOLITAIRE_ALTERNATINGCOLORS_FOUNDATIONS, takes 44 of the 64
    // bytes with its terminator.
    if (!key[0]) std::snprintf(key, sizeof(keys[0][0]), "SID_SOLITAIRE_%s", kOptionLabels[type][bit]);
    return key;
}

const char* GetSolitaireDifficultyKey(int type) {
    return IsSolitaireType(type) ? kDifficultyKeys[kRows[type].nDifficulty] : "";
}
