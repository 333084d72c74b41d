#include "shell/shelldialogs.h"

#include <string>

#include "kivlib/kivdialogbox.h"

namespace {

struct Slot {
    ShellDialogHooks hooks;
    kivDialogBox* dialog = nullptr;
    // What the open dialog was last opened with; the file name is kept as a copy.
    ShellDialogRequest request;
    std::string file;
};

Slot g_aSlots[SHELL_DIALOG_COUNT];

bool IsKind(ShellDialog kind) {
    return kind >= 0 && kind < SHELL_DIALOG_COUNT;
}

}  // namespace

void SetShellDialogHooks(ShellDialog kind, const ShellDialogHooks& hooks) {
    if (IsKind(kind)) g_aSlots[kind].hooks = hooks;
}

bool HasShellDialogBuilder(ShellDialog kind) {
    return IsKind(kind) && g_aSlots[kind].hooks.m_pBuild != nullptr;
}

kivDialogBox* GetShellDialog(ShellDialog kind) {
    if (!IsKind(kind)) return nullptr;
    Slot& slot = g_aSlots[kind];
    // A dialog that disposed of itself is closed; the shell deletes it after the frame.
    if (slot.dialog && slot.dialog->IsDisposed()) slot.dialog = nullptr;
    return slot.dialog;
}

bool IsShellDialogOpen(ShellDialog kind) {
    return GetShellDialog(kind) != nullptr;
}

kivDialogBox* OpenShellDialog(ShellDialog kind, const ShellDialogRequest& request) {
    if (!IsKind(kind)) return nullptr;
    Slot& slot = g_aSlots[kind];
    kivDialogBox* dialog = GetShellDialog(kind);
    if (!dialog) {
        if (!slot.hooks.m_pBuild) return nullptr;
        dialog = slot.hooks.m_pBuild(request);
        if (!dialog) return nullptr;
        slot.dialog = dialog;
        if (!slot.hooks.m_bPlacesItself) dialog->Center(0, 0);
    }
    slot.request = request;
    slot.file = request.m_pszFile ? request.m_pszFile : "";
    slot.request.m_pszFile = request.m_pszFile ? slot.file.c_str() : nullptr;
    if (slot.hooks.m_pPresent)
        slot.hooks.m_pPresent(dialog, slot.request);
    else
        dialog->Show();
    // Presenting may close it again (a dialog with nothing to show).
    return GetShellDialog(kind);
}

kivDialogBox* ReopenShellDialog(ShellDialog kind) {
    if (!GetShellDialog(kind)) return nullptr;
    // A copy: presenting stores the request again.
    ShellDialogRequest request = g_aSlots[kind].request;
    std::string file = g_aSlots[kind].file;
    if (request.m_pszFile) request.m_pszFile = file.c_str();
    return OpenShellDialog(kind, request);
}

void CloseShellDialog(ShellDialog kind) {
    kivDialogBox* dialog = GetShellDialog(kind);
    if (!dialog) return;
    g_aSlots[kind].dialog = nullptr;
    dialog->Dispose();
}

void ForgetShellDialog(const kivPlane* plane) {
    if (!plane) return;
    for (Slot& slot : g_aSlots)
        if (slot.dialog == plane) slot.dialog = nullptr;
}

void ForgetAllShellDialogs() {
    for (Slot& slot : g_aSlots) slot.dialog = nullptr;
}
