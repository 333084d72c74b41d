// Buttons, dialog boxes and the plane's control builders, driven headless with scripted events
// and a game clock the test sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivdialogbox.h"
#include "kivlib/kivrect.h"
#include "kivlib/kivsetup.h"
#include "kivlib/kivtext.h"
#include "tests/kivlib/scene/scenefixture.h"

namespace scene_kivcontrols_tests {

using scenefix::Event;
using scenefix::SolidSprite;

// Drives buttons, a plane's control builders and dialog boxes with scripted events and compares
// the results with fixed expectations. The fixture puts a CountingPlane on a main plane; Send
// feeds it events and Frames advances the clock and steps it. What a button does comes back along
// two paths: codes collected by the shell, and clicks collected by the plane with their game time.
// Tables of steps build on each other, so their expected counts are running totals.
constexpr int kButtonView = 600;  // 40 x 20, four state cels

// Keeps the codes in order of arrival. In the state machine test a press adds 1, a release off the
// button 0 and a release on it 3.
class ButtonShell : public scenefix::TestShell {
public:
    void OnButtonEvent(kivButton* button, int code) override { m_codes.push_back(code); }
    std::vector<int> m_codes;
};

// Counts the clicks its buttons report, with the game time of each.
class CountingPlane : public kivPlane {
public:
    CountingPlane(kivPlane* parent, kivShell* shell) : kivPlane(false, parent, 200, 150), m_shell(shell) {}
    void OnButtonClicked(int32_t id) override { m_clicks.push_back(m_shell->GetGameTime()); }
    void OnButtonRightClicked(int32_t id) override { ++m_rightClicks; }
    kivShell* m_shell;
    std::vector<int32_t> m_clicks;
    int m_rightClicks = 0;
};

class ControlsTest : public testing::Test {
protected:
    // The order matters: AddSprite needs m_resources, and CountingPlane is handed both the main
    // plane and the shell.
    void SetUp() override {
        m_app = new VApplication(dravo_test::Headless());
        m_resources = new ResourceManager("controls");
        m_app->m_poResourceManager = m_resources;
        m_shell = new ButtonShell();
        m_shell->SetGameTime(m_time);
        AddSprite(kButtonView, SolidSprite({4}, 40, 20));
        m_main = new kivPlane(false, nullptr, 200, 150);
        m_main->SetBackgroundColor(0, 0, 0);
        m_main->Show();
        m_shell->SetMainPlane(m_main);
        m_plane = new CountingPlane(m_main, m_shell);
        m_plane->SetDragBarHeight(0);
        m_plane->Show();
    }
    void TearDown() override {
        // This is a reference to the shell's live list, so the loop ends only because a deleted
        // plane drops out of it. The shell has to outlive the loop for the same reason.
        kivList& planes = m_shell->GetPlanes();
        while (planes.Size() > 0) delete planes.At(planes.Size() - 1);
        delete m_shell;
        delete m_app;
    }
    void AddSprite(int number, const spritefix::Bytes& data) {
        m_resources->AddResource(new TSprite(kResTEX, number, data.data(), int(data.size()), m_resources));
    }
    // The event is local and gone on return, so a test that checks m_bClaimed must build its own
    // event and call HandleEvent itself.
    void Send(int type, int x, int y, int mods = 0) {
        kivEvent event = Event(type, x, y, mods);
        m_plane->HandleEvent(event);
    }
    // One frame per tick: the game time moves on and the plane steps its props.
    void Frames(int n) {
        // The clock moves before the step: from tick 100, Frames(60) steps the plane at 101 to
        // 160.
        for (int i = 0; i < n; ++i) {
            m_shell->SetGameTime(++m_time);
            m_plane->Doit();
        }
    }
    kivButton* AddButton(int id, int x, int y, int priority = 5) {
        return m_plane->AddButton(nullptr, id, kButtonView, x, y, priority, nullptr, -1, -1, -1, -1, 0);
    }

    VApplication* m_app = nullptr;
    ResourceManager* m_resources = nullptr;
    ButtonShell* m_shell = nullptr;
    kivPlane* m_main = nullptr;
    CountingPlane* m_plane = nullptr;
    // Equals the shell's game time, as SetUp and Frames set both together. A test that set the
    // shell's clock directly would break this.
    int32_t m_time = 100;
};

// The 40 x 20 button at (10,10) holds (20,15) but not (100,100). Each row starts from the state
// the row before left. Leaving and re-entering with the button held changes the state without a
// code; only the release decides between 0 and 3, and only 3 comes with a click.
TEST_F(ControlsTest, ButtonStateMachineAndShellCodes) {
    kivButton* button = AddButton(1, 10, 10);
    struct Step {
        int type, x, y;
        int state;
        std::vector<int> codes;
        size_t clicks;
    } steps[] = {
        {EVENT_MOUSE_MOVE, 20, 15, BUTTON_HIGHLIGHTED, {}, 0},
        {EVENT_MOUSE_DOWN, 20, 15, BUTTON_PRESSED, {1}, 0},
        {EVENT_MOUSE_MOVE, 100, 100, BUTTON_NORMAL, {1}, 0},   // dragged off
        {EVENT_MOUSE_UP, 100, 100, BUTTON_NORMAL, {1, 0}, 0},  // released elsewhere: no click
        {EVENT_MOUSE_DOWN, 20, 15, BUTTON_PRESSED, {1, 0, 1}, 0},
        {EVENT_MOUSE_MOVE, 100, 100, BUTTON_NORMAL, {1, 0, 1}, 0},
        {EVENT_MOUSE_MOVE, 21, 16, BUTTON_PRESSED, {1, 0, 1}, 0},  // back on it
        {EVENT_MOUSE_UP, 21, 16, BUTTON_HIGHLIGHTED, {1, 0, 1, 3}, 1},
        {EVENT_MOUSE_MOVE, 100, 100, BUTTON_NORMAL, {1, 0, 1, 3}, 1},
    };
    for (const Step& s : steps) {
        Send(s.type, s.x, s.y, s.type == EVENT_MOUSE_MOVE ? 0 : MOD_LEFT_BUTTON);
        EXPECT_EQ(button->GetState(), s.state) << s.type << " at " << s.x << "," << s.y;
        EXPECT_EQ(m_shell->m_codes, s.codes);
        EXPECT_EQ(m_plane->m_clicks.size(), s.clicks);
    }

    // A refused double click stays unclaimed for the features behind.
    button->SetAcceptsDoubleClicks(false);
    kivEvent twice = Event(EVENT_MOUSE_DOWN, 20, 15, MOD_LEFT_BUTTON | MOD_DOUBLE_CLICK);
    m_plane->HandleEvent(twice);
    EXPECT_FALSE(twice.m_bClaimed);

    button->Disable();
    EXPECT_EQ(button->GetState(), BUTTON_DISABLED);
    Send(EVENT_MOUSE_DOWN, 20, 15, MOD_LEFT_BUTTON);
    EXPECT_EQ(button->GetState(), BUTTON_DISABLED);
    // Enabled under a pointer that has not moved since: highlighted at once.
    Send(EVENT_MOUSE_MOVE, 22, 12);
    button->Enable();
    EXPECT_EQ(button->GetState(), BUTTON_HIGHLIGHTED);
    // The pointer is still over the button, yet hiding it drops the highlight.
    button->Hide();
    EXPECT_EQ(button->GetState(), BUTTON_NORMAL);
}

// The buttons span x 10 to 50 and 30 to 70, so x 35 lies on both, and the higher priority, 6,
// wins.
TEST_F(ControlsTest, OnlyTheFrontButtonLightsUp) {
    kivButton* back = AddButton(1, 10, 10, 5);
    kivButton* front = AddButton(2, 30, 10, 6);
    Send(EVENT_MOUSE_MOVE, 35, 15);
    EXPECT_EQ(front->GetState(), BUTTON_HIGHLIGHTED);
    EXPECT_EQ(back->GetState(), BUTTON_NORMAL);
}

// The first two hot keys ignore case: 'Q' answers to 'q', and 'w' to 'W'. Each gives a click
// without the button leaving its normal state. The counts in the table add up from row to row.
TEST_F(ControlsTest, HotKeys) {
    kivButton* button = AddButton(1, 10, 10);
    button->SetHotKey('Q');
    button->SetAltHotKey('w');
    button->SetThirdHotKey('E');
    struct Case {
        int key;
        size_t clicks;
        int rightClicks;
    } cases[] = {{'q', 1, 0}, {'Q', 2, 0}, {'W', 3, 0}, {'e', 3, 0}, {'E', 3, 0}, {'x', 3, 0}};
    for (const Case& c : cases) {
        kivEvent key = Event(EVENT_KEY, 0, 0);
        key.m_nKey = c.key;
        m_plane->HandleEvent(key);
        EXPECT_EQ(m_plane->m_clicks.size(), c.clicks) << char(c.key);
        EXPECT_EQ(m_plane->m_rightClicks, c.rightClicks) << char(c.key);
        EXPECT_EQ(button->GetState(), BUTTON_NORMAL);
    }
    // A third hot key given in lower case answers with a right click.
    button->SetThirdHotKey('e');
    kivEvent key = Event(EVENT_KEY, 0, 0);
    key.m_nKey = 'e';
    m_plane->HandleEvent(key);
    EXPECT_EQ(m_plane->m_rightClicks, 1);
    EXPECT_TRUE(key.m_bClaimed);
}

TEST_F(ControlsTest, AutoRepeatClicksAfterTheFirstWaitThenEveryCycle) {
    kivButton* button = AddButton(1, 10, 10);
    button->SetAutoRepeat(20, 10);
    Send(EVENT_MOUSE_DOWN, 20, 15, MOD_LEFT_BUTTON);
    const int32_t pressed = m_time;
    // One second is 60 ticks.
    Frames(60);
    std::vector<int32_t> after;
    // Offsets count from the first frame after the press. Pressed at tick 100, offset 0 is tick
    // 101, so the expected 20 and 50 are ticks 121 and 151.
    for (int32_t t : m_plane->m_clicks) after.push_back(t - (pressed + 1));
    // The press itself adds no click. The second repeat comes 30 ticks after the first, the sum of
    // both settings; a third would be due at 80, past the 60 frames run.
    EXPECT_EQ(after, (std::vector<int32_t>{20, 50}));
    Send(EVENT_MOUSE_UP, 20, 15, MOD_LEFT_BUTTON);
    // Two repeats plus the ordinary click of a release on the button.
    EXPECT_EQ(m_plane->m_clicks.size(), 3u);
    // Released: no more repeats.
    Frames(60);
    EXPECT_EQ(m_plane->m_clicks.size(), 3u);

    // Dragged off: the repeat stops and does not resume on the way back.
    Send(EVENT_MOUSE_DOWN, 20, 15, MOD_LEFT_BUTTON);
    // Five frames stay well below the first wait of 20, so no repeat has fired when the pointer
    // leaves.
    Frames(5);
    Send(EVENT_MOUSE_MOVE, 100, 100);
    Send(EVENT_MOUSE_MOVE, 20, 15);
    Frames(60);
    EXPECT_EQ(m_plane->m_clicks.size(), 3u);
    EXPECT_EQ(button->GetState(), BUTTON_PRESSED);
}

TEST_F(ControlsTest, BuildersFileLookUpAndDelete) {
    kivView* view = m_plane->AddView(nullptr, 7, kButtonView, 0, 0, 1, 2, 255, false);
    kivProp* prop = m_plane->AddPropView(nullptr, 8, kButtonView, 0, 0, 1, nullptr, nullptr, 0, 255, false);
    kivActor* actor =
        m_plane->AddActor(nullptr, 9, kButtonView, 0, 0, 1, nullptr, nullptr, nullptr, 0, 255, false);
    kivButton* button = AddButton(7, 50, 50);
    kivText* text = m_plane->AddText(nullptr, 7, "Hello", 0, 60, 12, 5, 5, 2, ALIGN_LEFT, -1);
    kivRect* rect = m_plane->AddRect(nullptr, 10, 20, 10, 0, 0, 1, 255, 0, 0, 0, 0, 0);
    // A second view with id 8 behind the prop: the first member with the id decides.
    kivView* shadowed = m_plane->AddView(nullptr, 8, kButtonView, 0, 0, 1, 0, 255, false);
    EXPECT_EQ(view->GetCel(), 2);
    EXPECT_EQ(view->GetPlane(), m_plane);
    EXPECT_FALSE(view->IsHidden());

    // Views, props and actors share one id space, and the narrower look-ups also check the type:
    // GetProp(7) meets a plain view and GetActor(8) a prop, so both give null. Buttons, texts and
    // rectangles have lists of their own, which is why id 7 can be used three times.
    struct Case {
        const char* what;
        kivObject* found;
        kivObject* expected;
    } cases[] = {
        {"view of a view", m_plane->GetView(7), view},
        {"prop of a plain view", m_plane->GetProp(7), nullptr},
        {"view of a prop", m_plane->GetView(8), prop},
        {"prop of a prop", m_plane->GetProp(8), prop},
        {"actor of a prop", m_plane->GetActor(8), nullptr},
        {"actor", m_plane->GetActor(9), actor},
        {"button", m_plane->GetButton(7), button},
        {"text", m_plane->GetText(7), text},
        {"rect", m_plane->GetRect(10), rect},
        {"text is not a rect in the rect list", m_plane->GetRect(7), nullptr},
        {"missing id", m_plane->GetButton(99), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found, c.expected) << c.what;
    // A label in font 0 is a label; -1 makes none.
    EXPECT_NE(m_plane->AddButton(nullptr, 11, kButtonView, 0, 0, 1, "OK", 0, -1, -1, -1, 0)->GetLabel(),
              nullptr);
    EXPECT_EQ(button->GetLabel(), nullptr);

    m_plane->SetTextString(7, "Bye");
    EXPECT_STREQ(text->GetText(), "Bye");
    m_plane->SetTextString(99, "nobody");

    // Id 7 goes from the views, buttons and texts alike.
    m_plane->DeleteButton(nullptr, -1);
    // A null pointer with id -1 matches nothing, so the button is still filed.
    EXPECT_EQ(m_plane->GetButton(7), button);
    // With a null pointer the id alone selects, in every list that has it. The pointers view,
    // button and text must not be used after this.
    m_plane->DeleteControl(nullptr, 7);
    EXPECT_EQ(m_plane->GetView(7), nullptr);
    EXPECT_EQ(m_plane->GetButton(7), nullptr);
    EXPECT_EQ(m_plane->GetText(7), nullptr);
    // Forgotten controls leave the lists and stay alive.
    m_plane->ForgetControl(rect, -1);
    EXPECT_EQ(m_plane->GetRect(10), nullptr);
    // Forgetting only ends the look-up by id. The plane still has the rectangle as a feature, and
    // the test deletes it by hand.
    EXPECT_TRUE(m_plane->HasFeature(rect));
    delete rect;
    DeleteControlIfAny(nullptr, m_plane);
    DeleteControlIfAny(prop, m_plane);
    // With the prop gone, the view behind it becomes the first member with id 8.
    EXPECT_EQ(m_plane->GetView(8), shadowed);
    DeleteControlById(8, m_plane);
    EXPECT_EQ(m_plane->GetView(8), nullptr);
}

// The last argument is the line height, and -1 leaves the text with its own. The first check holds
// only while font 0 does not itself come to 17.
TEST_F(ControlsTest, TextBuilderTakesTheLineHeightBeforeTheFont) {
    kivText* own = m_plane->AddText(nullptr, 1, "a\nb", 0, 60, 40, 0, 0, 1, ALIGN_LEFT, -1);
    kivText* set = m_plane->AddText(nullptr, 2, "a\nb", 0, 60, 40, 0, 0, 1, ALIGN_LEFT, 17);
    EXPECT_NE(own->GetLineHeight(), 17);
    EXPECT_EQ(set->GetLineHeight(), 17);
}

TEST_F(ControlsTest, ViewListAddsViewsUntilTheEndRecord) {
    SetupViewRecord table[3];
    // A row starts with its own size, by which the walk steps on, then 1 for a view to add or 0
    // for the end, then the id. The 2 is the cel and the 10 the x position.
    table[0] = {sizeof(SetupViewRecord), 1, 5, kButtonView, 0, 2, 3, 10, 20};
    table[1] = {sizeof(SetupViewRecord), 1, 0, kButtonView, 0, 1, 3, 30, 20};
    // Id 6 and its view number are filled in, but the 0 in second place ends the list before they
    // are used.
    table[2] = {sizeof(SetupViewRecord), 0, 6, kButtonView, 0, 0, 3, 0, 0};
    SetupViewList(table, m_plane);
    EXPECT_EQ(m_plane->GetControlList(kivPlane::kViews).Size(), 2);
    ASSERT_NE(m_plane->GetView(5), nullptr);
    EXPECT_EQ(m_plane->GetView(5)->GetCel(), 2);
    EXPECT_EQ(m_plane->GetView(5)->GetX(), 10);
    EXPECT_EQ(m_plane->GetView(6), nullptr);

    // An empty table adds nothing; a record too short to step over ends the walk.
    SetupViewRecord empty;
    SetupViewList(&empty, m_plane);
    SetupViewRecord broken[2];
    // The view is added before the size is looked at, so id 9 appears. A size of 0 would leave the
    // walk on this same record for good, so it stops and id 10 is not reached.
    broken[0] = {0, 1, 9, kButtonView, 0, 0, 3, 0, 0};
    broken[1] = {sizeof(SetupViewRecord), 1, 10, kButtonView, 0, 0, 3, 0, 0};
    SetupViewList(broken, m_plane);
    EXPECT_NE(m_plane->GetView(9), nullptr);
    EXPECT_EQ(m_plane->GetView(10), nullptr);
}

class TestDialog : public kivDialogBox {
public:
    // The null parent turns into the shell's main plane, as the test below checks.
    TestDialog(bool claimAll) : kivDialogBox(true, nullptr) { m_bClaimAllEvents = claimAll; }
};

TEST_F(ControlsTest, DialogBoxCentresTitlesRulesAndClaims) {
    m_main->SetSize(800, 600);
    auto* dialog = new TestDialog(false);
    EXPECT_EQ(dialog->GetParent(), m_main);
    EXPECT_EQ(dialog->GetWidth(), 640);
    EXPECT_EQ(dialog->GetHeight(), 480);
    EXPECT_TRUE(dialog->IsHidden());
    dialog->SetSize(400, 300);
    dialog->Center(0, -35);
    // Half the spare room plus the offset: (800 - 400) / 2 + 0 = 200, and (600 - 300) / 2 - 35 =
    // 115.
    EXPECT_EQ(dialog->GetLeft(), 200);
    EXPECT_EQ(dialog->GetTop(), 115);
    // Offsets are signed 16-bit.
    dialog->Center(0x10000 - 35, 0);
    // 0x10000 - 35 is 65501, which reads as -35 in 16 signed bits.
    EXPECT_EQ(dialog->GetLeft(), 200 - 35);

    dialog->SetTitle("Settings", 0, 0, 0);
    kivText* title = dialog->GetTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetX(), 7);
    EXPECT_EQ(title->GetWidth(), 380);
    dialog->SetTitle("Again", 0, 2, 1);
    // A second SetTitle reuses the text object; its offset of 2 moves x from 7 to 9.
    EXPECT_EQ(dialog->GetTitle(), title);
    EXPECT_EQ(title->GetX(), 9);
    dialog->Center(0, 0);
    // Center also refits the title, to the full 400 of the dialog, where SetTitle had made it 380.
    EXPECT_EQ(title->GetWidth(), 400);

    // Each rule is made of two rectangles, so two rules give the four counted below. The one
    // returned is shifted by one pixel: right and down for a horizontal rule, only right for a
    // vertical one.
    kivRect* light = dialog->AddHorizontalRule(10, 40, 100);
    EXPECT_EQ(light->GetX(), 11);
    EXPECT_EQ(light->GetY(), 41);
    EXPECT_EQ(light->GetWidth(), 100);
    kivRect* upright = dialog->AddVerticalRule(10, 40, 50);
    EXPECT_EQ(upright->GetX(), 11);
    EXPECT_EQ(upright->GetY(), 40);
    EXPECT_EQ(dialog->GetControlList(kivPlane::kRectangles).Size(), 4);

    dialog->Show();
    kivEvent open = Event(EVENT_MOUSE_DOWN, 390, 290, MOD_LEFT_BUTTON);
    dialog->HandleEvent(open);
    EXPECT_FALSE(open.m_bClaimed);
    // The flag is read when an event arrives, so setting it on a finished dialog changes what
    // happens to the very same press.
    dialog->m_bClaimAllEvents = true;
    kivEvent swallowed = Event(EVENT_MOUSE_DOWN, 390, 290, MOD_LEFT_BUTTON);
    dialog->HandleEvent(swallowed);
    EXPECT_TRUE(swallowed.m_bClaimed);
    delete dialog;
}

}  // namespace scene_kivcontrols_tests
