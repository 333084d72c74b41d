// Moves an actor in a straight line to a target point in equal steps, one per step interval,
// and cues the caller on arrival.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivActor;
class kivScript;

class kivMotion : public kivObject {
public:
    explicit kivMotion(kivScript* caller = nullptr) : m_poCaller(caller) {}
    ~kivMotion() override = default;

    // Aims from the actor's current position.
    virtual void Init(kivActor* actor);
    virtual void Doit();
    // Re-aims; may be called while moving.
    virtual void SetTarget(int32_t x, int32_t y);
    // Cues the caller, places the actor on the target and removes the motion (deleting it).
    virtual void MoveDone();

    bool IsMoving() const { return m_bMoving; }
    kivActor* GetClient() const { return m_poClient; }

    struct PathPoint {
        float x;
        float y;
    };

protected:
    // Stores the target and starts from the actor's position; false without an actor.
    bool Aim(int32_t x, int32_t y, float& dx, float& dy);

    // Curve steppers for a subclass's Doit, each one step per step interval. The ellipse is
    // centred on the target and asks GetRadius after t has advanced; it arrives within 4 pixels
    // of the target.
    void StepEllipse();
    virtual float GetRadius() { return 0; }
    // Hermite segments from the point table, four points each: P0, P1, T0, T1. Arrives within
    // 4 pixels of the target, or when the path runs out.
    void StepHermitePath();
    // As above, but ends when the last segment is done, wherever the target is.
    void StepHermitePathToEnd();

    kivActor* m_poClient = nullptr;
    kivScript* m_poCaller;
    bool m_bMoving = false;
    bool m_bHideWhenDone = false;
    int32_t m_nTargetX = 0;
    int32_t m_nTargetY = 0;
    float m_fX = 0;
    float m_fY = 0;
    float m_fStepX = 0;
    float m_fStepY = 0;
    int32_t m_nLastStep = 0;

    // Curve state, set by the subclass.
    float m_fT = 0;
    float m_fIncrement = 0;
    float m_fSpeed = 1;
    float m_fScale = 1;
    const PathPoint* m_poPath = nullptr;
    int32_t m_nPathLength = 0;  // points, four per segment
    int32_t m_nSegment = 0;

private:
    // True when a step is due now; marks it taken.
    bool StepDue();
    // Places the actor on the exact position; true when it arrived (the motion is then gone).
    bool PlaceOnCurve(float x, float y, bool testArrival);
    int32_t Segments() const { return m_poPath ? m_nPathLength / 4 : 0; }
    // A Hermite step's start: false when no step is due; else the segment count, and t moved on.
    bool BeginHermiteStep(int32_t& segments);
    // Places the actor at t on the current segment; past the path's end the motion is done.
    void PlaceOnSegment(int32_t segments, bool testArrival);
};

class kivMotionTo : public kivMotion {
public:
    kivMotionTo(kivScript* caller, int32_t x, int32_t y, bool hideWhenDone);
};

// Takes a given number of ticks (-1: the actor's own pace); changes the actor's step size and
// interval for good.
class kivMotionToTimed : public kivMotionTo {
public:
    kivMotionToTimed(kivScript* caller, int32_t x, int32_t y, int32_t ticks, bool hideWhenDone)
        : kivMotionTo(caller, x, y, hideWhenDone), m_nTicks(ticks) {}
    void SetTarget(int32_t x, int32_t y) override;

private:
    int32_t m_nTicks;
};
