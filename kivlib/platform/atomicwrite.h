// Files the user would miss are written whole or not at all.
#pragma once

#include <cstddef>

// Writes a whole file through a sibling temporary file, flushed and renamed over the old one.
// False (and the old file untouched) when any step fails.
bool WriteFileAtomically(const char* name, const void* data, size_t size);
