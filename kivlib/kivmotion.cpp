#include "kivlib/kivmotion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

namespace {
constexpr int32_t kDefaultStep = 25;
}  // namespace

kivMotionTo::kivMotionTo(kivScript* caller, int32_t x, int32_t y, bool hideWhenDone) : kivMotion(caller) {
    m_nTargetX = x;
    m_nTargetY = y;
    m_bHideWhenDone = hideWhenDone;
}

void kivMotion::Init(kivActor* actor) {
    m_poClient = actor;
    SetTarget(m_nTargetX, m_nTargetY);
}

bool kivMotion::Aim(int32_t x, int32_t y, float& dx, float& dy) {
    m_nTargetX = x;
    m_nTargetY = y;
    if (!m_poClient) return false;
    m_bMoving = true;
    m_fX = static_cast<float>(m_poClient->GetX());
    m_fY = static_cast<float>(m_poClient->GetY());
    dx = static_cast<float>(x) - m_fX;
    dy = static_cast<float>(y) - m_fY;
    return true;
}

void kivMotion::SetTarget(int32_t x, int32_t y) {
    float dx, dy;
    if (!Aim(x, y, dx, dy)) return;
    int32_t length = m_poClient->GetStepSize();
    length = length == 0 ? kDefaultStep : std::abs(length);
    // Steps to the nearest whole number.
    auto steps =
        static_cast<int32_t>(std::max(std::fabs(dx), std::fabs(dy)) / static_cast<float>(length) + 0.5f);
    if (steps == 0 || m_poClient->GetStepInterval() == 0) steps = 1;
    m_fStepX = dx / static_cast<float>(steps);
    m_fStepY = dy / static_cast<float>(steps);
    m_nLastStep = GetEngineGameTime();
}

void kivMotionToTimed::SetTarget(int32_t x, int32_t y) {
    if (m_nTicks == -1) {
        kivMotion::SetTarget(x, y);
        return;
    }
    float dx, dy;
    if (!Aim(x, y, dx, dy)) return;
    float ticks = static_cast<float>(m_nTicks);
    m_poClient->SetStepSize(
        static_cast<int32_t>(std::max(std::fabs(dx / ticks), std::fabs(dy / ticks)) + 1.0f));
    m_poClient->SetStepInterval(1);
    m_fStepX = dx / ticks;
    m_fStepY = dy / ticks;
    m_nLastStep = GetEngineGameTime();
}

void kivMotion::Doit() {
    if (!m_bMoving || !m_poClient) return;
    int32_t now = GetEngineGameTime();
    if (std::abs(now - m_nLastStep) < m_poClient->GetStepInterval()) return;
    m_nLastStep = now;
    m_fX += m_fStepX;
    m_fY += m_fStepY;
    auto x = static_cast<int32_t>(m_fX);
    auto y = static_cast<int32_t>(m_fY);
    m_poClient->SetPosition(x, y);
    // Arrival is judged with the same step length the aim used.
    int32_t size = m_poClient->GetStepSize();
    size = size == 0 ? kDefaultStep : std::abs(size);
    if (std::abs(x - m_nTargetX) < size && std::abs(y - m_nTargetY) < size) MoveDone();
}

void kivMotion::MoveDone() {
    if (m_poCaller) m_poCaller->SetTimer(0);
    m_bMoving = false;
    kivActor* actor = m_poClient;
    if (!actor) return;
    actor->SetPosition(m_nTargetX, m_nTargetY);
    if (m_bHideWhenDone) actor->Hide();
    // Deletes this motion: nothing may touch it afterwards.
    if (actor->GetMotion() == this) actor->SetMotion(nullptr);
}
