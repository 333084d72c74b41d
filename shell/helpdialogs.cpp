/*
 * Lays out the three help dialogs and turns their buttons into calls on the current room and the
 * shell. Getting Started and the legend are created through builder hooks that InstallHelpDialogs
 * registers; each builder fills its dialog before handing it over. Closing goes through the room's
 * Close methods, so the room takes part whenever a dialog ends. Button ids link layout and
 * handling: the numbers given to AddButton are the cases in the same dialog's OnButtonClicked.
 */
#include "shell/helpdialogs.h"

#include <cstring>
#include <string>

#include "kivlib/kivbutton.h"
#include "kivlib/kivcheckbox.h"
#include "kivlib/kivtext.h"
#include "kivlib/kivview.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/helpfile.h"
#include "shell/look/dialoglook.h"
#include "shell/player.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"

namespace {

using namespace dialoglook;

}  // namespace

GettingStartedDialog::GettingStartedDialog(bool afterTutorial, kivPlane* parent)
    : kivDialogBox(true, parent), m_bAfterTutorial(afterTutorial ? 1 : 0) {}

// Works without a shell or a room: the name is then empty, the pictures are 0 and the calls on the
// room are skipped. The ids given here are the ones OnButtonClicked and StoreFlag look up, with 6
// for the check box.
void GettingStartedDialog::Init() {
    Shell* shell = GetShell();
    Room* room = CurrentRoom();
    SetPicture(pictures::kCardsDialogFrame, 0);
    const int game = shell ? shell->GetCurrentRoomNum() : -1;
    char name[256] = "";
    if (shell) shell->GetGameName(game, name, sizeof(name));
    const std::string title = FormatText(GetString("SID_SHELL_GETTINGSTARTED_FORMAT"), {name});
    AddTitle(*this, -1, title.c_str(), 1);

    // Play stands at x 176 when it is the only button on the right, and moves to 134 to make space
    // for Leave at 224. Without Leave, no button here answers to Escape.
    AddButton(nullptr, 0, pictures::kOkButton, m_bAfterTutorial ? 134 : 176, 345, 1,
              GetString("SID_SHELL_PLAY"), 72, -1, -1, -1, kKeyEnter);
    if (m_bAfterTutorial)
        AddButton(nullptr, 1, pictures::kPushButton, 224, 345, 1, GetString("SID_SHELL_LEAVE"), 72, -1, -1,
                  -1, kKeyEscape);
    AddButton(nullptr, 2, pictures::kPushButton, 10, 345, 1, GetString("SID_SHELL_TUTORIAL"), 72, -1, -1, -1,
              0);

    AddVerticalRule(219, 33, 270);
    AddHorizontalRule(3, 337, 433);

    // The label stands right of the box, as in the other dialogs.
    kivCheckBox* always = AddCheckBox(nullptr, 6, pictures::kCheckBox, 50, 307, 1,
                                      GetString("SID_SHELL_ALWAYSGETSTARTED"), 31, -1, -1, -1, 20, 0);
    if (always && shell && shell->IsGettingStartedOn(game)) always->Check();

    struct Section {
        int32_t picture;
        const char* text;
        int32_t button;
        const char* label;
    };
    // Each row gives a picture, a text, a button id and its label. The ids 3, 4 and 5 must match
    // the cases in OnButtonClicked and the GetButton calls below.
    const Section sections[3] = {
        {shell ? shell->GetGettingStartedPicture() : 0, "SID_SHELL_CHANGEPLAYERSETTINGS", 3,
         "SID_GENERIC_PLAYERS"},
        {shell ? shell->GetGettingStartedPicture2() : 0, "SID_SHELL_CHANGEGAMESETTINGS", 4,
         "SID_GENERIC_SETTINGS"},
        {pictures::kGettingStartedRules, "SID_SHELL_LEARNRULES", 5, "SID_SHELL_RULES"},
    };
    for (int i = 0; i < 3; ++i) {
        // The three boxes are 82 high and start 90 apart, at 36, 126 and 216, which leaves a gap
        // of 8 between them.
        const int32_t y = 36 + 90 * i;
        AddGroupBox(nullptr, i, nullptr, 31, 203, 82, 9, y, 1, kRuleRed, kRuleGreen, kRuleBlue, kRuleRed,
                    kRuleGreen, kRuleBlue, false);
        AddView(nullptr, -1, sections[i].picture, 9, y, 1, 0, 255, false);
        AddText(nullptr, -1, GetString(sections[i].text), 31, 105, 40, 103, y + 9, 1, ALIGN_LEFT | ALIGN_TOP,
                -1);
        // A disabled one reads so in the faded font.
        AddButton(nullptr, sections[i].button, pictures::kPushButton, 108, y + 49, 2,
                  GetString(sections[i].label), 72, -1, kButtonDisabledFont, -1, 0);
    }
    // The buttons are looked up by id, so this has to come after the loop that creates them. The
    // player button is also disabled when the game has a single seat.
    if (room && room->HasNoGameSettings()) GetButton(4)->Disable();
    RoomInterface* descriptor = shell ? shell->GetCurrentRoomInterface() : nullptr;
    if ((room && room->HasNoPlayerSettings()) || (descriptor && descriptor->HasOneSeat()))
        GetButton(3)->Disable();
    // The room gets the dialog once the common controls exist, and can fill the right column
    // through SetTitle and AddParagraph.
    if (room) room->BuildGettingStarted(this);
    if (!descriptor || !descriptor->HasTutorial()) GetButton(2)->Hide();
}

void GettingStartedDialog::SetTitle(const char* text) {
    AddText(nullptr, -1, text, 72, 186, 25, 227, 36, 1, 5, -1);
}

// Stacks a paragraph under the one before it, overlapping it by a sixteenth of its height.
// Paragraph 0 starts at 63; if it has two lines it is 32 high, so paragraph 1 starts at 63 + 32 -
// 2 = 93. The position comes from the stored top and height of n - 1, so paragraphs must be added
// in ascending order. Numbers outside the arrays are ignored.
void GettingStartedDialog::AddParagraph(const char* text, int32_t n, int32_t lines) {
    if (n < 0 || n >= kParagraphs) return;
    int32_t y = 63;
    if (n > 0) y = m_anParagraphTop[n - 1] + m_anParagraphHeight[n - 1] - m_anParagraphHeight[n - 1] / 16;
    // A middle dot in Windows-1252.
    AddText(nullptr, -1, "\xB7", 31, 5, 16, 227, y, 1, ALIGN_LEFT | ALIGN_TOP, -1);
    kivText* paragraph = AddText(nullptr, n, text, 31, 186, (lines < 1 ? 1 : lines) * 16, 235, y, 1,
                                 ALIGN_LEFT | ALIGN_TOP, -1);
    int32_t height = (lines < 1 ? 1 : lines) * 16;
    // The wrapped lines can only be counted once the text exists, so it is created one line high
    // and resized here. A negative count is not measured and stays at one line.
    if (lines == 0 && paragraph) {
        height = paragraph->CountWrappedLines() * 16;
        paragraph->SetHeight(height);
    }
    m_anParagraphTop[n] = y;
    m_anParagraphHeight[n] = height;
}

void GettingStartedDialog::StoreFlag() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    const int game = shell ? shell->GetCurrentRoomNum() : -1;
    kivCheckBox* always = GetCheckBox(6);
    // The room number indexes the player's array, so it is checked against both ends first. With
    // no player or no check box nothing is saved.
    if (!player || !always || game < 0 || game >= MAX_POSSIBLE_GAMES) return;
    player->m_settings.m_abShowGettingStarted[game] = always->IsChecked() ? 1 : 0;
    shell->SaveCurrentPlayer();
}

void GettingStartedDialog::OnButtonClicked(int32_t id) {
    Room* room = CurrentRoom();
    Shell* shell = GetShell();
    switch (id) {
        case 0:
            // The flag is read from the dialog's own check box, so it is stored before the room
            // closes the dialog.
            StoreFlag();
            if (room) room->CloseGettingStarted();
            if (m_bAfterTutorial && room) room->OnGettingStartedDone();
            break;
        case 1:
            StoreFlag();
            if (room) room->CloseGettingStarted();
            if (shell) shell->GoToRoom(shell->GetFirstRoom(), false);
            break;
        case 2:
            if (!room) break;
            // The room may decline to start the tutorial. The dialog then stays open and the flag
            // is not stored.
            room->StartTutorial();
            if (!room->IsTutorialRunning()) break;
            StoreFlag();
            room->CloseGettingStarted();
            break;
        case 3:
        case 4:
            // The dialog is only hidden here, not closed through the room, and the flag is not
            // stored. The numbers cross over: button 3 asks the room for dialog 4, and button 4
            // for dialog 3.
            Hide();
            if (room) room->OpenSettingsDialog(id == 3 ? 4 : 3, false);
            break;
        case 5:
            OpenHelpFile();
            break;
        default:
            break;
    }
}

LegendDialog::LegendDialog(kivPlane* parent) : kivDialogBox(true, parent) {
    SetPicture(3600001, 0);
    Center(0, 0);
}

// Can be called again for another game: the controls are added the first time only, while the
// pictures, the page and the buttons' states are set anew on each call.
void LegendDialog::Init(int32_t game) {
    if (!m_bBuilt) {
        AddButton(nullptr, 1, pictures::kOkButton, 308, 567, 1, GetString("SID_SHELL_DONE"), 72, -1, -1, -1,
                  kKeyEnter);
        AddButton(nullptr, 2, pictures::kPagePrevious, 47, 567, 1, nullptr, -1, -1, -1, -1, 0);
        AddButton(nullptr, 3, pictures::kPageNext, 12, 567, 1, nullptr, -1, -1, -1, -1, 0);
        AddView(nullptr, 4, 0, 0, 0, 1, 0, 255, false);
        m_bBuilt = 1;
    }
    m_nGame = game;
    m_nPictureCount = 0;
    Shell* shell = GetShell();
    RoomInterface* descriptor = shell && game >= 0 ? shell->GetRoomInterface(game) : nullptr;
    const int* pictures = descriptor ? descriptor->GetTutorialPictures() : nullptr;
    // The descriptor's list ends at a zero or after ten pictures. The array has eleven places, so
    // the closing zero written below fits even after a full list.
    for (int i = 0; pictures && i < 10 && pictures[i] != 0; ++i)
        m_anPictures[m_nPictureCount++] = pictures[i];
    m_anPictures[m_nPictureCount] = 0;
    m_nPage = 0;
    // Without pictures this takes the same way out as the Done button. The builder sees the count
    // of 0 and returns no dialog.
    if (m_nPictureCount == 0) {
        OnButtonClicked(1);
        return;
    }
    if (m_nPictureCount == 1) {
        GetButton(2)->Hide();
        GetButton(3)->Hide();
    } else {
        GetButton(2)->Show();
        GetButton(2)->Disable();
        GetButton(3)->Show();
        GetButton(3)->Enable();
    }
    ShowPage();
}

void LegendDialog::ShowPage() {
    // The index is valid because Init leaves before this call when there are no pictures, and
    // OnButtonClicked keeps the page between 0 and the last one.
    if (kivView* view = GetView(4)) {
        view->SetView(m_anPictures[m_nPage]);
        view->Show();
    }
}

void LegendDialog::OnButtonClicked(int32_t id) {
    if (id == 1) {
        if (Room* room = CurrentRoom()) room->CloseLegendDialog();
        Hide();
        return;
    }
    if (id != 2 && id != 3) return;
    if (id == 2 && m_nPage > 0) --m_nPage;
    if (id == 3 && m_nPage < m_nPictureCount - 1) ++m_nPage;
    // Both arrows are enabled first and then disabled at the ends, so the old state does not
    // matter. With three pictures, Next on page 1 leads to page 2 and disables Next, while
    // Previous stays enabled.
    GetButton(2)->Enable();
    GetButton(3)->Enable();
    if (m_nPage == 0) GetButton(2)->Disable();
    if (m_nPage == m_nPictureCount - 1) GetButton(3)->Disable();
    ShowPage();
}

void AboutDialog::Init() {
    Shell* shell = GetShell();
    SetPicture(pictures::kSmallDialogFrame, 0);
    if (shell) AddView(nullptr, -1, shell->GetAboutPicture(), 0, 0, 1, 0, 255, false);
    AddTitle(*this, -1, GetString("SID_GENERIC_ABOUT_PRODUCT"));
    // The text lines are placed relative to the picture's origin, 20 apart from 40 to 100 below
    // it, so another picture can move them as a block. Without a shell the origin is 0, 0 and the
    // version line is empty.
    const IntPair origin = shell ? shell->GetAboutPictureOrigin() : IntPair{0, 0};
    const char* version = shell ? shell->GetProductVersionName() : nullptr;
    constexpr int32_t kLeftMiddle = 5;
    AddText(nullptr, 1, version ? version : "", 31, 180, 18, origin.x + 92, origin.y + 40, 2, kLeftMiddle,
            -1);
    AddText(nullptr, 2, GetString("SID_GENERIC_COPYRIGHTYEAR"), 31, 160, 18, origin.x + 92, origin.y + 60, 2,
            kLeftMiddle, -1);
    AddText(nullptr, 3, GetString("SID_GENERIC_TARVIKONLINE"), 31, 180, 18, origin.x + 92, origin.y + 80, 2,
            kLeftMiddle, -1);
    AddText(nullptr, 4, GetString("SID_GENERIC_ALLRIGHTSRESERVED"), 31, 180, 18, origin.x + 92,
            origin.y + 100, 2, kLeftMiddle, -1);
    AddButton(nullptr, 0, pictures::kOkButton, 86, 131, 2, GetString("SID_GENERIC_OK"), 72, -1, -1, -1,
              kKeyEnter);
    AddHorizontalRule(2, 124, 252);
}

void AboutDialog::OnButtonClicked(int32_t) {
    if (Room* room = CurrentRoom()) room->CloseAboutDialog();
    Hide();
}

void InstallHelpDialogs() {
    ShellDialogHooks gettingStarted;
    // Argument 0: the dialog follows a tutorial (it offers Leave).
    gettingStarted.m_pBuild = [](const ShellDialogRequest& request) -> kivDialogBox* {
        auto* dialog = new GettingStartedDialog(request.m_anArgs[0] != 0);
        dialog->Init();
        return dialog;
    };
    SetShellDialogHooks(SHELL_DIALOG_GETTING_STARTED, gettingStarted);

    ShellDialogHooks legend;
    legend.m_pBuild = [](const ShellDialogRequest& request) -> kivDialogBox* {
        auto* dialog = new LegendDialog;
        dialog->Init(request.m_anArgs[0]);
        // A game without pictures has nothing to show.
        if (dialog->GetPictureCount() > 0) return dialog;
        // Init has already hidden the dialog, but it still exists and is disposed of here, as the
        // caller gets null and could not do it.
        dialog->Dispose();
        return nullptr;
    };
    SetShellDialogHooks(SHELL_DIALOG_LEGEND, legend);
}
