// A Skat table for the rules tests: a host with the profile block of game 12 and the replay
// switch, cards from short texts, and positions set up ready to play.
#pragma once

#include <cstdint>

#include "Card/cardgamehost.h"
#include "Card/skat/skatgamedata.h"
#include "Card/skat/skatstate.h"

namespace skat_test {

class SkatOptionsHost : public CardGameHost {
public:
    SkatOptionsHost() { SkatGameData().Write(block, sizeof block); }
    uint8_t* GetGameData() override { return block; }
    bool IsSaveBlocked() override { return replaying; }
    void SetSaveBlocked(bool blocked) override { replaying = blocked; }

    uint8_t block[SKAT_GAME_DATA_SIZE] = {};
    bool replaying = false;
};

// "JC", "10S", "7D", "AH": rank then suit letter.
CardCode CardOf(const char* text);
// Space-separated cards into out; their number.
int CardsOf(const char* text, CardCode* out, int capacity);

// A freshly dealt hand put into play: the three hands (ten cards each), the skat, the
// dealer, the declarer and the contract; stage playing, trick 1, forehand to lead.
void SetUpPlay(SkatState& s, int dealer, int declarer, int contract, const char* const hands[3],
               const char* skat);
// Plays one trick from its leader with the given cards in playing order; returns the winner,
// who leads the next trick.
int PlayTrick(SkatState& s, const char* cards);

}  // namespace skat_test
