// The engine's assertion report.
#pragma once

// Logs "Assert: expr\tfile\tline", shows a box while "ShowAsserts" is on; always returns true.
bool Assert(const char* expression, const char* sourceFile, int line);
#define KIV_ASSERT(expr) ((expr) ? true : (Assert(#expr, __FILE__, __LINE__), false))
