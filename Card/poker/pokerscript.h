// A step machine in the manner of the engine's scripts, for the poker hand: each state runs
// once, then the script waits its timer in ticks or, without one, for a cue. The table holds
// its two hand scripts by value and restarts them for every hand.
#pragma once

class PokerScript {
public:
    static constexpr int kWaits = -1;

    virtual ~PokerScript() = default;

    // Starts in state 0 at once.
    void Init() {
        bDone = false;
        nState = 0;
        nNextState = 0;
        nTimer = kWaits;
        ChangeState(0);
    }
    void SetNextState(int state) { nNextState = state; }
    void SetTimer(int ticks) { nTimer = ticks; }
    // A cue: the next state runs on the next step.
    void Cue() { nTimer = 0; }
    int GetState() const { return nState; }
    int GetNextState() const { return nNextState; }
    int GetTimer() const { return nTimer; }
    bool IsWaiting() const { return !bDone && nTimer == kWaits; }
    bool IsDone() const { return bDone; }
    // Runs the next state when its timer has run (headless: timers count as spent). False when
    // the script waits for a cue or has ended.
    bool Step() {
        if (bDone || nTimer == kWaits) return false;
        nTimer = kWaits;
        ChangeState(nNextState);
        return true;
    }

protected:
    virtual void ChangeState(int state) { nState = state; }
    // The script's last state: its client takes over.
    void Finish() {
        bDone = true;
        nTimer = kWaits;
    }

private:
    int nState = 0;
    int nNextState = 0;
    int nTimer = kWaits;
    bool bDone = true;
};
