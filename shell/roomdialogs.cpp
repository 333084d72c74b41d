// The room's statistics and settings dialogs: each is made on first use, kept in its one
// process-wide place, centred and shown; closing disposes of it and clears the place. The
// shell deletes a disposed dialog at the end of the frame.
#include "shell/room.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"

void Room::OpenStatisticsDialog() {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if (!dialog) {
        dialog = new StatisticsDialog;
        SetStatisticsDialog(dialog);
        dialog->Init();
        dialog->Center(0, 0);
    }
    dialog->Show();
}

void Room::CloseStatisticsDialog() {
    StatisticsDialog* dialog = GetStatisticsDialog();
    if (!dialog) return;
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
    dialog->SelectPage(page, fromFaceCommand);
}

void Room::CloseSettingsDialog() {
    SettingsDialog* dialog = GetSettingsDialog();
    if (!dialog) return;
    SetSettingsDialog(nullptr);
    dialog->Dispose();
}
