// What the Crazy Eights turn flow asks of the room, the shell, the display, the characters and
// the message boxes. The Crazy Eights room implements it; tests and self-play use stand-ins.
#pragma once

#include <cstdint>

#include "Card/crazyeights/crazyeightsai.h"
#include "Card/crazyeights/crazyeightsstate.h"

// One topic of the card tutorial panel: caption and text keys, and the info box size
// (height -1 fits the text).
struct CrazyTutorialTopic {
    const char* captionKey;
    const char* textKey;
    int width;
    int height;
};

class CrazyRoomHooks : public CrazyStateHost {
public:
    // The room script runs the flow's next step after `ticks` (CrazyRoom::CueAdvance).
    virtual void CueAdvance(int ticks) = 0;
    // The room script's next step waits, with no timer, for a cue from speech or a celebration.
    virtual void WaitForCue() {}

    // Animations, run as the room script's child; each cues the room script when it ends. The
    // deal goes through CrazyDeal; a play or draw through CrazyState::ApplyMove once the card
    // has arrived, then CrazyState::ReshuffleDiscards.
    virtual void RunDealAnimation() = 0;
    virtual void RunPlayCardAnimation(int seat, CardCode card) = 0;
    virtual void RunChooseSuitAnimation(int suit) = 0;

    // Display. With hideHumanHands every human hand shows its back when several humans play.
    virtual void RefreshDisplay(bool hideHumanHands) {}
    // Presents everything drawn so far before a modal box.
    virtual void UpdateWindow() {}
    // The end-of-hand results; the room script is cued once the player has seen them.
    virtual void ShowResults() = 0;
    // Gives the card tutorial panel the game's content; nothing when the room has no panel.
    virtual void SetTutorialContent(const char* titleKey, const CrazyTutorialTopic* topics, int count) {}

    // Characters: a remark, then the room script is cued when the speech ends (or after
    // `ticks` when no line is said).
    virtual void SayLine(const CrazyLineRequest& request, int ticks) { CueAdvance(ticks); }
    // The win celebration for a human game winner; cues the room script when it ends.
    virtual void PlayWinAnimation(int winner) { CueAdvance(0); }

    // Shell and room.
    virtual int GetPaceSetting(int kind) { return 0; }
    virtual void NoOpHook(int n) {}
    virtual bool AreRewardsEnabled() { return false; }
    virtual bool IsTutorialRunning() { return false; }
    virtual bool IsSaveBlocked() { return false; }
    virtual void AwardReward(int seat, int id) {}
    // The game-1 block of the profile in a seat, for its statistics; null when none.
    virtual uint8_t* GetSeatGameData(int seat) { return nullptr; }
    // Writes the profile of the player in a seat.
    virtual void SaveSeatPlayer(int seat) {}
    // A message box with the texts already looked up; returns the button's id.
    virtual int ShowMessageBox(const char* text, const char* caption, unsigned style);
};
