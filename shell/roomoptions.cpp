// The room's operations on the option dialogs and the table's look.
#include "shell/player.h"
#include "shell/room.h"
#include "shell/shell.h"
#include "shell/shelldialogs.h"

// Opens and closes the room's option dialogs by their ids, and applies the chosen background and
// card front to the table.
void Room::OpenEnvironmentDialog() {
    OpenShellDialog(SHELL_DIALOG_ENVIRONMENT);
}

void Room::OpenBackgroundsDialog() {
    OpenShellDialog(SHELL_DIALOG_BACKGROUNDS);
}

void Room::OpenCardsDialog() {
    OpenShellDialog(SHELL_DIALOG_CARDS);
}

void Room::OpenSetupWizard(Player* player) {
    Shell* shell = GetShell();
    // A product without wizard pages opens nothing, so callers need not check first.
    if (!shell || shell->GetNumSetupWizardPages() == 0) return;
    ShellDialogRequest request;
    // The player travels in the request; the menu command passes null.
    request.m_pPlayer = player;
    OpenShellDialog(SHELL_DIALOG_SETUP_WIZARD, request);
}

void Room::CloseEnvironmentDialog() {
    CloseShellDialog(SHELL_DIALOG_ENVIRONMENT);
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

void Room::ShowBackground() {
    Shell* shell = GetShell();
    // Rooms that are not game rooms, or that bring their own background, keep their picture.
    if (!shell || !shell->IsGameRoom(-1) || HasOwnBackground()) return;
    // A background of 0 leaves the present picture in place.
    if (int background = shell->GetBackground()) SetPicture(background);
}

int Room::GetCardFrontPicture() {
    Shell* shell = GetShell();
    Player* player = shell ? shell->GetCurrentPlayer() : nullptr;
    // Gives 0 when nobody is signed in or the player is empty.
    return player && !player->IsEmpty() ? player->GetCardFrontPicture() : 0;
}
