// The two switches of the Crazy Eights build: the Mau-Mau rule set (off) and the game's own
// artwork (on). The program never changes them; tests flip them to run the branches they select.
#pragma once

struct CrazySwitches {
    bool mauMauRules = false;
    bool ownArtwork = true;
};

const CrazySwitches& GetCrazySwitches();
// Tests only; set them back before the test ends.
void SetCrazySwitchesForTesting(const CrazySwitches& switches);
