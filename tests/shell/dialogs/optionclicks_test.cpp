// Clicks on the environment dialog's controls, sent through the shell's event routing at a room
// that hears its planes' buttons as a card table does: a check box's release toggles the box and
// then clicks it, and that click must stay with the dialog, for the room hands a number on to
// the table's button of the same number.
#include <gtest/gtest.h>

#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "shell/environmentdialog.h"
#include "shell/shelldialogs.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace optionclicks_tests {

class TableRoom : public dialogfix::SettingsRoom {
public:
    void OnButtonClicked(int32_t id) override { m_clicks.push_back(id); }
    std::vector<int32_t> m_clicks;
};

class OptionClicksTest : public dialogfix::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        m_shell->Enter(nullptr, -1);
        delete m_room;
        m_table = new TableRoom;
        m_room = m_table;
        m_shell->Enter(m_room, 0);
        SetShellDialogHooks(SHELL_DIALOG_ENVIRONMENT, {[](const ShellDialogRequest&) -> kivDialogBox* {
                                auto* dialog = new EnvironmentDialog;
                                dialog->Init();
                                return dialog;
                            }});
    }
    void TearDown() override {
        CloseShellDialog(SHELL_DIALOG_ENVIRONMENT);
        SetShellDialogHooks(SHELL_DIALOG_ENVIRONMENT, {});
        DialogTest::TearDown();
    }
    // Pressed and let go at the control's corner, in window coordinates, as the window reports it.
    void ClickOn(kivPlane* dialog, kivFeature* control) {
        for (int type : {EVENT_MOUSE_DOWN, EVENT_MOUSE_UP}) {
            kivEvent event;
            event.m_nType = type;
            event.m_nModifiers = MOD_LEFT_BUTTON;
            event.m_nX = dialog->GetLeft() + control->GetX();
            event.m_nY = dialog->GetTop() + control->GetY();
            event.m_pPlane = m_main;
            m_shell->HandleEvent(event);
        }
    }
    TableRoom* m_table = nullptr;
};

TEST_F(OptionClicksTest, EnvironmentCheckBoxesToggleWithoutReachingTheTable) {
    // With computer characters the speech box is offered too; its number is a table button's
    // in several games, as are the others'.
    m_shell->m_nAICharacters = 3;
    m_room->OpenEnvironmentDialog();
    kivDialogBox* dialog = GetShellDialog(SHELL_DIALOG_ENVIRONMENT);
    ASSERT_NE(dialog, nullptr);
    for (int32_t id : {ED_CHECKBOX_SPEECH, ED_CHECKBOX_ANIMATIONS, ED_CHECKBOX_SOUNDS}) {
        SCOPED_TRACE(id);
        kivCheckBox* box = dialog->GetCheckBox(id);
        ASSERT_NE(box, nullptr);
        const bool before = box->IsChecked();
        ClickOn(dialog, box);
        EXPECT_NE(box->IsChecked(), before) << "the click reached the box";
        EXPECT_TRUE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
        EXPECT_TRUE(m_table->m_clicks.empty()) << "the box's number went on to the room";
        m_table->m_clicks.clear();
    }

    // The dialog's own buttons act as before and are not handed on either.
    ClickOn(dialog, dialog->GetButton(ED_BUTTON_APPLY));
    EXPECT_TRUE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    ClickOn(dialog, dialog->GetButton(ED_BUTTON_OK));
    EXPECT_FALSE(IsShellDialogOpen(SHELL_DIALOG_ENVIRONMENT));
    EXPECT_TRUE(m_table->m_clicks.empty());
}

}  // namespace optionclicks_tests
