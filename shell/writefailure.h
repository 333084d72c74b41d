// A file of the player's that could not be written is reported with the folder it belongs in.
#pragma once

// Reports every failed write of the atomic writer while installed; the shell installs it for
// its lifetime.
void InstallWriteFailureReport();
void RemoveWriteFailureReport();
// The message for one failed write. The same folder is reported once for the files one action
// writes (failures just after the message closed), and again for a later action.
void ReportWriteFailure(const char* hostPath);
// How many failed writes have been reported (said or passed over as part of a burst) since the
// report was installed: an action that sees it change has had its failure told already.
unsigned CountReportedWriteFailures();
// The message for a failed write that would recur at every load (a folder refusing a file made
// on reading): each folder is reported once while the report is installed.
void ReportWriteFailureOnce(const char* hostPath);
