#pragma once

// The checkout's and the build's folders, read at run time from the test support library, so
// that no test file has a path of this checkout compiled in and a second clone hits the
// compiler cache. Force-included into every test file.
namespace dravo_test {
const char* SourceDir();
const char* ProgramDir();
const char* ToolsDir();
}  // namespace dravo_test

#define DRAVO_SOURCE_DIR (::dravo_test::SourceDir())
#define DRAVO_PROGRAM_DIR (::dravo_test::ProgramDir())
#define DRAVO_TOOLS_DIR (::dravo_test::ToolsDir())
