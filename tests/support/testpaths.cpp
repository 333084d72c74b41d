/*
 * Hands out the folder paths that macros fix when this code is compiled.
 */
#include "testpaths.h"

namespace dravo_test {
const char* SourceDir() {
    return DRAVO_TEST_SOURCE_DIR;
}
const char* ProgramDir() {
    return DRAVO_TEST_PROGRAM_DIR;
}
const char* ToolsDir() {
    return DRAVO_TEST_TOOLS_DIR;
}
}  // namespace dravo_test
