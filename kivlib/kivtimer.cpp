/*
 * Counts time for props in two ways. The base timer moves its count by one at each Doit, while the
 * system timer works its value out from clock ticks, so a late step costs it no time. Start, Stop
 * and SetIsTimerActive open and close pauses through m_nPauseStart and collect them in
 * m_nPausedTotal; a 0 in m_nStartTick or m_nPauseStart means not set. The system timer's Doit does
 * nothing until Begin or SetEnabled has enabled it.
 */
#include "kivlib/kivtimer.h"

#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/timer.h"

void kivTimer::InitTimer(bool startStopped) {
    kivProp::Init();
    Reset();
    Refresh();
    m_bRunning = !startStopped;
}

void kivTimer::Doit() {
    if (!m_bRunning) return;
    // Counts every tick.
    stepwake::RequestStepSoon();
    m_nCount += m_bCountUp ? 1 : -1;
    Refresh();
    if (m_nCount == 0) TimeUp();
}

int32_t kivTimer::GetSeconds() {
    // At 60 ticks a second, 61 ticks read as 1 counting up and 2 counting down, so a countdown
    // shows 0 only once it has run out.
    return m_bCountUp ? m_nCount / 60 : (m_nCount + 59) / 60;
}

void kivTimer::TimeUp() {
    if (m_bStopWhenDone) Stop();
}

int32_t kivSystemTimer::GetTicks() {
    // A modal question runs its own loop, where no Doit sees it: its time is left out.
    if (KIVshell) return KIVshell->GetTicks() - (m_bRunsDuringModal ? 0 : KIVshell->GetNestedLoopTicks());
    plat::Platform* platform = GetAppPlatform();
    return platform ? Timer::TicksFromMilliseconds(platform->GetClock().Milliseconds()) : 0;
}

void kivSystemTimer::InitTimer(bool) {
    kivTimer::InitTimer(true);
}

void kivSystemTimer::Begin() {
    m_bEnabled = true;
    Start();
}

void kivSystemTimer::Restart(int32_t seconds) {
    CountDownFrom(seconds);
    SetStopWhenDone(true);
    Stop();
    // Cleared after Stop, which opens a pause. With all three at 0 the elapsed time is 0, so the
    // full preset shows until Start.
    m_nStartTick = 0;
    m_nPauseStart = 0;
    m_nPausedTotal = 0;
}

void kivSystemTimer::Start() {
    int32_t now = GetTicks();
    kivTimer::Start();
    // Started at 100, stopped at 160 and started again at 200, the timer adds 40 to the paused
    // total; at 260 the elapsed time is 260 - 140 = 120.
    if (m_nStartTick == 0)
        m_nStartTick = now;
    else if (m_nPauseStart != 0)
        m_nPausedTotal += now - m_nPauseStart;
    m_nPauseStart = 0;
}

void kivSystemTimer::Stop() {
    kivTimer::Stop();
    // A pause that is already open keeps its first tick.
    if (m_nPauseStart == 0) m_nPauseStart = GetTicks();
}

int32_t kivSystemTimer::GetElapsedTicks() {
    int32_t elapsed;
    if (IsStopped() || !m_bActive)
        elapsed = m_nPauseStart - m_nStartTick - m_nPausedTotal;
    else
        elapsed = GetTicks() - (m_nStartTick + m_nPausedTotal);
    if (elapsed < 0) elapsed = 0;
    if (m_bCountUp) return m_nCount + elapsed;
    int32_t left = m_nCount - elapsed;
    return left < 0 ? 0 : left;
}

int32_t kivSystemTimer::GetSeconds() {
    int32_t ticks = GetElapsedTicks();
    return m_bCountUp ? ticks / 60 : (ticks + 59) / 60;
}

void kivSystemTimer::SetIsTimerActive(bool active) {
    if (!active) {
        m_bActive = false;
        if (!IsStopped()) {
            m_nPauseStart = GetTicks();
            DebugLog("SetIsTimerActive(false): pauseStart = %d\n", m_nPauseStart);
        }
        return;
    }
    m_bActive = true;
    // A stopped timer keeps its pause open; Start closes it.
    if (IsStopped() || m_nPauseStart == 0) return;
    m_nPausedTotal += GetTicks() - m_nPauseStart;
    DebugLog("SetIsTimerActive(true): pauseElapsed = %d\n", m_nPausedTotal);
    m_nPauseStart = 0;
}

void kivSystemTimer::Doit() {
    if (!m_bEnabled) return;
    stepwake::RequestStepSoon();
    bool modalUp = KIVshell && KIVshell->GetModalPlane();
    if (m_bActive) {
        if ((!g_bWindowHasBeenActive && !m_bRunsWhileInactive) || (modalUp && !m_bRunsDuringModal)) {
            SetIsTimerActive(false);
            return;
        }
        if (IsStopped()) return;
        Refresh();
        if (GetElapsedTicks() == 0 && m_bStopWhenDone) TimeUp();
    } else if ((g_bWindowHasBeenActive || m_bRunsWhileInactive) && (!modalUp || m_bRunsDuringModal)) {
        SetIsTimerActive(true);
    }
}
