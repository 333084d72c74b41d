/*
 * Keeps the one program-wide set of switches behind a getter and setter.
 */
#include "Card/crazyeights/crazyeightsswitches.h"

namespace {

CrazySwitches switches;

}  // namespace

const CrazySwitches& GetCrazySwitches() {
    return switches;
}

void SetCrazySwitchesForTesting(const CrazySwitches& value) {
    switches = value;
}
