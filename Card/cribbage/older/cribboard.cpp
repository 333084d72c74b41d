/*
 * Looks up peg and marker positions in the picture tables, first forcing each index into range so
 * that a bad one still gives a place on the board.
 */
#include "Card/cribbage/older/cribboard.h"

namespace crib_board {

int TrackOf(int track) {
    return track == 1 ? 1 : 0;
}

CribPoint Hole(int track, int hole) {
    if (hole < 0) hole = 0;
    if (hole >= kHoles) hole = kHoles - 1;
    const crib_classic_pictures::CribClassicHole at = crib_classic_pictures::kHoleTable[TrackOf(track)][hole];
    return {at.x, at.y};
}

CribPoint StartHole(int track, int peg) {
    if (peg < 0 || peg > 2) peg = 0;
    return {crib_classic_pictures::kTrackX[TrackOf(track)], crib_classic_pictures::kStartY[peg]};
}

CribPoint GameHole(int track, int gamePoints) {
    // Game points start at 1 but the table at 0: 7 points read index 6, and 9 points are cut to 7
    // first.
    if (gamePoints < 1) gamePoints = 1;
    if (gamePoints > 7) gamePoints = 7;
    return {crib_classic_pictures::kGameX[gamePoints - 1], crib_classic_pictures::kGameY[TrackOf(track)]};
}

CribPoint MarkerPosition(int seat) {
    return seat == 1 ? CribPoint{101, 73} : CribPoint{101, 490};
}

}  // namespace crib_board
