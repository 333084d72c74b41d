// Files the user would miss are written whole or not at all.
#pragma once

#include <cstddef>

// Writes a whole file through a sibling temporary file, flushed and renamed over the old one.
// The temporary file gets a fresh name and is created exclusively, so a link or a file left in
// its place is never written through. False (and the old file untouched) when any step fails.
// Stale temporary files of the folder written to are removed first (RemoveStaleTemporaries).
bool WriteFileAtomically(const char* name, const void* data, size_t size);

// Removes the temporary files that writers stopped mid-save left in a folder (a host path):
// only names of this writer's own pattern, "<file>.<pid>.<16 hex digits>.tmp", and only those
// of a process that is gone or older than this program. Anything else stays.
void RemoveStaleTemporaries(const char* hostFolder);

// Told the host path of every write that fails; none by default. Returns the handler it replaces.
using WriteFailureHandler = void (*)(const char* hostPath);
WriteFailureHandler SetWriteFailureHandler(WriteFailureHandler handler);
