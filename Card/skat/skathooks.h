// What the Skat turn flow asks of its room: the display, the dialogs, the animations, the
// characters and the room script. The Skat room implements it; the defaults stand for a
// table without a shell, where every animation ends at once.
#pragma once

#include "Card/cardgamehost.h"

// The animations the flow starts; each ends with SkatGame::FinishAnimation of its kind.
enum SkatAnimation {
    SKAT_ANIM_DEAL,
    SKAT_ANIM_EXCHANGE_SKAT,
    SKAT_ANIM_DECLARE_CONTRACT,
    SKAT_ANIM_PLAY_CARD,
    SKAT_ANIM_TAKE_TRICK,
    SKAT_ANIM_FINISH_EARLY,
    SKAT_ANIM_RAMSCH_EFFECT,
    SKAT_ANIM_END_GAME,
};

// The dialogs a human seat answers; the answer comes back through SkatGame.
enum SkatDialog {
    SKAT_DIALOG_BID,
    SKAT_DIALOG_RAMSCH_GRAND,
    SKAT_DIALOG_PICKUP_SKAT,
    SKAT_DIALOG_CONTRACT,
    SKAT_DIALOG_SCORE,
};

class SkatHooks : public virtual CardGameHost {
public:
    // The room script runs the next step after `ticks`.
    virtual void CueAdvance(int ticks) {}
    virtual void StartAnimation(int animation) {}
    virtual void ShowDialog(int dialog) {}
    // A Yes/No question to the human; true for Yes.
    virtual bool AskYesNo(const char* textKey) { return false; }
    // A seat's character says the line of a situation; -1 for no line. chance and importance
    // as in a LineRequest.
    virtual void SaySituation(int seat, int specific, int general, float chance, float importance) {}
    // Character speech or game sounds are on: Kontra is said, not shown.
    virtual bool IsSpeechOrSoundOn() { return true; }
    // A settings switch of the debugging keys.
    virtual bool GetSettingBool(const char* key) { return false; }
    // Ends a replay after `ticks`.
    virtual void EndReplayAfter(int ticks) {}
    virtual void RefreshTable(bool reveal) {}
};
