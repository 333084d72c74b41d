// What the Skat dialogs ask of the table they are shown on: the rules state, the turn flow and
// the room's hooks, and the display's own dialogs. The Skat display implements it; a test
// stands in for it. SkatDialogTableHooks hands the trick family's dialogs the room's answers.
#pragma once

#include "Card/cardtablehooks.h"
#include "Card/skat/skathooks.h"

class SkatGame;
class SkatState;

class SkatDialogHost {
public:
    virtual ~SkatDialogHost() = default;

    virtual SkatState& GetSkatState() = 0;
    virtual SkatGame& GetSkatGame() = 0;
    // The room: cues, animations, questions, sounds, names and the replay switch.
    virtual SkatHooks& GetSkatHooks() = 0;

    // The hand's score sheet (the replay's one while a dealt hand is replayed); both put away.
    virtual void ShowScoreDialog() = 0;
    virtual void HideScoreDialogs() = 0;
    virtual void OpenTrickReview(bool lastTrickOnly, bool keepTrick) = 0;
    // A new game at once, without asking.
    virtual void StartNewGame() = 0;
};

// The room's answers as the trick family's dialogs ask for them.
class SkatDialogTableHooks : public CardTableHooks {
public:
    explicit SkatDialogTableHooks(SkatDialogHost& host) : m_host(host) {}

    void CueRoomScript(int ticks) override { m_host.GetSkatHooks().CueAdvance(ticks); }
    void ShowStandings(bool gameOver) override { m_host.ShowScoreDialog(); }
    bool IsSaveBlocked() override { return m_host.GetSkatHooks().IsSaveBlocked(); }
    void SetSaveBlocked(bool blocked) override { m_host.GetSkatHooks().SetSaveBlocked(blocked); }
    bool IsDemoRunning() override { return m_host.GetSkatHooks().IsDemoRunning(); }
    const char* GetPlayerName(int seat) override { return m_host.GetSkatHooks().GetPlayerName(seat); }
    int ShowMessageBox(const char* text, const char* caption, unsigned style) override {
        return m_host.GetSkatHooks().ShowMessageBox(text, caption, style);
    }
    void PlaySound(int sound, int priority) override { m_host.GetSkatHooks().PlaySound(sound, priority); }

private:
    SkatDialogHost& m_host;
};
