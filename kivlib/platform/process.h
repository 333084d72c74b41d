// Starting other programs.
#pragma once

#include <string>
#include <vector>

// Splits a command line at blanks; double quotes group.
std::vector<std::string> SplitCommandLine(const char* commandLine);
// Lets RunProgram start this program (a path below the program folder); the product names its
// companion programs at start-up.
void RegisterProgram(const char* programPath);
void ClearRegisteredPrograms();
// Starts a registered program from the program folder by name, with an argument vector.
bool RunProgram(const char* programPath, const char* commandLine);
