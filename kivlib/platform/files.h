// Every data file is opened and closed through these. Names are engine paths (see paths.h):
// reads look in the working folder, then in the program folder.
#pragma once

#include <cstdio>
#include <string>

FILE* OpenStream(const char* name, const char* mode);
FILE* OpenStreamResolved(const char* name, const char* mode, std::string* triedPath);
int CloseStream(FILE* file);
void ResolvePath(std::string& path);
int GetFileLength(FILE* file);
int GetFileSizeByPath(const char* path);
bool CopyFileTo(const char* source, const char* destination, bool failIfExists);
bool FileExists(const char* path);
// Creates a folder (an engine path) and the folders above it; true when it exists afterwards.
bool CreateFolders(const char* path);
