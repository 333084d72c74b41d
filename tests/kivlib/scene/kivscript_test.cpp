// Scripts: timers in game ticks, cues, child scripts and the links between scripts; engine
// timers counting game ticks and real time.
#include "kivlib/kivscript.h"

#include <string>
#include <vector>

#include "kivlib/kivshell.h"
#include "kivlib/kivtimer.h"
#include "kivlib/platform/timer.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace kivscript_tests {

// Logs "state@tick" for every state it runs; each state's next step is set by the test.
class Steps : public kivScript {
public:
    // The log is not owned and has to outlive the script. A caller, when given, is the script that
    // is cued once this one is deleted.
    explicit Steps(std::vector<std::string>* log, kivScript* caller = nullptr)
        : kivScript(caller), m_log(log) {}
    // Sets no next state, so a script runs again only after the test sets a timer or cues it.
    void HandleState() override {
        m_log->push_back(std::to_string(GetState()) + "@" + std::to_string(GetEngineGameTime()));
    }
    std::vector<std::string>* m_log;
};

class ScriptTest : public scenefix::SceneTest {
protected:
    // Steps the script once per tick, both ends included, and leaves the clock at the last tick.
    // Run(s, 1120, 1120) is a single step.
    void Run(kivScript& s, int from, int to) {
        for (int t = from; t <= to; ++t) {
            Tick(t);
            s.Doit();
        }
    }
    std::vector<std::string> m_log;
};

TEST_F(ScriptTest, TimersRunStatesAtOrAfterTheirTick) {
    Tick(1000);
    Steps s(&m_log);
    // Init() runs no state itself: state 0 waits for the first Doit(), three ticks later.
    s.Init(nullptr);
    Tick(1003);
    s.Doit();
    EXPECT_EQ(m_log, std::vector<std::string>{"0@1003"});

    // Sets the clock back so the timer starts from a round number: 2 seconds are 120 ticks, due at
    // 1120. The run to 1119 must therefore log nothing.
    Tick(1000);
    s.SetNextStateSeconds(5, 2);
    Run(s, 1001, 1119);
    EXPECT_EQ(m_log.size(), 1u);
    Run(s, 1120, 1120);
    EXPECT_EQ(m_log.back(), "5@1120");

    // No timer: only a cue moves it, and a state that sets nothing new repeats.
    s.SetNextStateTicks(3, -1);
    Run(s, 1121, 1500);
    EXPECT_EQ(m_log.size(), 2u);
    // Cue() runs the state at once, without a Doit(), so both entries carry the tick where the
    // last run ended, 1500.
    s.Cue();
    s.Cue();
    EXPECT_EQ(m_log, (std::vector<std::string>{"0@1003", "5@1120", "3@1500", "3@1500"}));
}

TEST_F(ScriptTest, ChildScriptHoldsTheParentUntilItGoes) {
    Tick(100);
    Steps parent(&m_log);
    parent.Init(nullptr);
    Run(parent, 100, 100);
    // Due at tick 105, while the child is in place.
    parent.SetNextStateTicks(1, 5);
    auto* child = new Steps(&m_log, &parent);
    parent.SetScript(child);
    EXPECT_EQ(child->GetClient(), &parent);
    // The parent's step goes to the child, which logs state 0 at 101 and is then silent for want
    // of a next state.
    Run(parent, 101, 110);
    // The parent's timer ran out at 105 but only the child ran.
    EXPECT_EQ(m_log, (std::vector<std::string>{"0@100", "0@101"}));

    child->SetNextState(7);
    // A cue is handed down as well: it runs the child's state 7, not the parent's state 1.
    parent.Cue();
    EXPECT_EQ(m_log.back(), "7@110");

    Tick(111);
    // With the child gone, the parent's overdue state 1 runs at 111 instead of 105.
    parent.SetScript(nullptr);
    Run(parent, 111, 111);
    EXPECT_EQ(m_log.back(), "1@111");
}

TEST_F(ScriptTest, DeletingAScriptCuesItsCallerOnlyWhileTheCallerLives) {
    Tick(50);
    Steps caller(&m_log);
    caller.Init(nullptr);
    Run(caller, 50, 50);
    caller.SetNextStateTicks(4, -1);
    Run(caller, 51, 60);
    ASSERT_EQ(m_log, std::vector<std::string>{"0@50"}) << "no timer: the caller waits";
    // Deleting the script only makes its caller due. State 4 is logged by the caller's next step,
    // at 61, and not at 60 when the script went, unlike a direct Cue().
    delete new Steps(&m_log, &caller);
    Run(caller, 61, 61);
    EXPECT_EQ(m_log, (std::vector<std::string>{"0@50", "4@61"}));

    // A caller deleted first unlinks its waiting script, so deleting that script touches nothing
    // (the sanitizer would report a write to the freed caller).
    auto* gone = new Steps(&m_log);
    auto* waiting = new Steps(&m_log, gone);
    delete gone;
    EXPECT_EQ(waiting->GetCaller(), nullptr);
    delete waiting;
    // Neither of the two deletions ran a state, so the log still has its two entries.
    EXPECT_EQ(m_log.size(), 2u);
}

TEST_F(ScriptTest, PropRunsItsScriptEachTick) {
    kivPlane* plane = MainPlane();
    Tick(10);
    auto* prop = new kivProp();
    prop->SetPlane(plane);
    prop->Init();
    auto* s = new Steps(&m_log);
    prop->SetScript(s);
    EXPECT_EQ(s->GetClient(), prop);
    // The plane steps its cast, the prop steps its script, and the script logs state 0.
    plane->Doit();
    EXPECT_EQ(m_log, std::vector<std::string>{"0@10"});
    prop->SetSuspended(true);
    // State 1 asks for no wait, yet the plane's step does not reach the script of a suspended
    // prop.
    s->SetNextStateTicks(1, 0);
    plane->Doit();
    EXPECT_EQ(m_log.size(), 1u);
}

class CountingTimer : public kivTimer {
public:
    void Refresh() override { ++m_nRefreshes; }
    // Counts the call, then passes it on, so that the base class still does its own work when the
    // time is up.
    void TimeUp() override {
        ++m_nTimeUps;
        kivTimer::TimeUp();
    }
    int m_nRefreshes = 0;
    int m_nTimeUps = 0;
};

TEST_F(ScriptTest, GameTickTimerCountsDownAndRoundsSecondsUp) {
    kivPlane* plane = MainPlane();
    auto* timer = new CountingTimer();
    timer->SetPlane(plane);
    timer->InitTimer(false);
    timer->CountDownFrom(2);
    timer->SetStopWhenDone(true);
    // Each plane step counts one tick, with no clock involved. From 120 ticks, 60 steps leave 60,
    // which is 1 second; 59 more leave one tick, still shown as 1; the last step gives 0 and calls
    // TimeUp() once.
    struct Step {
        int ticks;
        int seconds;
    } steps[] = {{0, 2}, {60, 1}, {59, 1}, {1, 0}};
    for (const Step& s : steps) {
        for (int i = 0; i < s.ticks; ++i) plane->Doit();
        EXPECT_EQ(timer->GetSeconds(), s.seconds) << timer->GetCount();
    }
    EXPECT_EQ(timer->m_nTimeUps, 1);
    EXPECT_TRUE(timer->IsStopped());

    // Counting up rounds the other way: 119 ticks are 1 full second.
    timer->SetCountUp();
    timer->SetTicks(119);
    EXPECT_EQ(timer->GetSeconds(), 1);
}

class TestSystemTimer : public kivSystemTimer {
public:
    void Refresh() override {}
};

class SystemTimerTest : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        m_plane = MainPlane();
        m_timer = new TestSystemTimer();
        m_timer->SetPlane(m_plane);
        m_timer->InitTimer(false);
        // A system timer stands still until the window has been active, so the tests here start
        // from an active one.
        g_bWindowHasBeenActive = true;
    }
    void TearDown() override {
        // The flag is global and would otherwise carry over into the next test.
        g_bWindowHasBeenActive = false;
        ScriptTest::TearDown();
    }
    // Puts the application clock on tick t.
    static void At(int64_t t) { dravo_test::Headless().m_clock.SetMilliseconds(uint64_t((t * 50 + 2) / 3)); }
    kivPlane* m_plane = nullptr;
    TestSystemTimer* m_timer = nullptr;
};

TEST_F(SystemTimerTest, StopAndStartPauseTheElapsedTime) {
    EXPECT_EQ(m_timer->GetElapsedTicks(), 0);
    At(1000);
    m_timer->Begin();
    At(1600);
    m_timer->Stop();
    // The 600 ticks between Stop() and Start() are left out: 1000 to 1600 gives 600, and 2200 to
    // 2260 adds 60.
    At(2200);
    m_timer->Start();
    EXPECT_EQ(m_timer->GetElapsedTicks(), 600);
    At(2260);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 660);
}

TEST_F(SystemTimerTest, CountDownStopsAtZero) {
    At(500);
    // 3 seconds are 180 ticks. Begun at 500, the timer reaches zero at 680; at 679 one tick is
    // left, which rounds up to 1 second.
    m_timer->Restart(3);
    m_timer->Begin();
    At(679);
    m_timer->Doit();
    EXPECT_FALSE(m_timer->IsStopped());
    EXPECT_EQ(m_timer->GetSeconds(), 1);
    At(680);
    m_timer->Doit();
    EXPECT_TRUE(m_timer->IsStopped());
    At(900);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 0);
    EXPECT_EQ(m_timer->GetSeconds(), 0);
}

TEST_F(SystemTimerTest, PausesUntilFirstActivationAndDuringModalPlanes) {
    g_bWindowHasBeenActive = false;
    At(100);
    m_timer->Begin();
    At(110);
    // The pause takes effect at this step and not at Begin(), so the ticks from 100 to 110 still
    // count.
    m_timer->Doit();
    EXPECT_FALSE(m_timer->IsTimerActive());
    At(200);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 10);
    g_bWindowHasBeenActive = true;
    // Resumes at 200 with 10 ticks on the timer, which makes 40 at 230.
    m_timer->Doit();
    EXPECT_TRUE(m_timer->IsTimerActive());
    At(230);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 40);

    auto* dialog = new kivPlane(true, m_plane, 10, 10);
    dialog->SetBackgroundColor(1, 2, 3);
    dialog->Show();
    // As above, a step has to see the modal plane before the timer pauses. The time stays at 40
    // until the step after SetRunsDuringModal(true), at tick 300.
    m_timer->Doit();
    At(300);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 40);
    m_timer->SetRunsDuringModal(true);
    m_timer->Doit();
    At(310);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 50);
}

TEST_F(SystemTimerTest, AModalQuestionsOwnLoopIsLeftOutOfTheTime) {
    // A question's loop runs no Doit: the clock neither runs on under it nor jumps after it.
    At(1000);
    // 40 seconds are 2400 ticks. For a countdown GetElapsedTicks() gives the ticks left: 2100
    // after 300.
    m_timer->Restart(40);
    m_timer->Begin();
    At(1300);
    m_timer->Doit();
    EXPECT_EQ(m_timer->GetElapsedTicks(), 2100);
    {
        NestedLoopScope question;
        At(1600);
        EXPECT_EQ(m_timer->GetElapsedTicks(), 2100);
        {
            // The end of an inner loop must not start the clock again while the outer one is still
            // running.
            NestedLoopScope inner;
            At(1700);
        }
        At(1900);
        EXPECT_EQ(m_timer->GetElapsedTicks(), 2100);
    }
    m_timer->Doit();
    EXPECT_EQ(m_timer->GetElapsedTicks(), 2100);
    At(1960);
    EXPECT_EQ(m_timer->GetElapsedTicks(), 2040);
    // A clock that runs during modal planes runs through questions too.
    m_timer->SetRunsDuringModal(true);
    // This clock keeps going inside the scope: from 1960 to 2020 the countdown loses 60 ticks.
    const int32_t before = m_timer->GetElapsedTicks();
    {
        NestedLoopScope question;
        At(2020);
    }
    EXPECT_EQ(m_timer->GetElapsedTicks(), before - 60);
}

}  // namespace kivscript_tests
