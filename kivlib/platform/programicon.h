// The program's window icon, drawn in code: a blue-backed card behind a white one with a red
// heart.
#pragma once

#include <cstdint>
#include <vector>

// size x size pixels, 0xAARRGGBB, row by row from the top.
std::vector<uint32_t> DrawProgramIcon(int size);
