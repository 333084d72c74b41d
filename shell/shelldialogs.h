// The shell's one-instance dialogs (settings, statistics and saving keep their own places).
// Each kind is open at most once for the whole program and
// outlives the room that opened it; its slot is empty while it is closed. The module that
// builds a kind of dialog installs its builder; a kind without a builder never opens.
#pragma once

#include <cstdint>

class kivDialogBox;
class kivPlane;
class Player;

enum ShellDialog {
    SHELL_DIALOG_LOGIN,
    SHELL_DIALOG_ENVIRONMENT,
    SHELL_DIALOG_GETTING_STARTED,
    SHELL_DIALOG_LEGEND,
    SHELL_DIALOG_FACE_CREATOR,
    SHELL_DIALOG_SETUP_WIZARD,
    SHELL_DIALOG_BACKGROUNDS,
    SHELL_DIALOG_CARDS,
    SHELL_DIALOG_REWARDS,
    SHELL_DIALOG_SPACEMAKER,
    SHELL_DIALOG_COUNT
};

// The arguments of the operation that opens a dialog: up to five numbers, a file name and a
// player, as that operation has them.
struct ShellDialogRequest {
    int32_t m_anArgs[5] = {0, 0, 0, 0, 0};
    const char* m_pszFile = nullptr;
    Player* m_pPlayer = nullptr;
};

struct ShellDialogHooks {
    // Makes and sets up the dialog; null when it refuses to open.
    kivDialogBox* (*m_pBuild)(const ShellDialogRequest& request) = nullptr;
    // Shows a made or already open dialog; null shows the plane.
    void (*m_pPresent)(kivDialogBox* dialog, const ShellDialogRequest& request) = nullptr;
    // The dialog centres itself (on construction); false centres it when it is made.
    bool m_bPlacesItself = false;
};

// Installing a null builder takes the kind's builder away.
void SetShellDialogHooks(ShellDialog kind, const ShellDialogHooks& hooks);
// Whether the kind has a builder.
bool HasShellDialogBuilder(ShellDialog kind);
// The open dialog of a kind; null while it is closed or disposed.
kivDialogBox* GetShellDialog(ShellDialog kind);
bool IsShellDialogOpen(ShellDialog kind);
// Makes the dialog when it is closed (builder, then Center(0, 0)), then shows it; an open one
// is only shown again. Null when the kind has no builder or its builder refused.
kivDialogBox* OpenShellDialog(ShellDialog kind, const ShellDialogRequest& request = {});
// Presents an open dialog again with what it was last opened with; null when it is closed.
kivDialogBox* ReopenShellDialog(ShellDialog kind);
// Disposes of the dialog and empties its slot; nothing for a closed kind.
void CloseShellDialog(ShellDialog kind);
// A plane that is deleted leaves every slot that holds it.
void ForgetShellDialog(const kivPlane* plane);
// Every slot empties, without touching the dialogs (the shell is going).
void ForgetAllShellDialogs();
