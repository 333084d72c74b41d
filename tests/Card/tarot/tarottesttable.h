// Positions for the Tarot tests: cards written as texts ("10H", "RS" the roi of spades, "1T"
// the petit, "1E" the excuse), hands and piles set directly, tricks played through the rules.
#pragma once

#include "Card/tarot/tarotstate.h"

namespace tarot_test {

CardCode CardOf(const char* text);
// Array slots from a text such as "RS 2H 5T"; the rest empty.
void SetCards(CardCode* slots, int count, const char* text);
void SetHand(TarotState& state, int seat, const char* text);
void SetWon(TarotState& state, int seat, const char* text);
// A fresh hand at trick 1 with the dealer given and nothing dealt.
void StartHand(TarotState& state, int dealer);
// The current player plays the card; a full trick is recorded and cleared.
void Play(TarotState& state, const char* card);
// `count` tricks led by the taker, each won by it, worth five tenths a card, played straight
// into the history and the piles (no hands needed).
void WinTricks(TarotState& state, int seat, int count);

}  // namespace tarot_test
