// Check boxes, radio buttons and their groups, tabs and panes: clicks, notifications and their
// order, the re-entry guard, disabled and hidden choices, the tab row exchange and pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "tests/kivlib/controls/controlsfixture.h"

namespace kivcheckbox_tests {

using namespace controlsfix;
using Notes = std::vector<std::string>;

// Builds check boxes and radio buttons that differ in id and place alone, so a test's coordinates
// follow from the numbers it passes.
class CheckBoxTest : public ControlsTest {
protected:
    kivCheckBox* NewCheckBox(int id, int x, int y) {
        return m_plane->AddCheckBox(nullptr, id, kBoxView, x, y, 10, "Sound", kFont, -1, -1, -1, 16, 0);
    }
    // Returns the group and not the button. The fixed group id 50 is what joins successive
    // buttons, 12 pixels square at x 20, into one set.
    kivRadioButtonGroup* AddRadio(int id, int y) {
        return m_plane->AddRadioButton(nullptr, nullptr, id, 50, kBoxView, 20, y, 10, "Choice", kFont, -1, -1,
                                       -1, 16, 0);
    }
};

TEST_F(CheckBoxTest, AClickOnTheBoxOrItsLabelTogglesIt) {
    kivCheckBox* box = NewCheckBox(3, 20, 20);
    kivText* label = box->GetLabel();
    ASSERT_NE(label, nullptr);
    // "Sound": 5 glyphs of 6 pixels, plus 5; a line of 14, plus 2; centred on the 12-pixel box.
    EXPECT_EQ(label->GetWidth(), 35);
    EXPECT_EQ(label->GetHeight(), 16);
    EXPECT_EQ(label->GetX(), 36);
    // The box's middle is at 20 + 6 = 26 and half the label's height is 8, so the label starts at
    // 18, a little above the box.
    EXPECT_EQ(label->GetY(), 20 + 6 - 8);
    // The sum is 47 although the label ends 51 pixels from the box's left edge: the gap of 4
    // between the two is not counted.
    EXPECT_EQ(box->GetWidthWithLabel(), 12 + 35);
    // Take empties the record, so what is compared later comes from the clicks alone.
    m_plane->Take();
    Click(25, 25);
    EXPECT_TRUE(box->IsChecked());
    // The release leaves the pointer on the box, hence the highlight. The checked looks follow the
    // four unchecked ones: 4 + 3 = 7.
    EXPECT_EQ(box->GetCel(), 7) << "checked and highlighted";
    // The change is reported before the click, so a click handler already finds the new state.
    EXPECT_EQ(m_plane->Take(), (Notes{"check 3", "click 3"}));
    // x 60 is past the box, which ends at 32, and inside the label, which runs from 36 to 71.
    Click(60, 26);
    EXPECT_FALSE(box->IsChecked()) << "the label counts as the box";
    m_plane->Take();
    // Pressed on it and released elsewhere: unchanged and normal.
    Send(Mouse(EVENT_MOUSE_DOWN, 25, 25));
    // The press changes just the look; the toggle waits for a release over the box or its label.
    EXPECT_EQ(box->GetState(), BUTTON_PRESSED);
    Send(Mouse(EVENT_MOUSE_UP, 200, 200));
    EXPECT_FALSE(box->IsChecked());
    EXPECT_EQ(box->GetState(), BUTTON_NORMAL);
    EXPECT_EQ(box->GetCel(), 0);
    EXPECT_TRUE(m_plane->Take().empty());
}

TEST_F(CheckBoxTest, SettingTheStateFromCodeNotifiesOnlyOnAChange) {
    kivCheckBox* box = NewCheckBox(3, 20, 20);
    m_plane->Take();
    box->Check();
    box->Check();
    box->Uncheck();
    box->Uncheck();
    box->Toggle();
    // Five calls make three changes, as the second Check and the second Uncheck find the state
    // already set. There is no "click" because no mouse was involved.
    EXPECT_EQ(m_plane->Take(), (Notes{"check 3", "check 3", "check 3"}));
    // The first four cels are for the unchecked box and the last four for the checked one. Toggle
    // left the box checked, so its disabled look is the third of the second four, 22.
    box->SetCheckCels(10, 11, 12, 13, 20, 21, 22, 23);
    EXPECT_EQ(box->GetStateCel(BUTTON_DISABLED), 22);
}

TEST_F(CheckBoxTest, RadioNotificationsComeOldChoiceNewChoiceThenClick) {
    AddRadio(1, 20);
    kivRadioButtonGroup* group = AddRadio(2, 40);
    EXPECT_EQ(AddRadio(3, 60), group) << "one group for one group id";
    ASSERT_EQ(group->Size(), 3);
    // A new group has no choice made for it; both the index and the id report this as -1.
    EXPECT_EQ(group->GetSelectedIndex(), -1);
    EXPECT_EQ(group->GetSelectedId(), -1);
    // Gives the click below an old choice to uncheck; without it there would be no "check 1" to
    // put in order.
    group->SelectIndex(0);
    m_plane->Take();
    // y 45 falls in the second button, which covers 40 to 52.
    Click(25, 45);
    EXPECT_EQ(m_plane->Take(), (Notes{"check 1", "check 2", "click 2"}));
    EXPECT_EQ(group->GetSelectedId(), 2);
    Click(25, 45);
    EXPECT_EQ(m_plane->Take(), Notes{"click 2"}) << "the checked one changes nothing";
    // The plane finds a button by its id and group id, the group by a position counted from zero:
    // id 3 is position 2.
    EXPECT_EQ(m_plane->GetRadioButton(3, 50), group->GetButton(2));
}

TEST_F(CheckBoxTest, DisabledOrMissingChoicesAreNotSelected) {
    AddRadio(1, 20);
    kivRadioButtonGroup* group = AddRadio(2, 40);
    group->SelectIndex(0);
    group->DisableId(2);
    m_plane->Take();
    // Index 1 and id 2 name the same disabled button. Of the rest, -1 and 2 lie outside a group of
    // two, and no button has id 9. Each request is dropped without a note and the old choice
    // stays.
    group->SelectIndex(1);
    group->SelectId(2);
    group->SelectIndex(-1);
    group->SelectIndex(2);
    group->SelectId(9);
    EXPECT_EQ(group->GetSelectedIndex(), 0);
    EXPECT_TRUE(m_plane->Take().empty());
    group->EnableAll();
    group->SelectId(2);
    EXPECT_EQ(group->GetSelectedIndex(), 1);
    // The argument is an id, not an index: button 2 keeps its check.
    group->UncheckAllBut(2);
    EXPECT_EQ(group->GetSelectedId(), 2);
}

TEST_F(CheckBoxTest, AKeptHiddenChoiceStaysHiddenWhenItsGroupShows) {
    AddRadio(1, 20);
    kivRadioButtonGroup* group = AddRadio(2, 40);
    // The mark belongs to the single button and has to be set before the group is shown again; it
    // holds back the label as well.
    group->GetButton(1)->m_bKeptHidden = true;
    group->Hide();
    group->Show();
    EXPECT_FALSE(group->GetButton(0)->IsHidden());
    EXPECT_TRUE(group->GetButton(1)->IsHidden());
    EXPECT_TRUE(group->GetButton(1)->GetLabel()->IsHidden());
}

// Checks a third choice from the handler that hears the first one unchecked.
class ReenteringPlane : public RecordingPlane {
public:
    ReenteringPlane() : RecordingPlane(400, 300) {}
    // Replaces the base class's "check" notes with the state at the time of the call, so the
    // record shows which way each change went.
    void OnCheckBoxChanged(int32_t id) override {
        kivRadioButton* button = m_group->FindById(id);
        Note(button->IsChecked() ? "on" : "off", id);
        // Reacts just to button 1 going off. Button 3 changing inside this call comes back here
        // with id 3 and so does not start another round.
        if (id == 1 && !button->IsChecked()) m_group->FindById(3)->Check();
    }
    // Used by the handler without a check, so it has to be set before the first change in the
    // group. The test sets it while adding the buttons.
    kivRadioButtonGroup* m_group = nullptr;
};

TEST_F(CheckBoxTest, ACheckFromAChangeHandlerDoesNotUncheckTheGroupAgain) {
    auto* plane = new ReenteringPlane;
    plane->Show();
    for (int id = 1; id <= 3; ++id)
        plane->m_group = plane->AddRadioButton(nullptr, nullptr, id, 50, kBoxView, 20, 20 * id, 10, "Choice",
                                               kFont, -1, -1, -1, 16, 0);
    // Makes button 1 the old choice, whose unchecking sets off the nested check.
    plane->m_group->SelectIndex(0);
    plane->Take();
    // Checking 2 first turns 1 off. The handler then turns 3 on, the outer pass reaches 3 and
    // turns it off, and at the end 2 is reported on.
    plane->m_group->GetButton(1)->Check();
    // The nested check skips its own unchecking; the outer one goes on past it.
    EXPECT_EQ(plane->Take(), (Notes{"off 1", "on 3", "off 3", "on 2"}));
    // The outer choice wins, and the nested one leaves no second checked button.
    EXPECT_EQ(plane->m_group->GetSelectedId(), 2);
}

// Tabs in group 60 are 40 by 16 pixels, so rows at y 24 and 40 touch without overlapping.
class TabTest : public ControlsTest {
protected:
    kivTabGroup* AddTab(int id, int x, int y) {
        return m_plane->AddTab(nullptr, nullptr, id, 60, kTabView, x, y, 10, "Tab", kFont, -1, -1, -1);
    }
};

TEST_F(TabTest, CheckingABackRowTabSwapsTheRows) {
    // Front row at y 40, back row at y 24.
    AddTab(1, 10, 40);
    AddTab(2, 50, 40);
    AddTab(3, 10, 24);
    kivTabGroup* group = AddTab(4, 50, 24);
    group->SelectIndex(0);
    // The checked tab is raised to 100, while the others take their y as priority, so a lower row
    // lies over the one above it.
    EXPECT_EQ(group->GetTab(0)->GetPriority(), 100);
    EXPECT_EQ(group->GetTab(1)->GetPriority(), 40);
    // Tabs use cel 0 for the checked look and cel 1 for the other, so a low cel number does not
    // mean unchecked here as it does for a check box.
    EXPECT_EQ(group->GetTab(0)->GetCel(), 0) << "checked";
    EXPECT_EQ(group->GetTab(1)->GetCel(), 1);
    // A tab acts on the press.
    Send(Mouse(EVENT_MOUSE_DOWN, 55, 28));
    Send(Mouse(EVENT_MOUSE_UP, 55, 28));
    EXPECT_EQ(group->GetSelectedId(), 4);
    // The rows trade their y and each tab keeps its x, so the row with the checked tab is now the
    // front one.
    const int expected[4][2] = {{10, 24}, {50, 24}, {10, 40}, {50, 40}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(group->GetTab(i)->GetX(), expected[i][0]) << i;
        EXPECT_EQ(group->GetTab(i)->GetY(), expected[i][1]) << i;
    }
    // Priorities are worked out again after the move: tab 1 lost the 100 and has its new y, 24.
    EXPECT_EQ(group->GetTab(3)->GetPriority(), 100);
    EXPECT_EQ(group->GetTab(2)->GetPriority(), 40);
    EXPECT_EQ(group->GetTab(0)->GetPriority(), 24);
    // The checked one again: nothing moves.
    m_plane->Take();
    // Tab 4 has moved down to y 40, so the same tab is now pressed 16 pixels lower.
    Send(Mouse(EVENT_MOUSE_DOWN, 55, 44));
    Send(Mouse(EVENT_MOUSE_UP, 55, 44));
    EXPECT_EQ(group->GetSelectedId(), 4);
    EXPECT_EQ(group->GetTab(3)->GetY(), 40);
    // Pressing the checked tab still counts as a click, without a "check" note.
    EXPECT_EQ(m_plane->Take(), Notes{"click 4"});
}

TEST_F(TabTest, PagesShowWithTheirTabAndASharedViewStaysShown) {
    AddTab(1, 10, 40);
    kivTabGroup* group = AddTab(2, 50, 40);
    kivView* own1 = m_plane->AddView(nullptr, 11, kThumbView, 10, 100, 5, 0, 255, false);
    kivView* own2 = m_plane->AddView(nullptr, 12, kThumbView, 30, 100, 5, 0, 255, false);
    kivView* shared = m_plane->AddView(nullptr, 13, kThumbView, 50, 100, 5, 0, 255, false);
    kivTab* first = group->GetTab(0);
    kivTab* second = group->GetTab(1);
    first->AddPageView(own1);
    // Adding a view twice is harmless: the page keeps one entry, which with the shared view makes
    // 2.
    first->AddPageView(own1);
    first->AddPageView(shared);
    second->AddPageView(own2);
    second->AddPageView(shared);
    EXPECT_EQ(first->GetPageViews()->Size(), 2);
    group->SelectIndex(0);
    EXPECT_FALSE(own1->IsHidden());
    EXPECT_TRUE(own2->IsHidden());
    group->SelectIndex(1);
    EXPECT_TRUE(own1->IsHidden());
    EXPECT_FALSE(own2->IsHidden());
    // This holds because the old page is hidden before the new one is shown; the other way round
    // the shared view would end up hidden.
    EXPECT_FALSE(shared->IsHidden()) << "hidden with the old page, shown with the new";
    second->RemovePageView(own2);
    EXPECT_EQ(m_plane->GetView(12), own2) << "removing does not delete";
}

TEST_F(TabTest, APaneSuspendsItsPageOrHidesIt) {
    // Without a text the pane gets no label at all, so GetLabel has to be tested for null.
    m_plane->AddPane(nullptr, nullptr, 1, 70, kTabView, 10, 40, 10, nullptr, kFont, -1, -1, -1);
    kivPaneGroup* group =
        m_plane->AddPane(nullptr, nullptr, 2, 70, kTabView, 50, 40, 10, "Two", kFont, -1, -1, -1);
    ASSERT_EQ(m_plane->GetPaneGroup(70), group);
    kivPane* suspending = m_plane->GetPane(1, 70);
    kivPane* hiding = m_plane->GetPane(2, 70);
    EXPECT_EQ(suspending->GetLabel(), nullptr);
    // Suspending is what a pane does unless told otherwise; the first pane is left as it is to
    // show that.
    hiding->SetSuspendPages(false);
    kivView* a = m_plane->AddView(nullptr, 11, kThumbView, 10, 100, 5, 0, 255, false);
    kivView* b = m_plane->AddView(nullptr, 12, kThumbView, 30, 100, 5, 0, 255, false);
    suspending->AddPageView(a);
    hiding->AddPageView(b);
    group->SelectIndex(0);
    group->SelectIndex(1);
    // Leaving a suspending pane keeps its view on the screen but stopped.
    EXPECT_FALSE(a->IsHidden());
    EXPECT_TRUE(a->IsSuspended());
    group->SelectIndex(0);
    // Coming back lifts the suspension, while the pane left behind hides its own view.
    EXPECT_FALSE(a->IsSuspended());
    EXPECT_TRUE(b->IsHidden());
    // A pane that moves its page takes it along.
    suspending->SetMovePages(true);
    const int ax = a->GetX();
    // Moved 7 pixels to the right and not vertically, so the view on its page has to shift by the
    // same 7.
    suspending->SetPosition(suspending->GetRect().left + 7, suspending->GetRect().top);
    EXPECT_EQ(a->GetX(), ax + 7);
}

}  // namespace kivcheckbox_tests
