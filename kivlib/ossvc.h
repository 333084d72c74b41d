// Small operating-system services: key state, pauses, the assertion report, files and paths,
// starting programs and opening web pages, the cursor and the user data folder.
// Paths are built the Windows way (backslashes); OpenStream and its siblings translate them.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Key state (non-zero while held).
int IsControlKeyDown();
int IsShiftKeyDown();
int IsEscapeKeyDown();
int IsAltKeyDown();
bool IsKeyDown(int virtualKey);
void SleepMilliseconds(int ms);
unsigned GetDoubleClickTimeMs();

// Logs "Assert: expr\tfile\tline", shows a box while "ShowAsserts" is on; always returns true.
bool Assert(const char* expression, const char* sourceFile, int line);
#define KIV_ASSERT(expr) ((expr) ? true : (Assert(#expr, __FILE__, __LINE__), false))

// Every data file is opened and closed through these.
FILE* OpenStream(const char* name, const char* mode);
FILE* OpenStreamResolved(const char* name, const char* mode, std::string* triedPath);
int CloseStream(FILE* file);
void ResolvePath(std::string& path);
int GetFileLength(FILE* file);
int GetFileSizeByPath(const char* path);
bool CopyFileTo(const char* source, const char* destination, bool failIfExists);
bool FileExists(const char* path);
std::string& NormalizePath(std::string& path);
std::string& AddTrailingBackslash(std::string& path);
std::string& MakeProgramPath(std::string& path);
// The program folder, ending in a backslash.
std::string GetProgramFolder();
void SetProgramFolder(const std::string& folder);
// The per-user data folder, ending without a separator. Computed once per run.
std::string GetUserDataFolder();
// The product's folder name below the per-user application-data folder.
const char* GetUserDataFolderName();
void ResetUserDataFolderForTests();
// A Windows-style engine path as a host path: '\' to '/', and a case-insensitive match of
// each part in its folder when the name is not found as written.
std::string ToHostPath(const std::string& path);

// Splits a command line at blanks; double quotes group.
std::vector<std::string> SplitCommandLine(const char* commandLine);
// Starts a program from the program folder by name, with an argument vector.
bool RunProgram(const char* programPath, const char* commandLine);
// Opens an http: or https: address in the desktop's browser; anything else is refused.
bool ShellOpenFile(const char* address);
bool IsAppWindowForeground();

struct CursorPoint {
    int x = 0;
    int y = 0;
};
CursorPoint GetCursorScreenPos();
void SetCursorScreenPos(int x, int y);
void ScreenToClientPoint(CursorPoint& point);
void ClientToScreenPoint(CursorPoint& point);
void ShowCursorNow();
void HideCursorNow();
void RepostCursorPosition();

// Writes a whole file through a sibling temporary file, flushed and renamed over the old one.
// False (and the old file untouched) when any step fails.
bool WriteFileAtomically(const char* name, const void* data, size_t size);
