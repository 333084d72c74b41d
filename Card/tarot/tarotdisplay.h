// The Tarot table as the player sees it on the 800 by 600 main plane. For now its layout (where
// the characters sit, where each seat's card of the trick lies, where the hand cards of up to 24
// lie and how they overlap) and the messages for a refused move.
#pragma once

#include "Card/trick/trickpoint.h"
#include "Card/trick/tricktabledisplay.h"

class TarotDisplay : public TrickTableDisplay {
public:
    static TrickPoint GetCharacterPosition(int seat);
    static TrickPoint GetPlayedCardPosition(int seat);
    // A hand of at most 18 cards is spaced wide, one of up to 24 (the taker's with the chien)
    // narrow; face-up hands run left to right at south and north, top to bottom at west and
    // bottom to top at east.
    static TrickPoint GetHandCardPosition(int seat, int index, int handSize, bool faceUp, bool flip);
    // Consecutive cards differ by 2, so that a card's shading fits between it and the next.
    static int GetHandCardPriority(int seat, int index, int handSize, bool faceUp, bool flip);
    // The caption and text keys of the message for a refused play, discard or poignee card
    // (TarotReason); false for a reason that shows nothing.
    static bool GetInvalidPlayKeys(int reason, const char** caption, const char** text);
};
