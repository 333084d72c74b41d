// The diagnostic log: stderr when DRAVO_DEBUG is set, "DEBUGLOG.TXT" while the
// "DebugStringToFile" setting is on.
#pragma once

void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugLogString(const char* text);
// Whether anything logged goes anywhere; a caller that builds a costly message asks first.
bool DebugLogIsOn();
// Forgets the "DebugStringToFile" switch and closes "DEBUGLOG.TXT", as at program start.
void ResetDebugLogForTests();
