// A numbered-state machine attached to a client. It advances one state per cue: its own timer
// in game ticks, a child script, motion, cycle or sound finishing, or a direct Cue.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivScript : public kivObject {
public:
    explicit kivScript(kivScript* caller = nullptr);
    // Deletes the child and cues the caller at its next Doit.
    ~kivScript() override;

    virtual void SetNextState(int32_t state) { m_nNextState = state; }
    // A negative tick count sets no timer: the script waits for another cue.
    virtual void SetNextStateTicks(int32_t state, int32_t ticks);
    virtual void SetNextStateSeconds(int32_t state, int32_t seconds) {
        SetNextStateTicks(state, seconds * 60);
    }
    virtual void ClearTimer() { m_nTimer = 0; }
    virtual void ChangeState(int32_t state);
    // The current state's work; nothing here.
    virtual void HandleState() {}
    // Cues at the first Doit at or after now + ticks; returns that tick.
    virtual int32_t SetTimer(int32_t ticks);

    // Schedules state 0 for the first Doit.
    void Init(kivObject* client);
    void Doit();
    void Cue();
    void SetScript(kivScript* child);
    kivScript* GetScript() const { return m_poChild; }
    void SetTimerSeconds(int32_t seconds) { SetTimer(seconds * 60); }
    void SetState(int32_t state) { m_nState = state; }
    int32_t GetState() const { return m_nState; }
    int32_t GetNextState() const { return m_nNextState; }
    int32_t GetTimer() const { return m_nTimer; }
    kivObject* GetClient() const { return m_poClient; }
    kivScript* GetCaller() const { return m_poCaller; }

protected:
    kivScript* m_poWaiting = nullptr;
    kivObject* m_poClient = nullptr;
    kivScript* m_poCaller;
    int32_t m_nState = -1;
    int32_t m_nTimer = 0;
    // How late the timer's step may come to join another (stepwake::RequestStepWithin).
    int32_t m_nTimerSlack = 0;
    int32_t m_nNextState = -1;
    kivScript* m_poChild = nullptr;
};

// Called with every script that is being deleted, so that a higher layer holding it (to cue
// it later) can let go. Up to a few listeners; adding one twice adds it once.
using ScriptDeletedListener = void (*)(kivScript* script);
void AddScriptDeletedListener(ScriptDeletedListener listener);

// The game time scripts, cycles, motions and timers compare against; 0 without a shell.
int32_t GetEngineGameTime();
// Asks the frame loop for a step once ms milliseconds have passed (work timed by the clock
// rather than by game ticks).
void RequestStepAfterMs(uint32_t ms);
