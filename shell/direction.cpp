/*
 * Copies a fixed word into the caller's buffer and returns that buffer.
 */
#include "shell/direction.h"

#include <cstring>

char* GetDirectionName(char* buffer, int seat) {
    static const char* const names[4] = {"SOUTH", "WEST", "NORTH", "EAST"};
    std::strcpy(buffer, seat >= 0 && seat < 4 ? names[seat] : "Error");
    return buffer;
}
