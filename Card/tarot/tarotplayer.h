// What the Tarot turn flow asks of whoever decides for a computer seat: its bid, its discards,
// its declarations, its card and the characters' remarks. The computer player will answer it;
// until then, and in tests, a stand-in does.
#pragma once

#include "Card/tarot/tarotstate.h"
#include "shell/linerequest.h"

// What a seat declares before the first card.
struct TarotDeclaration {
    bool misere = false;
    int poignee = 0;  // 0 none, 1 single, 2 double, 3 triple
};

class TarotPlayer {
public:
    virtual ~TarotPlayer() = default;

    // 0 pass, or a bid above the highest so far.
    virtual int ChooseBid(int seat, int skill) = 0;
    // The six cards the taker lays from its 24 into the chien.
    virtual void ChooseDiscards(int seat, int skill, CardCode discards[TAROT_CHIEN_SIZE]) = 0;
    virtual TarotDeclaration Declare(int seat, int skill) = 0;
    virtual CardCode ChooseCard(int seat, int skill) = 0;
    // Fills `line` and answers true when someone remarks on the pending event (TarotEvent).
    virtual bool ChooseLine(int event, LineRequest& line) = 0;
};
