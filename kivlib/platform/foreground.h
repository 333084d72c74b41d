// Whether the program's window is the one the user is working in.
#pragma once

bool IsAppWindowForeground();
