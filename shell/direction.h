// Seat directions by seat number (0 south, then clockwise).
#pragma once

// "SOUTH", "WEST", "NORTH", "EAST", or "Error"; buffer holds at least 6 characters.
char* GetDirectionName(char* buffer, int seat);
