// Positions for the Gin tests: hands and piles written as card texts ("AS 2S 3S", an ace is of
// rank 1), and a hand set up at a given turn without a deal.
#pragma once

#include <vector>

#include "Card/gin/ginstate.h"

namespace gin_test {

CardCode CardOf(const char* text);
// The cards of a text, in order.
std::vector<CardCode> CardsOf(const char* text);
// Array slots from a text; the rest empty.
void SetCards(CardCode* cards, int capacity, const char* text);
void SetHand(GinState& state, int seat, const char* text);
// A fresh match with `dealer` dealing; both hands, the stock (top last) and the discard pile
// (top last) from texts, and the up card the discard pile's first card; the knock limit and
// targets as the turn-up sets them, and the turn number given.
void StartHand(GinState& state, int dealer, const char* south, const char* north, const char* stock,
               const char* discards, int turn);
// Every card that no hand or pile holds goes below the stock, in pack order, but the first
// `leave` of them: 52 cards in all when leave is 0.
void FillStock(GinState& state, int leave);

}  // namespace gin_test
