// Message boxes: the current room's own box when it has one, else the system's.
#pragma once

int ShowMessageBox(const char* text, const char* caption, unsigned style);
int ShowMessageBoxWithPicture(const char* text, const char* caption, unsigned style, int picture);
int ShowMessageBoxEx(const char* text, const char* caption, unsigned style, int picture);
