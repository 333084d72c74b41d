#include "Card/tarot/tarotdisplay.h"

#include "Card/tarot/tarotstate.h"
#include "kivlib/platform/kivassert.h"

#define TAROT_DISPLAY_ASSERT(text) Assert(text, "tarotdisplay", __LINE__)

namespace tarot_display {

constexpr TrickPoint kCharacters[TAROT_NUM_PLAYERS] = {{250, 440}, {10, 206}, {185, 25}, {690, 206}};
constexpr TrickPoint kPlayedCards[TAROT_NUM_PLAYERS] = {{363, 282}, {264, 241}, {363, 142}, {404, 241}};

// A seat's hand row: its first point, whether it runs along y, its steps for hands of at most
// 18 cards and above, whether it starts reversed and whether it is centred.
struct HandRow {
    TrickPoint base;
    bool vertical;
    int wideStep;
    int narrowStep;
    bool reversed;
    bool centred;
};

constexpr HandRow kHandRows[TAROT_NUM_PLAYERS] = {
    {{150, 420}, false, 25, 18, false, true},
    {{18, 118}, true, 15, 11, false, true},
    {{278, 4}, false, 15, 11, true, false},
    {{650, 118}, true, 15, 11, true, true},
};

// By TarotReason 1..11: the caption and the text.
const char* const kInvalidPlayKeys[11][2] = {
    {"SID_GENERIC_INVALIDPLAY", "SID_TAROT_MUSTFOLLOWSUIT"},
    {"SID_GENERIC_INVALIDPLAY", "SID_TAROT_MUSTTRUMP"},
    {"SID_GENERIC_INVALIDPLAY", "SID_TAROT_MUSTOVERTRUMP"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_MUSTDISCARDSIX"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_TOOMANYDISCARDS"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_MAYNOTDISCARDBOUTKING"},
    {"SID_TAROT_CHIENDISCARD", "SID_TAROT_MAYNOTDISCARDTRUMP"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_TOOMANYPOIGNEE"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_NONTRUMPPOIGNEE"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_NOEXCUSEPOIGNEE"},
    {"SID_TAROT_POIGNEE", "SID_TAROT_INCOMPLETEPOIGNEE"},
};

}  // namespace tarot_display

TrickPoint TarotDisplay::GetCharacterPosition(int seat) {
    if (!TarotState::IsSeat(seat)) {
        TAROT_DISPLAY_ASSERT("false");
        seat = TAROT_SOUTH;
    }
    return tarot_display::kCharacters[seat];
}

TrickPoint TarotDisplay::GetPlayedCardPosition(int seat) {
    if (!TarotState::IsSeat(seat)) {
        TAROT_DISPLAY_ASSERT("false");
        seat = TAROT_SOUTH;
    }
    return tarot_display::kPlayedCards[seat];
}

TrickPoint TarotDisplay::GetHandCardPosition(int seat, int index, int handSize, bool faceUp, bool flip) {
    const tarot_display::HandRow& row =
        tarot_display::kHandRows[TarotState::IsSeat(seat) ? seat : TAROT_NORTH];
    bool reversed = row.reversed;
    if (flip) reversed = !reversed;
    if (!faceUp) reversed = !reversed;
    if (handSize > TAROT_HAND_SLOTS) TAROT_DISPLAY_ASSERT("handSize <= TAROT_HAND_SIZE");
    if (index >= handSize) TAROT_DISPLAY_ASSERT("n < handSize");
    const bool wide = handSize <= TAROT_HAND_SIZE;
    const int step = wide ? row.wideStep : row.narrowStep;
    int along = row.vertical ? row.base.y : row.base.x;
    if (row.centred) along += ((wide ? TAROT_HAND_SIZE : TAROT_HAND_SLOTS) - handSize) * step / 2;
    if (reversed) index = handSize - 1 - index;
    along += index * step;
    return row.vertical ? TrickPoint{row.base.x, along} : TrickPoint{along, row.base.y};
}

int TarotDisplay::GetHandCardPriority(int, int index, int handSize, bool faceUp, bool) {
    return faceUp ? 2 * index - 1 : 2 * (handSize - 1 - index) - 1;
}

bool TarotDisplay::GetInvalidPlayKeys(int reason, const char** caption, const char** text) {
    if (reason < TAROT_REASON_MUSTFOLLOWSUIT || reason > TAROT_REASON_INCOMPLETEPOIGNEE) return false;
    *caption = tarot_display::kInvalidPlayKeys[reason - 1][0];
    *text = tarot_display::kInvalidPlayKeys[reason - 1][1];
    return true;
}
