// The board of the older Cribbage as screen positions: the holes of both tracks (hole v is the
// hole of a score of v + 1; hole 120, the game hole, is shared), the scoring and game pegs'
// start holes, the game-peg holes of a seven-game match, the colour markers, and the views of
// the pegs and markers by colour.
#pragma once

#include "Card/cribbage/cribbagepictures.h"

struct CribPoint {
    int x = 0;
    int y = 0;
    bool operator==(const CribPoint&) const = default;
};

namespace crib_board {

using crib_classic_pictures::kBoardView;
using crib_classic_pictures::kBoardX;
using crib_classic_pictures::kBoardY;
using crib_classic_pictures::kHoles;
using crib_classic_pictures::kMarkerView;
using crib_classic_pictures::kPegView;

CribPoint Hole(int track, int hole);
// Peg 0, 1 or 2 before it scores.
CribPoint StartHole(int track, int peg);
// The game peg after `gamePoints` game points (1 to 7).
CribPoint GameHole(int track, int gamePoints);
CribPoint MarkerPosition(int seat);

}  // namespace crib_board
