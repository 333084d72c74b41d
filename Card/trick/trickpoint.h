// A point on a trick game's table, in window pixels.
#pragma once

struct TrickPoint {
    int x;
    int y;
};
