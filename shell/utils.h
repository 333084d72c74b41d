// Utilities every module calls: random draws, the diagnostic log, message boxes,
// string-key look-ups and small text and geometry helpers.
#pragma once

#include <cstdarg>
#include <string>

#include "kivlib/platform/debuglog.h"
#include "kivlib/platform/rect.h"

int RandomInt(int limit);
int GetRandomUnchecked(int limit);
int RandomRange(int a, int b);
// Both ends of the range can be drawn. With a below b it redraws until the value differs from c.
int RandomExcept(int a, int b, int c);
bool ShuffleArray(void* items, int count, int itemSize);
// Pass the choices without gaps, since the first -1 cuts off whatever follows it.
int RandomChoice(int v0, int v1 = -1, int v2 = -1, int v3 = -1, int v4 = -1, int v5 = -1,
                 int v6 = -1, int v7 = -1, int v8 = -1, int v9 = -1);


int ShowMessageBox(const char* text, const char* caption, unsigned style);
int ShowMessageBoxWithPicture(const char* text, const char* caption, unsigned style, int picture);
// Returns the button chosen; null text or caption is shown as empty.
int ShowMessageBoxEx(const char* text, const char* caption, unsigned style, int picture);

const char* GetString(const char* key);
const char* GetIndexedString(const char* keyBase, int n);
// Looks up keyBase with "_WIN" appended.
const char* GetPlatformString(const char* keyBase);
int GetStringCopyFor(const char* key, char* buffer, int maxChars);

char* GetDirectionName(char* buffer, int seat);
// Writes at most 16 characters, terminator included, and returns the buffer.
char* FormatMoney(int amount, char* buffer);
const char* GetStringEnd(const char* text);
double RoundHalfAwayFromZero(double value);
bool RectsIntersect(const Rect& a, const Rect& b);
// Capped at 2147483647; rectangles with no common area or with swapped sides give 0.
int GetIntersectionArea(const Rect& a, const Rect& b);
// Expects count pairs of x and y; fewer than three points contain nothing.
bool PointInPolygon(int x, int y, const int* vertices, int count);
unsigned char FoldAccentedLetter(unsigned char c);
bool IsModalPlaneUp();
void LoadDialogResources();
void FreeDialogResources();
