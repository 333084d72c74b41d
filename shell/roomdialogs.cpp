// The room's operations on the shell's one-instance dialogs, and when Getting Started opens.
// The statistics and settings dialogs are made on first use and kept in their own
// process-wide places; closing disposes of them (the shell deletes them at the frame's end).
#include <string>

#include "kivlib/kivdialogbox.h"
#include "kivlib/messagebox.h"
#include "kivlib/platform/platform.h"
#include "kivlib/platform/textformat.h"
#include "kivlib/stringlookup.h"
#include "shell/facemakerresource.h"
#include "shell/helpdialogs.h"
#include "shell/player.h"
#include "shell/rewardsdialog.h"
#include "shell/room.h"
#include "shell/roominterface.h"
#include "shell/settingsdialog.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"
#include "shell/statisticsdialog.h"

namespace {

// Packs up to five integers into the request's argument slots in order; omitted ones go in as 0,
// so a dialog can't tell a left-out value from a real 0.
ShellDialogRequest Request(int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t d = 0, int32_t e = 0) {
    ShellDialogRequest request;
    request.m_anArgs[0] = a;
    request.m_anArgs[1] = b;
    request.m_anArgs[2] = c;
    request.m_anArgs[3] = d;
    request.m_anArgs[4] = e;
    return request;
}

}  // namespace

// The five slots carry mode, flags, game, variation and seat flag in that order; the bool travels
// as 1 or 0 because the slots hold integers.
void Room::OpenLoginDialog(int mode, int flags, int game, int variation, bool forSeat) {
    OpenShellDialog(SHELL_DIALOG_LOGIN, Request(mode, flags, game, variation, forSeat ? 1 : 0));
}

void Room::OpenEnvironmentDialog() {
    OpenShellDialog(SHELL_DIALOG_ENVIRONMENT);
}

// Needs the face resources. Without them the player gets a message box and no dialog is requested.
void Room::OpenFaceCreator(const char* faceFile) {
    FMResourceManager* resources = GetFaceResourceManager();
    if (!resources || !resources->HasResources()) {
        Shell* shell = GetShell();
        // Falls back to an empty text when the shell or its title is null, since the title goes
        // both into the formatted message and onto the box.
        const char* title = shell && shell->GetAppTitle() ? shell->GetAppTitle() : "";
        std::string text = FormatText(GetString("SID_SHELL_MISSINGFACECREAT_FORMAT"), {title});
        ShowMessageBox(text.c_str(), title, plat::MB_OK);
        return;
    }
    ShellDialogRequest request;
    // Only the pointer is stored here, so the caller's text must outlive its use through the
    // request.
    request.m_pszFile = faceFile;
    OpenShellDialog(SHELL_DIALOG_FACE_CREATOR, request);
}

void Room::OpenRewardsDialog() {
    OpenShellDialog(SHELL_DIALOG_REWARDS);
}

// Runs the warning and returns its answer. IDOK also means there was nothing to warn about, so
// callers can go on; IDCANCEL also means a warning is already up.
int Room::ShowRewardsWarning(bool hint) {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    RoomInterface* game = shell ? shell->GetCurrentRoomInterface() : nullptr;
    // The order matters: each pointer is tested before the call made through it. A game whose
    // CanEarnRewards is false, by default one in a restored room, skips the warning.
    if (!shell || !shell->AreRewardsEnabled() || !player ||
        player->GetGameSettings()->m_bRewardWarnings == 0 || !game || !game->CanEarnRewards())
        return plat::IDOK;
    // The member stays set while Run waits for the answer, so a call arriving in that time ends
    // here instead of stacking a second warning.
    if (m_poRewardsWarning) return plat::IDCANCEL;
    m_poRewardsWarning = new RewardsWarningDialog;
    m_poRewardsWarning->Setup(hint);
    const int answer = m_poRewardsWarning->Run();
    m_poRewardsWarning->Dispose();
    m_poRewardsWarning = nullptr;
    return answer;
}

void Room::OpenBackgroundsDialog() {
    OpenShellDialog(SHELL_DIALOG_BACKGROUNDS);
}

void Room::OpenCardsDialog() {
    OpenShellDialog(SHELL_DIALOG_CARDS);
}

void Room::OpenSpacemakerDialog() {
    OpenShellDialog(SHELL_DIALOG_SPACEMAKER);
}

void Room::OpenSetupWizard(Player* player) {
    Shell* shell = GetShell();
    // With no wizard pages there would be nothing to show, so no request is made.
    if (!shell || shell->GetNumSetupWizardPages() == 0) return;
    ShellDialogRequest request;
    request.m_pPlayer = player;
    OpenShellDialog(SHELL_DIALOG_SETUP_WIZARD, request);
}

// Returns true once the dialog has been requested, even if OpenShellDialog gave back null; false
// means no shell, a lesson started instead, or the option is off.
bool Room::ShowGettingStarted(bool force, bool afterTutorial) {
    Shell* shell = GetShell();
    if (!shell) return false;
    // A tutorial entry of the Games menu brought the player here: the lesson starts instead.
    if (shell->GetTutorialStart()) {
        // Cleared before the lesson starts, so the request is used once and the next call goes on
        // to the normal checks.
        shell->SetTutorialStart(false);
        StartTutorial();
        shell->SetCardTutorialPanelOn(false);
        return false;
    }
    // force overrides only the player's option; a pending tutorial start has already won by this
    // point.
    if (!force && !shell->IsGettingStartedOn(-1)) return false;
    kivDialogBox* dialog = OpenShellDialog(SHELL_DIALOG_GETTING_STARTED, Request(afterTutorial ? 1 : 0));
    // The demonstration plays on: Play is pressed for it.
    if (dialog && shell->IsDemoRunning()) dialog->OnButtonClicked(0);
    return true;
}

void Room::OpenLegendDialog() {
    Shell* shell = GetShell();
    // Without a shell there is no room number, and -1 is passed in its place.
    OpenShellDialog(SHELL_DIALOG_LEGEND, Request(shell ? shell->GetCurrentRoomNum() : -1));
}

void Room::OpenAboutDialog() {
    // Created and centred on first use only; later calls just show the same dialog again until
    // CloseAboutDialog clears the member.
    if (!m_poAboutDialog) {
        m_poAboutDialog = new AboutDialog;
        m_poAboutDialog->Init();
        m_poAboutDialog->Center(0, 0);
    }
    m_poAboutDialog->Show();
}

void Room::CloseAboutDialog() {
    if (!m_poAboutDialog) return;
    m_poAboutDialog->Dispose();
    m_poAboutDialog = nullptr;
}

void Room::CloseLoginDialog() {
    CloseShellDialog(SHELL_DIALOG_LOGIN);
}

void Room::CloseEnvironmentDialog() {
    CloseShellDialog(SHELL_DIALOG_ENVIRONMENT);
}

void Room::CloseGettingStarted() {
    CloseShellDialog(SHELL_DIALOG_GETTING_STARTED);
}

void Room::CloseLegendDialog() {
    CloseShellDialog(SHELL_DIALOG_LEGEND);
}

void Room::CloseFaceCreator() {
    CloseShellDialog(SHELL_DIALOG_FACE_CREATOR);
    // The sign-in dialog opens again over its own state to show the new face.
    ReopenShellDialog(SHELL_DIALOG_LOGIN);
}

void Room::CloseSetupWizard() {
    CloseShellDialog(SHELL_DIALOG_SETUP_WIZARD);
}

void Room::CloseBackgroundsDialog() {
    CloseShellDialog(SHELL_DIALOG_BACKGROUNDS);
}

void Room::CloseCardsDialog() {
    CloseShellDialog(SHELL_DIALOG_CARDS);
}

void Room::CloseRewardsDialog() {
    CloseShellDialog(SHELL_DIALOG_REWARDS);
}

void Room::CloseSpacemakerDialog() {
    CloseShellDialog(SHELL_DIALOG_SPACEMAKER);
}

void Room::OpenStatisticsDialog() {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if (!dialog) {
        dialog = new StatisticsDialog;
        // Registered before Init, so code reached from Init that asks for the statistics dialog
        // finds this one.
        SetStatisticsDialog(dialog);
        dialog->Init();
        dialog->Center(0, 0);
    }
    dialog->Show();
}

void Room::CloseStatisticsDialog() {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if (!dialog) return;
    // The shared place is emptied before disposal, so no later lookup returns the dying dialog and
    // the next open builds a new one.
    SetStatisticsDialog(nullptr);
    dialog->Dispose();
}

void Room::OpenSettingsDialog(int page, bool fromFaceCommand) {
    SettingsDialog* dialog = GetSettingsDialog();
    if (!dialog) {
        dialog = new SettingsDialog;
        SetSettingsDialog(dialog);
        dialog->Init();
        dialog->Center(0, 0);
    }
    // Runs for a new and an existing dialog alike, so opening settings while they are up switches
    // the page.
    dialog->SelectPage(page, fromFaceCommand);
}

void Room::CloseSettingsDialog() {
    SettingsDialog* dialog = GetSettingsDialog();
    if (!dialog) return;
    SetSettingsDialog(nullptr);
    dialog->Dispose();
    // Getting Started comes back to the front of play if it still exists; a null lookup means
    // there is nothing to return to.
    if (kivDialogBox* gettingStarted = GetShellDialog(SHELL_DIALOG_GETTING_STARTED)) gettingStarted->Show();
}
