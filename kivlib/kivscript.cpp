/*
 * Runs scripts as chains of numbered states. Doit and Cue both pass down to the innermost child,
 * so a script's own timer and state stand still while it has a child. Without one, a timer that
 * has run out calls Cue, and Cue enters the next state through ChangeState and HandleState.
 * Scripts also link to a caller, whose timer is set to the current tick when the script it waits
 * for is deleted.
 */
#include "kivlib/kivscript.h"

#include <algorithm>

#include "kivlib/kivshell.h"
#include "kivlib/platform/VSoundManager.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"

namespace {

constexpr int kMaxScriptListeners = 4;
ScriptDeletedListener g_scriptListeners[kMaxScriptListeners] = {};

}  // namespace

void AddScriptDeletedListener(ScriptDeletedListener listener) {
    for (ScriptDeletedListener& slot : g_scriptListeners) {
        if (slot == listener) return;
        if (!slot) {
            slot = listener;
            return;
        }
    }
}

int32_t GetEngineGameTime() {
    return KIVshell ? KIVshell->GetGameTime() : 0;
}

void RequestStepAfterMs(uint32_t ms) {
    plat::Platform* platform = GetAppPlatform();
    if (platform)
        stepwake::RequestStepAtClockMs(static_cast<uint32_t>(platform->GetClock().Milliseconds()) + ms);
}

kivScript::kivScript(kivScript* caller) : m_poCaller(caller) {
    if (caller) caller->m_poWaiting = this;
}

kivScript::~kivScript() {
    for (ScriptDeletedListener listener : g_scriptListeners)
        if (listener) listener(this);
    if (pApp && pApp->m_poSoundManager) pApp->m_poSoundManager->ClearAllSoundsDWordForSafety(this);
    SetScript(nullptr);
    if (m_poCaller) {
        m_poCaller->SetTimer(0);
        if (m_poCaller->m_poWaiting == this) m_poCaller->m_poWaiting = nullptr;
    }
    // Cuts the link back from the script this one waits for, or that script's destructor would
    // later set a timer on a deleted caller.
    if (m_poWaiting && m_poWaiting->m_poCaller == this) m_poWaiting->m_poCaller = nullptr;
}

void kivScript::SetNextStateTicks(int32_t state, int32_t ticks) {
    m_nNextState = state;
    if (ticks >= 0) SetTimer(ticks);
}

void kivScript::ChangeState(int32_t state) {
    m_nState = state;
    HandleState();
}

int32_t kivScript::SetTimer(int32_t ticks) {
    // The timer holds an absolute game time: 30 ticks set at time 100 give 130.
    m_nTimer = GetEngineGameTime() + ticks;
    stepwake::RequestStepWithin(m_nTimer, m_nTimerSlack);
    return m_nTimer;
}

void kivScript::Init(kivObject* client) {
    m_poClient = client;
    SetNextStateTicks(0, 0);
}

void kivScript::Doit() {
    if (m_poChild) {
        m_poChild->Doit();
        return;
    }
    if (m_nTimer != 0 && GetEngineGameTime() >= m_nTimer) {
        // Cleared before the cue, because the state entered may set a new timer that clearing
        // afterwards would wipe out.
        m_nTimer = 0;
        // The new state may delete this script; a timer it sets asks for its own step.
        Cue();
        return;
    }
    if (m_nTimer != 0) stepwake::RequestStepWithin(m_nTimer, m_nTimerSlack);
}

void kivScript::Cue() {
    if (KIVshell && KIVshell->IsQuitting()) return;
    if (m_poChild) {
        m_poChild->Cue();
        return;
    }
    ChangeState(m_nNextState);
}

void kivScript::SetScript(kivScript* child) {
    kivScript* old = m_poChild;
    // Detached before the delete, so this script never points at a child being destroyed.
    m_poChild = nullptr;
    delete old;
    m_poChild = child;
    if (child) child->Init(this);
}
