// What a card game's rules, turn flow and computer player ask of the room they are played in:
// the player's profile block, the seats, the room's modes, the display, the characters, the
// sounds and the shell. Each game's own host adds the animations and dialogs of its table.
// The defaults stand for a table without a shell: South (seat 0) human, the other three seats
// computer players, nothing shown, said, played or stored.
#pragma once

#include <cstdint>
#include <span>

#include "Card/cardtutorialcontent.h"
#include "shell/linerequest.h"

class kivScript;

constexpr int kCardGameDefaultSeats = 4;

// The host a rules state was given or, without one, a host that gives every default answer.
template <class Host>
Host& HostOrDefault(Host* host) {
    // The given host first: the rules ask for it at every card, and the fallback's guard costs.
    if (host) return *host;
    static Host fallback;
    return fallback;
}

class CardGameHost {
public:
    virtual ~CardGameHost() = default;

    // The profile and the seats.
    // The signed-in player's block of this game; null when none.
    virtual uint8_t* GetGameData() { return nullptr; }
    virtual bool IsPlayerHuman(int seat) { return seat == 0; }
    virtual bool IsPlayerAI(int seat) { return seat > 0 && seat < kCardGameDefaultSeats; }
    virtual const char* GetPlayerName(int seat) { return ""; }
    // Writes the signed-in player's profile, with the statistics just counted.
    virtual void SaveCurrentPlayer() {}

    // The room's modes.
    virtual bool IsTutorialRunning() { return false; }
    // The shell's self-running demonstration plays every seat.
    virtual bool IsDemoRunning() { return false; }
    // True while a finished hand is being replayed: nothing is saved or counted.
    virtual bool IsSaveBlocked() { return false; }
    virtual void SetSaveBlocked(bool blocked) {}
    // Clears the room's flag that keeps rewards from being earned after a restore or restart.
    virtual void ClearRestartFlag() {}
    // The room script whose cue runs the turn flow's next step; null when there is none.
    virtual kivScript* GetRoomScript() { return nullptr; }

    // The display.
    virtual void RefreshDisplay() {}
    // Gives the card tutorial panel the game's title and topics; nothing when there is no panel.
    virtual void SetTutorialContent(const char* titleKey, std::span<const CardTutorialTopic> topics) {}
    // A message box with the texts already looked up; returns the button's id.
    virtual int ShowMessageBox(const char* text, const char* caption, unsigned style);

    // Characters and sounds.
    // A seated character says a line; `cue`, when given, is cued `delay` ticks after it ends.
    // False when nobody speaks: then nothing will cue `cue`.
    virtual bool SayLine(const LineRequest& request, kivScript* cue, int delay) { return false; }
    virtual void PlaySound(int sound, int priority) {}
    virtual void StopSound(int sound) {}

    // A computer seat drawn at random, for a remark nobody in particular makes; -1 when none.
    virtual int GetRandomAIPlayer() { return -1; }
    // Whether a seat's character may speak now (a human's only with a talking face).
    virtual bool CanCharacterTalk(int seat) { return IsPlayerAI(seat); }

    // The shell.
    // The player's pace setting for a kind of wait (ticks, or a flag for kind 1).
    virtual int GetPaceSetting(int kind) { return 0; }
    virtual bool AreRewardsEnabled() { return false; }
    virtual void AwardReward(int seat, int id) {}
};
