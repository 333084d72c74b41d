// Props that count time: kivTimer counts game ticks (one per plane tick); kivSystemTimer
// measures real time from the application clock and pauses until the window has first been
// active and while a modal plane is up. Subclasses show the value in Refresh.
#pragma once

#include <cstdint>

#include "kivlib/kivview.h"

class kivTimer : public kivProp {
public:
    void Doit() override;

    virtual void InitTimer(bool startStopped);
    virtual void Start() { m_bRunning = true; }
    virtual void Stop() { m_bRunning = false; }
    virtual bool IsStopped() { return !m_bRunning; }
    virtual void SetCountUp() { m_bCountUp = true; }
    virtual void CountUpFrom(int32_t seconds) {
        SetCountUp();
        SetSeconds(seconds);
    }
    virtual void SetCountDown() { m_bCountUp = false; }
    virtual void CountDownFrom(int32_t seconds) {
        SetCountDown();
        SetSeconds(seconds);
    }
    virtual void SetStopWhenDone(bool stop) { m_bStopWhenDone = stop; }
    virtual void Reset() {
        m_nCount = 0;
        Refresh();
    }
    virtual void SetSeconds(int32_t seconds) {
        m_nCount = seconds * 60;
        Refresh();
    }
    virtual void SetTicks(int32_t ticks) {
        m_nCount = ticks;
        Refresh();
    }
    // Counting up rounds down, counting down rounds up.
    virtual int32_t GetSeconds();
    // Shows the value; each concrete timer draws it.
    virtual void Refresh() = 0;
    virtual void TimeUp();

    int32_t GetCount() const { return m_nCount; }
    bool IsCountingUp() const { return m_bCountUp; }

protected:
    bool m_bRunning = false;
    int32_t m_nCount = 0;
    bool m_bCountUp = true;
    bool m_bStopWhenDone = false;
};

class kivSystemTimer : public kivTimer {
public:
    void Doit() override;
    // Always starts stopped.
    void InitTimer(bool startStopped) override;
    void Start() override;
    void Stop() override;
    int32_t GetSeconds() override;
    virtual int32_t GetElapsedTicks();

    void Begin();
    void Restart(int32_t seconds);
    void SetIsTimerActive(bool active);
    bool IsTimerActive() const { return m_bActive; }
    void SetEnabled(bool enabled) { m_bEnabled = enabled; }
    bool IsEnabled() const { return m_bEnabled; }
    void SetRunsWhileInactive(bool runs) { m_bRunsWhileInactive = runs; }
    bool RunsWhileInactive() const { return m_bRunsWhileInactive; }
    void SetRunsDuringModal(bool runs) { m_bRunsDuringModal = runs; }
    bool RunsDuringModal() const { return m_bRunsDuringModal; }
    int32_t GetPresetTicks() const { return m_nCount; }
    // The application timer's current tick.
    int32_t GetTicks();

protected:
    int32_t m_nStartTick = 0;
    int32_t m_nPauseStart = 0;
    int32_t m_nPausedTotal = 0;
    bool m_bEnabled = false;
    bool m_bActive = true;
    bool m_bRunsWhileInactive = false;
    bool m_bRunsDuringModal = false;
};
