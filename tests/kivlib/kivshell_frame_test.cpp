// The frame loop: steps per frame, the clock going back, idle waiting until work is due, the
// routine purge, room requests and quitting.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivfeature.h"
#include "kivlib/kivplane.h"
#include "kivlib/kivroom.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivshell.h"
#include "kivlib/platform/application.h"
#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/framebuffer.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/timeddrawing.h"
#include "kivlib/platform/timer.h"
#include "kivlib/platform/wakesources.h"
#include "kivlib/platform/window.h"
#include "tests/support/apptestfixture.h"

namespace kivshell_frame_tests {

using dravo_test::Headless;

class CountingRoom : public kivRoom {
public:
    explicit CountingRoom(int* steps) : m_pSteps(steps) {}
    void Doit() override { ++*m_pSteps; }

private:
    int* m_pSteps;
};

// A room whose every step draws a rectangle of the main plane, noting as much of it as asked
// for as drawing that asks for its own next step, or drawing it as timed work does; and another
// rectangle plainly.
class DrawingRoom : public kivRoom {
public:
    void Doit() override {
        if (!m_plain.IsEmpty()) KIVshell->GetMainPlane()->AddDirtyRect(m_plain);
        if (m_area.IsEmpty()) return;
        if (m_bScoped) {
            stepwake::TimedDrawingScope timed;
            KIVshell->GetMainPlane()->AddDirtyRect(m_area);
        } else {
            KIVshell->GetMainPlane()->AddDirtyRect(m_area);
        }
        if (m_nTimed) stepwake::NoteTimedDrawing(m_nTimed);
    }
    Rect m_area;
    Rect m_plain;
    uint32_t m_nTimed = 0;
    bool m_bScoped = false;
};

// A shell whose confirmed quit passes through a leaving room.
class LeavingRoomShell : public kivShell {
public:
    using kivShell::kivShell;
    int32_t GetLeavingRoom() const override { return 1100; }
};

class FrameTest : public dravo_test::AppSandboxTest {
protected:
    void SetUp() override {
        AppSandboxTest::SetUp();
        Headless().m_display.Reset();
        g_bWindowHasBeenActive = false;
        g_nLastRoutinePurge = 0;
        m_shell = new LeavingRoomShell(800, 600);
        m_shell->Init();
        // The plain window never activates; frames run steps once it has been active.
        g_bWindowHasBeenActive = true;
    }
    void TearDown() override {
        delete m_shell;
        g_bRunFullSpeed = false;
        g_bWindowHasBeenActive = false;
        Headless().m_display.Reset();
        AppSandboxTest::TearDown();
    }
    // Puts the clock on the first millisecond of tick t.
    static void SetTick(int64_t t) {
        Headless().m_clock.SetMilliseconds(static_cast<uint64_t>((t * 50 + 2) / 3));
    }
    // A frame at the tick with work due (as input or a timer would make it).
    int64_t StepsOfFrameAt(int64_t tick) {
        stepwake::RequestStepSoon();
        return IdleFrameAt(tick);
    }
    // A frame at the tick with nothing asking for a step.
    int64_t IdleFrameAt(int64_t tick) {
        SetTick(tick);
        int64_t before = m_shell->GetStepCount();
        m_shell->Doit();
        return m_shell->GetStepCount() - before;
    }

    kivShell* m_shell = nullptr;
};

TEST_F(FrameTest, StepsPerFrameFollowTheTickGap) {
    struct Case {
        int gap;
        int steps;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {60, 2}, {61, 1}, {500, 1}};
    for (const Case& c : cases) {
        StepsOfFrameAt(1000);
        EXPECT_EQ(StepsOfFrameAt(1000 + c.gap), c.steps) << "gap " << c.gap;
        EXPECT_EQ(m_shell->GetGameTime(), 1000 + c.gap) << "gap " << c.gap;
    }
}

TEST_F(FrameTest, ClockGoingBackRunsOneStep) {
    StepsOfFrameAt(1000);
    EXPECT_EQ(StepsOfFrameAt(5), 1);
    EXPECT_EQ(m_shell->GetGameTime(), 5);

    // Back to 0: both ticks become 0, so only "RunFullSpeed" runs a step.
    StepsOfFrameAt(1000);
    EXPECT_EQ(StepsOfFrameAt(0), 0);
    g_bRunFullSpeed = true;
    StepsOfFrameAt(1000);
    EXPECT_EQ(StepsOfFrameAt(0), 1);
}

TEST_F(FrameTest, UnchangedTickOnlyPumpsThenWaitsForTheNextTick) {
    StepsOfFrameAt(1000);
    int pumps = Headless().m_display.m_nPumps;
    uint64_t waited = Headless().m_display.m_nWaitedMs;
    EXPECT_EQ(StepsOfFrameAt(1000), 0);
    EXPECT_EQ(Headless().m_display.m_nPumps, pumps + 1);
    // The headless wait moves the fake clock: the frame slept exactly to the next tick.
    EXPECT_GT(Headless().m_display.m_nWaitedMs, waited);
    EXPECT_EQ(m_shell->GetTicks(), 1001);

    g_bRunFullSpeed = true;
    SetTick(2000);
    m_shell->Doit();
    waited = Headless().m_display.m_nWaitedMs;
    int64_t before = m_shell->GetStepCount();
    m_shell->Doit();
    EXPECT_EQ(m_shell->GetStepCount() - before, 1);
    EXPECT_EQ(Headless().m_display.m_nWaitedMs, waited);
}

// What was logged is in the file, unflushed by anyone else, once a frame waits: a reader outside
// the program sees each step's lines.
TEST_F(FrameTest, AFrameThatWaitsWritesTheLogFirst) {
    StepsOfFrameAt(1000);
    IdleFrameAt(1000);
    DebugLog("held until the wait\n");
    IdleFrameAt(1000);
    // Read as it is, without the flush a test's read makes.
    std::ifstream in(UserDir() + "DEBUGLOG.TXT", std::ios::binary);
    const std::string log(std::istreambuf_iterator<char>(in), {});
    EXPECT_NE(log.find("held until the wait\n"), std::string::npos);
}

// Steps once its timer has run out, and notes the game time it ran at.
class TimedScript : public kivScript {
public:
    explicit TimedScript(int32_t* ranAt) : m_pRanAt(ranAt) {}
    void HandleState() override {
        if (GetState() == 0)
            SetNextStateTicks(1, 40);
        else
            *m_pRanAt = GetEngineGameTime();
    }

private:
    int32_t* m_pRanAt;
};

// Counts its steps and, when asked, looks at something each step without asking for a step.
class PollingRoom : public kivRoom {
public:
    void Doit() override {
        ++m_nSteps;
        if (m_bPolls) stepwake::RequestPolling();
    }
    int m_nSteps = 0;
    bool m_bPolls = false;
};

TEST_F(FrameTest, IdleFramesSleepUntilWorkIsDueOrTheHeartbeatWhileSomethingPolls) {
    m_shell->SetIdleHeartbeatTicks(15);
    auto* room = new PollingRoom;
    // The first frames draw the window; drawing asks for the step after.
    StepsOfFrameAt(1000);
    StepsOfFrameAt(1001);
    // Nothing due and nothing polling: a new tick runs no step, and the loop sleeps to the
    // slow heartbeat a second after the last step, which steps once; then again a second on.
    EXPECT_EQ(IdleFrameAt(1002), 0);
    EXPECT_EQ(m_shell->GetTicks(), 1061);
    int64_t before = m_shell->GetStepCount();
    m_shell->Doit();
    EXPECT_EQ(m_shell->GetStepCount() - before, 1);
    for (int frame = 0; frame < 2; ++frame) m_shell->Doit();
    EXPECT_EQ(m_shell->GetStepCount() - before, 2);
    EXPECT_EQ(m_shell->GetTicks(), 1121);

    // A room that polls: the wait lasts to the heartbeat a quarter of a second after its step,
    // which then steps.
    room->m_bPolls = true;
    const int64_t polled = StepsOfFrameAt(1300);
    EXPECT_EQ(polled, 1);
    EXPECT_EQ(IdleFrameAt(1301), 0);
    EXPECT_EQ(m_shell->GetTicks(), 1315);
    before = m_shell->GetStepCount();
    m_shell->Doit();
    EXPECT_EQ(m_shell->GetStepCount() - before, 1);
    // It stops polling: the quarter-second heartbeat stops with it.
    room->m_bPolls = false;
    StepsOfFrameAt(1400);
    const int steps = room->m_nSteps;
    m_shell->Doit();
    EXPECT_EQ(room->m_nSteps, steps);
    EXPECT_EQ(m_shell->GetTicks(), 1460);

    // A script's timer: the loop sleeps to its tick and steps there, not every tick between.
    int32_t ranAt = 0;
    const int32_t start = m_shell->GetTicks() + 100;
    SetTick(start);
    m_shell->SetScript(new TimedScript(&ranAt));
    before = m_shell->GetStepCount();
    for (int frame = 0; frame < 100 && ranAt == 0; ++frame) m_shell->Doit();
    EXPECT_EQ(ranAt, start + 40);
    EXPECT_LE(m_shell->GetStepCount() - before, 3);

    // Input ends a long sleep at once and steps at the next tick.
    for (int frame = 0; frame < 3; ++frame) m_shell->Doit();
    plat::WindowMessage move;
    move.kind = plat::WindowMessage::MouseMove;
    Headless().m_display.QueueMessage(move);
    const uint64_t waitedBefore = Headless().m_display.m_nWaitedMs;
    m_shell->Doit();
    EXPECT_LE(Headless().m_display.m_nWaitedMs - waitedBefore, 17u);
    before = m_shell->GetStepCount();
    m_shell->Doit();
    m_shell->Doit();
    EXPECT_EQ(m_shell->GetStepCount() - before, 1);
}

// Flips every 500 ms of the application clock, as a flash on the wall clock does, asking for the
// step of its next flip.
class ClockTimedRoom : public kivRoom {
public:
    void Doit() override {
        const uint32_t now = static_cast<uint32_t>(GetAppPlatform()->GetClock().Milliseconds());
        ++m_nSteps;
        if (m_flips.empty() || now - m_nLast >= 500) {
            m_nLast = now;
            m_flips.push_back(now);
        }
        stepwake::RequestStepAtClockMs(m_nLast + 500);
    }
    uint32_t m_nLast = 0;
    int m_nSteps = 0;
    std::vector<uint32_t> m_flips;
};

// Work timed by the clock wakes the loop at the first tick that finds its time come: one step
// each, whatever millisecond of its tick it started at.
TEST_F(FrameTest, ClockTimedWorkStepsOnceOnTheFirstWakeAtItsTime) {
    auto* room = new ClockTimedRoom;
    StepsOfFrameAt(1000);
    StepsOfFrameAt(1001);
    for (uint64_t into : {0u, 1u, 9u, 16u}) {
        // A step that starts `into` milliseconds after its tick began.
        Headless().m_clock.SetMilliseconds(Headless().m_clock.Milliseconds() + 1000);
        SetTick(m_shell->GetTicks() + 1);
        Headless().m_clock.Advance(into);
        stepwake::RequestStepSoon();
        room->m_flips.clear();
        m_shell->Doit();
        ASSERT_EQ(room->m_flips.size(), 1u) << into;
        const int steps = room->m_nSteps;
        for (int frame = 0; frame < 40 && room->m_flips.size() < 4; ++frame) m_shell->Doit();
        ASSERT_EQ(room->m_flips.size(), 4u) << into;
        EXPECT_EQ(room->m_nSteps - steps, 3) << into << " ms into its tick: a wake that found nothing due";
        for (size_t i = 1; i < room->m_flips.size(); ++i) {
            EXPECT_GE(room->m_flips[i] - room->m_flips[i - 1], 500u) << into;
            EXPECT_LT(room->m_flips[i] - room->m_flips[i - 1], 517u) << into;
        }
    }
}

// A step that drew asks for the next one, unless all it drew was noted as drawing that asks for
// its own next step.
TEST_F(FrameTest, DrawingAsksForTheNextStepUnlessItTimesItself) {
    auto* room = new DrawingRoom;
    m_shell->GetMainPlane()->GetWindow()->Show();
    StepsOfFrameAt(1000);
    StepsOfFrameAt(1001);
    const struct {
        const char* what;
        Rect area;
        uint32_t timed;
        bool scoped;
        Rect plain;
        bool next;
    } cases[] = {
        {"nothing drawn", Rect(), 0, false, Rect(), false},
        {"drawing on no timer", Rect(10, 10, 20, 20), 0, false, Rect(), true},
        {"drawing on its timer", Rect(10, 10, 20, 20), 100, false, Rect(), false},
        {"more drawn than timed", Rect(10, 10, 20, 20), 99, false, Rect(), true},
        {"timed drawing cut by the window", Rect(790, 10, 810, 20), 100, false, Rect(), false},
        {"drawing as timed work", Rect(10, 10, 20, 20), 0, true, Rect(), false},
        {"timed work's drawing cut by the window", Rect(790, 10, 810, 20), 0, true, Rect(), false},
        {"timed work's drawing merged with plain drawing", Rect(10, 10, 20, 20), 0, true,
         Rect(12, 12, 22, 22), true},
        {"timed work's drawing beside plain drawing", Rect(10, 10, 20, 20), 0, true, Rect(400, 400, 410, 410),
         true},
    };
    int64_t tick = 1010;
    for (const auto& c : cases) {
        room->m_area = c.area;
        room->m_nTimed = c.timed;
        room->m_bScoped = c.scoped;
        room->m_plain = c.plain;
        ASSERT_GE(StepsOfFrameAt(tick), 1) << c.what;
        room->m_area = room->m_plain = Rect();
        EXPECT_EQ(IdleFrameAt(tick + 1), c.next ? 1 : 0) << c.what;
        // Past the longest sleep of the idle frame.
        tick += 100;
    }
}

TEST_F(FrameTest, NoStepsBeforeTheWindowHasBeenActive) {
    g_bWindowHasBeenActive = false;
    StepsOfFrameAt(1000);
    int waits = Headless().m_display.m_nWaits;
    int pumps = Headless().m_display.m_nPumps;
    SetTick(1010);
    uint64_t before = Headless().m_clock.Milliseconds();
    EXPECT_EQ(StepsOfFrameAt(1010), 0);
    // Only the pump, then the 15 ms nap of the inactive program.
    EXPECT_EQ(Headless().m_display.m_nPumps, pumps + 1);
    EXPECT_EQ(Headless().m_display.m_nWaits, waits);
    EXPECT_EQ(Headless().m_clock.Milliseconds(), before + 15);
    // Once active, the tick gap runs its steps.
    g_bWindowHasBeenActive = true;
    EXPECT_EQ(StepsOfFrameAt(1012), 2);
}

TEST_F(FrameTest, FirstFramePurgesThenEveryNineHundredSeconds) {
    Headless().m_clock.SetCalendarBase(1000000000);
    StepsOfFrameAt(1000);
    EXPECT_EQ(CountInLog("Doing routine resource purge."), 1);
    // Exactly 900 seconds later: no purge yet.
    SetTick(1000 + 900 * 60);
    m_shell->Doit();
    EXPECT_EQ(CountInLog("Doing routine resource purge."), 1);
    SetTick(1000 + 901 * 60);
    m_shell->Doit();
    EXPECT_EQ(CountInLog("Doing routine resource purge."), 2);
}

TEST_F(FrameTest, RoomRunsOnceAStepAndGoesWithARoomChange) {
    int steps = 0;
    new CountingRoom(&steps);
    StepsOfFrameAt(1000);
    StepsOfFrameAt(1002);
    EXPECT_EQ(steps, 3);  // one step for the first frame's long gap, then two
    m_shell->SetNewRoom(7);
    StepsOfFrameAt(1003);
    EXPECT_EQ(KIVroom, nullptr);
    EXPECT_EQ(m_shell->GetCurrentRoomNum(), 7);
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
}

TEST_F(FrameTest, QuitAsksAndGoesToTheLeavingRoom) {
    auto& boxes = Headless().m_boxes;
    boxes.Clear();
    boxes.QueueAnswer(plat::IDNO);
    EXPECT_FALSE(m_shell->Quit(false));
    EXPECT_FALSE(m_shell->IsQuitting());
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
    ASSERT_EQ(boxes.GetShown().size(), 1u);
    EXPECT_EQ(boxes.GetShown()[0].style & 0xF, plat::MB_YESNO);

    boxes.QueueAnswer(plat::IDYES);
    EXPECT_TRUE(m_shell->Quit(false));
    EXPECT_FALSE(m_shell->IsQuitting());
    EXPECT_EQ(m_shell->GetNewRoomNum(), 1100);
    EXPECT_TRUE(m_shell->IsShuttingDown());

    m_shell->SetCurrentRoomNum(1100);
    boxes.QueueAnswer(plat::IDYES);
    EXPECT_TRUE(m_shell->Quit(false));
    EXPECT_TRUE(m_shell->IsQuitting());
}

TEST_F(FrameTest, ConfirmedQuitWithoutALeavingRoomEndsTheRun) {
    delete m_shell;
    m_shell = new kivShell(800, 600);
    m_shell->Init();
    Headless().m_boxes.Clear();
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    EXPECT_TRUE(m_shell->Quit(false));
    EXPECT_TRUE(m_shell->IsQuitting());
    EXPECT_EQ(m_shell->GetNewRoomNum(), -1);
}

TEST_F(FrameTest, ForcedQuitAsksNothing) {
    Headless().m_boxes.Clear();
    EXPECT_TRUE(m_shell->Quit(true));
    EXPECT_TRUE(m_shell->IsQuitting());
    EXPECT_TRUE(Headless().m_boxes.GetShown().empty());
}

class EventRoom : public kivRoom {
public:
    void HandleEvent(kivEvent& event) override { m_types.push_back(event.m_nType); }
    std::vector<int> m_types;
};

TEST_F(FrameTest, KeyOrPressDuringTheDemonstrationOnlyStopsIt) {
    auto* room = new EventRoom;
    m_shell->SetDemoRunning(true);
    m_shell->SetDemoInterrupted(false);
    kivEvent move;
    move.m_nType = EVENT_MOUSE_MOVE;
    m_shell->HandleEvent(move);  // a move goes on to the room
    kivEvent key;
    key.m_nType = EVENT_KEY_DOWN;
    m_shell->HandleEvent(key);
    EXPECT_TRUE(key.m_bClaimed);
    EXPECT_TRUE(m_shell->IsDemoInterrupted());
    kivEvent next;
    next.m_nType = EVENT_KEY_DOWN;
    m_shell->HandleEvent(next);
    EXPECT_EQ(room->m_types, (std::vector<int>{EVENT_MOUSE_MOVE, EVENT_KEY_DOWN}));
    // While it runs, quitting only interrupts it.
    m_shell->SetDemoInterrupted(false);
    EXPECT_TRUE(m_shell->Quit(true));
    EXPECT_FALSE(m_shell->IsQuitting());
    EXPECT_TRUE(m_shell->IsDemoInterrupted());
}

class KeyFeature : public kivFeature {
public:
    void HandleEvent(kivEvent& event) override { m_types.push_back(event.m_nType); }
    std::vector<int> m_types;
};

TEST_F(FrameTest, KeysGoToTheKeyFocusFeatureAndNoFurther) {
    auto* room = new EventRoom;
    auto* focus = new KeyFeature;
    m_shell->SetKeyFocus(focus);
    auto send = [&](int type) {
        kivEvent event;
        event.m_nType = type;
        m_shell->HandleEvent(event);
    };
    for (int type : {EVENT_KEY_DOWN, EVENT_KEY, EVENT_KEY_UP, EVENT_MOUSE_DOWN, EVENT_MOUSE_UP,
                     EVENT_MOUSE_MOVE, EVENT_WHEEL})
        send(type);
    EXPECT_EQ(focus->m_types, (std::vector<int>{EVENT_KEY_DOWN, EVENT_KEY, EVENT_KEY_UP}));
    EXPECT_EQ(room->m_types,
              (std::vector<int>{EVENT_MOUSE_DOWN, EVENT_MOUSE_UP, EVENT_MOUSE_MOVE, EVENT_WHEEL}));

    // A key during the demonstration still only stops it.
    m_shell->SetDemoRunning(true);
    m_shell->SetDemoInterrupted(false);
    send(EVENT_KEY);
    EXPECT_TRUE(m_shell->IsDemoInterrupted());
    EXPECT_EQ(focus->m_types.size(), 3u);
    m_shell->SetDemoRunning(false);

    // A feature that goes away takes the focus with it; keys reach the room again.
    delete focus;
    EXPECT_EQ(m_shell->GetKeyFocus(), nullptr);
    send(EVENT_KEY_UP);
    EXPECT_EQ(room->m_types.back(), EVENT_KEY_UP);
}

// Notes each state it runs and moves on every tick; notes its deletion.
class TickScript : public kivScript {
public:
    TickScript(std::vector<std::string>* log, const char* name) : m_pLog(log), m_name(name) {}
    ~TickScript() override { m_pLog->push_back(m_name + " deleted"); }
    void HandleState() override {
        m_pLog->push_back(m_name + " " + std::to_string(GetState()));
        SetNextStateTicks(GetState() + 1, 1);
    }

private:
    std::vector<std::string>* m_pLog;
    std::string m_name;
};

class LoggingRoom : public kivRoom {
public:
    explicit LoggingRoom(std::vector<std::string>* log) : m_pLog(log) {}
    void Doit() override { m_pLog->push_back("room"); }

private:
    std::vector<std::string>* m_pLog;
};

TEST_F(FrameTest, ShellScriptAdvancesOnceAStepBeforeTheRoom) {
    std::vector<std::string> log;
    StepsOfFrameAt(1000);
    auto* script = new TickScript(&log, "script");
    m_shell->SetScript(script);
    EXPECT_EQ(script->GetClient(), m_shell);
    new LoggingRoom(&log);
    StepsOfFrameAt(1001);
    StepsOfFrameAt(1003);  // two steps
    StepsOfFrameAt(1003);  // no step
    EXPECT_EQ(log, (std::vector<std::string>{"script 0", "room", "script 1", "room", "script 2", "room"}));
    m_shell->SetScript(nullptr);  // before the log goes
}

TEST_F(FrameTest, ShellOwnsItsScript) {
    std::vector<std::string> log;
    StepsOfFrameAt(1000);
    auto* first = new TickScript(&log, "first");
    m_shell->SetScript(first);
    m_shell->SetScript(first);  // setting it again keeps it
    EXPECT_TRUE(log.empty());
    auto* second = new TickScript(&log, "second");
    m_shell->SetScript(second);
    EXPECT_EQ(log, (std::vector<std::string>{"first deleted"}));
    EXPECT_EQ(m_shell->GetScript(), second);
    EXPECT_EQ(second->GetClient(), m_shell);
    m_shell->SetScript(nullptr);
    EXPECT_EQ(log.back(), "second deleted");

    m_shell->SetScript(new TickScript(&log, "third"));
    delete m_shell;
    m_shell = nullptr;
    EXPECT_EQ(log.back(), "third deleted");
}

}  // namespace kivshell_frame_tests
