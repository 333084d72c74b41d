// The solitaire restore's dry run: before the room takes a saved record, a copy of the saved
// type's game restores it on a host of its own (the saved options, nothing shown, said or
// stored) and a seeded player plays it on through the game's own operations (drags, double
// clicks, clicks, stock turns, the stock's and the variant's buttons), the record the game
// would save checked after every action by the same check the restore runs. A record that
// reaches one the check refuses, leaves a move under way or runs the room's states without end
// is refused. Play stops at the game's end, when no action is left, or after kSolPlayOnActions
// actions: a deal need not end (a stock turned for ever, a player going round), and the bound
// keeps the restore quick.
#pragma once

#include <cstdint>
#include <string>

class SolCard;
class SolHand;
class SolStock;
class SolitaireHost;
class Solitaire_Game;

constexpr int kSolPlayOnActions = 200;

struct SolPlayOnResult {
    bool bPlaysOn = false;
    int nActions = 0;
    // Why it does not play on; empty when it does.
    std::string error;
};

// Plays the record (the whole record of the type `create` makes) on, with the solitaire profile
// block `profile` (SOLITAIRE_GAME_DATA_SIZE bytes; null: the defaults). The process-wide
// generator and everything outside the copy are as they were after.
SolPlayOnResult PlaySolitaireOn(Solitaire_Game* (*create)(SolitaireHost&), const uint8_t* record,
                                const uint8_t* profile);

// A left click on the stock, pressed and released as the window sends it.
void ClickSolitaireStock(SolStock& stock);

// Picks the card up and drops it, with the run it carries, on the target's top card (or base).
// False when the game does not let the card be picked up.
bool DragSolitaireCard(Solitaire_Game& game, SolCard* card, SolHand* target);
