// What the Pitch turn flow asks of whoever decides for a computer seat: its bid, its card and
// the characters' remarks. The computer player (PitchAI) answers it; tests may use a stand-in.
#pragma once

#include "shell/card/cardcode.h"
#include "shell/linerequest.h"

class PitchPlayer {
public:
    virtual ~PitchPlayer() = default;

    // 0 pass, 2..4, or 5 smudge.
    virtual int ChooseBid(int seat, int skill) = 0;
    virtual CardCode ChooseCard(int seat, int skill) = 0;
    // Fills `line` and answers true when someone remarks on the event (PitchEvent). The remark
    // on a smudge being beaten comes once a hand: `smudgeRemarkMade` keeps that.
    virtual bool ChooseLine(int event, LineRequest& line, bool& smudgeRemarkMade) = 0;
};
