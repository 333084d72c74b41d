// Keyboard state as of the last event pump, and the double-click time.
#pragma once

// Non-zero while held.
int IsControlKeyDown();
int IsShiftKeyDown();
int IsEscapeKeyDown();
int IsAltKeyDown();
bool IsKeyDown(int virtualKey);
unsigned GetDoubleClickTimeMs();
