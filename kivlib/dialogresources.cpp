/*
 * Reads dialogs.txt whole into one zero-terminated heap buffer, which a later successful open
 * replaces and FreeDialogResources releases.
 */
#include "kivlib/dialogresources.h"

#include <cstdio>

#include "kivlib/messagebox.h"
#include "kivlib/platform/files.h"
#include "kivlib/platform/platform.h"

namespace {
char* g_pDialogResources = nullptr;
}  // namespace

void LoadDialogResources() {
    FILE* file = OpenStream("dialogs.txt", "rb");
    if (!file) {
        ShowMessageBox("Dialog Resource file (dialogs.txt) not found.  Unable to run.", "Error", plat::MB_OK);
        return;
    }
    int length = GetFileLength(file);
    // The dialog texts are a few kilobytes; a file past this is not them.
    constexpr int kMaxDialogResources = 4 << 20;
    // A rejected length becomes 0, which leaves an empty string rather than a null pointer.
    if (length < 0 || length > kMaxDialogResources) length = 0;
    FreeDialogResources();
    g_pDialogResources = new char[static_cast<size_t>(length) + 1];
    size_t got = std::fread(g_pDialogResources, 1, static_cast<size_t>(length), file);
    // Placed after the bytes really read, so a short read is still terminated.
    g_pDialogResources[got] = '\0';
    CloseStream(file);
}

void FreeDialogResources() {
    delete[] g_pDialogResources;
    g_pDialogResources = nullptr;
}
