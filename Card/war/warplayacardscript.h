// The animation of one War play, run as the room script's child: the card flies to the table,
// the war cards follow, and a decided battle may be fought out by the units (a shot, an
// explosion, the helicopter and a new unit) before the cards go to the winner's pile. It cues
// the room script when it ends.
#pragma once

#include "Card/war/warplayerdisplay.h"
#include "Card/war/warstate.h"
#include "kivlib/kivscript.h"

class WarTable;

class WarPlayACardScript : public kivScript {
public:
    WarPlayACardScript(WarTable& table, const WarPlay& play);

    void HandleState() override;

    const WarPlay& GetPlay() const { return m_play; }
    int GetShooter() const { return m_nShooter; }
    int GetTarget() const { return m_nTarget; }
    bool IsReplacing() const { return m_bReplace; }

private:
    // The card flies from the seat's pile to its table slot; `next` follows when it lands.
    void MoveCardToTable(int seat, int slot, CardCode card, bool faceDown, int next);
    // The first visible face-down card on the table, south's first; null when none.
    bool TurnUpNextCard();
    // The next card that has not gone to the winner's pile; false when none is left.
    bool CollectNextCard();
    void PlaySound(int sound, bool cue);
    void End();

    WarTable& m_table;
    WarPlay m_play;
    int m_nLoser = -1;
    int m_nShooter = -1;
    int m_nTarget = -1;
    int m_nFrame = 0;
    int m_nCel = 0;
    int m_nExplosionView = 0;
    WarPoint m_explosionAt;
    bool m_bReplace = false;
};
