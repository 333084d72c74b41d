// The tutorial layer walked over lesson tables with a fake clock: topic buttons and progress,
// Next, Back and Stop, the delay, speak, prepare, wait and act rows, pointers, the inconsistent
// tables, and starting and quitting through the room.
#include "shell/tutorial.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kivlib/kivevent.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivscript.h"
#include "kivlib/kivtext.h"
#include "shell/labelfit.h"
#include "tests/shell/shellscene.h"

namespace tutorial_tests {

using dravo_test::Headless;
using shellscene::ShellSceneTest;

enum : int32_t {
    SHOW = TUTORIAL_ACTION_SHOW,
    DELAY = TUTORIAL_ACTION_DELAY,
    SPEAK = TUTORIAL_ACTION_SPEAK,
    PREPARE = TUTORIAL_ACTION_PREPARE,
    WAIT = TUTORIAL_ACTION_WAIT,
    ACT = TUTORIAL_ACTION_ACT,
};

using Rows = std::vector<int32_t>;

// Item, param, action, arg for each row; the ending row is added.
Rows Lesson(std::initializer_list<std::initializer_list<int32_t>> rows) {
    Rows table;
    for (const auto& row : rows) {
        table.insert(table.end(), row.begin(), row.end());
        table.push_back(0);
    }
    table.insert(table.end(), {0, 0, 0, 0, 0});
    return table;
}

// Enters the resume state when a delay is over and shows the tutorial's next row.
class LessonScript : public kivScript {
public:
    void HandleState() override;
};

class LessonRoom : public Room {
public:
    explicit LessonRoom(Rows table) : m_table(std::move(table)) { SetScript(new LessonScript); }
    const int32_t* GetTutorialTable() override { return m_bNoTable ? nullptr : m_table.data(); }
    const char* GetTutorialTopics(int topic) override { return topic == 10 ? "Dealing" : "Passing"; }
    void SetUpTutorialItem(int item, int param) override { m_setUp.push_back({item, param}); }
    void GetTutorialPointers(int item, int param, int nextParam, TutorialPointer* pointers) override {
        for (size_t i = 0; i < m_pointers.size() && i < kTutorialPointers; ++i) pointers[i] = m_pointers[i];
    }
    void StopAnimations() override { ++m_nStops; }
    void DoTutorialAction(int item, int nextParam) override { m_done.push_back({item, nextParam}); }
    void PrepareTutorialAction(int item, int nextParam) override { m_prepared.push_back({item, nextParam}); }
    Character* GetTutorialCharacter() override { return m_poGuide; }
    bool IsGameOver() override { return !m_bGameOn; }
    bool HasNoGame() override { return !m_bGameOn; }
    void NewGame(bool keepSettings) override { m_newGames.push_back(keepSettings); }
    bool ShowGettingStarted(bool force, bool afterTutorial) override {
        m_gettingStarted.push_back({force, afterTutorial});
        return true;
    }

    Tutorial& T() { return *GetTutorial(); }

    Rows m_table;
    bool m_bNoTable = false;
    bool m_bGameOn = false;
    Character* m_poGuide = nullptr;
    std::vector<TutorialPointer> m_pointers;
    std::vector<std::pair<int, int>> m_setUp, m_done, m_prepared;
    std::vector<bool> m_newGames;
    std::vector<std::pair<bool, bool>> m_gettingStarted;
    int m_nStops = 0;
};

void LessonScript::HandleState() {
    auto* room = dynamic_cast<LessonRoom*>(GetClient());
    if (room && m_nState == 1 && room->GetTutorial()) room->ShowTutorialItem();
}

uint32_t BorderOf(TutorialButton* button, int frame) {
    uint32_t colour = 0;
    return button->GetFrame(frame)->GetBorderColor(colour) ? colour : 0xFFFFFFFF;
}

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) {
    return r | g << 8 | b << 16;
}

class TutorialTest : public ShellSceneTest {
protected:
    void Steps(kivRoom& room, int n) {
        for (int i = 0; i < n; ++i) Step(room);
    }
};

TEST_F(TutorialTest, LessonIsWalkedTopicByTopicWithItsProgress) {
    LessonRoom room(
        Lesson({{10, 1, SHOW, 0}, {10, 2, SHOW, 0}, {10, 3, SHOW, 0}, {20, 4, SHOW, 0}, {20, 5, SHOW, 0}}));
    room.SetPicture(2500000);
    ASSERT_TRUE(room.StartTutorial());
    ASSERT_NE(room.GetTutorial(), nullptr);
    Tutorial& t = room.T();
    EXPECT_TRUE(room.IsTutorialRunning());
    EXPECT_EQ(room.GetPicture(), 2300700);
    EXPECT_EQ(t.CountTopics(), 2);
    EXPECT_EQ(t.GetTopicWidth(), 340);
    for (int i = 0; i < 2; ++i) {
        TutorialButton* b = t.GetTopicButton(i);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetRect(), Rect(4 + 340 * i, 575, 4 + 340 * i + 342, 596)) << i;
        EXPECT_STREQ(b->GetText(), i == 0 ? "Dealing" : "Passing");
        EXPECT_EQ(b->GetPriority(), 10225);
        EXPECT_EQ(b->GetFrame(4)->GetRect(), Rect(8 + 340 * i, 579, 8 + 340 * i + 334, 592));
    }
    EXPECT_EQ(t.GetTopicButton(2), nullptr);
    EXPECT_EQ(t.GetProgressBar()->GetRect(), Rect(5, 576, 5, 595));

    // Row by row: the row, the bar's width, the set-up call.
    struct Step {
        int row;
        int width;
        bool over;
    } steps[] = {{1, 113, false}, {2, 226, false}, {3, 340, false}, {4, 680, true}, {4, 680, true}};
    for (const Step& s : steps) {
        t.Next();
        EXPECT_EQ(t.GetCurrentRow(), s.row);
        EXPECT_EQ(t.GetProgressBar()->GetWidth(), s.width) << s.row;
        EXPECT_EQ(t.IsFlashing(TUTORIAL_QUIT), s.over) << s.row;
        EXPECT_EQ(room.m_setUp.back(), std::make_pair(s.row < 3 ? 10 : 20, s.row + 1));
    }
    EXPECT_EQ(t.GetCurrentItemId(), 20);
    EXPECT_EQ(t.GetItemForParam(2), 10);

    // Topic colours by where the topic lies: before green, current dark, after violet.
    t.GoToTopic(0);
    t.Next();
    EXPECT_EQ(BorderOf(t.GetTopicButton(0), 1), Rgb(45, 45, 70));
    EXPECT_EQ(t.GetTopicButton(0)->GetCurrentLabelFont(), 171);
    EXPECT_EQ(BorderOf(t.GetTopicButton(1), 1), Rgb(133, 96, 168));
    EXPECT_EQ(BorderOf(t.GetTopicButton(1), 0), 0xFFFFFFFFu);
    t.GetTopicButton(1)->Click();
    EXPECT_EQ(t.GetCurrentRow(), 3);
    EXPECT_EQ(BorderOf(t.GetTopicButton(0), 1), Rgb(0, 113, 53));
    EXPECT_EQ(t.GetTopicButton(0)->GetCurrentLabelFont(), 172);
    t.GetTopicButton(1)->SetState(BUTTON_PRESSED);
    EXPECT_EQ(BorderOf(t.GetTopicButton(1), 2), Rgb(255, 242, 0));
    uint32_t fill = 0;
    EXPECT_TRUE(t.GetTopicButton(1)->GetFrame(4)->GetFillColor(fill));
    EXPECT_EQ(fill, Rgb(255, 242, 0));

    // Quit: the room takes the game back and shows Getting Started after the tutorial.
    t.GetControlButton(TUTORIAL_QUIT)->Click();
    EXPECT_EQ(room.GetTutorial(), nullptr);
    EXPECT_FALSE(room.IsTutorialRunning());
    EXPECT_EQ(room.GetPicture(), 2500000);
    EXPECT_EQ(room.m_setUp.back(), std::make_pair(0, 0));
    EXPECT_EQ(room.m_newGames, std::vector<bool>{true});
    EXPECT_EQ(room.m_gettingStarted, (std::vector<std::pair<bool, bool>>{{true, true}}));
    EXPECT_EQ(CountAsserts("false"), 0);
}

TEST_F(TutorialTest, DelayRowResumesTheRoomScriptAndBackPassesOverRecentRows) {
    // Act, then a delay the room script waits out, then the next row.
    const Rows table = Lesson({{10, 1, SHOW, 0},
                               {10, 2, ACT, 0},
                               {10, 3, DELAY, 30},
                               {10, 4, SHOW, 0},
                               {20, 5, SHOW, 0},
                               {20, 6, SHOW, 0}});
    struct Case {
        uint64_t waitMs;
        int backTo;
    } cases[] = {{0, 0}, {5000, 1}};
    for (const Case& c : cases) {
        LessonRoom room(table);
        Step(room);
        ASSERT_TRUE(room.StartTutorial());
        Tutorial& t = room.T();
        t.Next();
        EXPECT_EQ(room.m_done, (std::vector<std::pair<int, int>>{{10, 3}}));
        EXPECT_EQ(t.GetCurrentRow(), 2);
        // The game is done with its move.
        room.ShowTutorialItem();
        EXPECT_EQ(t.GetCurrentRow(), 3);
        Steps(room, 29);
        EXPECT_EQ(room.m_setUp.back().second, 3);
        Steps(room, 1);
        EXPECT_EQ(room.m_setUp.back().second, 4);
        Headless().m_clock.Advance(c.waitMs);
        t.Back();
        // The row Back lands on is the one set up.
        EXPECT_EQ(room.m_setUp.back().second, c.backTo + 1) << c.waitMs;
    }
}

TEST_F(TutorialTest, PrepareWaitAndTheReadyFlag) {
    LessonRoom room(Lesson({{10, 1, PREPARE, 0}, {10, 2, WAIT, 0}, {10, 3, SHOW, 0}, {10, 4, SHOW, 0}}));
    ASSERT_TRUE(room.StartTutorial());
    Tutorial& t = room.T();
    EXPECT_EQ(room.m_prepared, (std::vector<std::pair<int, int>>{{10, 2}}));
    EXPECT_TRUE(t.IsFlashing(TUTORIAL_NEXT));
    // Next on a prepare row carries the action out and leaves the showing to the game.
    const size_t shown = room.m_setUp.size();
    t.GetControlButton(TUTORIAL_NEXT)->Click();
    EXPECT_FALSE(t.IsFlashing(TUTORIAL_NEXT));
    EXPECT_EQ(room.m_done, (std::vector<std::pair<int, int>>{{10, 2}}));
    EXPECT_EQ(t.GetCurrentRow(), 1);
    EXPECT_EQ(room.m_setUp.size(), shown);
    room.ShowTutorialItem();
    EXPECT_TRUE(t.IsFlashing(TUTORIAL_NEXT));
    EXPECT_EQ(t.GetCurrentRow(), 1);
    // The awaited move is over: the wait row moves on at once.
    t.SetReady(true);
    room.ShowTutorialItem();
    EXPECT_EQ(t.GetCurrentRow(), 2);
    EXPECT_FALSE(t.IsReady());
    // After a correct move the game moves the row on and restarts its script.
    room.GetTutorialState();
    EXPECT_EQ(t.GetCurrentRow(), 3);
    room.GetTutorialState();
    EXPECT_EQ(t.GetCurrentRow(), 4);
    room.GetTutorialState();
    EXPECT_EQ(t.GetCurrentRow(), 4);
    EXPECT_EQ(t.GetCurrentItemId(), -1);
    room.GetScript()->SetScript(new kivScript);
    room.AdvanceTutorial(true);
    EXPECT_EQ(room.GetScript()->GetScript(), nullptr);
    EXPECT_EQ(room.GetScript()->GetNextState(), 1);
}

TEST_F(TutorialTest, BusyRoomShowsTheSameRowAndStopHoldsTheAction) {
    LessonRoom room(Lesson({{10, 1, SHOW, 0}, {10, 2, SHOW, 0}, {10, 3, SHOW, 0}, {10, 4, SHOW, 0}}));
    room.m_pointers = {{300, 200, 1}};
    ASSERT_TRUE(room.StartTutorial());
    Tutorial& t = room.T();
    t.Next();
    ASSERT_EQ(t.GetCurrentRow(), 1);
    // An animation runs (the room script has a child): Next stops it and shows the row again.
    room.GetScript()->SetScript(new kivScript);
    const int stops = room.m_nStops;
    t.Next();
    EXPECT_EQ(t.GetCurrentRow(), 1);
    EXPECT_EQ(room.m_nStops, stops + 1);
    // Stop: one row back, shown without its action, Next flashing; Next then shows that row.
    room.m_pointers = {{10, 10, 2}};
    t.GetControlButton(TUTORIAL_STOP)->Click();
    EXPECT_TRUE(t.IsStopped());
    EXPECT_EQ(t.GetCurrentRow(), 0);
    EXPECT_EQ(room.m_setUp.back(), std::make_pair(10, 1));
    EXPECT_EQ(t.GetPointerProp(0)->GetView(), 3400020);
    EXPECT_TRUE(t.IsFlashing(TUTORIAL_NEXT));
    // A second Stop while stopped changes nothing.
    t.Stop(true);
    EXPECT_EQ(t.GetCurrentRow(), 0);
    room.GetScript()->SetScript(nullptr);
    t.Next();
    EXPECT_FALSE(t.IsStopped());
    EXPECT_EQ(t.GetCurrentRow(), 0);
    EXPECT_EQ(t.GetPointerProp(0)->GetView(), 3400021);
    // Stop while nothing is busy does nothing.
    t.Stop(true);
    EXPECT_FALSE(t.IsStopped());
}

TEST_F(TutorialTest, PointersAndTheGuidesLines) {
    LessonRoom room(Lesson({{10, 1, SPEAK, 7}, {10, 2, SHOW, 0}, {10, 3, SHOW, 0}}));
    int guide = 0;
    room.m_poGuide = reinterpret_cast<Character*>(&guide);
    room.m_pointers = {{300, 200, 1}, {120, 80, 3}, {50, 50, 7}, {400, 300, 2}};
    ASSERT_TRUE(room.StartTutorial());
    Tutorial& t = room.T();
    EXPECT_EQ(m_shell->m_lines, std::vector<int>{7});
    EXPECT_EQ(m_shell->m_cueValues, std::vector<int>{60});
    EXPECT_EQ(t.GetCurrentRow(), 1);
    struct Expect {
        int index;
        bool shown;
        int32_t view, x, y;
    } expects[] = {{0, true, 3400020, 250, 158},
                   {1, true, 3400022, 70, 38},
                   {2, false, 0, 0, 0},
                   {3, true, 3400021, 350, 258},
                   {4, false, 0, 0, 0}};
    for (const Expect& e : expects) {
        EXPECT_EQ(t.GetPointerPlane(e.index)->IsShown(), e.shown) << e.index;
        kivProp* prop = t.GetPointerProp(e.index);
        EXPECT_EQ(prop->IsVisible(), e.shown) << e.index;
        if (!e.shown) continue;
        EXPECT_EQ(prop->GetView(), e.view);
        EXPECT_EQ(prop->GetX(), e.x);
        EXPECT_EQ(prop->GetY(), e.y);
        EXPECT_NE(prop->GetCycle(), nullptr);
    }
    // Fewer pointers for the next row: the others go.
    room.m_pointers = {{10, 10, 2}};
    t.UpdatePointers();
    EXPECT_TRUE(t.GetPointerPlane(0)->IsShown());
    EXPECT_FALSE(t.GetPointerPlane(1)->IsShown());
    EXPECT_EQ(t.GetPointerProp(0)->GetView(), 3400021);
}

TEST_F(TutorialTest, InconsistentTablesAssertAndKeepTheRow) {
    struct Case {
        const char* name;
        Rows table;
        const char* expression;
        int row;
        int afterNext;
    } cases[] = {
        {"delay after delay",
         Lesson({{10, 1, DELAY, 5}, {10, 2, DELAY, 5}, {10, 3, SHOW, 0}, {10, 4, SHOW, 0}}),
         "m_table[m_itemIndex].action != TUTORIAL_ACTION_DELAY", 0, 2},
        {"act into another topic", Lesson({{10, 1, ACT, 0}, {20, 2, SHOW, 0}, {20, 3, SHOW, 0}}), "false", 0,
         1},
        {"prepare with the same param", Lesson({{10, 1, PREPARE, 0}, {10, 1, SHOW, 0}, {10, 3, SHOW, 0}}),
         "false", 0, 1},
        {"unknown action", Lesson({{10, 1, 9, 0}, {10, 2, SHOW, 0}, {10, 3, SHOW, 0}}), "false", 0, 1},
        {"speak without a guide", Lesson({{10, 1, SPEAK, 3}, {10, 2, SHOW, 0}, {10, 3, SHOW, 0}}), "false", 0,
         1},
        {"seven topics",
         Lesson({{1, 1, SHOW, 0},
                 {2, 2, SHOW, 0},
                 {3, 3, SHOW, 0},
                 {4, 4, SHOW, 0},
                 {5, 5, SHOW, 0},
                 {6, 6, SHOW, 0},
                 {7, 7, SHOW, 0}}),
         "false", 0, 1},
    };
    for (const Case& c : cases) {
        ResetDebugLogForTests();
        LessonRoom room(c.table);
        ASSERT_TRUE(room.StartTutorial()) << c.name;
        EXPECT_EQ(room.T().GetCurrentRow(), c.row) << c.name;
        EXPECT_EQ(CountAsserts(c.expression), 1) << c.name;
        // The buttons still move the lesson.
        room.T().Next();
        EXPECT_EQ(room.T().GetCurrentRow(), c.afterNext) << c.name;
    }
    {
        // One room at a time: a room takes every plane but the main one with it.
        LessonRoom seven(cases[5].table);
        ASSERT_TRUE(seven.StartTutorial());
        EXPECT_NE(seven.T().GetTopicButton(5), nullptr);
        EXPECT_EQ(seven.T().GetTopicWidth(), 680 / 7);
    }

    // No table at all: an empty lesson that is over at once.
    ResetDebugLogForTests();
    LessonRoom none(Rows{});
    none.m_bNoTable = true;
    ASSERT_TRUE(none.StartTutorial());
    EXPECT_EQ(CountAsserts("false"), 1);
    EXPECT_EQ(none.T().CountTopics(), 0);
    none.T().Next();
    none.T().Back();
    EXPECT_EQ(none.T().GetProgressBar()->GetWidth(), 680);
    EXPECT_EQ(none.T().GetCurrentItemId(), -1);
    none.EndTutorial();
    // The forwarding calls without a tutorial.
    ResetDebugLogForTests();
    none.ShowTutorialItem();
    none.GetTutorialState();
    none.AdvanceTutorial(true);
    EXPECT_EQ(none.GetTutorialItemValue(3), 0);
    EXPECT_EQ(CountAsserts("false"), 4);
}

TEST_F(TutorialTest, StartingAsksDuringAGameAndQuitKeysEndIt) {
    // Before any picture is asked for: a picture missing once stays missing.
    const bool pictures = UseBuiltPictures();
    LessonRoom room(Lesson({{10, 1, SHOW, 0}, {10, 2, SHOW, 0}, {10, 3, SHOW, 0}}));
    room.m_bGameOn = true;
    Headless().m_boxes.Clear();
    Headless().m_boxes.QueueAnswer(plat::IDNO);
    EXPECT_FALSE(room.StartTutorial());
    EXPECT_EQ(room.GetTutorial(), nullptr);
    EXPECT_FALSE(room.IsTutorialRunning());
    ASSERT_EQ(Headless().m_boxes.GetShown().size(), 1u);
    Headless().m_boxes.QueueAnswer(plat::IDYES);
    ASSERT_TRUE(room.StartTutorial());

    // Escape is Quit's key; the button that takes it goes with the tutorial.
    kivEvent key;
    key.m_nType = EVENT_KEY;
    key.m_nKey = 27;
    key.m_pPlane = m_main;
    room.HandleEvent(key);
    EXPECT_EQ(room.GetTutorial(), nullptr);
    EXPECT_EQ(room.m_newGames.size(), 1u);

    // With the real pictures, a click on the Quit button does the same.
    if (!pictures) return;
    room.m_bGameOn = false;
    ASSERT_TRUE(room.StartTutorial());
    TutorialButton* quit = room.T().GetControlButton(TUTORIAL_QUIT);
    ASSERT_NE(quit->GetSprite(), nullptr);
    const int32_t cx = (quit->GetRect().left + quit->GetRect().right) / 2;
    const int32_t cy = (quit->GetRect().top + quit->GetRect().bottom) / 2;
    for (int type : {EVENT_MOUSE_DOWN, EVENT_MOUSE_UP}) {
        kivEvent click;
        click.m_nType = type;
        click.m_nModifiers = MOD_LEFT_BUTTON;
        click.m_nX = cx;
        click.m_nY = cy;
        click.m_pPlane = m_main;
        room.HandleEvent(click);
    }
    EXPECT_EQ(room.GetTutorial(), nullptr);
    EXPECT_EQ(room.m_newGames.size(), 2u);
}

TEST_F(TutorialTest, RoomGoingTakesTheTutorialWithIt) {
    auto* room = new LessonRoom(Lesson({{10, 1, SHOW, 0}, {10, 2, SHOW, 0}}));
    ASSERT_TRUE(room->StartTutorial());
    const int planes = m_shell->GetPlanes().Size();
    EXPECT_EQ(planes, 1 + kTutorialPointers);
    delete room;
    EXPECT_EQ(m_shell->GetPlanes().Size(), 1);
    EXPECT_EQ(m_main->GetCast().Size(), 0);
}

// A tab too narrow for its label takes the pixels it lacks from the others' spare room, never
// below their own needs; without enough to spare the shares stay equal.
TEST(TutorialTabWidths, ALongLabelTakesFromTheOthersSpareRoom) {
    struct Case {
        std::vector<int32_t> widths, needs, shared;
    } cases[] = {
        {{136, 136, 136}, {100, 100, 100}, {136, 136, 136}},
        {{136, 136, 136, 136, 136}, {98, 46, 104, 122, 147}, {136, 125, 136, 136, 147}},
        {{100, 100}, {60, 130}, {70, 130}},
        {{100, 100}, {95, 110}, {100, 100}},
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<int32_t> widths = c.widths;
        ShareTutorialTabWidths(widths, c.needs);
        EXPECT_EQ(widths, c.shared);
    }
}

// The sizes are tried largest first, down to and including the smallest.
TEST_F(TutorialTest, LabelFittingTriesEverySizeDownToTheSmallest) {
    kivText label;
    constexpr int32_t sizes[] = {12, 11};
    struct Case {
        int fitsOnTry;  // 0: never
        int32_t size;
        int tries;
    } cases[] = {{1, 12, 1}, {2, 11, 2}, {0, 0, 2}};
    for (const Case& c : cases) {
        int tries = 0;
        EXPECT_EQ(FitLabelSize(label, 92, 0, sizes, [&] { return ++tries == c.fitsOnTry; }), c.size);
        EXPECT_EQ(tries, c.tries) << c.fitsOnTry;
    }
}

}  // namespace tutorial_tests
