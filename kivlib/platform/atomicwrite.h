// Files the user would miss are written whole or not at all.
#pragma once

#include <cstddef>

// Writes a whole file through a sibling temporary file, flushed and renamed over the old one.
// The temporary file gets a fresh name and is created exclusively, so a link or a file left in
// its place is never written through. False (and the old file untouched) when any step fails.
bool WriteFileAtomically(const char* name, const void* data, size_t size);

// Told the host path of every write that fails; none by default.
using WriteFailureHandler = void (*)(const char* hostPath);
void SetWriteFailureHandler(WriteFailureHandler handler);
