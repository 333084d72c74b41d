// The settings-page builders: the id scheme, the controls' places, the getters and setters with
// their reports on missing controls, the rollover help, and OK and Cancel of the dialog.
#include "shell/settingsdialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivevent.h"
#include "kivlib/kivgroupbox.h"
#include "kivlib/kivtab.h"
#include "kivlib/kivtext.h"
#include "shell/helpgroupbox.h"
#include "tests/shell/dialogs/dialogfixture.h"

namespace settingsdialog_tests {

using dialogfix::DialogTest;
using dravo_test::Headless;

// Each row fits one formula: a control has id option * 100 + 50 and its item n has that id plus 2
// + n. Option 3 gives 350 for the control and 354 for item 2. The number between them, control
// plus 1, is left for the radio group, which is why items start at 52 and not at 51.
TEST(SettingsIds, ArithmeticAsATable) {
    struct Case {
        int option, item, id;
    } cases[] = {
        {0, -1, 50}, {3, -1, 350}, {3, 0, 352}, {3, 2, 354}, {4, 1, 453}, {100, -1, 10050}, {100, 0, 10052},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SettingsDialog::GetControlId(c.option, c.item), c.id) << c.option << "," << c.item;
        // An item of -1 stands for the control itself. Control ids and item ids are turned back by
        // separate functions, so a caller has to know which kind of id it holds before it asks for
        // the option.
        if (c.item == -1) {
            EXPECT_EQ(SettingsDialog::GetOptionOfControlId(c.id), c.option);
        } else {
            EXPECT_EQ(SettingsDialog::GetOptionOfItemId(c.id), c.option);
            EXPECT_EQ(SettingsDialog::GetItemOfId(c.id), c.item);
        }
    }
    // The radio group of option 3 sits between its control and its first item.
    EXPECT_EQ(SettingsDialog::GetControlId(3, -1) + 1, 351);
}

// Shared steps of the dialog tests. Open puts a page builder into the room and opens the dialog,
// the other helpers look into its controls, count its log reports or make pointer events.
class SettingsDialogTest : public DialogTest {
protected:
    // The builder replaces the one of an earlier call, so a test may open the dialog several times
    // with different pages. A builder may capture the test's locals by reference, since the
    // controls are built before this returns. The result is null when no dialog opened, hence the
    // assertion after nearly each call.
    SettingsDialog* Open(std::function<void(SettingsDialog*)> build) {
        m_room->m_build = std::move(build);
        // Through the View menu's game settings command.
        m_room->DoMenuCommand(100047, 100037);
        return GetSettingsDialog();
    }
    // Looks through the dialog's texts for the first one of the help line's type, as the line is
    // told from the other texts by its class and not by an id. Null when the dialog has none.
    static SettingsHelpText* FindHelpLine(SettingsDialog* dialog) {
        kivList& texts = dialog->GetControlList(kivPlane::kTexts);
        for (int i = 0; i < texts.Size(); ++i)
            if (auto* line = dynamic_cast<SettingsHelpText*>(texts.At(i))) return line;
        return nullptr;
    }
    // Counts lines in the whole log so far, not those since the last call. A test that has already
    // caused a report must take the count first and compare the difference.
    int Reports() { return CountInLog("Assert: false\tshell/settingsdialog"); }
    // Only the type and the place are filled in. Type 1 serves as a press and type 3 as a move in
    // the rollover test.
    static kivEvent At(int type, int x, int y) {
        kivEvent event;
        event.m_nType = type;
        event.m_nX = x;
        event.m_nY = y;
        return event;
    }
};

TEST_F(SettingsDialogTest, BuildersPlaceTheirControlsByTheIdScheme) {
    const char* five[] = {"One", "Two", "Three", "Four", "Five"};
    const char* three[] = {"Low", "Mid", "High"};
    auto* help = new kivText;
    SettingsDialog* dialog = Open([&](SettingsDialog* d) {
        // Places follow from the corner (12, 78): the first button is 12 to the right and 15 down,
        // at (24, 93), and each row adds 25. Five items need three rows when rounded up, so the
        // right column at x 136 holds two.
        d->AddRadioGroup(3, "Level", 12, 78, 243, 5, five, 136);
        d->AddRadioRow(5, "Speed", 12, 200, 243, 3, three, 90, 170);
        d->AddCheckBox(11, "Finish early", 272, 92);
        d->AddGroupBox(10, "Options", 266, 78, 243, 63);
        d->AddHelpBox(100, 266, 244, 243, 6, help);
    });
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(m_room->m_nBuilt, 1);

    // Five items in two columns: three rows, items 3 and 4 on the right, a 93-pixel frame.
    kivGroupBox* frame = dialog->GetGroupBox(350);
    ASSERT_NE(frame, nullptr);
    // Three rows of 25 plus 18 for the border make 93. The single line of the radio row below
    // follows the same sum, 25 + 18 = 43.
    EXPECT_EQ(frame->GetHeight(), 93);
    kivRadioButtonGroup* group = dialog->GetRadioButtonGroup(351);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->Size(), 5);
    struct Place {
        int id, x, y;
    } places[] = {{352, 24, 93}, {353, 24, 118}, {354, 24, 143}, {355, 136, 93}, {356, 136, 118}};
    for (const Place& p : places) {
        kivRadioButton* button = group->FindById(p.id);
        ASSERT_NE(button, nullptr) << p.id;
        EXPECT_EQ(button->GetX(), p.x) << p.id;
        EXPECT_EQ(button->GetY(), p.y) << p.id;
    }
    // The row: a 43-pixel frame and three buttons on one line.
    EXPECT_EQ(dialog->GetGroupBox(550)->GetHeight(), 43);
    kivRadioButtonGroup* row = dialog->GetRadioButtonGroup(551);
    ASSERT_EQ(row->Size(), 3);
    // The first button is again 12 in from the frame's left edge. The other two stand at the x
    // values handed to AddRadioRow, which are places in the dialog and not distances from the
    // frame.
    EXPECT_EQ(row->FindById(552)->GetX(), 24);
    EXPECT_EQ(row->FindById(553)->GetX(), 90);
    EXPECT_EQ(row->FindById(554)->GetX(), 170);
    EXPECT_EQ(row->FindById(554)->GetY(), 215);
    // A check box and a group box share 1150/1050 ids only within their own lists.
    EXPECT_NE(dialog->GetCheckBox(1150), nullptr);
    EXPECT_EQ(dialog->GetGroupBox(1150), nullptr);
    // A help frame of six lines is 120 high with a 96-high text.
    EXPECT_EQ(dialog->GetGroupBox(10050)->GetHeight(), 120);
    EXPECT_EQ(dialog->GetText(10051), help);
    // Six lines of 16 make the text 96 high, and the frame adds 24 to reach 120. Across, the text
    // starts 15 in from the frame, 266 + 15 = 281, and is 30 narrower, 243 - 30 = 213.
    EXPECT_EQ(help->GetHeight(), 96);
    EXPECT_EQ(help->GetWidth(), 213);
    EXPECT_EQ(help->GetX(), 281);

    // Everything is on the Settings page: the Players tab hides it, the Settings tab shows it.
    dialog->GetTabGroup(SETTINGS_TAB_GROUP)->SelectId(SETTINGS_TAB_PLAYERS);
    // One control of each kind is asked, and for the frame its title too, because they are
    // separate objects: a tab switch that hid only the frame would leave the buttons and the title
    // on show.
    EXPECT_TRUE(dialog->GetCheckBox(1150)->IsHidden());
    EXPECT_TRUE(group->FindById(355)->IsHidden());
    EXPECT_TRUE(frame->GetTitleText()->IsHidden());
    EXPECT_TRUE(help->IsHidden());
    dialog->GetTabGroup(SETTINGS_TAB_GROUP)->SelectId(SETTINGS_TAB_SETTINGS);
    EXPECT_FALSE(dialog->GetCheckBox(1150)->IsHidden());
    EXPECT_FALSE(group->FindById(355)->IsHidden());
    EXPECT_FALSE(help->IsHidden());
}

TEST_F(SettingsDialogTest, AGameOfOneSeatHasNoPlayersTab) {
    for (int seats : {4, 1}) {
        SCOPED_TRACE(seats);
        // The limits are set before the dialog opens, and each pass closes its dialog, so that
        // each count of seats is met by a newly opened one. With one seat the Players tab still
        // exists as an object and is merely not visible.
        m_shell->m_game.m_limits = {seats, 1, seats, 1, 1, 0, seats - 1};
        SettingsDialog* dialog = Open([](SettingsDialog*) {});
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->GetSettingsTab()->IsVisible());
        EXPECT_EQ(dialog->GetPlayersTab()->IsVisible(), seats > 1);
        m_room->CloseSettingsDialog();
    }
}

TEST_F(SettingsDialogTest, GettersSettersAndMissingControls) {
    std::vector<std::string> keys(300, "SID_GENERIC_OK");
    // These pointers borrow the strings' buffers, so keys must not be changed or resized while
    // they are in use.
    std::vector<const char*> keyPointers;
    for (const std::string& key : keys) keyPointers.push_back(key.c_str());
    const char* two[] = {"Yes", "No"};
    SettingsDialog* dialog = Open([&](SettingsDialog* d) {
        d->AddRadioGroup(2, "Passing", 12, 190, 243, 2, two, -1);
        d->AddCheckBox(13, "Queen breaks hearts", 18, 312);
        d->AddRadioGroupByKeys(7, "Many", 12, 300, 243, 300, keyPointers.data(), -1);
    });
    ASSERT_NE(dialog, nullptr);
    // More than 255 keyed labels: reported and cut.
    EXPECT_EQ(Reports(), 1);
    EXPECT_EQ(dialog->GetRadioButtonGroup(751)->Size(), 255);

    // A new group has nothing selected and answers -1. That differs from the 0 a missing group
    // gives further down, which looks the same as its first item being selected.
    EXPECT_EQ(dialog->GetRadioSelection(2), -1);
    dialog->SetRadioSelection(2, 1);
    EXPECT_EQ(dialog->GetRadioSelection(2), 1);
    EXPECT_FALSE(dialog->IsCheckBoxChecked(13));
    dialog->CheckCheckBox(13);
    EXPECT_TRUE(dialog->IsCheckBoxChecked(13));
    dialog->DisableRadioItem(2, 0);
    EXPECT_FALSE(dialog->GetRadioButtonGroup(251)->FindById(252)->IsEnabled());
    dialog->DisableRadioGroup(2);
    EXPECT_FALSE(dialog->GetRadioButtonGroup(251)->FindById(253)->IsEnabled());
    // Enabling the group brings back item 0 too, although that item had been disabled by itself
    // before. A page that wants single items kept off has to disable them again after this call.
    dialog->EnableRadioGroup(2);
    EXPECT_TRUE(dialog->GetRadioButtonGroup(251)->FindById(252)->IsEnabled());
    dialog->DisableCheckBox(13);
    EXPECT_FALSE(dialog->GetCheckBox(1350)->IsEnabled());

    // Missing controls: each call reports and answers 0 or false.
    const int before = Reports();
    EXPECT_EQ(dialog->GetRadioSelection(9), 0);
    EXPECT_FALSE(dialog->IsCheckBoxChecked(9));
    EXPECT_EQ(dialog->GetDropListSelection(9), 0);
    dialog->SetRadioSelection(9, 0);
    dialog->CheckCheckBox(9);
    // Option 2 exists but has only items 0 and 1, so a missing item is reported just as a missing
    // group is. With the five calls before it this makes six reports.
    dialog->EnableRadioItem(2, 5);
    EXPECT_EQ(Reports(), before + 6);
}

TEST_F(SettingsDialogTest, RolloverHelpFindsTheControlUnderThePointer) {
    const char* two[] = {"Ascending", "Descending"};
    auto* help = new kivText;
    SettingsDialog* dialog = Open([&](SettingsDialog* d) {
        d->AddRadioGroup(1, "Sorting", 12, 134, 243, 2, two, 136);
        d->AddCheckBox(11, "Finish early", 272, 92);
        d->AddHelpBox(100, 266, 244, 243, 6, help);
    });
    ASSERT_NE(dialog, nullptr);
    // clang-format off
    static const RolloverHelpEntry kTexts[] = {
        {4, 0, 'R', "not built"},
        {1, 0, 'R', "Sorts up"},
        {1, 1, 'R', "Sorts down"},
        {11, 0, 'C', "Finish a hand early"},
    };
    // clang-format on
    kivRadioButton* down = dialog->GetRadioButtonGroup(151)->FindById(153);
    // The item's label counts as the item.
    kivEvent overDown = At(3, down->GetLabel()->GetX() + 5, down->GetLabel()->GetY() + 3);
    // The answer is the index of the entry that matched: option 1, item 1 stands at index 2. Entry
    // 0 names an option this page never built, and it must not keep the later entries from being
    // found.
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(help, overDown, kTexts, 4, nullptr), 2);
    EXPECT_STREQ(help->GetText(), "Sorts down");
    // The check box's label counts.
    kivCheckBox* box = dialog->GetCheckBox(1150);
    kivEvent overLabel = At(3, box->GetLabel()->GetX() + 5, box->GetLabel()->GetY() + 3);
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(help, overLabel, kTexts, 4, nullptr), 3);
    // A press over empty space keeps the text; a move over it empties it.
    kivEvent pressEmpty = At(1, 5, 300);
    // Both calls over empty space answer -1, so the result alone does not tell whether the text
    // was kept or emptied. Only the event's type decides that.
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(help, pressEmpty, kTexts, 4, nullptr), -1);
    EXPECT_STREQ(help->GetText(), "Finish a hand early");
    kivEvent moveEmpty = At(3, 5, 300);
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(help, moveEmpty, kTexts, 4, nullptr), -1);
    EXPECT_STREQ(help->GetText(), "");
    // Keys are looked up.
    static const RolloverHelpEntry kKeys[] = {{1, 1, 'R', "SID_GENERIC_HELP"}};
    // With keys in the last argument the plain texts may be null. The count then belongs to the
    // key table, so the same pointer position now answers index 0.
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(help, overDown, nullptr, 1, kKeys), 0);
    EXPECT_STREQ(help->GetText(), GetShell()->GetString("SID_GENERIC_HELP"));
    // The dialog's own help line names OK and Cancel.
    SettingsHelpText* line = FindHelpLine(dialog);
    ASSERT_NE(line, nullptr);
    kivButton* cancel = dialog->GetButton(SETTINGS_BUTTON_CANCEL);
    // No pictures here: the button is given its picture's size.
    cancel->SetSize(80, 26);
    kivEvent overCancel = At(3, cancel->GetX() + 4, cancel->GetY() + 4);
    // The line gets the event directly and works out its own text, with no table from the test.
    line->HandleEvent(overCancel);
    EXPECT_STREQ(line->GetText(), GetShell()->GetString("SID_SHELL_SETTINGS_ROLLOVER2"));
    line->HandleEvent(moveEmpty);
    EXPECT_STREQ(line->GetText(), "");
    // With no settings dialog open nothing is looked up.
    m_room->CloseSettingsDialog();
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    // The function is static and is handed no dialog, so it depends on one being open. The same
    // event that found index 2 above now finds nothing.
    EXPECT_EQ(SettingsDialog::ShowRolloverHelp(help, overDown, kTexts, 4, nullptr), -1);
}

// An answer of 0 in the table means that no question is expected and none is queued. Changes are
// applied only when no restart is needed or the question is answered with Yes, and a new game
// starts only in the second case.
TEST_F(SettingsDialogTest, OkAppliesAfterTheRestartQuestionAndCancelDropsTheChanges) {
    struct Case {
        bool needsRestart;
        int answer;
        bool stillOpen;
        int applied, newGames;
    } cases[] = {
        {false, 0, false, 1, 0},
        {true, plat::IDNO, true, 0, 0},
        {true, plat::IDYES, false, 1, 1},
    };
    for (const Case& c : cases) {
        // The room lives through all the cases, so its counters and the shown boxes start again
        // from nothing here. Otherwise the counts of one case would be added to the next.
        m_room->m_nApplied = m_room->m_nNewGames = 0;
        m_room->m_bNeedsRestart = c.needsRestart;
        Headless().m_boxes.Clear();
        if (c.answer) Headless().m_boxes.QueueAnswer(c.answer);
        SettingsDialog* dialog = Open(nullptr);
        ASSERT_NE(dialog, nullptr);
        dialog->OnButtonClicked(SETTINGS_BUTTON_OK);
        EXPECT_EQ(Headless().m_boxes.GetShown().size(), c.needsRestart ? 1u : 0u);
        EXPECT_EQ(GetSettingsDialog() != nullptr, c.stillOpen) << c.needsRestart << c.answer;
        EXPECT_EQ(m_room->m_nApplied, c.applied);
        EXPECT_EQ(m_room->m_nNewGames, c.newGames);
        // After No the dialog is still open and has to go before the next case opens its own.
        if (GetSettingsDialog()) m_room->CloseSettingsDialog();
    }
    // The last case left the room asking for a restart and one application counted. Cancel is
    // therefore tried while a restart is still needed, and with no answer queued.
    m_room->m_nApplied = 0;
    SettingsDialog* dialog = Open(nullptr);
    dialog->OnButtonClicked(SETTINGS_BUTTON_CANCEL);
    EXPECT_EQ(GetSettingsDialog(), nullptr);
    // Closing disposes of the dialog without deleting it at once, so the old pointer can still be
    // asked here.
    EXPECT_TRUE(dialog->IsDisposed());
    EXPECT_EQ(m_room->m_nApplied, 0);
}

TEST_F(SettingsDialogTest, HelpGroupBoxShowsAndHidesItsText) {
    auto* box = new HelpGroupBox;
    m_main->FileControl(box, kivPlane::kGroupBoxes);
    box->Setup(9, 284, 1, 223, 83, 35, 60, 71, 35, 60, 71, "Help", 72, 10, 10, 200, 71, 35, false, -1);
    box->Show();
    kivText* text = box->GetHelpText();
    // The text is placed relative to the box: 9 + 10 = 19 across and 284 + 10 = 294 down. Its
    // priority below is 2, one more than the 1 given to Setup.
    EXPECT_EQ(text->GetX(), 19);
    EXPECT_EQ(text->GetY(), 294);
    EXPECT_EQ(text->GetWidth(), 200);
    EXPECT_EQ(text->GetPriority(), 2);
    EXPECT_STREQ(text->GetText(), "");
    EXPECT_FALSE(text->IsHidden());
    // The text and the title are objects apart from the box, so hiding the box has to reach both.
    box->Hide();
    EXPECT_TRUE(text->IsHidden());
    EXPECT_TRUE(box->GetTitleText()->IsHidden());
}

}  // namespace settingsdialog_tests
