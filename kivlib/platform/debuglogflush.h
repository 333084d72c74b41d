// When the diagnostic log's lines reach "DEBUGLOG.TXT". The file is written in blocks, not line
// by line: what is logged goes out when the buffer fills, when a line comes a second or more
// (by the platform's clock) after the last write, at FlushDebugLog, at exit, when the log
// closes, and on a crash report. What ends up in the file is the same. The frame loop and the
// message boxes flush before they wait, so a reader outside the program sees each step's lines.
#pragma once

// Writes what is logged so far; call it before reading the file.
void FlushDebugLog();
// The same from a fault handler: skipped while another thread holds the file.
void FlushDebugLogAfterFault();
