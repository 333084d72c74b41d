// Cel animation of a prop: the prop holds at most one cycle and calls Doit every tick; a
// cycle that ends cues the script that asked for it.
#pragma once

#include <cstdint>

#include "kivlib/kivlib.h"

class kivProp;
class kivScript;
class Resource;
class ResourceManager;

class kivCycle : public kivObject {
public:
    explicit kivCycle(kivScript* caller = nullptr);
    ~kivCycle() override = default;

    virtual void Init(kivProp* prop, bool hideWhenDone);
    virtual void Doit() {}
    // True once the prop's cycle speed has passed since the last step (and restarts the wait).
    virtual bool IsTimeToStep();
    virtual int32_t NextCel();
    // The game tick this cycle next has work at.
    virtual int32_t GetDueTick() const;
    // Cues the caller, hides when asked and removes the cycle from its prop (deleting it).
    virtual void CycleDone();

    void SetHideWhenDone(bool hide) { m_bHideWhenDone = hide; }
    bool IsActive() const { return m_bActive; }
    kivProp* GetClient() const { return m_poClient; }

protected:
    // The forward and reverse stepping rule; calls CycleDone past either end.
    void StepForwardOrReverse();

    kivProp* m_poClient = nullptr;
    kivScript* m_poCaller;
    int32_t m_nDirection = 0;
    int32_t m_nLastStep;
    int32_t m_nLastCel = 0;
    bool m_bActive = false;
    bool m_bHideWhenDone = false;
};

class kivCycleForward : public kivCycle {
public:
    explicit kivCycleForward(kivScript* caller = nullptr) : kivCycle(caller) { m_nDirection = 1; }
    void Doit() override;
    void CycleDone() override;
};

class kivCycleForwardWithCue : public kivCycleForward {
public:
    using kivCycleForward::kivCycleForward;
    void CycleDone() override;
};

class kivCycleForwardCount : public kivCycleForward {
public:
    kivCycleForwardCount(int32_t count, kivScript* caller) : kivCycleForward(caller), m_nCount(count) {}
    void CycleDone() override;

private:
    int32_t m_nCount;
};

class kivCycleReverse : public kivCycle {
public:
    explicit kivCycleReverse(kivScript* caller = nullptr) : kivCycle(caller) { m_nDirection = -1; }
    void Doit() override;
    void CycleDone() override;
};

class kivCycleReverseWithCue : public kivCycleReverse {
public:
    using kivCycleReverse::kivCycleReverse;
    void CycleDone() override;
};

// Steps toward a target cel and ends there.
class kivCycleTo : public kivCycle {
public:
    explicit kivCycleTo(kivScript* caller = nullptr) : kivCycle(caller) {}
    void Doit() override;
    void SetTargetCel(int32_t cel) { m_nTarget = cel; }

protected:
    int32_t m_nTarget = 0;
};

class kivCycleForwardTo : public kivCycleTo {
public:
    explicit kivCycleForwardTo(kivScript* caller = nullptr) : kivCycleTo(caller) { m_nDirection = 1; }
    kivCycleForwardTo(int32_t target, kivScript* caller) : kivCycleTo(caller) {
        m_nDirection = 1;
        m_nTarget = target;
    }
};

class kivCycleReverseTo : public kivCycleTo {
public:
    explicit kivCycleReverseTo(kivScript* caller = nullptr) : kivCycleTo(caller) { m_nDirection = -1; }
    kivCycleReverseTo(int32_t target, kivScript* caller) : kivCycleTo(caller) {
        m_nDirection = -1;
        m_nTarget = target;
    }
};

class kivCycleReverseToZero : public kivCycleTo {
public:
    using kivCycleTo::kivCycleTo;
    void Init(kivProp* prop, bool hideWhenDone) override;
};

class kivCycleForwardToEnd : public kivCycleTo {
public:
    using kivCycleTo::kivCycleTo;
    void Init(kivProp* prop, bool hideWhenDone) override;
};

// Flashes by hiding and showing, or (alpha not 0) by switching between that alpha and 255.
class kivCycleFlash : public kivCycle {
public:
    kivCycleFlash(int32_t count, bool endVisible, bool forever, kivScript* caller, int32_t alpha);
    void Doit() override;
    void CycleDone() override;

private:
    bool IsOn() const;
    void TurnOn();
    void TurnOff();

    int32_t m_nCount;
    bool m_bEndVisible;
    bool m_bForever;
    int32_t m_nAlpha;
};

class kivCycleOscillate : public kivCycle {
public:
    kivCycleOscillate() { m_nDirection = 1; }
    void Doit() override;
    void CycleDone() override;
};

class kivCycleOscillateOnce : public kivCycleOscillate {
public:
    void CycleDone() override;
};

class kivCycleToggle : public kivCycle {
public:
    kivCycleToggle(int32_t celA, int32_t celB) : m_nCelA(celA), m_nCelB(celB) {}
    void Doit() override;

private:
    int32_t m_nCelA;
    int32_t m_nCelB;
};

class kivCycleFade : public kivCycle {
public:
    kivCycleFade(kivScript* caller, int8_t step, bool hideAtEnd, int32_t direction);
    void Doit() override;
    void CycleDone() override;

private:
    int8_t m_nStep;
    bool m_bHideAtEnd;
};

class kivCycleRandom : public kivCycle {
public:
    void Doit() override;
    int32_t NextRandomCel();
};

// Lip-sync: a "CDS " track of (cel, ticks) byte pairs.
class kivCycleSync : public kivCycle {
public:
    kivCycleSync(int32_t track, kivScript* caller);
    ~kivCycleSync() override;
    void Init(kivProp* prop, bool hideWhenDone) override;
    bool IsTimeToStep() override;
    void Doit() override;
    int32_t GetDueTick() const override;

protected:
    int32_t PairCount() const;
    int32_t PairCel(int32_t index) const;
    int32_t PairTicks(int32_t index) const;

    Resource* m_poTrack = nullptr;
    ResourceManager* m_poTrackManager = nullptr;
    int32_t m_nIndex = -1;
    // Game tick of the next step; 0 = none set.
    int32_t m_nNextStep = 0;
};

class kivCycleSyncLoop : public kivCycleSync {
public:
    using kivCycleSync::kivCycleSync;
    void CycleDone() override;
};
