// Cycles and motions stepped tick by tick: cel sequences, ends and cues, fades and flashes,
// lip-sync tracks, and actors moving to a point.
#include "kivlib/kivcycle.h"

#include <string>
#include <vector>

#include "kivlib/kivmotion.h"
#include "kivlib/kivscript.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivcycle_tests {

// Counts its cues (the states it runs).
class CueCounter : public kivScript {
public:
    void HandleState() override { ++m_nCues; }
    int m_nCues = 0;
};

// Runs props and actors against a clock that starts at 1000, so a tick of 1010 in an expectation
// means ten ticks after the start. m_caller is the script that cycles and motions cue when they
// end.
class CycleTest : public scenefix::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        m_plane = MainPlane();
        // Loop 0 has four cels and loop 1 three, which sets where the sequences below wrap or
        // turn.
        AddSprite(300, scenefix::SolidSprite({4, 3}, 8, 8));
        Tick(1000);
        m_caller.Init(nullptr);
        m_caller.Doit();
        m_caller.SetNextState(1);
        // Cleared last, so a state run during this setup does not count as a cue.
        m_caller.m_nCues = 0;
    }
    kivProp* Prop(int cel = 0, int loop = 0) {
        auto* prop = NewView<kivProp>(m_plane, 300, 0, 0);
        prop->SetLoop(loop);
        prop->SetCel(cel);
        return prop;
    }
    // Steps the plane and the caller to tick `until`; the cel after every change.
    std::vector<int> Cels(kivProp* prop, int until) {
        std::vector<int> seen;
        int last = prop->GetCel();
        // Goes on from the current game time, so calls in a row join up without a gap. An `until`
        // that has already passed steps nothing.
        for (int32_t t = m_shell->GetGameTime() + 1; t <= until; ++t) {
            Tick(t);
            // The caller runs before the plane, so a cue raised in the plane's step is seen one
            // tick later. Spans must leave room for that tick.
            m_caller.Doit();
            m_plane->Doit();
            if (prop->GetCel() != last) seen.push_back(last = prop->GetCel());
        }
        return seen;
    }
    kivPlane* m_plane = nullptr;
    CueCounter m_caller;
};

using V = std::vector<int>;

// The cels change every 4 ticks: 1004 falls into the first span, and 1008, 1012, 1016, 1020 and
// 1024 into the second.
TEST_F(CycleTest, LoopingCyclesStepEveryCycleSpeed) {
    kivProp* prop = Prop();
    prop->SetCycle(new kivCycleForward(&m_caller));
    EXPECT_EQ(Cels(prop, 1007), V({1}));
    EXPECT_EQ(Cels(prop, 1024), V({2, 3, 0, 1, 2}));
    EXPECT_NE(prop->GetCycle(), nullptr);
    // A looping cycle has no end, so the caller it was given gets no cue.
    EXPECT_EQ(m_caller.m_nCues, 0);

    prop->SetCycle(new kivCycleReverse());
    EXPECT_EQ(Cels(prop, 1044), V({1, 0, 3, 2, 1}));

    // 36 ticks are nine steps over three cels: 1, 2, 2, 1, 0, 0, 1, 2, 2. The repeats do not show,
    // as Cels records changes only.
    kivProp* osc = Prop(0, 1);
    osc->SetCycle(new kivCycleOscillate());
    // The turning cel is held for one more step.
    EXPECT_EQ(Cels(osc, 1044 + 36), V({1, 2, 1, 0, 1, 2}));
}

TEST_F(CycleTest, CountedCycleStopsOnCelZeroWithoutCue) {
    kivProp* prop = Prop();
    prop->SetCycle(new kivCycleForwardCount(2, &m_caller));
    EXPECT_EQ(Cels(prop, 1100), V({1, 2, 3, 0, 1, 2, 3, 0}));
    // Two rounds of four cels make eight changes. The finished cycle stays on the prop, merely
    // inactive, unlike the cycles in the next test, which are removed.
    ASSERT_NE(prop->GetCycle(), nullptr);
    EXPECT_FALSE(prop->GetCycle()->IsActive());
    EXPECT_EQ(m_caller.m_nCues, 0);
}

// The last case starts on its target: no cel changes, yet the cycle still ends and cues. 40 ticks
// are ten steps, while the longest case needs three.
TEST_F(CycleTest, ToCyclesEndOnTheirTargetAndCue) {
    struct Case {
        int from;
        kivCycle* (*make)(kivScript*);
        V cels;
    } cases[] = {
        {0, [](kivScript* s) -> kivCycle* { return new kivCycleForwardTo(2, s); }, V({1, 2})},
        {3, [](kivScript* s) -> kivCycle* { return new kivCycleReverseToZero(s); }, V({2, 1, 0})},
        {0, [](kivScript* s) -> kivCycle* { return new kivCycleForwardToEnd(s); }, V({1, 2, 3})},
        {2, [](kivScript* s) -> kivCycle* { return new kivCycleForwardTo(2, s); }, V({})},
    };
    for (const Case& c : cases) {
        kivProp* prop = Prop(c.from);
        int cues = m_caller.m_nCues;
        prop->SetCycle(c.make(&m_caller));
        EXPECT_EQ(Cels(prop, m_shell->GetGameTime() + 40), c.cels) << "from " << c.from;
        EXPECT_EQ(prop->GetCycle(), nullptr);
        // Props of earlier cases are still on the plane, but their cycles are over, so each case
        // adds exactly one cue.
        EXPECT_EQ(m_caller.m_nCues, cues + 1);
    }
}

TEST_F(CycleTest, FlashEndsShownAfterItsCount) {
    kivProp* prop = Prop();
    prop->SetCycle(new kivCycleFlash(3, true, false, &m_caller, 0));
    std::string seen;
    bool last = true;
    for (int t = 1001; t <= 1060; ++t) {
        Tick(t);
        m_caller.Doit();
        m_plane->Doit();
        // The assignment sits inside the test, so a letter is added only when visibility flips. A
        // count of 3 gives three pairs of hide and show.
        if (prop->IsVisible() != last) seen += (last = prop->IsVisible()) ? "S" : "H";
    }
    EXPECT_EQ(seen, "HSHSHS");
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(m_caller.m_nCues, 1);
}

// A step that would leave 0 to 255 is not taken. Upwards, 25 steps of 10 reach 250 and the next
// would be 260; downwards, 15 steps of 16 leave 15 and the next would be -1.
TEST_F(CycleTest, FadeStopsShortOfTheEnd) {
    struct Case {
        int start, step, direction, end;
    } cases[] = {{0, 10, 1, 250}, {255, 16, -1, 15}};
    for (const Case& c : cases) {
        kivProp* prop = Prop();
        prop->SetAlpha(c.start);
        prop->SetCycle(new kivCycleFade(&m_caller, int8_t(c.step), false, c.direction));
        Cels(prop, m_shell->GetGameTime() + 200);
        EXPECT_EQ(prop->GetAlpha(), c.end);
        EXPECT_EQ(prop->GetCycle(), nullptr);
    }
    EXPECT_EQ(m_caller.m_nCues, 2);
}

TEST_F(CycleTest, SyncTrackHoldsEachCelForItsTicks) {
    uint8_t track[] = {0, 10, 3, 5, 1, 20};
    m_resources->AddResource(new Resource(kResCDS, 77, track, sizeof track, m_resources));
    kivProp* prop = Prop(2);
    prop->SetCycle(new kivCycleSync(77, &m_caller));
    std::vector<std::pair<int, int>> changes;
    for (int t = 1001; t <= 1050; ++t) {
        Tick(t);
        m_caller.Doit();
        // Read right around the plane's step, so each change is filed under its own tick. A cel
        // set by SetCycle itself would not show up here.
        int before = prop->GetCel();
        m_plane->Doit();
        if (prop->GetCel() != before) changes.push_back({t, prop->GetCel()});
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{1010, 3}, {1015, 1}}));
    EXPECT_EQ(prop->GetCycle(), nullptr);
    EXPECT_EQ(m_caller.m_nCues, 1);

    // A missing track never animates and never cues.
    prop->SetCycle(new kivCycleSync(78, &m_caller));
    Cels(prop, 1200);
    // Still the one cue of the first track.
    EXPECT_EQ(m_caller.m_nCues, 1);
}

// The distance is split into whole steps and shared evenly: 110 / 25 gives 4 steps of 27.5, cut to
// 27, 55, 82 and 110. A distance below one step is covered in one go, and so is any distance at
// interval 0 in the case of 100.
TEST_F(CycleTest, MotionStepsAndArrival) {
    struct Case {
        int targetX, interval, size;
        V xs;
    } cases[] = {
        {100, 4, 25, V({25, 50, 75, 100})},
        {110, 4, 25, V({27, 55, 82, 110})},
        {10, 4, 25, V({10})},
        {100, 0, 25, V({100})},
        {0, 4, 25, V({0})},
    };
    for (const Case& c : cases) {
        auto* actor = NewView<kivActor>(m_plane, 300, 0, 0);
        actor->SetStepInterval(c.interval);
        actor->SetStepSize(c.size);
        int cues = m_caller.m_nCues;
        actor->SetMotion(new kivMotionTo(&m_caller, c.targetX, 0, false));
        V xs;
        bool moved = false;
        for (int i = 0; i < 40 && actor->GetMotion(); ++i) {
            Tick(m_shell->GetGameTime() + 1);
            m_caller.Doit();
            int before = actor->GetX();
            m_plane->Doit();
            moved = moved || actor->GetX() != before;
            // The second condition records the resting place when a motion ends without moving, as
            // with target 0.
            if (actor->GetX() != before || !actor->GetMotion()) xs.push_back(actor->GetX());
        }
        EXPECT_EQ(xs, c.xs) << "to " << c.targetX;
        EXPECT_EQ(actor->GetMotion(), nullptr);
        // The loop stops as soon as the motion is gone, before the caller has run again, so one
        // more tick lets it take the cue.
        Tick(m_shell->GetGameTime() + 1);
        m_caller.Doit();
        EXPECT_EQ(m_caller.m_nCues, cues + 1);
        delete actor;
    }
}

TEST_F(CycleTest, TimedMotionSetsItsOwnPace) {
    auto* actor = NewView<kivActor>(m_plane, 300, 0, 0);
    actor->SetMotion(new kivMotionToTimed(&m_caller, 100, 0, 10, false));
    EXPECT_EQ(actor->GetStepSize(), 11);
    EXPECT_EQ(actor->GetStepInterval(), 1);
    int steps = 0;
    while (actor->GetMotion() && steps < 20) {
        Tick(m_shell->GetGameTime() + 1);
        m_plane->Doit();
        ++steps;
    }
    // 100 / 11 gives 9 whole steps. Nine times 11 is only 99, so arriving at 100 shows that the
    // distance is shared out as above.
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(actor->GetX(), 100);
}

}  // namespace kivcycle_tests
