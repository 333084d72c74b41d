// The War computer player. War leaves a player no choice, so the computer seat turns up its top
// card as a human would; this only picks what the computer character at north says. It reads
// only what the table shows: the result, the battle's outcome and the hands' sizes.
#pragma once

#include "Card/war/warstate.h"
#include "kivlib/kivlib.h"
#include "shell/linerequest.h"

// Events the character remarks on.
enum WarRemarkEvent { WAR_REMARK_GAMEOVER = 1, WAR_REMARK_WAR = 2, WAR_REMARK_BATTLE = 3 };

class WarAI : public kivObject {
public:
    explicit WarAI(const WarState* state) : m_state(*state) {}

    void Init() {}
    // Fills the request for north; true when a line should be said. repeatedWar: more than two
    // cards lay on the table when the war was declared; war: more than two when the battle was
    // decided.
    bool ChooseLine(int event, LineRequest* out, bool repeatedWar, int winner, bool war, bool close) const;

private:
    const WarState& m_state;
};
