// The Rummy 500 saved game as the restore, the save, the self-play's per-step check and the tests
// take it: the position block, and with the options saved beside it a turn the computer can
// finish.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/rummy500/rummygamedata.h"
#include "Card/rummy500/rummystate.h"

struct RummySavedGame {
    static bool Accepts(const uint8_t* data, size_t size);
    // Options that do not read leave the defaults, as the restore leaves them.
    static bool AcceptsWithOptions(const uint8_t* data, size_t size, const uint8_t* options,
                                   size_t optionsSize);
    // The position whole, and a starter the seat to play must lay before it discards either on
    // a meld or, before the seat is done melding, laid by the computer's best sequence: the
    // turn can end.
    static bool IsSavedPosition(const RummyStateBlock& b, const RummyGameData& options);
};
