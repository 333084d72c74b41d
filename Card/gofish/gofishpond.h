// The pond in the middle of the Go Fish table: five fish that swim across in lanes and shy away
// from the pointer while the human must fish, a crab that walks the bottom and points at the
// pond then, a bottle per seat that bobs to say "Go Fish", bubbles from the characters and a
// starfish. All times are in ticks.
#pragma once

#include <cstdint>

#include "Card/gofish/gofishpictures.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivview.h"

constexpr int GOFISH_POND_FISH = 5;

// The pool a new pass draws its kind from, by how many swimming fish are slow, medium and fast:
// the one whose count is strictly smallest, else any kind.
enum GoFishFishPool { GOFISH_POOL_SLOW, GOFISH_POOL_MEDIUM, GOFISH_POOL_FAST, GOFISH_POOL_ANY };
GoFishFishPool PickFishPool(int slow, int medium, int fast);
// A random kind of the pool.
int PickFishKind(GoFishFishPool pool);
// 0 slow (speed 9 and more), 1 medium (5 to 8), 2 fast (4 or less).
int GetFishSpeedClass(int kind);

class GoFishFish;
class GoFishPlayerDisplay;
class GoFishState;
class GoFishTable;

// A fish's steps come every few ticks, by its kind and mood. They are taken on a beat the fish
// share, kGoFishFishBeat ticks long: the steps due since the last beat at once, each where it
// would have been, so that the pond wakes the frame loop 10 times a second and not at every tick.
// The crab and the bubbles act on the same beat, at their own pace.
constexpr int kGoFishFishBeat = 6;
// The first tick of the beat at or after `tick`.
constexpr int32_t GoFishBeatFrom(int32_t tick) {
    const int32_t late = tick % kGoFishFishBeat;
    return late == 0 ? tick : tick + (late > 0 ? kGoFishFishBeat - late : -late);
}

class GoFishFishScript : public kivScript {
public:
    explicit GoFishFishScript(GoFishFish* fish) : m_pFish(fish) {}
    void HandleState() override;
    // Within a step, notes the next step's state and delay; the beat sets the timer.
    void SetNextStateTicks(int32_t state, int32_t ticks) override;

    int GetKind() const { return m_nKind; }
    int GetDirection() const { return m_nDirection; }
    bool IsExcited() const { return m_bExcited; }
    int GetStepCounter() const { return m_nStep; }
    // Puts the fish on a pass of the kind in the direction, for tests.
    void StartPass(int kind, int direction);

private:
    void Step(int state);
    void NewPass();
    void Swim(int delay, int xStep);
    void Turn(int delay, int every);
    void SwimCycle(int delay, int xStep, int every);
    void Move(int dx);

    GoFishFish* m_pFish;
    bool m_bExcited = false;
    int m_nKind = GOFISH_FISH_KINDS - 1;
    int m_nDirection = 1;
    int m_nStep = 0;
    // While a step runs: its delay to the next, -1 for none.
    bool m_bStepping = false;
    int32_t m_nStepTicks = -1;
    // The tick the next step is due at.
    int32_t m_nDueTick = 0;
};

class GoFishFish : public kivActor {
public:
    explicit GoFishFish(GoFishTable& table) : m_table(table) {}
    // Swims in lane `lane` (0 to 4).
    void Create(int lane);
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override { Clicked(event); }
    void OnRightDown(kivEvent& event) override { Clicked(event); }

    void SetSwimming(bool swimming) { m_bSwimming = swimming; }
    bool IsSwimming() const { return m_bSwimming; }
    void SetCatchable(bool catchable) { m_bCatchable = catchable; }
    bool IsCatchable() const { return m_bCatchable; }
    void SetLeaving(bool leaving) { m_bLeaving = leaving; }
    bool IsLeaving() const { return m_bLeaving; }
    GoFishFishScript* GetFishScript() const;
    GoFishTable& GetTable() const { return m_table; }

private:
    void Clicked(kivEvent& event);

    GoFishTable& m_table;
    bool m_bSwimming = false;
    bool m_bCatchable = false;
    bool m_bLeaving = false;
};

class GoFishCrab : public kivActor {
public:
    explicit GoFishCrab(const GoFishState& state) : m_state(state) {}
    void Create(int x, int y, int priority);
    void Doit() override;
    // Back to walking at cel 0 (down again from the pointing picture), shown.
    void Reset();

private:
    // The act due at `tick`: a cel on (and two pixels along when walking), perhaps a pause
    // after it.
    void Act(bool walking, int32_t tick);
    // Ticks between the crab's acts in the walking and the pointing view, and its pauses.
    static constexpr int32_t kWalkingTicks = 10;
    static constexpr int32_t kPointingTicks = 5;
    static constexpr int32_t kShortestPauseTicks = 180;
    static constexpr int32_t kLongestPauseTicks = 420;

    const GoFishState& m_state;
    int m_nDirection = 1;
    // The tick the next act is due at, and the end of a pause (0 for none); the act itself comes
    // on the beat at or after it.
    int32_t m_nDueTick = 0;
    int32_t m_nPauseEnd = 0;
    int m_nCelStep = 1;
    int m_nLoopBackCel = 0;
};

class GoFishBottle : public kivProp {
public:
    explicit GoFishBottle(GoFishTable& table) : m_table(table) {}
    void Create(int seat, bool clickable, int priority);
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override { Clicked(event); }
    void OnRightDown(kivEvent& event) override { Clicked(event); }
    void Doit() override;

    // Resting: the next-to-last cel, shown, no animation.
    void Rest();
    void SetBlinking(bool blinking);
    bool IsBlinking() const { return m_bBlinking; }
    bool IsClickable() const { return m_bClickable; }

private:
    void Clicked(kivEvent& event);

    GoFishTable& m_table;
    int m_nSeat = 0;
    bool m_bClickable = false;
    bool m_bBlinking = false;
    int m_nBlinkCount = 0;
};

class GoFishStarfish : public kivProp {
public:
    void Create(int x, int y, int priority);
    bool FilterEvent(kivEvent& event) override;
    void OnLeftDown(kivEvent& event) override;
    void RestartScript();
};

// The starfish's one state: back at rest after its wriggle.
class GoFishStarfishScript : public kivScript {
public:
    void HandleState() override;
};

// Bubbles rising from a seat's character now and then, on the fish's beat.
class GoFishBubbleScript : public kivScript {
public:
    explicit GoFishBubbleScript(const GoFishPlayerDisplay& player) : m_player(player) {}
    void HandleState() override;

private:
    const GoFishPlayerDisplay& m_player;
    // The tick the next state is due at.
    int32_t m_nDueTick = 0;
};
