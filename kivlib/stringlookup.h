// String-key look-ups through the shell (its string manager and its expansions).
#pragma once

// The key's text; "" (and an assertion) without a shell.
const char* GetString(const char* key);
// keyBase followed by n.
const char* GetIndexedString(const char* keyBase, int n);
// keyBase followed by "_WIN".
const char* GetPlatformString(const char* keyBase);
// Copies the text cut to maxChars - 1 characters; returns the length copied.
int GetStringCopyFor(const char* key, char* buffer, int maxChars);
const char* GetStringEnd(const char* text);
