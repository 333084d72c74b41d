/*
 * Steps a prop's cel, visibility or alpha over game time. Init ties a cycle to its prop, and each
 * Doit then asks whether the wait is over before it changes anything. Plain forward and reverse
 * stepping shares StepForwardOrReverse, which calls the virtual CycleDone when a step would pass
 * either end; the subclasses differ mainly in whether that wraps, turns round or finishes. The
 * base CycleDone cues the caller and detaches the cycle from its prop, which deletes it, so it has
 * to be the last thing a method does.
 */
#include "kivlib/kivcycle.h"

#include <algorithm>
#include <cstdlib>

#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/random.h"
#include "kivlib/platform/resman.h"
#include "kivlib/platform/timer.h"

// The first wait counts from construction; Init does not restart it.
kivCycle::kivCycle(kivScript* caller) : m_poCaller(caller), m_nLastStep(GetEngineGameTime()) {}

void kivCycle::Init(kivProp* prop, bool hideWhenDone) {
    m_poClient = prop;
    m_nLastCel = prop ? prop->GetLastCel() : 0;
    m_bActive = true;
    m_bHideWhenDone = hideWhenDone;
}

bool kivCycle::IsTimeToStep() {
    int32_t now = GetEngineGameTime();
    int32_t speed = m_poClient ? m_poClient->GetCycleSpeed() : 0;
    // With speed 6 and a last step at 100 this holds until tick 106. The absolute difference lets
    // a clock that was set far back step at once instead of stalling the cycle.
    if (std::abs(now - m_nLastStep) < speed) return false;
    m_nLastStep = now;
    return true;
}

int32_t kivCycle::GetDueTick() const {
    if (!m_bActive) return stepwake::kNever;
    const int32_t speed = m_poClient ? m_poClient->GetCycleSpeed() : 0;
    // At least one tick ahead, so a speed of 0 asks for the next tick and not for the one just
    // handled.
    return m_nLastStep + std::max(speed, 1);
}

int32_t kivCycle::NextCel() {
    int32_t cel = m_poClient->GetCel();
    return IsTimeToStep() ? cel + m_nDirection : cel;
}

void kivCycle::CycleDone() {
    if (m_poCaller) m_poCaller->SetTimer(0);
    m_bActive = false;
    kivProp* prop = m_poClient;
    if (!prop) return;
    if (m_bHideWhenDone) prop->Hide();
    // Deletes this cycle: nothing may touch it afterwards.
    if (prop->GetCycle() == this) prop->SetCycle(nullptr);
}

void kivCycle::StepForwardOrReverse() {
    if (!m_bActive || !m_poClient) return;
    int32_t next = NextCel();
    // NextCel returns the current cel while the wait runs, so equality means there is nothing to
    // do yet.
    if (next == m_poClient->GetCel()) return;
    // The end is noticed one step late, which gives the last cel its full time: with last cel 7,
    // cel 7 stays until the step to 8 is due.
    if (next > m_nLastCel || next < 0)
        CycleDone();
    else
        m_poClient->SetCel(next);
}

void kivCycleForward::Doit() {
    StepForwardOrReverse();
}

void kivCycleForward::CycleDone() {
    m_poClient->SetCel(0);
}

void kivCycleForwardWithCue::CycleDone() {
    if (m_poCaller) m_poCaller->SetTimer(0);
    m_poClient->SetCel(0);
}

void kivCycleForwardCount::CycleDone() {
    m_poClient->SetCel(0);
    // Counts wraps: a count of 3 plays the cels three times, then the cycle goes inactive on cel 0
    // but stays with its prop.
    if (--m_nCount <= 0) m_bActive = false;
}

void kivCycleReverse::Doit() {
    StepForwardOrReverse();
}

void kivCycleReverse::CycleDone() {
    m_poClient->SetCel(m_nLastCel);
}

void kivCycleReverseWithCue::CycleDone() {
    if (m_poCaller) m_poCaller->SetTimer(0);
    m_poClient->SetCel(m_nLastCel);
}

void kivCycleTo::Doit() {
    if (!m_bActive || !m_poClient) return;
    int32_t current = m_poClient->GetCel();
    // A target outside the cels is taken as the nearest cel, and a cycle that starts on
    // its target ends at its first step, so the caller is always cued.
    int32_t target = m_nTarget;
    if (target != -1) target = target < 0 ? 0 : (target > m_nLastCel ? m_nLastCel : target);
    int32_t next = NextCel();
    if (next == current) return;
    if (current == target) next = target;
    // Arrival is tested by equality, so the direction must lead to the target. A target of -1
    // skips the clamping above and goes to SetCel unchanged at the first step, which also ends the
    // cycle.
    if (next == target || target == -1) {
        m_poClient->SetCel(target);
        CycleDone();
    } else {
        m_poClient->SetCel(next);
    }
}

void kivCycleReverseToZero::Init(kivProp* prop, bool hideWhenDone) {
    kivCycleTo::Init(prop, hideWhenDone);
    m_nDirection = -1;
    m_nTarget = 0;
}

void kivCycleForwardToEnd::Init(kivProp* prop, bool hideWhenDone) {
    // The base Init must run first, since it reads the last cel from the prop. A target set
    // earlier is overwritten.
    kivCycleTo::Init(prop, hideWhenDone);
    m_nDirection = 1;
    m_nTarget = m_nLastCel;
}

kivCycleFlash::kivCycleFlash(int32_t count, bool endVisible, bool forever, kivScript* caller, int32_t alpha)
    : kivCycle(caller), m_nCount(count), m_bEndVisible(endVisible), m_bForever(forever), m_nAlpha(alpha) {}

bool kivCycleFlash::IsOn() const {
    return m_nAlpha == 0 ? m_poClient->IsVisible() : m_poClient->GetAlpha() == 255;
}

void kivCycleFlash::TurnOn() {
    if (m_nAlpha == 0)
        m_poClient->Show();
    else
        m_poClient->SetAlpha(255);
}

void kivCycleFlash::TurnOff() {
    if (m_nAlpha == 0)
        m_poClient->Hide();
    else
        m_poClient->SetAlpha(m_nAlpha & 0xFF);
}

void kivCycleFlash::Doit() {
    if (!m_bActive || !m_poClient) return;
    if (IsTimeToStep()) {
        if (!IsOn()) {
            TurnOn();
            // Only switching on is counted. A visible prop with count 2 goes off, on, off, on and
            // finishes in the same call as the second on.
            if (!m_bForever) --m_nCount;
        } else {
            TurnOff();
        }
    }
    if (!m_bForever && m_nCount <= 0) CycleDone();
}

void kivCycleFlash::CycleDone() {
    if (m_bEndVisible)
        TurnOn();
    else
        m_poClient->Hide();
    kivCycle::CycleDone();
}

void kivCycleOscillate::Doit() {
    StepForwardOrReverse();
}

void kivCycleOscillate::CycleDone() {
    // The cel is left alone, so each end shows for two steps: with last cel 2 the order is 0, 1,
    // 2, 2, 1, 0, 0, 1.
    m_nDirection = -m_nDirection;
}

void kivCycleOscillateOnce::CycleDone() {
    if (m_nDirection == 1)
        m_nDirection = -1;
    else
        kivCycle::CycleDone();
}

void kivCycleToggle::Doit() {
    if (!m_bActive || !m_poClient || !IsTimeToStep()) return;
    m_poClient->SetCel(m_poClient->GetCel() == m_nCelA ? m_nCelB : m_nCelA);
}

kivCycleFade::kivCycleFade(kivScript* caller, int8_t step, bool hideAtEnd, int32_t direction)
    : kivCycle(caller), m_nStep(step), m_bHideAtEnd(hideAtEnd) {
    m_nDirection = direction;
}

void kivCycleFade::Doit() {
    if (!m_bActive || !m_poClient || !IsTimeToStep()) return;
    int32_t alpha = m_poClient->GetAlpha();
    // Fading out from 100 with step 40 sets 60 and 20; the next result, -20, is clamped to 0 and
    // ends the fade.
    int32_t next = alpha + m_nStep * m_nDirection;
    if (next == alpha) return;
    if (next <= 0) next = 0;
    if (next >= 255) next = 255;
    // The last step is not taken: hiding at the end is how a fade-out disappears.
    if ((m_nDirection == -1 && next == 0) || (m_nDirection == 1 && next == 255))
        CycleDone();
    else
        m_poClient->SetAlpha(next);
}

void kivCycleFade::CycleDone() {
    if (m_bHideAtEnd && m_poClient) m_poClient->Hide();
    kivCycle::CycleDone();
}

void kivCycleRandom::Doit() {
    if (!m_bActive || !m_poClient) return;
    m_poClient->SetCel(NextRandomCel());
}

int32_t kivCycleRandom::NextRandomCel() {
    int32_t now = GetEngineGameTime();
    if (std::abs(now - m_nLastStep) < m_poClient->GetCycleSpeed()) return m_poClient->GetCel();
    m_nLastStep = now;
    return RandomInt(m_nLastCel + 1);
}

kivCycleSync::kivCycleSync(int32_t track, kivScript* caller) : kivCycle(caller) {
    m_poTrackManager = pApp ? pApp->m_poResourceManager : nullptr;
    if (m_poTrackManager) m_poTrack = m_poTrackManager->GetResource(kResCDS, track, Resource::kModeMemory);
    if (PairCount() > 0) {
        m_nIndex = 0;
        m_nNextStep = GetEngineGameTime() + PairTicks(0);
    }
}

kivCycleSync::~kivCycleSync() {
    if (m_poTrack && m_poTrackManager) m_poTrackManager->ReleaseResource(m_poTrack);
}

int32_t kivCycleSync::PairCount() const {
    if (!m_poTrack || !m_poTrack->GetData()) return 0;
    return m_poTrack->GetSize() / 2;
}

int32_t kivCycleSync::PairCel(int32_t index) const {
    return m_poTrack->GetData()[index * 2];
}

int32_t kivCycleSync::PairTicks(int32_t index) const {
    return m_poTrack->GetData()[index * 2 + 1];
}

void kivCycleSync::Init(kivProp* prop, bool hideWhenDone) {
    // Without track data the cycle stays inactive and has no client, so Doit never reads a pair.
    if (PairCount() == 0) return;
    m_nIndex = 0;
    m_nNextStep = GetEngineGameTime() + PairTicks(0);
    kivCycle::Init(prop, hideWhenDone);
}

bool kivCycleSync::IsTimeToStep() {
    if (m_nNextStep == 0 || GetEngineGameTime() < m_nNextStep) return false;
    // Clearing the tick makes each wait fire once; Doit has to set the next one.
    m_nNextStep = 0;
    return true;
}

int32_t kivCycleSync::GetDueTick() const {
    return m_bActive && m_nNextStep != 0 ? m_nNextStep : stepwake::kNever;
}

void kivCycleSync::Doit() {
    if (!m_bActive || !m_poClient || !IsTimeToStep()) return;
    // The index moves on first, so pair 0 gives only the opening wait here. Pairs (3, 10) and (5,
    // 4) started at tick 100 show cel 5 at 110 and end at 114.
    if (++m_nIndex >= PairCount()) {
        CycleDone();
        return;
    }
    m_poClient->SetCel(PairCel(m_nIndex));
    m_nNextStep = GetEngineGameTime() + PairTicks(m_nIndex);
}

void kivCycleSyncLoop::CycleDone() {
    // Wraps without the base CycleDone, so the cycle stays alive; from here on pair 0's cel is
    // shown too.
    m_nIndex = 0;
    m_poClient->SetCel(PairCel(0));
    m_nNextStep = GetEngineGameTime() + PairTicks(0);
}
