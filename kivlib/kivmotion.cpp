/*
 * Walks an actor toward a target point, in a straight line or along an ellipse or Hermite path,
 * one step per interval of game time. Init stores the actor and calls the virtual SetTarget, which
 * starts from the actor's position and fixes the step; Doit or a curve stepper then asks StepDue,
 * advances the float position or t, and places the actor. Arrival goes through MoveDone, which can
 * delete the motion, so a stepper must return straight after it.
 */
#include "kivlib/kivmotion.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

namespace {
constexpr int32_t kDefaultStep = 25;
// Curve motions arrive within this many pixels of the target on both axes.
constexpr float kCurveArrival = 4;

// Cubic Hermite blend: t = 0 gives P0 and t = 1 gives P1. At t = 0.5 the weights are 0.5, 0.5,
// 0.125 and -0.125. Values past 1 extrapolate, which StepHermitePath relies on.
void HermitePoint(const kivMotion::PathPoint* segment, float t, float& x, float& y) {
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h01 = -2 * t3 + 3 * t2;
    float h10 = t3 - 2 * t2 + t;
    float h11 = t3 - t2;
    const kivMotion::PathPoint& p0 = segment[0];
    const kivMotion::PathPoint& p1 = segment[1];
    const kivMotion::PathPoint& t0 = segment[2];
    const kivMotion::PathPoint& t1 = segment[3];
    x = h00 * p0.x + h01 * p1.x + h10 * t0.x + h11 * t1.x;
    y = h00 * p0.y + h01 * p1.y + h10 * t0.y + h11 * t1.y;
}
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
    // The target is already stored, so Init can aim at it once there is an actor.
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
    // With dx = 100, dy = 40 and length 30, 3.83 is cut to 3 steps of 33.3 and 13.3. Less than
    // half a length gives 0, raised to 1 to keep the division valid.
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
    // 100 pixels in 30 ticks gives 3.33 + 1, cut to 4. Doit reads this size back as its arrival
    // range.
    m_poClient->SetStepSize(
        static_cast<int32_t>(std::max(std::fabs(dx / ticks), std::fabs(dy / ticks)) + 1.0f));
    m_poClient->SetStepInterval(1);
    m_fStepX = dx / ticks;
    m_fStepY = dy / ticks;
    m_nLastStep = GetEngineGameTime();
}

bool kivMotion::StepDue() {
    if (!m_bMoving || !m_poClient) return false;
    int32_t now = GetEngineGameTime();
    // The absolute difference lets a game clock set back count as elapsed time too; an interval of
    // 0 is due at once.
    if (std::abs(now - m_nLastStep) < m_poClient->GetStepInterval()) return false;
    m_nLastStep = now;
    return true;
}

void kivMotion::Doit() {
    if (!StepDue()) return;
    // The fractions add up in floats; only the placed position is cut to whole pixels.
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
    // Snaps to the exact target, since arrival is accepted some pixels early and a path may run
    // out elsewhere.
    actor->SetPosition(m_nTargetX, m_nTargetY);
    if (m_bHideWhenDone) actor->Hide();
    // Deletes this motion: nothing may touch it afterwards.
    if (actor->GetMotion() == this) actor->SetMotion(nullptr);
}

bool kivMotion::PlaceOnCurve(float x, float y, bool testArrival) {
    m_fX = x;
    m_fY = y;
    m_poClient->SetPosition(static_cast<int32_t>(x), static_cast<int32_t>(y));
    if (!testArrival || std::fabs(x - static_cast<float>(m_nTargetX)) > kCurveArrival ||
        std::fabs(y - static_cast<float>(m_nTargetY)) > kCurveArrival)
        return false;
    MoveDone();
    return true;
}

void kivMotion::StepEllipse() {
    if (!StepDue()) return;
    // No interval: straight to the end of the curve.
    if (m_poClient->GetStepInterval() == 0) m_fT = 1 - m_fIncrement;
    m_fT += m_fIncrement;
    float r = GetRadius();
    // At speed 1, t from 0 to 1 is about one full turn. The radius has to shrink for the arrival
    // test to pass; the default radius of 0 passes it on the first step.
    float angle = m_fSpeed * 6.28f * m_fT;
    PlaceOnCurve(static_cast<float>(m_nTargetX) + std::cos(angle) * m_fScale * r,
                 static_cast<float>(m_nTargetY) + std::sin(angle) * r, true);
}

bool kivMotion::BeginHermiteStep(int32_t& segments) {
    if (!StepDue()) return false;
    segments = Segments();
    if (m_poClient->GetStepInterval() == 0) {
        // Without an interval, jumps to the end of the last segment. An empty path gives -1, which
        // PlaceOnSegment turns into MoveDone.
        m_nSegment = segments - 1;
        m_fT = 1 - m_fIncrement;
    }
    m_fT += m_fIncrement;
    return true;
}

void kivMotion::PlaceOnSegment(int32_t segments, bool testArrival) {
    // A path that runs out before the target ends the motion instead of reading past the table.
    if (m_nSegment < 0 || m_nSegment >= segments) {
        MoveDone();
        return;
    }
    float x, y;
    HermitePoint(m_poPath + 4 * m_nSegment, m_fT, x, y);
    PlaceOnCurve(x, y, testArrival);
}

void kivMotion::StepHermitePath() {
    int32_t segments = 0;
    if (!BeginHermiteStep(segments)) return;
    // Each segment is drawn one step past its end before the next one starts.
    if (m_fT > 1 + m_fIncrement) {
        // With an increment of 0.25, t runs 0.25 to 1.25; the next value, 1.5, becomes 0.25 on the
        // next segment.
        ++m_nSegment;
        m_fT = m_fIncrement;
    }
    PlaceOnSegment(segments, true);
}

void kivMotion::StepHermitePathToEnd() {
    int32_t segments = 0;
    if (!BeginHermiteStep(segments)) return;
    while (m_fT >= 1) {
        if (m_nSegment + 1 >= segments) {
            MoveDone();
            return;
        }
        ++m_nSegment;
        // Keeps the overshoot, so speed stays even across joints: 1.2 continues as 0.2. The loop
        // also copes with increments above 1.
        m_fT -= 1;
    }
    PlaceOnSegment(segments, false);
}
