// The diagnostic log: stderr when DRAVO_DEBUG is set, "DEBUGLOG.TXT" while the
// "DebugStringToFile" setting is on.
#pragma once

void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugLogString(const char* text);
// Whether anything logged goes anywhere; a caller that builds a costly message asks first.
bool DebugLogIsOn();
// Forgets the "DebugStringToFile" switch and closes "DEBUGLOG.TXT", as at program start.
void ResetDebugLogForTests();

// When the log's lines reach "DEBUGLOG.TXT": the file is written in blocks, not line by line.
// What is logged goes out when the buffer fills, when a line comes a second or more (by the
// platform's clock) after the last write, at FlushDebugLog, at exit, when the log closes, and
// on a crash report. What ends up in the file is the same. The frame loop and the message boxes
// flush before they wait, so a reader outside the program sees each step's lines.

// Writes what is logged so far; call it before reading the file.
void FlushDebugLog();
// The same from a fault handler: skipped while another thread holds the file.
void FlushDebugLogAfterFault();
