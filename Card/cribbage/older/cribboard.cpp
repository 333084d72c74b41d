#include "Card/cribbage/older/cribboard.h"

namespace crib_board {

using namespace crib_classic_pictures;

int TrackOf(int track) {
    return track == 1 ? 1 : 0;
}

CribPoint Hole(int track, int hole) {
    if (hole < 0) hole = 0;
    if (hole >= kHoles) hole = kHoles - 1;
    const CribClassicHole at = kHoleTable[TrackOf(track)][hole];
    return {at.x, at.y};
}

CribPoint StartHole(int track, int peg) {
    if (peg < 0 || peg > 2) peg = 0;
    return {kTrackX[TrackOf(track)], kStartY[peg]};
}

CribPoint GameHole(int track, int gamePoints) {
    if (gamePoints < 1) gamePoints = 1;
    if (gamePoints > 7) gamePoints = 7;
    return {kGameX[gamePoints - 1], kGameY[TrackOf(track)]};
}

CribPoint MarkerPosition(int seat) {
    return seat == 1 ? CribPoint{101, 73} : CribPoint{101, 490};
}

}  // namespace crib_board
