// The dialog toolkit's resource text ("dialogs.txt"), held for the run.
#pragma once

// Shows the error box when the file is missing.
void LoadDialogResources();
void FreeDialogResources();
