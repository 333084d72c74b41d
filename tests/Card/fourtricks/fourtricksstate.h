// Four Tricks, a trick game of the tests only: sixteen cards (ace to jack of each suit), four to
// each of four seats; the leader's suit must be followed, the highest card of that suit takes
// the trick and its taker leads the next; who takes most tricks wins. The whole game is this
// state, saved as it is.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Card/cardblock.h"
#include "shell/card/cardcode.h"

constexpr int FOURTRICKS_SEATS = 4;
constexpr int FOURTRICKS_TRICKS = 4;
constexpr size_t FOURTRICKS_SAVED_GAME_SIZE = 96;

struct FourTricksState : CardStateBlock<FourTricksState, FOURTRICKS_SAVED_GAME_SIZE> {
    // The seed's deal; South leads the first trick.
    void Deal(uint32_t seed);
    bool IsLegal(int seat, CardCode card) const;
    // The seat to play plays the card; a full trick goes to its winner, who leads next.
    void Play(CardCode card);
    // The card a computer seat plays: the lowest that follows the lead, else its lowest.
    CardCode ChooseCard(int seat) const;
    bool IsOver() const { return trickNumber > FOURTRICKS_TRICKS; }
    // The trick being played, or the last one once the game is over.
    int CurrentTrick() const { return IsOver() ? FOURTRICKS_TRICKS : trickNumber; }
    int CountPlayed(int trick) const;
    int CountTricksWon(int seat) const;

    template <class IO, class Block>
    static void Transfer(IO& io, Block& b) {
        io.Field(b.magic);
        for (auto& hand : b.hands)
            for (auto& card : hand) io.Field(card);
        for (auto& trick : b.tricks)
            for (auto& card : trick) io.Field(card);
        for (auto& seat : b.leaders) io.Field(seat);
        for (auto& seat : b.winners) io.Field(seat);
        io.Field(b.trickNumber);
        io.Field(b.toPlay);
    }
    static bool IsUsable(const FourTricksState& b);

    static constexpr uint32_t kMagic = 0x34545231;
    uint32_t magic = kMagic;
    CardCode hands[FOURTRICKS_SEATS][FOURTRICKS_TRICKS] = {};   // EMPTY_CARD once played
    CardCode tricks[FOURTRICKS_TRICKS][FOURTRICKS_SEATS] = {};  // by trick, then seat
    int8_t leaders[FOURTRICKS_TRICKS] = {};
    int8_t winners[FOURTRICKS_TRICKS] = {-1, -1, -1, -1};
    int8_t trickNumber = 1;
    int8_t toPlay = 0;
};
