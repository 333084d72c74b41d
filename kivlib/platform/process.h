// Starting other programs.
#pragma once

#include <string>
#include <vector>

// Splits a command line at blanks; double quotes group.
std::vector<std::string> SplitCommandLine(const char* commandLine);
// Starts a program from the program folder by name, with an argument vector.
bool RunProgram(const char* programPath, const char* commandLine);
